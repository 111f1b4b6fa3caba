// The program's message box.
#include "platform/messagebox.h"

#include "platform/core/captiontext.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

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
        for (const QAbstractButton* button : buttons())
            words << button->text();
        QGuiApplication::clipboard()->setText(MessageBoxClipboardText(windowTitle(), text(), words));
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}
