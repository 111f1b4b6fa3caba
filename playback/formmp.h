#pragma once
// The player window: it carries the player control and the picture, and lies over the
// video panel of the main window.

#include <QWidget>
#include <functional>

class PlayerBackend;
class QMenu;
class TMediaPlayerNew;

class TFormMP : public QWidget {
    Q_OBJECT
public:
    explicit TFormMP(QWidget* parent = nullptr);

    // The player control; becomes the main window's player at its first showing.
    TMediaPlayerNew* MediaPlayerNew1 = nullptr;

    // The popup menu of the window, of its logo panel and of its control strip.
    void SetPopupMenu(QMenu* menu);
    QMenu* PopupMenu() const { return m_popupMenu; }

    // Mouse handlers of the picture; the on-screen message passes its mouse actions here.
    // Positions are in the window's coordinates.
    void MediaPlayerNew1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MediaPlayerNew1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void MediaPlayerNew1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MediaPlayerNew1DblClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // A drag that moves or sizes the picture (with Alt: the subtitles); the subtitle
    // windows start and continue it.
    void BeginMouseTransform(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseTransform(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);

private:
    QMenu* m_popupMenu = nullptr;
};

extern TFormMP* FormMP;

// Makes the engine of the player control when the player window is built; tests put
// the scripted fake in its place. An empty factory gives the system's engine (libmpv).
using PlayerBackendFactory = std::function<PlayerBackend*()>;
void SetPlayerBackendFactory(PlayerBackendFactory factory);
