// Program entry.
#include <QApplication>
#include <QMainWindow>
#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The program needs X11 for window placement, stay-on-top, the hot key and key
    // synthesis; on a Wayland desktop it runs through XWayland.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv requires it
    QApplication::setApplicationName(QStringLiteral("Tavimor-Player"));

    QMainWindow window;
    window.setObjectName(QStringLiteral("FormTavimor"));
    window.setWindowTitle(QStringLiteral("Tavimor-Player"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
