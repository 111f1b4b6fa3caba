/*
 * Turns the signals of a player into one line of text each, appended in the order they arrive, so
 * a test can compare a whole sequence at once. The constructor makes all the connections; key and
 * mouse events share one helper for the modifier words, and the button events share a handler
 * factory that differs only in the leading name.
 */
#pragma once
// Records the events of a player control as text lines, for comparing with a table:
// "PlayStateChange 2", "PositionChange 3 0", "EndOfStream", "MouseDown b1 shift 5,6",
// "Click b1 5,6", "KeyDown 32", "Enter".

#include "playback/mediaplayernew.h"

#include <QObject>
#include <QStringList>
#include <functional>

class PlayerLog : public QObject {
public:
    // The log is the context of every connection, so they end with it and the player may outlive
    // it.
    explicit PlayerLog(TMediaPlayerNew& player)
    {
        connect(&player, &TMediaPlayerNew::EndOfStream, this, [this] { lines << QStringLiteral("EndOfStream"); });
        connect(&player, &TMediaPlayerNew::PlayStateChange, this,
                [this](int state) { lines << QStringLiteral("PlayStateChange %1").arg(state); });
        // Numbers take the shortest general form with up to six significant digits: from 2.5 to
        // 10.0 reads "PositionChange 2.5 10".
        connect(&player, &TMediaPlayerNew::PositionChange, this, [this](double from, double to) {
            lines << QStringLiteral("PositionChange %1 %2").arg(from).arg(to);
        });
        connect(&player, &TMediaPlayerNew::KeyDown, this, [this](int key, Qt::KeyboardModifiers shift) {
            lines << QStringLiteral("KeyDown %1").arg(key) + modifiers(shift);
        });
        connect(&player, &TMediaPlayerNew::MouseDown, this, mouse(QStringLiteral("MouseDown")));
        connect(&player, &TMediaPlayerNew::MouseUp, this, mouse(QStringLiteral("MouseUp")));
        connect(&player, &TMediaPlayerNew::Click, this, mouse(QStringLiteral("Click")));
        connect(&player, &TMediaPlayerNew::DblClick, this, mouse(QStringLiteral("DblClick")));
        // A move carries the set of buttons held rather than a single one, so it needs its own
        // handler; left and right together read b3.
        connect(&player, &TMediaPlayerNew::MouseMove, this,
                [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
                    lines << QStringLiteral("MouseMove b%1").arg(int(buttons)) + modifiers(shift)
                                 + QStringLiteral(" %1,%2").arg(x).arg(y);
                });
        connect(&player, &TMediaPlayerNew::Enter, this, [this] { lines << QStringLiteral("Enter"); });
    }

    // Grows until the test clears it.
    QStringList lines;

private:
    // Each word brings its own leading space, so no modifier adds nothing, and the order is fixed:
    // Alt with Shift is " shift alt". Other modifiers leave no trace.
    static QString modifiers(Qt::KeyboardModifiers shift)
    {
        QString text;
        if (shift & Qt::ShiftModifier)
            text += QStringLiteral(" shift");
        if (shift & Qt::ControlModifier)
            text += QStringLiteral(" ctrl");
        if (shift & Qt::AltModifier)
            text += QStringLiteral(" alt");
        return text;
    }

    // The handler keeps its own copy of the name, since it is called long after this returns. A
    // right press with Ctrl at 5,6 under "MouseDown" gives "MouseDown b2 ctrl 5,6".
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> mouse(const QString& name)
    {
        return [this, name](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            lines << name + QStringLiteral(" b%1").arg(int(button)) + modifiers(shift)
                         + QStringLiteral(" %1,%2").arg(x).arg(y);
        };
    }
};
