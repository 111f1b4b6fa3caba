#pragma once
// The started program (MainWindowStart) past its start timer, with the main timer left to
// the test, a folder for movie files and helpers to reach the engine, player and settings.

#include "mainwindow/maintimer.h"
#include "mainwindow/moviecommands.h"
#include "playback/mediaplayernew.h"
#include "playback/movieini.h"
#include "platform/mpvplayerbackend.h"
#include "support/mainwindowstart.h"
#include "support/waituntil.h"

#include <QTest>
#include <QTimer>

class MovieWindowTest : public MainWindowStart {
protected:
    // The program started next plays with libmpv, its sound going to no device.
    static void playWithSilentMpv()
    {
        SetPlayerBackendFactory([] {
            MpvPlayerBackend::Config config;
            config.audioOutput = false;
            return new MpvPlayerBackend(config);
        });
    }
    // realEngine: the program plays with libmpv instead of the scripted engine.
    void startProgram(bool realEngine = false)
    {
        if (realEngine)
            SetPlayerBackendFactory({});
        // A fresh process holds no per-movie state of an earlier movie.
        MovieIniPath.clear();
        AudioStreamNumber = 0;
        start();
        // The start timer has run (it arms the speech link last).
        ASSERT_TRUE(WaitUntil([] { return FormTavimor->SpeechConnectTimer != nullptr; }));
        FormTavimor->Timer->stop();
    }
    // The program started in one of the shipped language files ("polski.slg"), its store
    // holding `more` keys of section Settings (and further sections), and shown.
    void startInLanguage(const char* languageFile, const QByteArray& more = {})
    {
        const QString language = QString::fromLatin1(languageFile);
        QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/") + language,
                    programDir() + QStringLiteral("/language/") + language);
        storeSettings("[Settings]\nFirstStart=0\nLanguageFile=" + language.toLatin1() + '\n' + more);
        startProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    }
    // The program started and its main window the active one, taking the keys.
    void startActive()
    {
        startProgram();
        FormTavimor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FormTavimor));
    }
    // The program started with libmpv (its sound going to no device) and shown on the X
    // server.
    void startPlayingOnScreen()
    {
        playWithSilentMpv();
        startProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    }
    void TearDown() override
    {
        if (FormTavimor)
            FormTavimor->Movies->SetWindowsForTesting(nullptr);
        MainWindowStart::TearDown();
    }

    FakePlayerBackend& engine() const { return *static_cast<FakePlayerBackend*>(FormTavimor->Player->backend()); }
    TMediaPlayerNew& player() const { return *FormTavimor->Player; }
    TIni& ini() const { return FormTavimor->Ini; }
    QString moviePath(const QString& name) const { return root.filePath(QStringLiteral("movies/") + name); }

    // A movie file the scripted engine plays as described.
    QString movie(const QString& name, const FakeMovie& description = FakeMovie{}) const
    {
        const QString path = moviePath(name);
        TestFiles::writeBytes(path, "movie");
        engine().addMovie(path, description);
        return path;
    }
    // A file the engine refuses.
    QString brokenFile(const QString& name) const
    {
        const QString path = moviePath(name);
        TestFiles::writeBytes(path, "no movie");
        return path;
    }
};
