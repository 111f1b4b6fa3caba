#pragma once
// libmpv opened at run time. The program does not link libmpv: its window shows before
// the movie stack (libmpv and the few hundred libraries it pulls in) is mapped, and
// without a usable libmpv it still runs as a subtitle editor. The mpv functions the
// player uses are looked up once into one table. For the mpv files of this folder only.

#include <QFuture>
#include <QPromise>
#include <QString>
#include <mpv/client.h>
#include <mpv/render_gl.h>
#include <mutex>
#include <thread>

// The mpv functions the player engine and its picture call, each named without "mpv_".
#define TAVIMOR_MPV_FUNCTIONS(X)                                                                                    \
    X(client_api_version)                                                                                            \
    X(create)                                                                                                        \
    X(initialize)                                                                                                    \
    X(terminate_destroy)                                                                                             \
    X(set_option_string)                                                                                             \
    X(request_log_messages)                                                                                          \
    X(observe_property)                                                                                              \
    X(set_wakeup_callback)                                                                                           \
    X(wait_event)                                                                                                    \
    X(error_string)                                                                                                  \
    X(command)                                                                                                       \
    X(command_ret)                                                                                                   \
    X(free)                                                                                                          \
    X(free_node_contents)                                                                                            \
    X(get_property)                                                                                                  \
    X(get_property_string)                                                                                           \
    X(get_property_osd_string)                                                                                       \
    X(set_property)                                                                                                  \
    X(set_property_string)                                                                                           \
    X(render_context_create)                                                                                         \
    X(render_context_set_update_callback)                                                                            \
    X(render_context_update)                                                                                         \
    X(render_context_render)                                                                                         \
    X(render_context_free)

struct MpvFunctions {
#define TAVIMOR_MPV_MEMBER(name) decltype(&::mpv_##name) name = nullptr;
    TAVIMOR_MPV_FUNCTIONS(TAVIMOR_MPV_MEMBER)
#undef TAVIMOR_MPV_MEMBER
};

class MpvLibrary {
public:
    // The library by the name the dynamic loader looks it up with.
    explicit MpvLibrary(QString fileName);
    // Waits for a load still running on the preload thread. The library stays mapped:
    // mpv's threads may outlive their handles.
    ~MpvLibrary();
    MpvLibrary(const MpvLibrary&) = delete;
    MpvLibrary& operator=(const MpvLibrary&) = delete;

    // The libmpv of the system (libmpv.so.2) the program plays with.
    static MpvLibrary& system();

    // Opens the library and fills the table on the first call from any thread; every
    // other call waits for that one and gives its result. Null when the library is
    // missing or lacks a function (errorText() then says why).
    const MpvFunctions* functions();
    // Starts functions() on a thread of its own and returns at once; the future finishes
    // when the load is over. Only the first call starts a thread.
    QFuture<void> preload();

    const QString& fileName() const { return fileName_; }
    // Why the library cannot be used (tried first if it was not); empty when it can.
    QString errorText();

private:
    void load();

    const QString fileName_;
    std::once_flag loadOnce_;
    MpvFunctions table_;
    bool usable_ = false;
    QString error_;
    std::once_flag preloadOnce_;
    QPromise<void> preloaded_;
    std::thread preloadThread_;
};
