// Help topics of windows and controls, and F1 that asks for them.
#include "platform/helptopic.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace {

// The dynamic property a window or control keeps its topic in.
constexpr char TopicProperty[] = "HelpTopic";

} // namespace

void SetHelpTopic(QWidget* widget, int topic)
{
    widget->setProperty(TopicProperty, topic);
}

std::optional<int> HelpTopicOf(const QWidget* widget)
{
    std::optional<int> found;
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant topic = w->property(TopicProperty);
        if (!topic.isValid())
            continue;
        if (topic.toInt() > 0)
            return topic.toInt();
        found = 0;
    }
    return found;
}

HelpKey::HelpKey(std::function<void(int)> show)
    : m_show(std::move(show))
{
    // The key reaches whichever control has the focus; the application sees it first.
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    constexpr Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (key->key() != Qt::Key_F1 || (key->modifiers() & held))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    const std::optional<int> topic = widget ? HelpTopicOf(widget) : std::nullopt;
    if (!topic)
        return false;
    // Taken as a plain key press, so no shortcut of any window gets it.
    event->accept();
    if (type == QEvent::KeyPress && !key->isAutoRepeat())
        m_show(*topic);
    return true;
}
