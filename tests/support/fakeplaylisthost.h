#pragma once
// A recording stand-in for what the playlist window asks of the program.

#include "playback/playlisthost.h"
#include "fakeports.h"

#include <QKeyEvent>
#include <QList>
#include <QWidget>

struct FakePlaylistHost : PlaylistHost, FakePorts {
    // What the window reads.
    bool autoPlay = true;
    bool itemChecked = true;
    bool quitAllowed = true;
    bool openResult = true;

    // What it did.
    QStringList opened;
    struct OpenFlags {
        bool checkOther, openSubs, atBeginning;
    };
    QList<OpenFlags> openFlags;
    int plays = 0;
    int refreshes = 0;
    int addDialogs = 0;
    int quits = 0;
    int mainFocus = 0;
    QList<bool> shownStates;

    FakePlaylistHost() { setMonitor({0, 0, 800, 600}); }

    QString language; // the language file the window reads its own texts from
    QString languageFile() const override { return language; }
    QStringList extraMovieExtensions() const override { return {QStringLiteral("ogm"), QStringLiteral("rmvb")}; }
    bool autoPlayMovie() const override { return autoPlay; }
    bool openMovie(const QString& path, bool checkOther, bool openSubs, bool atBeginning) override
    {
        opened << path;
        openFlags << OpenFlags{checkOther, openSubs, atBeginning};
        return openResult;
    }
    void play() override { ++plays; }
    void refreshPlaybackControls() override { ++refreshes; }
    void addFileWithOpenDialog(QObject*) override { ++addDialogs; }
    // The work runs at once, on the test's thread; with stopAtOnce the user has chosen
    // Stop before it begins. What the window meanwhile would say is kept.
    bool stopAtOnce = false;
    QStringList progressShown;
    QStringList stoppableCaptions;
    void runStoppable(const StoppableWork& work) override
    {
        stoppableCaptions << work.caption() + u'|' + work.stopCaption();
        if (stopAtOnce)
            work.stop();
        work.work();
        progressShown << work.progress();
    }
    bool playlistItemChecked() const override { return itemChecked; }
    void setPlaylistShown(bool shown) override
    {
        shownStates << shown;
        itemChecked = shown;
    }
    bool quitProgram() override
    {
        ++quits;
        return quitAllowed;
    }
    void tabToMainWindow() override { ++mainFocus; }
    // The docking engine places nothing here; the calls are counted.
    int moves = 0;
    void beginMove(QWidget*, QPoint) override {}
    void moveWindow(QWidget*, QPoint, bool) override { ++moves; }
    void endMove(QWidget*) override {}
};
