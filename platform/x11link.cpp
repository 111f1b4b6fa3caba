// The application's link with the X server.
#include "platform/x11link.h"

#include <QGuiApplication>

namespace {

QNativeInterface::QX11Application* x11Application()
{
    // Before the application object exists there is no link, and the callers get null.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Both handles must be present, so X11Display() and X11Connection() do not disagree about
    // whether there is a link.
    return x11 && x11->connection() && x11->display() ? x11 : nullptr;
}

} // namespace

bool OnX11()
{
    return x11Application() != nullptr;
}

_XDisplay* X11Display()
{
    QNativeInterface::QX11Application* x11 = x11Application();
    return x11 ? x11->display() : nullptr;
}

xcb_connection_t* X11Connection()
{
    QNativeInterface::QX11Application* x11 = x11Application();
    return x11 ? x11->connection() : nullptr;
}
