// The windows shown over the main window stay above it.
#include "playback/ownedwindows.h"

#include "platform/services.h"
#include "platform/windowcontrol.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr char WatchName[] = "tavimorOwnerNamedOnceUp";

bool up(const QWidget& window)
{
    const QWindow* native = window.windowHandle();
    return native && native->isExposed();
}

// Names the owner to the window manager and raises the window once both native windows
// are up, mapped by the window manager, which then knows them both (a name it reads while
// the owner is not yet its window links nothing). On a slow machine the owner may come up
// many turns after the window; the raise goes at the next turn all the same, so the window
// is above the full-screen picture. A later naming of the same window replaces this one.
class OwnerNamedOnceUp : public QObject {
public:
    OwnerNamedOnceUp(QWidget& shown, QWidget& owner) : QObject(&shown), m_shown(&shown), m_owner(&owner)
    {
        if (auto* earlier = static_cast<OwnerNamedOnceUp*>(
                shown.findChild<QObject*>(QLatin1String(WatchName), Qt::FindDirectChildrenOnly))) {
            earlier->m_named = true;
            earlier->setObjectName(QString());
            earlier->deleteLater();
        }
        setObjectName(QLatin1String(WatchName));
        QTimer::singleShot(0, this, [this] { nameWhenUp(true); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose)
            QTimer::singleShot(0, this, [this] { nameWhenUp(false); });
        return false;
    }

private:
    void nameWhenUp(bool firstTurn)
    {
        if (m_named)
            return;
        if (!m_shown || !m_owner || !m_shown->isVisible()) {
            deleteLater();
            return;
        }
        const bool bothUp = up(*m_shown) && up(*m_owner);
        if (bothUp || firstTurn) {
            Platform().windows->setOwner(m_shown, m_owner);
            m_shown->raise();
        }
        if (bothUp) {
            m_named = true;
            deleteLater();
            return;
        }
        for (QWidget* window : {m_shown.data(), m_owner.data()})
            if (QWindow* native = window->windowHandle(); native && !m_watched.contains(native)) {
                m_watched << native;
                native->installEventFilter(this);
            }
    }

    QPointer<QWidget> m_shown;
    QPointer<QWidget> m_owner;
    QList<QPointer<QWindow>> m_watched;
    bool m_named = false;
};

void NameOwnerNowAndOnceUp(QWidget& window, QWidget& owner)
{
    // Named as the owner is now when the window is mapped...
    if (QWindow* own = window.windowHandle(); own && owner.windowHandle())
        own->setTransientParent(owner.windowHandle());
    // ...and again, with a raise, once the owner is up too.
    new OwnerNamedOnceUp(window, owner);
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
