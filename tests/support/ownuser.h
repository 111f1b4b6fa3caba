#pragma once
// The environment for a copy of the program that a test starts: a user of its own in
// `home`, with its settings, desktop databases and runtime folder (the single-instance
// socket) there, so the copy never meets another copy running on the machine; it runs
// on the X server, without the session bus.

#include "support/tempdir.h"

#include <QByteArray>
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
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    return env;
}

// Settings for that user: not the first start, English, and the support window already
// put away for this build, so the program shows its main window and waits for input.
inline bool WriteSettledSettings(const QTemporaryDir& home)
{
    return TestFiles::writeBytes(home.filePath(".config/tavimor/registry.ini"),
                                 "[Settings]\nFirstStart=0\nLanguageFile=english.slg\nLastTavimorVersion=" +
                                     QByteArray::number(TAVIMOR_BUILD_NUMBER) + "\nLastTavimorVersionDontShow=1\n");
}
