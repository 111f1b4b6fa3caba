#pragma once
// "Podziel długie wiersze": split rows longer than a length (optionally removing the old
// breaks first, and keeping at most a number of rows), or remove every row break; the
// range and the save-as-default box.

#include "mainwindow/dialogs/operationdialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// What the row split takes from the dialog.
struct SplitRowsValues {
    bool splitMode = true;      // split long rows; false removes every break
    bool removeOldBreaks = false;
    bool keepBeforeDialogue = true;
    int maxRowLength = 40;
    int maxRowCount = 0;        // 0: no limit
};

class TFormPytanie16OgrDlugoscWiersza : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 333;

    explicit TFormPytanie16OgrDlugoscWiersza(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;  // split long rows (selected at creation)
    QCheckBox* CheckBox2;        // remove the old breaks first
    QCheckBox* CheckBox3;        // not before dialogue dashes
    QLabel* Label1;
    QLineEdit* EditMaxSublineLen;
    QCheckBox* CheckBox1;        // the row limit applies
    QLabel* Label2;
    QLineEdit* EditMaxSublines;
    QRadioButton* RadioButton2;  // remove the breaks

    // The opener's filling from the stored defaults.
    void Fill(const TAppInfo& appInfo);
    SplitRowsValues Values() const;
    // Keeps the choices as the defaults (in split mode with the save-as-default box
    // ticked; the row limit only while it applies).
    void StoreDefaults(TAppInfo& appInfo) const;

    void RadioButton2Click();
    void CheckBox1Click();
    void CheckBox2Click();

protected:
    void FormShow() override;
    bool CheckValues() override;
};
