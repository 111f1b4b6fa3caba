// libmpv opened with the dynamic loader.
#include "platform/mpvlibrary.h"

#include <QFile>
#include <dlfcn.h>
#include <type_traits>

// Opens the library at the first need and fills one function table that callers share.
// functions(), errorText() and the preload thread all pass through the same call_once, so error_
// and usable_ are settled before they are read. A caller arriving during a preload waits for it
// instead of loading again.
MpvLibrary::MpvLibrary(QString fileName) : fileName_(std::move(fileName)) {}

MpvLibrary::~MpvLibrary()
{
    // Destroying a thread that is still joinable would end the program through std::terminate.
    if (preloadThread_.joinable())
        preloadThread_.join();
}

MpvLibrary& MpvLibrary::system()
{
    static MpvLibrary library(QStringLiteral("libmpv.so.2"));
    return library;
}

const MpvFunctions* MpvLibrary::functions()
{
    std::call_once(loadOnce_, [this] { load(); });
    return usable_ ? &table_ : nullptr;
}

QString MpvLibrary::errorText()
{
    functions();
    return error_;
}

QFuture<void> MpvLibrary::preload()
{
    std::call_once(preloadOnce_, [this] {
        preloaded_.start();
        preloadThread_ = std::thread([this] {
            functions();
            preloaded_.finish();
        });
    });
    return preloaded_.future();
}

// Runs once, on whichever thread asks first.
void MpvLibrary::load()
{
    // RTLD_NOW makes unresolved symbols fail here, not at a later call.
    void* handle = dlopen(QFile::encodeName(fileName_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error_ = QString::fromLocal8Bit(dlerror());
        return;
    }
    const auto resolve = [this, handle](auto& slot, const char* name) {
        // The first missing name stays in error_, and the slots after it remain null.
        if (!error_.isEmpty())
            return;
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
        if (!slot)
            error_ = fileName_ + QStringLiteral(": no function ") + QLatin1String(name);
    };
#define TAVIMOR_MPV_RESOLVE(name) resolve(table_.name, "mpv_" #name);
    TAVIMOR_MPV_FUNCTIONS(TAVIMOR_MPV_RESOLVE)
#undef TAVIMOR_MPV_RESOLVE
    // The table was compiled against this major version of the client interface.
    if (error_.isEmpty() && table_.client_api_version() >> 16 != MPV_CLIENT_API_VERSION >> 16)
        error_ = fileName_ + QStringLiteral(": client interface version %1 instead of %2")
                                 .arg(table_.client_api_version() >> 16)
                                 .arg(MPV_CLIENT_API_VERSION >> 16);
    // One missing function or another major version withholds the whole table.
    usable_ = error_.isEmpty();
}
