#pragma once
// The base of the two finder dialogs that ask for a time: a group with the time in
// seconds and in frames, mirrored with the frame rate the opener hands over. OK needs
// the seconds above 0.

#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/operationdialog.h"

class QGridLayout;

class FinderTimeDialog : public OperationDialog {
    Q_OBJECT
public:
    QGroupBox* GroupBox1;
    QLineEdit* EditBreakSec; // the time in seconds
    QLineEdit* EditBreakFrm; // the same in frames

    // Stores the frame rate in use and shows the dialog modally.
    int ShowModalWithFps(double rate);

protected:
    FinderTimeDialog(const char* objectName, int formCode, int helpTopic, const QString& caption,
                     const QString& groupCaption, QWidget* parent, TAppInfo* appInfo);
    // The group's layout, for a dialog that adds to it.
    QGridLayout* GroupLayout() const { return m_groupLayout; }

    // The frames field was computed while no rate was known: setting the seconds again
    // fills it with the rate handed over. Then the seconds are focused and selected.
    void FormShow() override;
    bool CheckValues() override;

private:
    double m_rate = 0;
    FieldMirror m_mirror; // the seconds field rewrites the frames field and back
    QGridLayout* m_groupLayout;
};
