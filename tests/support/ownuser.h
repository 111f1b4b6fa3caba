#pragma once
// The environment for a copy of the program that a test starts: a user of its own in
// `home`, with its settings, desktop databases and runtime folder (the single-instance
// socket) there, so the copy never meets another copy running on the machine; it runs
// on the X server, without a session bus.

#include "support/tempdir.h"
#include "support/waituntil.h"
#include "support/x11windows.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

inline QProcessEnvironment OwnUserEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    env.insert("XDG_RUNTIME_DIR", home.path()); // private to this user (mode 0700)
    env.remove("QT_QPA_PLATFORM");
    // No session bus, and none for a library to launch either: libdbus forks to start one
    // where no address is set, and under AddressSanitizer such a fork can hang before its
    // exec, holding the program's X connection after the program itself is gone.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-session-bus"));
    return env;
}

// Settings for that user: not the first start, English (or the language file given), and
// the support window already put away for this build, so the program shows its main
// window and waits for input; `more` holds further lines of the settings section.
inline bool WriteSettledSettings(const QTemporaryDir& home, const QByteArray& languageFile = "english.slg",
                                 const QByteArray& more = QByteArray())
{
    return TestFiles::writeBytes(home.filePath(".config/tavimor/registry.ini"),
                                 "[Settings]\nFirstStart=0\nLanguageFile=" + languageFile + "\nLastTavimorVersion=" +
                                     QByteArray::number(TAVIMOR_BUILD_NUMBER) + "\nLastTavimorVersionDontShow=1\n" +
                                     more);
}

// Waits until the program shows a window whose title begins with `titlePrefix`; the
// window's id, or 0 when the program ended first or none came within `boundMs`.
inline quint32 WaitForShownWindow(const QString& titlePrefix, const QProcess& program, int boundMs = 60000)
{
    quint32 window = 0;
    WaitUntil([&] {
        window = X11Windows::findShownWindow(titlePrefix);
        return window != 0 || program.state() == QProcess::NotRunning;
    }, boundMs);
    return window;
}

// Closes the window as a window manager would and waits until no window whose title
// begins with `titlePrefix` shows; false when it cannot be asked or one still shows after
// `boundMs`.
inline bool CloseShownWindow(quint32 window, const QString& titlePrefix, int boundMs = 60000)
{
    return X11Windows::requestClose(window) &&
           WaitUntil([&] { return X11Windows::findShownWindow(titlePrefix) == 0; }, boundMs);
}

// The program's main window title begins with this (the build number follows).
inline const QString ProgramWindowTitle = QStringLiteral("Tavimor-Player  b.");

// Starts the built program in `env` with `arguments`, its output going to the test's.
inline void StartProgram(QProcess& program, const QProcessEnvironment& env, const QStringList& arguments = {})
{
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor"), arguments);
}

// StartProgram, then waits until the program's main window is shown; the window's id, or 0
// when the program ended or no window came within `boundMs`.
inline quint32 StartProgramWindow(QProcess& program, const QProcessEnvironment& env,
                                  const QStringList& arguments = {}, int boundMs = 60000)
{
    StartProgram(program, env, arguments);
    if (!program.waitForStarted())
        return 0;
    return WaitForShownWindow(ProgramWindowTitle, program, boundMs);
}

// The text of the program's message box shown in `box` titled `title`, as Ctrl+C in it
// copies it (its title, text and buttons) for another program to read; what was copied
// before does not count. Empty when nothing came within `boundMs`.
inline QString CopiedBoxText(quint32 box, const QString& title, const QString& before, int boundMs = 60000)
{
    QString copied;
    WaitUntil([&] {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QString::number(box),
                                                       QStringLiteral("key"), QStringLiteral("ctrl+c")});
        copied = X11Windows::clipboardText();
        return copied != before && copied.contains(u'\n' + title + u'\n');
    }, boundMs);
    return copied != before ? copied : QString();
}
