// The chapter commands: the list window on the program's chapter table.
#include "mainwindow/chaptercommands.h"

#include "mainwindow/dialogs/formchapters.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/movieloaded.h"
#include "playback/chapters.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <utility>

// The player pointer is kept by reference, so a player made or replaced later is seen here, and
// the caller's QPointer must outlive this object.
ChapterCommands::ChapterCommands(CommandContext context, const QPointer<TMediaPlayerNew>& player,
                                 std::function<void()> stopSpeech)
    : m_context(context)
    , m_player(player)
    , m_stopSpeech(std::move(stopSpeech))
{
}

// The lambdas refer to the caller's QPointer itself, not to a local copy, so they stay valid after
// the return. They test it at each call: once the player is gone, the position reads 0.0 and a
// seek does nothing.
ChapterPlayer ChapterCommands::chapterPlayer() const
{
    ChapterPlayer player;
    const QPointer<TMediaPlayerNew>& movie = m_player;
    player.position = [&movie] { return movie ? movie->CurrentPosition() : 0.0; };
    player.seek = [&movie](double seconds) {
        if (movie)
            movie->SetCurrentPosition(seconds);
    };
    player.stopSpeech = m_stopSpeech;
    player.languageFile = m_context.settings.LanguageFile;
    return player;
}

void ChapterCommands::ShowChapterList()
{
    // The chapters belong to the open movie: without one there is no table to edit.
    if (!MovieLoaded(m_player))
        return;
    TFormChapters form(Chapters, chapterPlayer(), &m_context.window, &m_context.app);
    form.ApplyFormLanguage(m_context.settings.LanguageFile);
    form.exec();
}

// Builds the list window without showing it and runs its add handler, so both ways of adding a
// chapter share one code path.
void ChapterCommands::AddChapterAtPosition()
{
    if (!MovieLoaded(m_player))
        return;
    TFormChapters form(Chapters, chapterPlayer(), &m_context.window, &m_context.app);
    form.ApplyFormLanguage(m_context.settings.LanguageFile);
    form.ButtonAddClick();
}

void TFormTavimor::Rozdzialy1Click(QObject*)
{
    MovieChapters->ShowChapterList();
}
