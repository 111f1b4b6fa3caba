// The windows shown over the main window stay above it.
#include "playback/ownedwindows.h"

#include <QMetaObject>
#include <QWidget>
#include <QWindow>

void ShowAboveOwner(QWidget& window)
{
    if (!window.isWindow() || !window.parentWidget())
        return;
    QWindow* own = window.windowHandle();
    QWindow* owner = window.parentWidget()->window()->windowHandle();
    if (own && owner && own->transientParent() != owner)
        own->setTransientParent(owner);
    // The raise reaches the window manager after the window (and a main window shown in
    // the same turn) is up.
    QMetaObject::invokeMethod(&window, &QWidget::raise, Qt::QueuedConnection);
}
