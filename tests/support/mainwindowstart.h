#pragma once
// The program's long-lived windows started as the program starts them, with the fake
// player engine, fake desktop services, a program folder holding the shipped English
// language file, the settings in a temporary XDG_CONFIG_HOME and the program's own data
// (the recovery copies the start offers) in a temporary XDG_DATA_HOME.

#include "mainwindow/appforms.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/globals.h"
#include "platform/core/inifile.h"
#include "platform/core/programpaths.h"
#include "platform/fakeplayerbackend.h"
#include "playback/formmp.h"
#include "settings/settingsstore.h"
#include "support/fakecrashresumeentry.h"
#include "support/fakeplatform.h"
#include "support/modalanswer.h"
#include "support/tempdir.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// The support window the first showing puts up (on every new build until its box is
// ticked) is closed with OK as soon as it shows, unless a test wants it for itself.
class SupportWindowCloser : public QObject {
public:
    bool enabled = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (enabled && event->type() == QEvent::Show && watched->objectName() == QLatin1String("FormDotation"))
            QMetaObject::invokeMethod(watched, "accept", Qt::QueuedConnection);
        return false;
    }
};

class MainWindowStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        qApp->installEventFilter(&supportWindowCloser);
        ASSERT_TRUE(root.isValid());
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
        oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
        ProgramPaths::setExecutableDirForTesting(programDir());
        QDir().mkpath(programDir() + QStringLiteral("/language"));
        QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/english.slg"),
                    programDir() + QStringLiteral("/language/english.slg"));
        SetPlayerBackendFactory([] { return new FakePlayerBackend; });
        storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\n");
    }
    void TearDown() override
    {
        ForgetModalAnswers();
        if (FormTavimor && FormTavimor->Life.Terminating) {
            // The program ended itself, which stops every event loop started after it;
            // the application's own loop, run once, lets the next test's dialogs run.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        DestroyLongLivedForms();
        SetPlayerBackendFactory({});
        ProgramPaths::setExecutableDirForTesting(QString());
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("XDG_DATA_HOME", oldData);
        qApp->removeEventFilter(&supportWindowCloser);
    }

    QString programDir() const { return root.filePath(QStringLiteral("program")); }
    QString storePath() const { return SettingsStore::registryFilePath(); }
    // A store that names no language file gets the English one, so the start does not stop
    // at the language chooser; tests of the chooser name their file.
    void storeSettings(const QByteArray& text)
    {
        QByteArray withLanguage = text;
        if (!withLanguage.contains("LanguageFile=") && withLanguage.startsWith("[Settings]\n"))
            withLanguage.insert(int(sizeof("[Settings]\n") - 1), "LanguageFile=english.slg\n");
        ASSERT_TRUE(TestFiles::writeBytes(storePath(), withLanguage));
    }
    QString stored(const char* section, const char* key) const
    {
        return IniFile(storePath()).readString(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("?"));
    }

    QList<QWidget*> start()
    {
        const QList<QWidget*> forms = CreateLongLivedForms();
        FormTavimor->show();
        return forms;
    }

    QTemporaryDir root;
    QByteArray oldConfig;
    QByteArray oldData;
    ScopedFakePlatform platform;
    ScopedFakeCrashResumeEntry crashEntry;
    SupportWindowCloser supportWindowCloser;
};
