#include "mainwindow/dialogs/dialogwidgets.h"

#include "mainwindow/dialogs/dialognumbers.h"
#include "language/langstr.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <algorithm>

QLabel* MakePlainLabel(QWidget* parent, const char* objectName, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

ZoneGroup::ZoneGroup(QWidget* parent, int columns)
    : QGroupBox(parent)
    , m_items(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("RadioGroupZone"));
    setProperty("tag", ZoneGroupTag);
    auto* grid = new QGridLayout(this);
    const char* const defaults[] = {"&Wg. zaznaczenia", "&Od aktualnej linii", "&Do aktualnej linii"};
    for (int i = 0; i < 3; ++i) {
        auto* item = new QRadioButton(QString::fromUtf8(defaults[i]), this);
        m_items->addButton(item, i);
        if (columns >= 3)
            grid->addWidget(item, 0, i);
        else
            grid->addWidget(item, i, 0);
    }
    SetTexts(QStringLiteral("Zakres"), ItemText(0), ItemText(1), ItemText(2));
    // The opener puts the group on the zone the last range command used.
    SetItemIndex(0);
}

int ZoneGroup::ItemIndex() const
{
    return m_items->checkedId();
}

void ZoneGroup::SetItemIndex(int index)
{
    if (QAbstractButton* item = m_items->button(qBound(0, index, 2)))
        item->setChecked(true);
}

void ZoneGroup::SetTexts(const QString& caption, const QString& item1, const QString& item2, const QString& item3)
{
    setTitle(caption);
    const QString texts[] = {item1, item2, item3};
    for (int i = 0; i < 3; ++i)
        m_items->button(i)->setText(texts[i]);
}

QString ZoneGroup::ItemText(int index) const
{
    const QAbstractButton* item = m_items->button(index);
    return item ? item->text() : QString();
}

LinkLabel::LinkLabel(QWidget* parent, const char* objectName)
    : QLabel(parent)
{
    setObjectName(QLatin1String(objectName));
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setColour(Qt::black);
}

void LinkLabel::setColour(Qt::GlobalColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    setColour(Qt::blue);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setColour(Qt::black);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void SetRateLinkHint(LinkLabel* label)
{
    const bool unknown = label->text() == QLatin1String(NotAvailableText);
    label->setToolTip(LangStr[unknown ? LangId::FPSNotAccesible : LangId::ClickToWriteDown]);
}

void TakeRateFromLink(const LinkLabel* label, QComboBox* field)
{
    if (label->text() != QLatin1String(NotAvailableText))
        field->setEditText(label->text());
}

namespace {

// Enter in a frame-rate box takes the rate shown. The box's text is often selected (the
// dialogs select it when they open); a line edit with a completer takes a selection that
// reaches the end of the text for a completion on Enter and puts the completer's choice
// in its place, which for a text the user has not typed in is the list's first rate. With
// the selection dropped first, Enter keeps the text as shown and reaches the dialog's
// default button. A key reaches the line edit either through the box or straight from
// the window.
class FrameRateBox : public QComboBox {
public:
    explicit FrameRateBox(QWidget* parent)
        : QComboBox(parent)
    {
        setEditable(true);
        lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == lineEdit() && event->type() == QEvent::KeyPress)
            keepShownText(*static_cast<QKeyEvent*>(event));
        return QComboBox::eventFilter(watched, event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        keepShownText(*event);
        QComboBox::keyPressEvent(event);
    }

private:
    void keepShownText(const QKeyEvent& key)
    {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
            lineEdit()->deselect();
    }
};

} // namespace

QComboBox* MakeFrameRateBox(QWidget* parent, const char* objectName, const QString& text, const QString& hint)
{
    auto* box = new FrameRateBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems({QStringLiteral("12.000"), QStringLiteral("14.998"), QStringLiteral("23.976"),
                   QStringLiteral("24.000"), QStringLiteral("25.000"), QStringLiteral("29.970"),
                   QStringLiteral("30.000")});
    box->lineEdit()->setMaxLength(10);
    box->setEditText(text);
    box->setToolTip(hint);
    return box;
}

namespace {

const char* const TypingLimitProperty = "typingLimit";
const char* const FilledProperty = "filledWith";

// The field takes no more than its typing limit or the text it holds, the longer.
void fitTypingLimit(QLineEdit* field, qsizetype length)
{
    const int limit = field->property(TypingLimitProperty).toInt();
    if (limit > 0)
        field->setMaxLength(std::max(limit, int(length)));
}

} // namespace

void LimitTyping(QLineEdit* field, int length)
{
    field->setProperty(TypingLimitProperty, length);
    fitTypingLimit(field, field->text().size());
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [field](const QString& text) { fitTypingLimit(field, text.size()); });
}

void SetFieldText(QLineEdit* field, const QString& text)
{
    fitTypingLimit(field, text.size());
    field->setText(text);
    // A value longer than the field reads from its first digits, not its last.
    field->setCursorPosition(0);
    field->setProperty(FilledProperty, text);
}

void RememberFilled(QComboBox* box)
{
    box->setProperty(FilledProperty, QStringList{QString::number(box->currentIndex()), box->currentText()});
}

bool ChangedSinceFilled(const QLineEdit* field)
{
    const QVariant filled = field->property(FilledProperty);
    return !filled.isValid() || filled.toString() != field->text();
}

bool ChangedSinceFilled(const QComboBox* box)
{
    const QVariant filled = box->property(FilledProperty);
    return !filled.isValid()
           || filled.toStringList() != QStringList{QString::number(box->currentIndex()), box->currentText()};
}

FieldMirror::FieldMirror(std::function<double()> rate)
    : m_rate(std::move(rate))
{
}

bool FieldMirror::Rewrite(const std::function<void()>& rewrite)
{
    if (m_updating)
        return false;
    m_updating = true;
    rewrite();
    m_updating = false;
    return true;
}

void FieldMirror::Link(QLineEdit* seconds, QLineEdit* frames)
{
    QObject::connect(seconds, &QLineEdit::textChanged, seconds, [this, seconds, frames] {
        Rewrite([&] { frames->setText(MirrorSecondsToFrames(seconds->text(), m_rate())); });
    });
    QObject::connect(frames, &QLineEdit::textChanged, frames, [this, seconds, frames] {
        Rewrite([&] {
            if (const std::optional<QString> text = MirrorFramesToSeconds(frames->text(), m_rate()))
                seconds->setText(*text);
        });
    });
}
