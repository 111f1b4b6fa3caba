// Files dragged from another program onto the real program's main window while its options
// dialog is open, under a window manager: the window takes the drop and opens the
// subtitles, and the dialog stays on top.
#include "support/ownuser.h"
#include "support/tempdir.h"
#include "support/waituntil.h"
#include "support/windowmanager.h"
#include "support/x11windows.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Runs the real program in a temporary home directory, opens its options dialog by key and plays
// the source side of an XDND drag against its main window. DragSource announces the drag, waits
// for the target's answer, then drops and serves the file list until the target reports the end.
// The test drops one file with the dialog open and another after closing it, then quits the
// program and looks for both paths in its settings store. The waits for replies, windows and the
// program's exit share this limit.
constexpr int WaitMs = 60000;

// The other program: an XDND drag source on a connection of its own that drops a file
// list on a window and tells whether the window accepted it.
class DragSource {
public:
    // xcb_connect returns an object even when it fails, so the destructor can disconnect in either
    // case. After a failure the atom list stays empty, which is how drop knows to give up.
    DragSource() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        // The window is never mapped; it only owns the selection and names the sender in the
        // messages. An input-only window must have depth 0 and border 0, and XCB_COPY_FROM_PARENT
        // is that 0.
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        // The order matters, because drop addresses the atoms by index: 0 is XdndEnter, 5 the
        // selection and 7 the data type. A name added here also changes the count that drop
        // checks.
        for (const char* name : {"XdndEnter", "XdndPosition", "XdndStatus", "XdndDrop", "XdndFinished",
                                 "XdndSelection", "XdndActionCopy", "text/uri-list"})
            m_atoms << atom(name);
    }
    ~DragSource() { xcb_disconnect(m_c); }

    // Drags `uriList` over `target` and drops it; true when the target accepted the drop
    // and finished it.
    bool drop(quint32 target, const QByteArray& uriList)
    {
        if (m_atoms.size() != 8)
            return false;
        // The target fetches the data from the owner of this selection, so ownership has to be in
        // place before the drag is announced.
        xcb_set_selection_owner(m_c, m_window, m_atoms[5], XCB_CURRENT_TIME);
        // The top byte of the second value is the protocol version, 5. Its lowest bit stays 0,
        // meaning that the offered types all fit in this message; here there is one.
        send(target, m_atoms[0], {m_window, 5u << 24, m_atoms[7], 0, 0});
        // The position is packed with x in the upper and y in the lower 16 bits: (20, 20) in root
        // window coordinates.
        send(target, m_atoms[1], {m_window, 0, (20u << 16) | 20u, XCB_CURRENT_TIME, m_atoms[6]});
        bool accepted = false;
        if (!waitFor([&](const xcb_generic_event_t* e) {
                const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                // The mask removes the bit that marks events sent by another client. XDND messages
                // arrive with it set and would not match the plain event code otherwise.
                if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE || m->type != m_atoms[2])
                    return false;
                accepted = m->data.data32[1] & 1;
                return true;
            }) ||
            !accepted)
            return false;
        send(target, m_atoms[3], {m_window, 0, XCB_CURRENT_TIME, 0, 0});
        bool finished = false;
        // The result of the wait can be ignored, because finished stays false on a timeout.
        // Selection requests are answered on the way and return false, so the wait goes on until
        // XdndFinished.
        waitFor([&](const xcb_generic_event_t* e) {
            const quint8 kind = e->response_type & 0x7f;
            if (kind == XCB_SELECTION_REQUEST) {
                const auto* r = reinterpret_cast<const xcb_selection_request_event_t*>(e);
                xcb_selection_notify_event_t n{};
                n.response_type = XCB_SELECTION_NOTIFY;
                n.time = r->time;
                n.requestor = r->requestor;
                n.selection = r->selection;
                n.target = r->target;
                // A property of none tells the requestor that the conversion was refused. It is
                // replaced only when the requested type is the file list.
                n.property = XCB_ATOM_NONE;
                if (r->target == m_atoms[7]) {
                    // The data must be in the requestor's property before the notification goes
                    // out, as that is the signal to read it. The 8 is the number of bits per unit,
                    // so the length is in bytes.
                    xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, m_atoms[7], 8,
                                        quint32(uriList.size()), uriList.constData());
                    n.property = r->property;
                }
                xcb_send_event(m_c, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
                // Polling for events does not send buffered requests, so without the flush the
                // target would wait for its answer while this loop waits for the target.
                xcb_flush(m_c);
                return false;
            }
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if (kind != XCB_CLIENT_MESSAGE || m->type != m_atoms[4])
                return false;
            finished = m->data.data32[1] & 1;
            return true;
        });
        return finished;
    }

