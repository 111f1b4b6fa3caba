#pragma once
// What the program asks of the window manager for its top-level windows: keeping a
// window above the others (the _NET_WM_STATE_ABOVE state on X11), keeping a window above
// the one it belongs to (WM_TRANSIENT_FOR), bringing a window to the front with the
// keyboard focus (_NET_ACTIVE_WINDOW) and the frame it will draw around a window not yet
// shown (_NET_REQUEST_FRAME_EXTENTS).

#include <QMargins>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class WindowControl {
public:
    virtual ~WindowControl() = default;
    // Keeps the window above the others or lets it go back among them; the size,
    // position and activation stay.
    virtual void setTopmost(QWidget* window, bool topmost) = 0;
    // Names the window the shown window belongs to and stays above, as they are now (a
    // window manager reads it again; it links the two only once both are up).
    virtual void setOwner(QWidget* window, QWidget* owner) = 0;
    // Brings the window to the front and gives it the keyboard focus.
    virtual void activate(QWidget* window) = 0;
    // The window has the keyboard focus of the desktop.
    virtual bool isActive(const QWidget* window) const = 0;
    // The frame the window manager says it will draw around the top-level window once it
    // is shown; none without a window manager, or one that does not tell within a moment.
    virtual QMargins frameBeforeShown(QWidget* window) = 0;
};

class X11WindowControl final : public WindowControl {
public:
    void setTopmost(QWidget* window, bool topmost) override;
    void setOwner(QWidget* window, QWidget* owner) override;
    void activate(QWidget* window) override;
    bool isActive(const QWidget* window) const override;
    QMargins frameBeforeShown(QWidget* window) override;
};

// Records the calls as "topmost <objectName> on|off", "owner <objectName> <objectName>" and
// "activate <objectName>".
class FakeWindowControl final : public WindowControl {
public:
    void setTopmost(QWidget* window, bool topmost) override;
    void setOwner(QWidget* window, QWidget* owner) override;
    void activate(QWidget* window) override;
    bool isActive(const QWidget* window) const override { return window && window == active; }
    QMargins frameBeforeShown(QWidget*) override { return frame; }

    QStringList calls;
    QPointer<const QWidget> active; // the window that counts as active
    QMargins frame;                 // the frame a window manager would draw
};
