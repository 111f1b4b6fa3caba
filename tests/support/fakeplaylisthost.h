#pragma once
// A recording stand-in for what the playlist window asks of the program.

#include "playback/playlisthost.h"

#include <QKeyEvent>
#include <QList>
#include <QWidget>

struct FakePlaylistHost : PlaylistHost {
    // What the window reads.
    bool repeat = false;
    bool autoPlay = true;
    bool full = false;
    bool panelVisible = false;
    bool panelBlocked = false;
    QRect monitor{0, 0, 800, 600};
    bool itemChecked = true;
    bool quitAllowed = true;
    bool openResult = true;
    int boxAnswer = 6; // Yes

    // What it did.
    QStringList infos;
    QStringList boxes; // the texts of the message boxes
    QStringList opened;
    struct OpenFlags {
        bool checkOther, openSubs, atBeginning;
    };
    QList<OpenFlags> openFlags;
    int plays = 0;
    int refreshes = 0;
    int addDialogs = 0;
    QList<int> hotKeys;
    int quits = 0;
    int mainFocus = 0;
    QList<bool> shownStates;

    void showInfo(const QString& text) override { infos << text; }
    int messageBox(const QString& text, const QString&, int) override
    {
        boxes << text;
        return boxAnswer;
    }
    QString languageFile() const override { return {}; }
    void setBusyCursor(bool) override {}
    bool repeatChecked() const override { return repeat; }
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
    bool fullScreen() const override { return full; }
    bool controlPanelVisible() const override { return panelVisible; }
    bool controlPanelBlocked() const override { return panelBlocked; }
    QRect fullScreenMonitor() const override { return monitor; }
    bool playlistItemChecked() const override { return itemChecked; }
    void setPlaylistShown(bool shown) override
    {
        shownStates << shown;
        itemChecked = shown;
    }
    void handleHotKey(QKeyEvent* event) override { hotKeys << event->key(); }
    bool quitProgram() override
    {
        ++quits;
        return quitAllowed;
    }
    void focusMainWindow() override { ++mainFocus; }
    // The docking engine places nothing here; the calls are counted.
    int moves = 0;
    void beginMove(QWidget*, QPoint) override {}
    void moveWindow(QWidget*, QPoint, bool) override { ++moves; }
    void endMove(QWidget*) override {}
};
