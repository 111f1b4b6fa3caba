#pragma once
// Answers a file dialog of the program as a user picks a file in it.

#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTest>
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

// The name a file dialog's name field shows.
inline QString FileDialogName(const QFileDialog* dialog)
{
    const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return name ? name->text() : QString();
}

// Types a name over the one the dialog's name field shows, as a user does, and takes it as
// Enter would; an empty name takes the name shown.
inline void TypeInFileDialog(QPointer<QFileDialog> dialog, const QString& typed)
{
    if (!dialog)
        return;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) {
        dialog->reject();
        return;
    }
    if (!typed.isEmpty()) {
        name->selectAll();
        QTest::keyClicks(name, typed);
    }
    QMetaObject::invokeMethod(dialog, "accept");
}
