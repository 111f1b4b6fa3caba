// The windows shown over the main window stay above it.
#include "playback/ownedwindows.h"

#include "platform/services.h"
#include "platform/windowcontrol.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

void NameOwnerNowAndOnceUp(QWidget& window, QWidget& owner)
{
    // Named as the owner is now when the window is mapped...
    if (QWindow* own = window.windowHandle(); own && owner.windowHandle())
        own->setTransientParent(owner.windowHandle());
    // ...and again, with a raise, once the owner is up too.
    QTimer::singleShot(0, &window, [shown = QPointer<QWidget>(&window), owner = QPointer<QWidget>(&owner)] {
        if (!shown || !owner || !shown->isVisible())
            return;
        Platform().windows->setOwner(shown, owner);
        shown->raise();
    });
}

} // namespace

void ShowAboveOwner(QWidget& window)
{
    if (window.isWindow() && window.parentWidget())
        NameOwnerNowAndOnceUp(window, *window.parentWidget()->window());
}

void KeepOwnedWindowsAbove(QWidget& owner)
{
    for (QWidget* child : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->windowType() == Qt::Tool && child->isVisible())
            NameOwnerNowAndOnceUp(*child, owner);
}
