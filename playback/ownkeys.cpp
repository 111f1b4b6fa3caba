// The keys a window keeps for itself.
#include "playback/ownkeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

OwnKeys::OwnKeys(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    // The key reaches whichever control has the focus; the application sees it first.
    qApp->installEventFilter(this);
}

OwnKeys::~OwnKeys()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void OwnKeys::add(const QKeySequence& keys, std::function<void()> run, std::function<bool()> enabled)
{
    m_keys.append({keys, std::move(run), std::move(enabled)});
}

void OwnKeys::add(QAction* item)
{
    const QPointer<QAction> guarded(item);
    for (const QKeySequence& keys : item->shortcuts())
        add(
            keys, [guarded] { if (guarded) guarded->trigger(); },
            [guarded] { return guarded && guarded->isEnabled(); });
}

const OwnKeys::Key* OwnKeys::find(const QKeyEvent* event) const
{
    const QKeySequence pressed(event->keyCombination());
    for (const Key& key : m_keys)
        if (key.keys == pressed && (!key.enabled || key.enabled()))
            return &key;
    return nullptr;
}

bool OwnKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!m_window || !widget || widget->window() != m_window || !m_window->isActiveWindow())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Key* own = find(key);
    if (!own)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Taken as a plain key press, so no shortcut of any window gets it.
        event->accept();
        return true;
    }
    own->run();
    return true;
}
