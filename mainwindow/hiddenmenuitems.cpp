// Menus as assistive tools read them, and hidden items of a menu.
#include "mainwindow/hiddenmenuitems.h"

#include "platform/core/captiontext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWidgetAction>
#include <QWindow>

namespace {

class HiddenMenuItem : public QWidgetAction {
public:
    using QWidgetAction::QWidgetAction;
};

// The items a menu draws, in its order: not those it hides, nor its hidden items (drawn
// with no size), nor a separator it leaves out (two in a row, or one at an end).
QList<QAction*> drawnItems(const QMenu* menu)
{
    QList<QAction*> items = menu->actions();
    items.removeIf([menu](QAction* item) { return menu->actionGeometry(item).isEmpty(); });
    return items;
}

// What assistive tools read of an item a menu draws: what Qt's own menus tell of their
// items.
class DrawnMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    DrawnMenuItem(QMenu* menu, QAction* item) : m_menu(menu), m_item(item) {}

    bool isValid() const override { return m_menu && m_item; }
    QObject* object() const override { return m_item; }
    QWindow* window() const override
    {
        if (!m_menu)
            return nullptr;
        if (QWindow* own = m_menu->windowHandle())
            return own;
        const QWidget* native = m_menu->nativeParentWidget();
        return native ? native->windowHandle() : nullptr;
    }
    QRect rect() const override
    {
        return isValid() ? m_menu->actionGeometry(m_item).translated(m_menu->mapToGlobal(QPoint(0, 0))) : QRect();
    }
    QAccessible::Role role() const override
    {
        return m_item && m_item->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!m_item)
            return {};
        if (t == QAccessible::Name)
            return LabelDisplayText(m_item->text());
        if (t != QAccessible::Accelerator)
            return {};
        if (!m_item->shortcut().isEmpty())
            return m_item->shortcut().toString();
        return mnemonic(m_item->text());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.invisible = !m_menu->isVisible() || !m_item->isVisible();
        s.focused = m_menu->activeAction() == m_item;
        s.hotTracked = m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        s.disabled = m_item->isSeparator() || !m_item->isEnabled();
        s.checkable = m_item->isCheckable();
        s.checked = m_item->isChecked();
        return s;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    int childCount() const override { return submenu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && submenu() ? QAccessible::queryAccessibleInterface(submenu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && submenu() && child->object() == submenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* shown = child(0);
        return shown && shown->rect().contains(x, y) ? shown : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_item || m_item->isSeparator())
            return {};
        return {submenu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!isValid() || !m_item->isEnabled())
            return;
        if (name == pressAction()) {
            m_item->trigger();
        } else if (name == showMenuAction()) {
            if (submenu() && submenu()->isVisible())
                submenu()->hide();
            else
                m_menu->setActiveAction(m_item);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* submenu() const { return m_item ? m_item->menu<QMenu*>() : nullptr; }
    // "Alt+X" for a caption whose X is marked ("&&" is an "&" of the text).
    static QString mnemonic(const QString& caption)
    {
        for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
            if (caption[i] != u'&')
                continue;
            if (caption[i + 1] != u'&')
                return QKeySequence(Qt::ALT).toString() + caption[i + 1].toUpper();
            ++i;
        }
        return {};
    }

    QPointer<QMenu> m_menu;
    QPointer<QAction> m_item;
};

// A menu as assistive tools read it: the items it draws, each at its place among them.
class MenuAsDrawn : public QAccessibleWidget {
public:
    explicit MenuAsDrawn(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(drawnItems(menu()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> items = drawnItems(menu());
        return index >= 0 && index < items.size() ? itemOf(menu(), items[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || (child->role() != QAccessible::MenuItem && child->role() != QAccessible::Separator))
            return -1;
        return int(drawnItems(menu()).indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* item = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return item && !item->isSeparator() && drawnItems(menu()).contains(item) ? itemOf(menu(), item) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        return own.isEmpty() && t == QAccessible::Name ? menu()->windowTitle() : own;
    }
    // The item of the menu bar or menu that opens this menu.
    QAccessibleInterface* parent() const override
    {
        if (QAction* opener = menu()->menuAction()) {
            QList<QObject*> holders{menu()->parentWidget()};
            holders += opener->associatedObjects();
            for (QObject* holder : holders) {
                auto* widget = qobject_cast<QWidget*>(holder);
                if (!qobject_cast<QMenu*>(widget) && !qobject_cast<QMenuBar*>(widget))
                    continue;
                if (!widget->actions().contains(opener))
                    continue;
                if (QAccessibleInterface* held = QAccessible::queryAccessibleInterface(widget))
                    for (int i = 0; i < held->childCount(); ++i)
                        if (QAccessibleInterface* item = held->child(i); item && item->object() == opener)
                            return item;
            }
        }
        return QAccessibleWidget::parent();
    }

    // The interface of an item: the one made for it already, else one of its own.
    static QAccessibleInterface* itemOf(QMenu* menu, QAction* item)
    {
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(item))
            return made;
        auto* made = new DrawnMenuItem(menu, item);
        QAccessible::registerAccessibleInterface(made);
        return made;
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

QAccessibleInterface* menuAsDrawn(const QString&, QObject* object)
{
    auto* menu = qobject_cast<QMenu*>(object);
    return menu ? new MenuAsDrawn(menu) : nullptr;
}

// Where the accessibility events went before: nowhere else than to the desktop's tools
// unless something took them over first.
QAccessible::UpdateHandler handlerBefore = nullptr;

// A menu tells the item the user chose by its place among all its items; the tools read
// it among the drawn ones, so the event is told with that place.
void tellAsDrawn(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus && event->child() >= 0)
        if (auto* menu = qobject_cast<QMenu*>(event->object())) {
            const QList<QAction*> items = menu->actions();
            if (event->child() < items.size())
                event->setChild(int(drawnItems(menu).indexOf(items[event->child()])));
        }
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    // Qt's own way to the desktop's tools, taken while this handler steps aside.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

} // namespace

void ReadMenusAsDrawn()
{
    static const bool installed = [] {
        // Asked first for every menu.
        QAccessible::installFactory(menuAsDrawn);
        handlerBefore = QAccessible::installUpdateHandler(tellAsDrawn);
        return true;
    }();
    Q_UNUSED(installed);
}

QAction* NewHiddenMenuItem(QObject* parent)
{
    ReadMenusAsDrawn();
    auto* item = new HiddenMenuItem(parent);
    auto* nothing = new QWidget;
    nothing->setFixedSize(0, 0);
    item->setDefaultWidget(nothing);
    return item;
}

bool IsHiddenMenuItem(const QAction* item)
{
    return dynamic_cast<const HiddenMenuItem*>(item) != nullptr;
}
