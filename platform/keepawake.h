#pragma once
// Keeping the desktop awake by a harmless key: a Shift press and release synthesised in
// the X server's input queue (the XTest extension) count as the user's activity, so
// neither the screen saver nor the power saving starts. The keys go to the window that
// has the keyboard focus, ours or another program's.

#include <QStringList>

class KeepAwakeKey {
public:
    virtual ~KeepAwakeKey() = default;
    // Presses and releases Shift once; nothing outside X11 or without XTest.
    virtual void tapShift() = 0;
};

class XTestKeepAwakeKey final : public KeepAwakeKey {
public:
    void tapShift() override;
};

// Records each tap ("tap Shift") instead of pressing a key.
class FakeKeepAwakeKey final : public KeepAwakeKey {
public:
    void tapShift() override { calls << QStringLiteral("tap Shift"); }

    QStringList calls;
};
