#pragma once
// The program's message box. Ctrl+C copies what it says, its caption, text and buttons (in
// the order shown) between lines of dashes, as a Windows message box does (Qt's own box
// does it only on Windows); a part of the text selected with the mouse is copied as it is.
// It fits the screen it is shown on, frame and buttons included: a text taller than the
// screen scrolls between the icon and the buttons.

#include <QMessageBox>
#include <QStringList>

class QScrollArea;

class CopyableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // Whether a letter typed alone presses the button whose letter it is, as in Qt's box
    // (the default); without, only Alt with the letter does.
    void setLetterAnswers(bool on) { m_letterAnswers = on; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Keeps the box, as Qt sized it for its text, within the screen's available area.
    void fitScreen();

    bool m_letterAnswers = true;
    QScrollArea* m_scroll = nullptr; // holds the text once it is taller than the screen
    QSize m_fitted;                  // the box's size from then on
};

// What Ctrl+C puts on the clipboard for a box of this caption, text and buttons (their
// mnemonic marks taken out).
QString MessageBoxClipboardText(const QString& caption, const QString& text, const QStringList& buttons);
