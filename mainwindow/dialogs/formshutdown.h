#pragma once
// The countdown before a power action: it counts the seconds left down from 30, once a
// second, and answers Yes one second after showing 0. "OK" answers Yes at once;
// "Anuluj", Escape and closing the window answer No. Only Yes lets the action go ahead.

#include "mainwindow/dialogs/tavimordialog.h"

class QLabel;
class QPushButton;
class QTimer;
struct TAppInfo;

class TFormShutDown : public TavimorDialog {
    Q_OBJECT
public:
    static constexpr int CountStart = 30;
    // The answers: Yes lets the power action go ahead.
    enum Answer { No = 7, Yes = 6 };

    explicit TFormShutDown(TAppInfo* appInfo = nullptr, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;       // "System has been shutted down after:"
    QLabel* Label2 = nullptr;       // the seconds left
    QLabel* Label3 = nullptr;       // "sec"
    QPushButton* Button1 = nullptr; // "OK"
    QPushButton* Button2 = nullptr; // "Anuluj"
    QTimer* Timer1 = nullptr;       // one tick a second while shown

    // One second of the countdown: at "0" the dialog answers Yes, otherwise the number
    // goes down by one (a text that is no number counts as 30).
    void Timer1Timer();
    void Button1Click();
    void Button2Click();

    // Every way out that is not Yes is No.
    void done(int result) override;

protected:
    void FormShow() override;
    void FormClose() override;
};
