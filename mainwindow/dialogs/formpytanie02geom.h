#pragma once
// "Geometryczne przesunięcie napisów...": the two-point re-timing. Two measured lines,
// each with its number, text and delay (movie time minus subtitle time), the choice to
// re-time from the first or up to the second line only, and the frame rate the subtitles
// really have and will have after the change.

#include "mainwindow/dialogs/operationdialog.h"

#include <optional>

class QGroupBox;
class QLabel;

class TFormPytanie02Geom : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 448;

    explicit TFormPytanie02Geom(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QGroupBox* GroupBox1;      // the first measurement
    QLabel* PoczNr;            // its line number
    QLabel* PoczLinia;         // its line text
    QLineEdit* EditPocz;       // its delay in seconds
    QLabel* LabelSec1;         // the unit after it
    QCheckBox* CheckBoxFromCL; // re-time from this line on
    QGroupBox* GroupBox2;      // the second measurement
    QLabel* KonNr;
    QLabel* KonLinia;
    QLineEdit* EditKonc;
    QLabel* LabelSec2;
    QCheckBox* CheckBoxToCL;   // re-time up to this line only
    QLabel* LabelFpsSub;       // the rate the subtitles really have (the opener's)
    QLabel* LabelFpsSub2;      // the rate they have after the change

    // The rate the subtitles really have: the subtitle time between the two measured lines
    // against the movie time between them, times the rate in use, as "0.0###"; "N/A" when
    // the two movie times are equal.
    static QString MeasuredSubtitleFps(double startSubtitle, double endSubtitle, double startMovie,
                                       double endMovie, double fps);

    // The subtitle times of the two measured lines, so that OK can refuse delays that put
    // both at the same movie time.
    void SetSubtitleTimes(double startSubtitle, double endSubtitle);
    // Fills the two rows (line numbers counted from 1, delays with at most four decimals, as
    // measured delays are offered) and shows the dialog modally.
    int ShowModalWithMeasurements(int startLine, const QString& startText, double startDelay, int endLine,
                                  const QString& endText, double endDelay);

    // The delays typed (valid after OK).
    double StartDelay() const;
    double EndDelay() const;

protected:
    void FormShow() override;
    // Both delays must be numbers as a whole; the two movie times must differ.
    bool CheckValues() override;

private:
    std::optional<double> m_startSubtitle;
    std::optional<double> m_endSubtitle;
};
