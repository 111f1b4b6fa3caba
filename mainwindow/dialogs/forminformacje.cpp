/*
 * Builds the about box and handles its two links and its support button. The constructor lays
 * everything out for a width of 442; FormShow then widens the box if the caption of the donate
 * button needs more room. The link labels have no click signal of their own, so the dialog watches
 * their events through eventFilter and calls the matching click method, which hands the address to
 * OpenAddress. The logo, the version, the date and the donate caption are left empty by the
 * constructor.
 */
#include "mainwindow/dialogs/forminformacje.h"

#include "language/applylanguage.h"
#include "mainwindow/dialogs/formdotation.h"
#include "mainwindow/helppages.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

const char* const CreditLine = "Tavimor - autor: Duvid";

QLabel* panelLabel(const char* name, const QRect& bounds, Qt::Alignment alignment, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    label->setAlignment(alignment);
    QFont small(QStringLiteral("Arial"));
    small.setPointSize(7);
    label->setFont(small);
    QPalette silver = label->palette();
    // QLabel draws its text in the WindowText colour; silver keeps it readable on the black panel.
    silver.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    label->setPalette(silver);
    return label;
}

// Works on copies of the label's palette and font, so both must be set back; repeated calls with
// the same value change nothing.
void setLinkColour(QLabel* label, bool underline)
{
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(blue);
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}

} // namespace

TFormInformacje::TFormInformacje(QWidget* parent)
    : TavimorDialog("FormInformacje", FormCode::About, parent)
{
    setWindowTitle(QStringLiteral("Duvid"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(442, 287);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 442, 150);
    // A plain child widget does not paint its own background, so without this the black Window
    // colour would not show.
    Panel1->setAutoFillBackground(true);
    QPalette black = Panel1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(black);

    ImageLogo = new QLabel(Panel1);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setGeometry(46, 16, 350, 75);
    ImageLogo->setAlignment(Qt::AlignCenter);
    // Its right edge, 246 + 150 = 396, meets that of the logo, 46 + 350.
    LabelVersion = panelLabel("LabelVersion", QRect(246, 94, 150, 14), Qt::AlignRight | Qt::AlignVCenter, Panel1);
    LabelDate = panelLabel("LabelDate", QRect(0, 112, 442, 14), Qt::AlignCenter, Panel1);
    LabelAuthor = panelLabel("LabelAuthor", QRect(0, 130, 442, 14), Qt::AlignCenter, Panel1);
    LabelAuthor->setText(QLatin1String(CreditLine));

    const auto link = [this](const char* name, const QString& text, int top) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(12, top, 250, 17);
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
        setLinkColour(label, false);
        label->installEventFilter(this);
        return label;
    };
    LabelWWW = link("LabelWWW", QLatin1String(MakerWebAddress), 166);
    LabelMail = link("LabelMail", QLatin1String(MakerMailAddress), 190);

    ButtonDonate = new QPushButton(this);
    ButtonDonate->setObjectName(QStringLiteral("ButtonDonate"));
    ButtonDonate->setGeometry(276, 170, 154, 35);
    connect(ButtonDonate, &QPushButton::clicked, this, &TFormInformacje::ButtonDonateClick);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setGeometry(184, 248, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// Needs the donate caption in place, as the size hint depends on it. With a hint of 190 against
// the width of 154, extra is 36: the box and panel grow to 478, the logo moves from 46 to 64, and
// the button keeps its right margin of 12. At the next showing the button already has 190, so
// extra is 0 and nothing grows twice. A shorter caption never shrinks the box.
void TFormInformacje::FormShow()
{
    const int extra = ButtonDonate->sizeHint().width() - ButtonDonate->width();
    if (extra <= 0)
        return;
    setFixedSize(width() + extra, height());
    Panel1->resize(Panel1->width() + extra, Panel1->height());
    for (QLabel* centred : {LabelDate, LabelAuthor})
        centred->resize(centred->width() + extra, centred->height());
    // The list type is spelled out because the pointers are of different classes and would not
    // deduce to one type. These parts move by half the growth, while the full-width labels above
    // are stretched.
    for (QWidget* middle : std::initializer_list<QWidget*>{ImageLogo, LabelVersion, Button1})
        middle->move(middle->x() + extra / 2, middle->y());
    ButtonDonate->resize(ButtonDonate->width() + extra, ButtonDonate->height());
}

bool TFormInformacje::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    // The null test matters: a watched object that is no QLabel casts to null, which would equal a
    // link member not yet set.
    if (label && (label == LabelWWW || label == LabelMail)) {
        switch (event->type()) {
        case QEvent::Enter: setLinkColour(label, true); break;
        case QEvent::Leave: setLinkColour(label, false); break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                label == LabelWWW ? LabelWWWClick() : LabelMailClick();
            break;
        default: break;
        }
    }
    // A handled event is not swallowed here; the base class decides whether it goes on to the
    // label.
    return TavimorDialog::eventFilter(watched, event);
}

void TFormInformacje::LabelWWWClick()
{
    OpenAddress(QUrl(QLatin1String(MakerWebAddress)), languageFile());
}

void TFormInformacje::LabelMailClick()
{
    OpenAddress(QUrl(QStringLiteral("mailto:") + QLatin1String(MakerMailAddress)), languageFile());
}

void TFormInformacje::ButtonDonateClick()
{
    // Without a window set by the opener the button does nothing; otherwise exec blocks here until
    // the support window closes, with the about box still open.
    if (Dotation)
        Dotation->exec();
}
