// Program entry.
#include "mainwindow/appforms.h"
#include "platform/services.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    // The program needs X11 for window placement, stay-on-top, the hot key and key
    // synthesis; on a Wayland desktop it runs through XWayland.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv requires it
    UseLinuxPlatformServices();
    return RunApplication(app);
}
