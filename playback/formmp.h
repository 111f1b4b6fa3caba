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

private:
    QMenu* m_popupMenu = nullptr;
};

extern TFormMP* FormMP;

// Makes the engine of the player control when the player window is built; tests put
// the scripted fake in its place. An empty factory gives the system's engine (libmpv).
using PlayerBackendFactory = std::function<PlayerBackend*()>;
void SetPlayerBackendFactory(PlayerBackendFactory factory);
