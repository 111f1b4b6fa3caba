#pragma once
// "Zmień czas wyświetlania napisów": new end times from a display time (seconds and
// frames mirrored), optionally by text length, kept before the next subtitle, only where
// none is set, plus extra time for every subtitle; or empty end times instead. With the
// save-as-default box the choices become the next defaults.

#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/operationdialog.h"

class QGroupBox;
class QLabel;

// What the display-time command takes from the dialog.
struct DisplayTimeValues {
    bool clear = false;          // write empty end times
    bool onlyMissing = false;    // change only end times that are not set
    bool byLength = true;        // the time given is per 50 characters
    bool lockBeforeNext = true;  // keep every end before the next start
    double seconds = 0;          // the display time
    double extraSeconds = 0;     // added to every display time
};

class TFormPytanie04CzasWysw : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 320;

    explicit TFormPytanie04CzasWysw(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QCheckBox* CheckBox1;          // clear the end times
    QGroupBox* GroupBox1;
    QCheckBox* CheckBoxOverwrite;  // only end times that are not set
    QCheckBox* CheckBoxNa100;      // by text length
    QCheckBox* CheckBoxNieWieksze; // keep ends before the next start
    QLabel* Label4;                // "{x}"
    QLabel* Label3;                // "{}"
    QGroupBox* GroupBox2;
    QLineEdit* EditShowSec;        // the display time in seconds
    QLineEdit* EditShowFrm;        // in frames
    QLineEdit* EditShowSecAdd;     // the extra time in seconds
    QLineEdit* EditShowFrmAdd;     // in frames

    // Stores the frame rate in use and shows the dialog modally.
    int ShowModalWithFps(double rate);

    DisplayTimeValues Values() const;

    // The options and the display time are of no use while empty end times are written.
    void CheckBox1Click();

protected:
    // Opens on the stored defaults (2.5 seconds when none is stored).
    void FormShow() override;
    // A display time above 0 unless empty end times are written; with the box ticked the
    // values become the defaults.
    bool CheckValues() override;

private:
    double m_rate = 0;
    FieldMirror m_mirror;
};