private:
    // The atom is created if the server does not know it yet. The reply belongs to the caller and
    // is freed here; a missing reply gives XCB_ATOM_NONE.
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, quint16(qstrlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }
    // Takes at most five values, the room a 32-bit client message has; those not given stay zero.
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    void send(quint32 to, xcb_atom_t type, std::initializer_list<quint32> data)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = to;
        e.type = type;
        int i = 0;
        for (quint32 v : data)
            e.data.data32[i++] = v;
        xcb_send_event(m_c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(m_c);
    }
    // Passes each incoming event to the callback until it returns true or the time runs out.
    // Events it turns down are dropped for good, and each one is freed at the end of its pass, so
    // the callback must not keep the pointer.
    template <class Done>
    bool waitFor(Done done)
    {
        const QDeadlineTimer deadline(WaitMs);
        while (!deadline.hasExpired()) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> e(xcb_poll_for_event(m_c), &std::free);
            if (!e) {
                QThread::msleep(5);
                continue;
            }
            if (done(e.get()))
                return true;
        }
        return false;
    }

    xcb_connection_t* m_c;
    xcb_window_t m_window = 0;
    QList<xcb_atom_t> m_atoms;
};

TEST(DropsX11, FilesDroppedWhileTheOptionsAreOpenAreOpened)
{
    const RunningWindowManager windowManager;
    ASSERT_TRUE(windowManager.running()) << "no window manager (openbox) could be started";
    // Declared before the process so that it is destroyed after it: when an assertion leaves the
    // test early, the program is ended before its home directory is removed.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString subtitles = home.filePath("dropped film.txt");
    ASSERT_TRUE(TestFiles::writeBytes(subtitles, "{1}{50}dropped\r\n"));
    ASSERT_TRUE(WriteSettledSettings(home));
    QProcess program;
    const quint32 window = StartProgramWindow(program, OwnUserEnvironment(home), {}, WaitMs);
    ASSERT_NE(window, 0u) << "the main window did not appear";

    // The options dialog, opened with its key (pressed again now and then until the
    // window has the keyboard).
    quint32 options = 0;
    int polls = 0;
    ASSERT_TRUE(WaitUntil([&] {
        options = X11Windows::findShownWindow(QStringLiteral("Options"));
        if (options == 0 && polls++ % 40 == 0)
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QString::number(window),
                                                          QStringLiteral("key"), QStringLiteral("ctrl+u")});
        return options != 0;
    }, WaitMs)) << "the options dialog did not open";

    // In a URI list, lines starting with # are comments and lines end in CR LF. The space in the
    // file name is encoded as %20, so the program has to skip the first line and decode the second
    // to find the file.
    const QByteArray list = "# from a file manager\r\n" + QUrl::fromLocalFile(subtitles).toEncoded() + "\r\n";
    // Waiting for the dialog to be on top first makes the check after the drop tell about the
    // drop, not about windows still being stacked.
    ASSERT_TRUE(WaitUntil([&] { return X11Windows::isAbove(options, window); }, WaitMs));
    EXPECT_TRUE(DragSource().drop(window, list));
    // The dialog stays open, on top of the main window.
    EXPECT_EQ(X11Windows::findShownWindow(QStringLiteral("Options")), options);
    EXPECT_TRUE(X11Windows::isAbove(options, window));

    ASSERT_TRUE(CloseShownWindow(options, QStringLiteral("Options"), WaitMs));
    // Without a dialog the window takes drops as before.
    const QString later = home.filePath("later.txt");
    ASSERT_TRUE(TestFiles::writeBytes(later, "{1}{50}later\r\n"));
    EXPECT_TRUE(DragSource().drop(window, QUrl::fromLocalFile(later).toEncoded() + "\r\n"));

    // The store is read only after the program has exited, so it cannot be changing during the
    // read.
    ASSERT_TRUE(X11Windows::requestClose(window));
    ASSERT_TRUE(program.waitForFinished(WaitMs));
    // Both subtitle files were opened: they are among the recent subtitle files.
    const QByteArray store = TestFiles::readBytes(home.filePath(".config/tavimor/registry.ini"));
    EXPECT_TRUE(store.contains(subtitles.toUtf8())) << store.constData();
    EXPECT_TRUE(store.contains(later.toUtf8())) << store.constData();
}

} // namespace
