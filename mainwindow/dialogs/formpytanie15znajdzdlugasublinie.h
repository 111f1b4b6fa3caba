#pragma once
// "Znajdź wiersz": the length in characters beyond which the long-row finder stops at a
// row. OK needs a leading whole number above 0.

#include "mainwindow/dialogs/operationdialog.h"

class QGroupBox;

class TFormPytanie15ZnajdzDlugaSublinie : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 215;

    explicit TFormPytanie15ZnajdzDlugaSublinie(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QGroupBox* GroupBox1;
    QLineEdit* EditSublineLength;

    // The length the text gives ("," read as "."; the leading whole number).
    int Length() const;

protected:
    void FormShow() override;
    bool CheckValues() override;
};
