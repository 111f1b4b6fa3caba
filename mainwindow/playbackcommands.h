#pragma once
// The playback settings the menus, keys and control panels change: the order a folder's
// files are played in, the size of the full-screen progress texts and the playing speed.

#include "mainwindow/commandcontext.h"

#include <QPointer>
#include <QString>
#include <functional>

class MovieCommands;
class QAction;
class TMediaPlayerNew;

class PlaybackCommands {
public:
    // item: an item of the window by its component name; movies: its windows announce the
    // speed.
    PlaybackCommands(CommandContext context, std::function<QAction*(const QString&)> item,
                     const QPointer<TMediaPlayerNew>& player, MovieCommands& movies);

    // By extension (2), random (3), else by name (1); exactly one sort item shows as chosen.
    void SetFileSortOrder(int order);
    // The font size of the full-screen progress texts.
    void SetProgressFontSize(int size);
    // The playing speed, clamped to 0.2 .. 2 and kept in the settings; the speed slider
    // follows and, with announce, the picture tells it. Nothing without a movie or for a
    // rate that is no number.
    void SetPlaybackRate(bool announce, double rate);

private:
    CommandContext m_context;
    std::function<QAction*(const QString&)> m_item;
    const QPointer<TMediaPlayerNew>& m_player;
    MovieCommands& m_movies;
};
