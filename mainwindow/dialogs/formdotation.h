#pragma once
// The support window: the program is free for non-commercial use, and whoever wants to
// support it finds the transfer details here. At start it shows with its "don't show
// again" box; from the help menu and the about box without it. The international
// transfer box shows the country code and the SWIFT field.

#include "mainwindow/dialogs/tavimordialog.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TFormDotation : public TavimorDialog {
    Q_OBJECT
public:
    explicit TFormDotation(QWidget* parent = nullptr);

    QFrame* Bevel1 = nullptr;
    QLabel* ImageDesc = nullptr;  // the system's information icon
    QLabel* LabelInfo0 = nullptr; // "Drogi użytkowniku!"
    QLabel* LabelInfo1 = nullptr; // free for non-commercial use (from the language file)
    QLabel* LabelInfo2 = nullptr; // how to support the project
    QLabel* LabelBank = nullptr;  // the account holder
    QLineEdit* MemoNr = nullptr;  // the account
    QLineEdit* Memo1 = nullptr;   // the country code, international transfers only
    QLineEdit* Memo2 = nullptr;   // the SWIFT code, international transfers only
    QLabel* Label1 = nullptr;     // "SWIFT"
    QCheckBox* CheckBoxInternationalTransfer = nullptr;
    QLabel* LabelInfo3 = nullptr; // "Z poważaniem"
    QLabel* LabelInfo4 = nullptr; // the maker's signature
    QCheckBox* CheckBoxDontShow = nullptr; // "Nie pokazuj więcej"
    QPushButton* Button1 = nullptr;        // "OK"

    // Shows or hides the international details as the box says.
    void CheckBoxInternationalTransferClick();
};
