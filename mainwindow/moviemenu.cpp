// The movie menu: jump to a time, the movie time written into the editor, the caret to
// the line of the movie time, subtitle tracking, play from the caret line's subtitle,
// pause / play and stop.
#include "mainwindow/moviemenu.h"

#include "engine/endtimes.h"
#include "engine/subtitleline.h"
#include "mainwindow/dialogs/formpytanie05skokdo.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/mediaplayernew.h"
#include "playback/subtitlescheduler.h"
#include "settings/tappinfo.h"

#include <QAction>

// Carries out the movie menu's commands by checking that they can run and then passing the work to
// the seek, display, tracking, speech and player objects. Commands that convert between times and
// subtitle lines first make sure of a frame rate. Both jumps stop the speech before they move the
// position.
void TFormTavimor::Przewidowybranejklatki1Click()
{
    // The modal count is tested first, so EnsureFrameRate is not called while a modal window is
    // open.
    if (AppInfo->ModalCount > 0 || !Rates->EnsureFrameRate())
        return;
    TFormPytanie05SkokDo dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    Speaker->SpeechStop();
    Seek->SeekWithinMovie(dialog.Seconds());
    Display->RequestResync();
}

void TFormTavimor::Wstawklatkfilmudolinii1Click()
{
    Seek->InsertMovieTime(false);
}

void TFormTavimor::Wstawjakokocowklatkfilmudoliniijako1Click()
{
    Seek->InsertMovieTime(true);
}

void TFormTavimor::Skokdoliniizaktualnklatkfilmu1Click()
{
    if (!isMovieLoaded() || !Rates->EnsureFrameRate())
        return;
    int line = 0; // 1-based
    if (Display->DisplayOn())
        line = std::max(1, Display->Scheduler().CurrentSubtitleLineNumber);
    else
        line = SubtitleLineAtTime(Engine, *SynEdit, Movie.Fps, Player->CurrentPosition(), Ini.Among50Chars) + 1;
    ShowEditorLineFourthFromTop(Engine, *SynEdit, line);
}

void TFormTavimor::SledzenieNapisow1Click()
{
    if (Screen.FullScreen)
        return;
    // The item's check mark serves as the current state, and its opposite is passed on.
    Tracking->SetSubtitleTracking(!Action(QStringLiteral("TBXSledzenieNapisow1"))->isChecked());
}

void TFormTavimor::Skokdoklatkizaktualnejlinii1Click()
{
    if (Screen.FullScreen || !Player || !Rates->EnsureFrameRate())
        return;
    int code = 0;
    double start = 0;
    double end = 0;
    QString text;
    const QString line = SynEdit->line(SynEdit->caret().line - 1);
    // A line that fails either test ends the command here, with speech, position and playback
    // untouched.
    if (!IsSubtitleLine(Engine, line) || !ParseFilledSubtitleLine(Engine, line, Movie.Fps, code, start, end, text))
        return;
    Speaker->SpeechStop();
    Seek->SeekWithinMovie(std::max(0.0, start));
    Player->Play();
}

void TFormTavimor::ZatrzymajOdtwarzaj1Click(QObject* sender)
{
    // No movie loaded, but the last one can be opened again.
    if (FormMP && FormMP->TBXItemPlay->isEnabled() && !FormMP->TBXItemPause->isEnabled()) {
        Events().ReopenLastMovie();
        return;
    }
    if (!isMovieLoaded())
        return;
    int state = Player->PlayState();
    // The player's own state is overridden here: with a sender the Paused branch below resyncs and
    // plays, without one the Playing branch pauses.
    if (Host.PluginMode) // a menu item plays; the host's command (no sender) pauses
        state = sender ? PlayerPlayState::Paused : PlayerPlayState::Playing;
    switch (state) {
    case PlayerPlayState::Stopped:
        // Only a position exactly at the end rewinds; a movie stopped midway plays on from where
        // it stands.
        if (Player->CurrentPosition() == Player->Duration())
            Player->SetCurrentPosition(0);
        Player->Play();
        break;
    case PlayerPlayState::Paused:
        Display->RequestResync();
        Player->Play();
        break;
    case PlayerPlayState::Playing: Player->Pause(); break;
    default: break;
    }
}

void TFormTavimor::Zatrzymaj1Click()
{
    // StopButton takes the player itself, not a pointer, so the control must exist; no open movie
    // is required here.
    if (Player)
        StopButton(*Player);
}
