// The operation-dialog base: buttons, checks and their warnings, the range group and
// the save-as-default box.
#include "mainwindow/dialogs/operationdialog.h"

#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "platform/helptopic.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OperationDialog::OperationDialog(const char* objectName, int formCode, int helpTopic, const QString& caption,
                                 QWidget* parent, TAppInfo* appInfo)
    : TavimorDialog(objectName, formCode, parent, appInfo)
{
    // A dialog-box border: not resizable, centred on the screen.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(caption);
    // With 0 or less, the topic 0 that TavimorDialog set stays in force.
    if (helpTopic > 0)
        SetHelpTopic(this, helpTopic);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setProperty("tag", 1);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setProperty("tag", 2);
    // Otherwise the focus would make this auto-default button the default one and take Enter away
    // from Button1.
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &OperationDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &OperationDialog::Button2Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size its layout asks for. TavimorDialog::widenForTitle needs this
    // layout to be a vertical box, because it widens the column to make room for a long title.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(buttons);
}

int OperationDialog::ShowModal()
{
    // exec() gives 0 for a rejected dialog; whatever is not Accepted becomes Cancel (2).
    return exec() == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel;
}

void OperationDialog::Button1Click()
{
    if (CheckValues())
        accept();
}

void OperationDialog::Button2Click()
{
    // Runs first, while the dialog is still open; a direct reject() does not pass through here.
    CancelChoices();
    reject();
}

int OperationDialog::Zone() const
{
    return RadioGroupZone ? RadioGroupZone->ItemIndex() : 0;
}

bool OperationDialog::SaveAsDefault() const
{
    return CheckBoxAsDefault && CheckBoxAsDefault->isChecked();
}

void OperationDialog::SetBody(QLayout* body)
{
    // The cast holds because the constructor installed a QVBoxLayout, so a derived dialog must not
    // replace the layout. Index 0 puts the body above the buttons, and above a body set earlier.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertLayout(0, body);
}

ZoneGroup* OperationDialog::MakeZoneGroup(int columns)
{
    RadioGroupZone = new ZoneGroup(this, columns);
    return RadioGroupZone;
}

QCheckBox* OperationDialog::MakeAsDefaultBox()
{
    CheckBoxAsDefault = new QCheckBox(QStringLiteral("Zachowaj ustawienia jako domyślne"), this);
    CheckBoxAsDefault->setObjectName(QStringLiteral("CheckBoxAsDefault"));
    return CheckBoxAsDefault;
}

bool OperationDialog::Refuse(int entry, QWidget* focus, const QString& suffix)
{
    // Recorded even when there is no TAppInfo to show the box. A check that passes later does not
    // reset it.
    m_lastWarning = entry;
    m_lastWarningSuffix = suffix;
    QString text = LangStr[entry];
    if (!suffix.isEmpty())
        text += u' ' + suffix;
    if (TAppInfo* info = appInfo())
        info->MessageBox(text, LangStr[LangId::CaptionWarning], MsgBox::Ok | MsgBox::IconWarning);
    // A control that cannot take the focus (disabled, hidden) leaves it where it is.
    if (focus && focus->isEnabled() && focus->focusPolicy() != Qt::NoFocus)
        focus->setFocus();
    return false;
}

bool OperationDialog::CheckMinimumValue(QLineEdit* field, double minimum, bool whole)
{
    // With whole, text that gives no number counts as 0: refused for a minimum of 1, accepted for
    // a minimum of 0.
    const double value = whole ? ReadWhole(field->text(), 0) : ReadDecimal(field->text());
    if (value >= minimum)
        return true;
    // Only the minimum shown is cut to four characters; the comparison used the full value.
    return Refuse(LangId::GreatEqualVal, field, WriteGeneral(minimum).left(4));
}

void OperationDialog::keyPressEvent(QKeyEvent* event)
{
    // Esc is the Cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // With Button2 disabled the key is still accepted, so QDialog's own Esc handling does not
        // close the dialog.
        if (Button2->isEnabled())
            Button2Click();
        event->accept();
        return;
    }
    TavimorDialog::keyPressEvent(event);
}

QLineEdit* MakeEdit(QWidget* parent, const char* objectName, const QString& text, int maxLength)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(objectName));
    // This also cuts a longer initial text: 12 characters with a limit of 10 keep the first 10.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}
