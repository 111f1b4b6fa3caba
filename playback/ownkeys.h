#pragma once
// The keys a window keeps for itself while it is the active window: a key of one of its
// own commands runs that command and reaches neither a shortcut of another window (the
// main window's shortcuts stay live over its tool windows) nor a button mnemonic that
// happens to share it.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QKeyEvent;
class QWidget;

class OwnKeys : public QObject {
public:
    explicit OwnKeys(QWidget* window);
    ~OwnKeys() override;

    // A key of a command; it is kept only while `enabled` says so (always without it).
    void add(const QKeySequence& keys, std::function<void()> run, std::function<bool()> enabled = {});
    // Every shortcut of an item; it runs the item while the item is enabled.
    void add(QAction* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Key {
        QKeySequence keys;
        std::function<void()> run;
        std::function<bool()> enabled;
    };
    const Key* find(const QKeyEvent* event) const;

    QPointer<QWidget> m_window;
    QList<Key> m_keys;
};
