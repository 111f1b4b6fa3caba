#pragma once
// The on-screen message: a short text drawn over the picture, centred or at the top right
// of the player window, in the caller's colour with a black outline, hidden again after
// the OSDDelay setting. Seeks announced while a message is on screen are summed into one
// running total. A message is visible while the window's height is not 0.

#include "playback/overlayhost.h"
#include "playback/subtitlefont.h"

#include <QTimer>
#include <QWidget>

class QLabel;

// The colour seeks are announced in (green).
inline constexpr TColor SeekColour = 0x8000;

// The text announcing a summed seek of `seekSum` seconds, built from the message table:
// entry 33 when the sum is 0, else entry 31 (forward) or 32 (back) followed by the whole
// minutes with entry 29 and the remaining seconds with entry 90, each part only when not 0.
QString SeekMessageText(double seekSum);

class TFormMessage : public QWidget {
    Q_OBJECT
public:
    explicit TFormMessage(QWidget* parent = nullptr);

    void SetHost(OverlayHost* host) { host_ = host; }

    int FontScale = 18;   // font size factor (FSMessageFontSize)
    int Position = 2;     // MessageBoxPos: 0 no messages, 1 centred, 2 top right
    float SeekSum = 0.0f; // seconds of the seeks announced while the message is on screen
    int EnableCount = 1;  // messages show only while this is exactly 1; callers lower and raise it

    QLabel* LabelZoom = nullptr; // the text, in the caller's colour
    QLabel* Label1 = nullptr;    // outline copies: left, up, right, down
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QTimer* Timer1 = nullptr; // hides the message; its interval is the OSDDelay setting

    // Shows the message when messages are allowed: a player is attached, EnableCount is 1,
    // Position is not 0, and full screen is on or DisplayHelpfulMessages is on.
    // `seek` is 0 for a message that is not about a seek, negative for a seek back.
    void ShowInfo(const QString& text, TColor color, double seek);
    // Shows the message without those checks.
    void ShowInfoNow(const QString& text, TColor color, double seek);
    // A message is on screen.
    bool IsShowing() const { return Timer1->isActive(); }
    void SetFontScale(int factor);
    // Applies the font size again and places the window again.
    void UpdateLayout();
    void Timer1Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateMessageLayout(bool fromShow);
    void SetMessageFontSize(int factor);
    void PassMouse(QMouseEvent* event, OverlayHost::Mouse action);

    OverlayHost* host_ = nullptr;
};

extern TFormMessage* FormMessage;
