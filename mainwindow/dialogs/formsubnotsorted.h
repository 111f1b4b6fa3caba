#pragma once
// A small modal notice that the subtitles are not in time order. It closes itself five
// seconds after it is shown (the seconds left count down under the message), or at once
// with "OK"; its result is always OK. The opener sets the caption and the message.

#include "mainwindow/dialogs/tavimordialog.h"

class QLabel;
class QPushButton;
class QTimer;
struct TAppInfo;

class TFormSubNotSorted : public TavimorDialog {
    Q_OBJECT
public:
    explicit TFormSubNotSorted(TAppInfo& appInfo, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;       // the warning icon
    QLabel* LabelMessage = nullptr; // the message
    QLabel* LabelCount = nullptr;   // the seconds left
    QPushButton* Button1 = nullptr; // "OK"
    QTimer* Timer1 = nullptr;       // one tick a second while shown

    void Timer1Timer();
    void Button1Click();

    // Every way out closes with OK.
    void done(int result) override;

protected:
    // Lays the message and the count out and starts the count-down.
    void FormShow() override;
    // Stops the count-down.
    void FormClose() override;
};
