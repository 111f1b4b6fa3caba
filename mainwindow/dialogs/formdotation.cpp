/*
 * Builds the support window at fixed pixel positions and wires its few controls. The constructor
 * creates the widgets as children of the dialog and gives them object names, with the two helpers
 * above it covering the detail fields and the labels. After that only the international transfer
 * box changes the layout, by toggling the country code, the SWIFT field and its caption together.
 * OK accepts the dialog. No slot here handles the "don't show again" box; its state is read
 * through the public member.
 */
#include "mainwindow/dialogs/formdotation.h"

#include "language/applylanguage.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// The transfer details of the project (to be set to the real account before a release).
const char* const AccountHolder = "Projekt Tavimor";
const char* const AccountNumber = "00 0000 0000 0000 0000 0000";
const char* const CountryCode = "PL";
const char* const SwiftCode = "XXXXPLPW";
const char* const Signature = "autor programu Tavimor";

// A read-only, single-line, centred, flat detail field on the button face colour.
QLineEdit* detailField(const char* name, const char* text, const QRect& bounds, QWidget* parent)
{
    // QLatin1String takes one byte per character, so the name and text passed here must stay plain
    // ASCII; Polish letters go through QStringLiteral instead.
    auto* field = new QLineEdit(QLatin1String(text), parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    // Qt cuts a text longer than this limit, so a longer constant would lose its end: the account
    // constant, 22 digits and 5 spaces, takes 27 of the 28.
    field->setMaxLength(28);
    field->setAlignment(Qt::AlignCenter);
    field->setFrame(false);
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    field->setPalette(colours);
    field->setGeometry(bounds);
    return field;
}

QLabel* label(const char* name, const QString& text, const QRect& bounds, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(bounds);
    return l;
}

} // namespace

TFormDotation::TFormDotation(QWidget* parent)
    : TavimorDialog("FormDotation", FormCode::Support, parent)
{
    setWindowTitle(QStringLiteral("Wsparcie projektu"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(325, 320);

    // Created first, so the widgets made later stack above the frame and stay reachable by the
    // mouse.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 309, 266);

    ImageDesc = label("ImageDesc", QString(), QRect(277, 16, 32, 32), this);
    ImageDesc->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));

    LabelInfo0 = label("LabelInfo0", QStringLiteral("Drogi użytkowniku!"), QRect(16, 16, 250, 17), this);
    QFont bold = LabelInfo0->font();
    bold.setBold(true);
    LabelInfo0->setFont(bold);
    // Starts without a text; the area from 38 to 96 is reserved for a wrapped paragraph and ends
    // just above LabelInfo2 at 98.
    LabelInfo1 = label("LabelInfo1", QString(), QRect(16, 38, 255, 58), this);
    LabelInfo1->setWordWrap(true);
    LabelInfo1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelInfo2 = label("LabelInfo2",
                       QStringLiteral("Jeżeli jednak chcesz dobrowolnie wesprzeć tworzenie tego projektu, możesz to "
                                      "uczynić przelewając dowolną kwotę pieniężną na konto:"),
                       QRect(16, 98, 293, 48), this);
    LabelInfo2->setWordWrap(true);
    LabelInfo2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelBank = label("LabelBank", QLatin1String(AccountHolder), QRect(16, 150, 293, 17), this);
    LabelBank->setAlignment(Qt::AlignCenter);

    Memo1 = detailField("Memo1", CountryCode, QRect(16, 170, 30, 21), this);
    MemoNr = detailField("MemoNr", AccountNumber, QRect(50, 170, 259, 21), this);
    Memo2 = detailField("Memo2", SwiftCode, QRect(50, 195, 259, 21), this);
    Label1 = label("Label1", QStringLiteral("SWIFT"), QRect(50, 217, 259, 15), this);
    Label1->setAlignment(Qt::AlignCenter);
    // The box starts unchecked and sends no toggled signal for that state, so the three are hidden
    // by hand. Being hidden explicitly, they also stay hidden when the dialog is shown.
    Memo1->hide();
    Memo2->hide();
    Label1->hide();

    CheckBoxInternationalTransfer = new QCheckBox(QStringLiteral("przelew zagraniczny"), this);
    CheckBoxInternationalTransfer->setObjectName(QStringLiteral("CheckBoxInternationalTransfer"));
    CheckBoxInternationalTransfer->setGeometry(16, 240, 150, 17);
    // toggled, unlike clicked, also fires when code changes the box, so the fields follow either
    // way.
    connect(CheckBoxInternationalTransfer, &QCheckBox::toggled, this,
            &TFormDotation::CheckBoxInternationalTransferClick);

    LabelInfo3 = label("LabelInfo3", QStringLiteral("Z poważaniem"), QRect(170, 236, 139, 15), this);
    LabelInfo3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelInfo4 = label("LabelInfo4", QLatin1String(Signature), QRect(140, 253, 169, 15), this);
    LabelInfo4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    CheckBoxDontShow = new QCheckBox(QStringLiteral("Nie pokazuj więcej"), this);
    CheckBoxDontShow->setObjectName(QStringLiteral("CheckBoxDontShow"));
    // Takes the focus by mouse only, so the Tab key passes it by.
    CheckBoxDontShow->setFocusPolicy(Qt::ClickFocus);
    CheckBoxDontShow->setGeometry(12, 288, 160, 17);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setGeometry(237, 284, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// Reads the state from the box rather than from the signal, so it can also be called directly to
// bring the fields in line.
void TFormDotation::CheckBoxInternationalTransferClick()
{
    const bool international = CheckBoxInternationalTransfer->isChecked();
    Memo1->setVisible(international);
    Memo2->setVisible(international);
    Label1->setVisible(international);
}
