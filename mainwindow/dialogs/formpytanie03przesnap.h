#pragma once
// "Przesuń czas napisów": the shift of start and end times, in seconds and in frames that
// mirror each other, backwards with "Wstecz", over the chosen range. Opened after a delay
// measurement it also shows the measured delay, which a click takes over.

#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/operationdialog.h"

class QGroupBox;

// What the shift takes from the dialog.
struct ShiftValues {
    double seconds = 0; // signed
    bool starts = true;
    bool ends = true;
};

class TFormPytanie03PrzesNap : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 315;

    explicit TFormPytanie03PrzesNap(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QGroupBox* GroupBoxDelay; // shown only with a measured delay
    LinkLabel* LabelSec;      // the measured delay
    QGroupBox* GroupBox1;
    QCheckBox* CheckBoxFrom;  // shift start times
    QCheckBox* CheckBoxTo;    // shift end times
    QGroupBox* GroupBox2;
    QLineEdit* EditSec;       // the shift in seconds
    QLineEdit* EditFrm;       // the same in frames
    QCheckBox* CheckBoxBack;  // the shift is backwards

    // Shows the measured delay (seconds; 0 for none, which leaves its group out) and the
    // dialog modally; rate: the frame rate in use.
    int ShowModalWithDelay(double delay, double rate);

    // The values the shift takes (valid after OK).
    ShiftValues Values() const;

    void EditSecChange();
    void EditFrmChange();
    // Puts a "-" before both fields when ticked, takes it away from both when cleared.
    void CheckBoxBackClick();
    void LabelSecClick();

protected:
    void FormShow() override;
    // A shift of at least half a frame, and at least one kind of time to shift.
    bool CheckValues() override;

private:
    double m_rate = 0;
    FieldMirror m_mirror;
};
