#pragma once
// The program's message box. Ctrl+C copies what it says, its caption, text and buttons (in
// the order shown) between lines of dashes, as a Windows message box does (Qt's own box
// does it only on Windows); a part of the text selected with the mouse is copied as it is.

#include <QMessageBox>
#include <QStringList>

class CopyableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// What Ctrl+C puts on the clipboard for a box of this caption, text and buttons (their
// mnemonic marks taken out).
QString MessageBoxClipboardText(const QString& caption, const QString& text, const QStringList& buttons);
