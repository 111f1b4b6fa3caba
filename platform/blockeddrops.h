#pragma once
// Files dropped on a window of ours while a modal dialog is open. Qt refuses drops on a
// window that a modal dialog blocks; on X11 the drag protocol (XDND) for such a window is
// answered here instead: the drop is accepted, the file list is fetched from the drag
// source and handed to the window's receiver once the protocol's events are done. While
// no modal dialog blocks the window, Qt handles its drops as usual.

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QWidget;

class BlockedWindowDrops final : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit BlockedWindowDrops(QObject* parent = nullptr);
    ~BlockedWindowDrops() override;

    // Takes drops on the top-level window of `window` while it is blocked; `receiver` gets
    // the local paths in the order of the list. Does nothing off X11.
    void watch(QWidget* window, std::function<void(const QStringList&)> receiver);

    // The local paths of a text/uri-list ("#" lines and other schemes left out).
    static QStringList localPaths(const QByteArray& uriList);

private:
    struct Watched {
        QPointer<QWidget> window;
        std::function<void(const QStringList&)> receiver;
    };
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    const Watched* blockedTarget(quint32 xid) const;

    QList<Watched> m_watched;
    bool m_x11 = false;
    // Atoms of the protocol, by the order of their names in the source file.
    QList<quint32> m_atoms;
    // The drag being answered: its source window and our window it is over (0: none).
    quint32 m_source = 0;
    quint32 m_target = 0;
    bool m_fetching = false; // the drop came; the list is on its way
};
