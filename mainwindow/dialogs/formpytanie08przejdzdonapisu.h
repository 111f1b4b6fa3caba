#pragma once
// "Przejdź do napisu": the time whose subtitle the editor goes to, as seconds, frames or
// clock time.

#include "mainwindow/dialogs/positiondialog.h"

class TFormPytanie08PrzejdzDoNapisu : public PositionDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 215;

    // The fields convert with the rate the opener hands to ShowModalWithFps.
    explicit TFormPytanie08PrzejdzDoNapisu(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    // Stores the frame rate in use and shows the dialog modally.
    int ShowModalWithFps(double rate);

private:
    double m_rate = 0;
};
