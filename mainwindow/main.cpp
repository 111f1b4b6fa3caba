// Program entry.
#include "mainwindow/appforms.h"
#include "mainwindow/commandline.h"
#include "platform/endrequests.h"
#include "platform/playerbackend.h"
#include "platform/services.h"

#include <QApplication>
#include <clocale>
#include <vector>

int main(int argc, char** argv)
{
    // Before any thread and any library: the end signals are the program's own.
    EndSignals::install();
    prepareProcessForSystemPlayer();
    // The program needs X11 for window placement, stay-on-top, the hot key and key
    // synthesis; on a Wayland desktop it runs through XWayland.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    SetCommandLine(args);
    // Qt sees the command line without the host's arguments.
    std::vector<QByteArray> qtArgs;
    for (const QString& arg : ArgumentsForQt(args))
        qtArgs.push_back(arg.toLocal8Bit());
    std::vector<char*> qtArgv;
    for (QByteArray& arg : qtArgs)
        qtArgv.push_back(arg.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArgs.size());
    QApplication app(qtArgc, qtArgv.data());
    std::setlocale(LC_NUMERIC, "C"); // libmpv requires it
    UseLinuxPlatformServices();
    return RunApplication(app);
}
