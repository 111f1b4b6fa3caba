// Hidden items of a menu.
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

#include <algorithm>

namespace {

class HiddenMenuItem : public QWidgetAction {
public:
    using QWidgetAction::QWidgetAction;
};

// What assistive tools read of a shown item of a menu holding hidden items: what Qt's own
// menus tell of their items.
class ShownMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ShownMenuItem(QMenu* menu, QAction* item) : m_menu(menu), m_item(item) {}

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

// A menu holding hidden items as assistive tools read it: its shown items only. They keep
// their places in the menu, as its hidden items come after them.
class MenuOfShownItems : public QAccessibleWidget {
public:
    explicit MenuOfShownItems(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> items = shown();
        return index >= 0 && index < items.size() ? itemOf(menu(), items[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || (child->role() != QAccessible::MenuItem && child->role() != QAccessible::Separator))
            return -1;
        return int(shown().indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* item = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return item && !item->isSeparator() && !IsHiddenMenuItem(item) ? itemOf(menu(), item) : nullptr;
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
                const qsizetype at = widget->actions().indexOf(opener);
                if (at < 0)
                    continue;
                if (QAccessibleInterface* held = QAccessible::queryAccessibleInterface(widget))
                    if (QAccessibleInterface* item = held->child(int(at)))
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
        auto* made = new ShownMenuItem(menu, item);
        QAccessible::registerAccessibleInterface(made);
        return made;
    }

private:
    QMenu* menu() const { return static_cast<QMenu*>(widget()); }
    QList<QAction*> shown() const
    {
        QList<QAction*> items = menu()->actions();
        items.removeIf(IsHiddenMenuItem);
        return items;
    }
};

QAccessibleInterface* menuWithHiddenItems(const QString&, QObject* object)
{
    auto* menu = qobject_cast<QMenu*>(object);
    if (!menu)
        return nullptr;
    const QList<QAction*> items = menu->actions();
    return std::any_of(items.begin(), items.end(), IsHiddenMenuItem) ? new MenuOfShownItems(menu) : nullptr;
}

} // namespace

QAction* NewHiddenMenuItem(QObject* parent)
{
    // Asked first for every menu: menus without hidden items are left to Qt.
    static const bool installed = [] {
        QAccessible::installFactory(menuWithHiddenItems);
        return true;
    }();
    Q_UNUSED(installed);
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
