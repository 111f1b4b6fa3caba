#pragma once
// The on-screen message window over the picture.

#include <QWidget>

class QTimer;

class TFormMessage : public QWidget {
    Q_OBJECT
public:
    explicit TFormMessage(QWidget* parent = nullptr);

    // Messages show only while this is 1; work that must stay silent lowers it by one
    // before and raises it by one after (pairs nest).
    int EnableCount = 1;
    // Hides the message after the on-screen message delay (one-shot).
    QTimer* Timer1 = nullptr;

    // Stores and applies the message font size; re-places the window.
    void SetFontScale(int size);
    void UpdateLayout();
};

extern TFormMessage* FormMessage;
