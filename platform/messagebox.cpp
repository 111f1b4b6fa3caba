// The program's message box.
#include "platform/messagebox.h"

#include "platform/core/captiontext.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>

namespace {

// The box's buttons in the order its button row shows them (Qt keeps them by their roles,
// Cancel before Yes and No, and lays them out in the order of the desktop's guidelines).
QList<QAbstractButton*> shownOrder(const QMessageBox& box)
{
    QList<QAbstractButton*> buttons = box.buttons();
    const QDialogButtonBox* row = box.findChild<QDialogButtonBox*>();
    if (!row || !row->layout())
        return buttons;
    QList<QAbstractButton*> shown;
    for (int i = 0; i < row->layout()->count(); ++i)
        if (auto* button = qobject_cast<QAbstractButton*>(row->layout()->itemAt(i)->widget());
            button && buttons.removeOne(button))
            shown << button;
    return shown + buttons;
}

} // namespace

QString MessageBoxClipboardText(const QString& caption, const QString& text, const QStringList& buttons)
{
    const QString line = QStringLiteral("---------------------------\n");
    QString words;
    for (const QString& button : buttons)
        words += LabelDisplayText(button) + QStringLiteral("   ");
    return line + caption + u'\n' + line + text + u'\n' + line + words + u'\n' + line;
}

void CopyableMessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QStringList words;
        for (const QAbstractButton* button : shownOrder(*this))
            words << button->text();
        QGuiApplication::clipboard()->setText(MessageBoxClipboardText(windowTitle(), text(), words));
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}
