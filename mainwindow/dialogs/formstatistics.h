#pragma once
// The usage statistics: since when they are counted, how often and how long the program
// ran, how many movies and subtitle files it loaded, their sizes and the movies' length.
// The opener fills the date, the run count and the two counts and reads the date and the
// run count back after the window closes; a reset starts a new period today.

#include "mainwindow/dialogs/tavimordialog.h"

class QLineEdit;
class QPushButton;
class QToolButton;
struct TAppInfo;

class TFormStatistics : public TavimorDialog {
    Q_OBJECT
public:
    explicit TFormStatistics(TAppInfo& appInfo, QWidget* parent = nullptr);

    QLineEdit *EditDateFrom, *EditDateTo, *EditDaysCount, *EditExecuteCount;
    QLineEdit *EditTimeCountD, *EditTimeCountH, *EditTimeCountM, *EditTimeCountS, *EditTimePerDay;
    QLineEdit *EditMoviesCount, *EditSubtitlesCount, *EditTotalMovieSize, *EditTotalSubSize;
    QLineEdit *EditTotalMovieTime, *EditMovieTimePerDay;
    QToolButton* SpeedButton1; // "Zeruj": the reset
    QPushButton* Button1;      // "OK"

    // Fills every computed field from the record and the fields the opener filled.
    void ShowValues();
    // Asks, then starts a new period today with every count at 0.
    void SpeedButton1Click();

protected:
    void FormShow() override { ShowValues(); }

private:
    TAppInfo& m_app;
};
