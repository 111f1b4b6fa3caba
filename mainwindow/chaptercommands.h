#pragma once
// The chapters of the open movie: their list window, and a chapter added at the current
// position without it.

#include "mainwindow/commandcontext.h"

#include <QPointer>
#include <functional>

struct ChapterPlayer;
class TMediaPlayerNew;

class ChapterCommands {
public:
    // stopSpeech: a jump to a chapter silences the speech of subtitles.
    ChapterCommands(CommandContext context, const QPointer<TMediaPlayerNew>& player, std::function<void()> stopSpeech);

    // Both do nothing without a loaded movie.
    void ShowChapterList();
    // With the table full it adds nothing and says nothing: the list window's add buttons
    // are disabled then too.
    void AddChapterAtPosition();

private:
    ChapterPlayer chapterPlayer() const;

    CommandContext m_context;
    const QPointer<TMediaPlayerNew>& m_player;
    std::function<void()> m_stopSpeech;
};
