#pragma once
// The read-only viewer of the keyboard-shortcut list. The opener loads the list into
// Memo and gives the window the shortcut command's caption, which shows without its
// accelerator mark.

#include "mainwindow/dialogs/tavimordialog.h"

class QPlainTextEdit;
class QPushButton;

class TFormShortCuts : public TavimorDialog {
    Q_OBJECT
public:
    explicit TFormShortCuts(QWidget* parent = nullptr);

    QPlainTextEdit* Memo = nullptr; // the list, both scroll bars, no word wrap
    QPushButton* Button1 = nullptr; // "OK"

protected:
    void FormShow() override;
};
