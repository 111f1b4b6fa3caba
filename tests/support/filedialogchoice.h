#pragma once
// Answers a file dialog of the program as a user picks a file in it.

#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTimer>

// Chooses the path in a file dialog once the dialog's folder is read (an open dialog
// offers only files it has listed), trying again as long as the dialog is up.
inline void ChooseInFileDialog(QPointer<QFileDialog> dialog, const QString& path)
{
    if (!dialog || !dialog->isVisible())
        return;
    // The dialog writes the chosen name into its name field only while that field is not
    // being typed in.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->clearFocus();
    dialog->selectFile(path);
    if (dialog->selectedFiles().value(0) == path) {
        QMetaObject::invokeMethod(dialog, "accept");
        return;
    }
    QTimer::singleShot(10, dialog, [dialog, path] { ChooseInFileDialog(dialog, path); });
}
