#pragma once
// "Skocz do": the position the movie jumps to, as seconds, frames or clock time, or the
// movie's current position taken with "Aktualny".

#include "mainwindow/dialogs/positiondialog.h"

#include <functional>

class QPushButton;

class TFormPytanie05SkokDo : public PositionDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 405;

    // The fields convert with the frame rate of the application record.
    explicit TFormPytanie05SkokDo(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QPushButton* SpeedButton1; // takes the player's current position

    // Where "Aktualny" reads the position from (seconds); the player window's control
    // unless the opener gives another.
    void SetPositionSource(std::function<double()> position);

    void SpeedButton1Click();

private:
    std::function<double()> m_position;
};
