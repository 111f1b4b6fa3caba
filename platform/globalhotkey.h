#pragma once
// A key combination that reaches the program whichever window has the keyboard: on
// X11 the key is grabbed on the root window (XGrabKey through the xcb connection) and
// its presses come back as activated(id).

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <QStringList>

class GlobalHotKey : public QObject {
    Q_OBJECT
public:
    // Registers `key` (a Latin-1 key such as Qt::Key_Backslash) with exactly the given
    // modifiers under `id`; false when the key cannot be grabbed (another program owns it).
    virtual bool registerKey(int id, Qt::Key key, Qt::KeyboardModifiers modifiers) = 0;
    virtual void unregisterKey(int id) = 0;

signals:
    void activated(int id);
};

class XcbGlobalHotKey final : public GlobalHotKey, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    XcbGlobalHotKey();
    ~XcbGlobalHotKey() override;
    bool registerKey(int id, Qt::Key key, Qt::KeyboardModifiers modifiers) override;
    void unregisterKey(int id) override;

private:
    struct Grab {
        quint8 keycode;
        quint16 modifiers; // X11 modifier mask
    };
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void ungrab(const Grab& grab);

    QHash<int, Grab> m_grabs;
};

// Records registrations; trigger() plays a key press.
class FakeGlobalHotKey final : public GlobalHotKey {
    Q_OBJECT
public:
    bool registerKey(int id, Qt::Key key, Qt::KeyboardModifiers modifiers) override;
    void unregisterKey(int id) override;
    void trigger(int id) { emit activated(id); }

    struct Registration {
        int id;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    QList<Registration> registered; // currently registered keys
    bool refuse = false;            // registerKey fails, as when another program owns the key
};
