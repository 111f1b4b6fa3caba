#pragma once
// The program's windows, shown and past their start timer, with settings and the program
// folder in a temporary home, fake desktop services and crash-resume entry, and a folder
// for movie files. The engine is the scripted fake unless the test asks for libmpv.

#include "language/langstr.h"
#include "mainwindow/appforms.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/globals.h"
#include "mainwindow/maintimer.h"
#include "mainwindow/moviecommands.h"
#include "platform/fakeplayerbackend.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"
#include "playback/movieini.h"
#include "settings/settingsstore.h"
#include "support/fakecrashresumeentry.h"
#include "support/fakeplatform.h"
#include "support/tempdir.h"
#include "support/tempsettings.h"
#include "support/waituntil.h"

#include <QFile>
#include <QTimer>

class MovieTestWindow {
public:
    explicit MovieTestWindow(bool realEngine = false)
    {
        QDir().mkpath(folders.programDir() + QStringLiteral("/language"));
        QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/english.slg"),
                    folders.programDir() + QStringLiteral("/language/english.slg"));
        TestFiles::writeBytes(SettingsStore::registryFilePath(), "[Settings]\nFirstStart=0\nLanguageFile=english.slg\n");
        if (!realEngine)
            SetPlayerBackendFactory([] { return new FakePlayerBackend; });
        FirstShowPending = true;
        HandOverDone = false;
        InstanceAtom = 0;
        MovieIniPath.clear();
        CrashCheckpointElapsed = 0;
        PausedByModal = false;

        CreateLongLivedForms();
        FormTavimor->show();
        // The start timer has run (it arms the speech link last); the main timer is driven
        // by the tests themselves.
        WaitUntil([] { return FormTavimor->SpeechConnectTimer != nullptr; });
        FormTavimor->Timer->stop();
    }
    ~MovieTestWindow()
    {
        if (FormTavimor)
            FormTavimor->SetMovieWindowsForTesting(nullptr);
        DestroyLongLivedForms();
        SetPlayerBackendFactory({});
    }
    MovieTestWindow(const MovieTestWindow&) = delete;
    MovieTestWindow& operator=(const MovieTestWindow&) = delete;

    FakePlayerBackend& engine() const { return *static_cast<FakePlayerBackend*>(FormTavimor->Player->backend()); }
    TMediaPlayerNew& player() const { return *FormTavimor->Player; }
    TIni& ini() const { return FormTavimor->Ini; }

    // A movie file the fake engine plays as described.
    QString movie(const QString& name, const FakeMovie& description = FakeMovie{}) const
    {
        const QString path = folders.path(QStringLiteral("movies/") + name);
        TestFiles::writeBytes(path, "movie");
        engine().addMovie(path, description);
        return path;
    }
    // A file the engine refuses.
    QString brokenFile(const QString& name) const
    {
        const QString path = folders.path(QStringLiteral("movies/") + name);
        TestFiles::writeBytes(path, "no movie");
        return path;
    }

    TempSettingsFolders folders;
    ScopedFakePlatform platform;
    FakeCrashResumeEntry crashEntry;
};
