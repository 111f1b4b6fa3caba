#pragma once
// "Połącz szybko znikające napisy": when a subtitle shown too briefly is joined with its
// neighbour (three times), how the rows of the joined subtitle are made, an optional
// length limit, the range and the save-as-default box.

#include "mainwindow/dialogs/operationdialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// What the join takes from the dialog.
struct JoinValues {
    double fastLimit = 0;   // display time of 50 characters below which a subtitle is joined
    double showToHide = 0;  // from the first start to the last end
    double showToShow = 0;  // from the first start to the last start
    int characterLimit = 0; // 0: no limit
    bool addAsRows = false; // add as further rows instead of keeping a row limit
    int rowLimit = 0;
};

class TFormPytanie13PolaczNapisy : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 335;

    explicit TFormPytanie13PolaczNapisy(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QWidget* Panel1;
    QLineEdit* Edit1;          // display time of 50 characters
    QLineEdit* Edit2;          // first start to last end
    QLineEdit* Edit5;          // first start to last start
    QGroupBox* GroupBox2;
    QRadioButton* RadioButton1; // add as further rows
    QRadioButton* RadioButton2; // at most Edit4 rows
    QLineEdit* Edit4;
    QCheckBox* CheckBox1;       // the length limit applies
    QLabel* Label4;             // its text; a click toggles the box
    QLineEdit* Edit3;           // the length limit

    JoinValues Values() const;

    // Edit4 is enabled exactly while RadioButton2 is selected.
    void RadioButton1Click();
    // Edit3 is enabled exactly while CheckBox1 is ticked.
    void CheckBox1Click();
    void Label4Click();

protected:
    // Fills the fields from the stored defaults.
    void FormShow() override;
    // Each value at least its minimum; with the save-as-default box ticked the seven
    // values become the defaults.
    bool CheckValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
