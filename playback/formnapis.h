#pragma once
// The four subtitle windows, one row of a subtitle each from top to bottom, over the
// picture of the player window. Window 1 carries the operations for all four.

#include <QWidget>

class TFormNapis1 : public QWidget {
    Q_OBJECT
public:
    explicit TFormNapis1(QWidget* parent = nullptr);

    // A subtitle is on screen.
    bool SubtitlesShown = false;

    // Colours of the four windows (colour numbers, red in the low byte); transparent
    // windows take the colour key as their colour.
    void SetColors(int fontColor, int outlineColor, bool transparent);
};

class TFormNapis2 : public QWidget {
    Q_OBJECT
public:
    explicit TFormNapis2(QWidget* parent = nullptr);
};

class TFormNapis3 : public QWidget {
    Q_OBJECT
public:
    explicit TFormNapis3(QWidget* parent = nullptr);
};

class TFormNapis4 : public QWidget {
    Q_OBJECT
public:
    explicit TFormNapis4(QWidget* parent = nullptr);
};

extern TFormNapis1* FormNapis1;
extern TFormNapis2* FormNapis2;
extern TFormNapis3* FormNapis3;
extern TFormNapis4* FormNapis4;
