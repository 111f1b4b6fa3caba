#pragma once
// The base of the two dialogs that ask a position in the movie: as seconds, as frames and
// as hours, minutes and seconds, each kept in step with the others as the user types.
// "Skocz do" seeks the movie there, "Przejdź do napisu" finds the subtitle of that time.

#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/operationdialog.h"

class PositionDialog : public OperationDialog {
    Q_OBJECT
public:
    QLineEdit* EditGotoSec; // the position in seconds
    QLineEdit* EditGotoFrm; // in frames
    QLineEdit* EditGotoH;   // as clock time
    QLineEdit* EditGotoM;
    QLineEdit* EditGotoS;

    // The position typed, in seconds.
    double Seconds() const;

    // Each field rewrites the others (the clock fields only the seconds and frames).
    void EditGotoSecChange();
    void EditGotoFrmChange();
    void EditGotoHChange();

protected:
    // rate: the frame rate the fields convert with, read at each change.
    PositionDialog(const char* objectName, int formCode, int helpTopic, const QString& caption,
                   const QString& secondsText, std::function<double()> rate, QWidget* parent, TAppInfo* appInfo);

    // The row of the fields, for the derived dialog to place (with anything beside it).
    QLayout* Fields() const { return m_fields; }

    void FormShow() override;
    // The position must be at least one whole frame.
    bool CheckValues() override;

private:
    // The clock fields from the seconds field.
    void writeClock();

    std::function<double()> m_rate;
    FieldMirror m_guard;
    QLayout* m_fields;
};

// The clock fields of a position in seconds: hours, minutes and seconds, truncated, each
// written with at least two digits (3725.9 gives 01, 02, 05).
struct ClockTexts {
    QString hours;
    QString minutes;
    QString seconds;
};
ClockTexts ClockFieldsOf(double seconds);
