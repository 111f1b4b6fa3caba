#pragma once
// A small modal notice that the subtitles are not in time order. It closes itself five
// seconds after it is shown (the seconds left count down under the message), or at once
// with "OK"; its result is always OK. The opener sets the caption and the message.

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
struct TAppInfo;

class TFormSubNotSorted : public QDialog {
    Q_OBJECT
public:
    explicit TFormSubNotSorted(TAppInfo& appInfo, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;       // the warning icon
    QLabel* LabelMessage = nullptr; // the message
    QLabel* LabelCount = nullptr;   // the seconds left
    QPushButton* Button1 = nullptr; // "OK"
    QTimer* Timer1 = nullptr;       // one tick a second while shown

    void FormShow();
    void Timer1Timer();
    void Button1Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TAppInfo& appInfo_;
    bool counted_ = false; // counted as an open modal window
};
