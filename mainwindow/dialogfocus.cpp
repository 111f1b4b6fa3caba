// The activation given back when a dialog closes.
#include "mainwindow/dialogfocus.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

// How long after a dialog closed the window manager's own choice of the window to activate
// may still come.
constexpr qint64 WindowManagerChoiceMs = 1000;

class DialogFocusReturn : public QObject {
public:
    explicit DialogFocusReturn(QObject& owner) : QObject(&owner) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
            activated(watched);
            return false;
        case QEvent::WindowDeactivate:
            // The program takes the activation from a window as it hides it, before the
            // window hears that it is hidden; otherwise the user went to another window.
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && m_openers.contains(dialog))
                m_openers[dialog].holdsKeys = dialog->isHidden();
            return false;
        case QEvent::MouseButtonPress:
            // A click in another window is the user's choice of the window to work in.
            if (m_giving && event->spontaneous() && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() != m_giving)
                m_giving = nullptr;
            return false;
        case QEvent::Show:
        case QEvent::Hide: {
            // A spontaneous showing or hiding is the desktop's (minimising, restoring).
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (!dialog || !dialog->isWindow() || event->spontaneous())
                return false;
            if (event->type() == QEvent::Show)
                opened(dialog);
            else
                closed(dialog);
            return false;
        }
        default:
            return false;
        }
    }

private:
    struct Opener {
        QPointer<QWidget> window; // active when the dialog opened
        bool holdsKeys = false;   // the dialog had the activation last
    };

    // The window the keys went back to after a dialog closed, while the window manager may
    // still give them to another.
    QWidget* giving()
    {
        if (m_giving && (!m_giving->isVisible() || m_since.hasExpired(WindowManagerChoiceMs)))
            m_giving = nullptr;
        return m_giving;
    }

    // The window the keys come from: while they are on their way back from a dialog that
    // has just closed (the program names no window active, that dialog, or the window
    // manager's choice), the window they go back to; else the active one.
    QWidget* activeNow()
    {
        if (QWidget* target = giving())
            return target;
        QWidget* active = QApplication::activeWindow();
        return active && active->isVisible() ? active : nullptr;
    }

    void opened(QDialog* dialog)
    {
        QWidget* opener = activeNow();
        m_giving = nullptr; // the new dialog takes the keys
        if (!m_openers.contains(dialog))
            connect(dialog, &QObject::destroyed, this, [this, dialog] { m_openers.remove(dialog); });
        m_openers.insert(dialog, {opener != dialog ? opener : nullptr, false});
    }

    void closed(QDialog* dialog)
    {
        const auto found = m_openers.constFind(dialog);
        if (found == m_openers.cend())
            return;
        // Only keys the dialog held go back (or keys on their way back to it from a
        // dialog of its own): a window the user went to, of this program or another,
        // keeps them.
        const QPointer<QWidget> opener = found->window;
        if (!opener || !opener->isVisible() || opener->isMinimized() || (!found->holdsKeys && giving() != dialog))
            return;
        m_giving = opener;
        m_since.start();
        m_askedAgain = false;
        opener->activateWindow();
    }

    void activated(QObject* watched)
    {
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && m_openers.contains(dialog))
            m_openers[dialog].holdsKeys = true;
        // A window manager activates a window of its own choosing when the active one
        // goes (the last normal one: never the playlist, a tool window), and that may come
        // after the program's own request: asked once more, the window the keys came from
        // has them.
        QWidget* target = giving();
        auto* window = qobject_cast<QWidget*>(watched);
        if (!target || !window || !window->isWindow() || window->isHidden() || window == target || m_askedAgain)
            return; // a window hidden since (the dialog) hears late that it had the keys
        m_askedAgain = true;
        target->activateWindow();
    }

    QHash<QObject*, Opener> m_openers;
    QPointer<QWidget> m_giving; // the window the keys went back to, and since when
    QElapsedTimer m_since;
    bool m_askedAgain = false;
};

} // namespace

void ReturnFocusAfterDialogs(QObject& owner)
{
    new DialogFocusReturn(owner);
}
