// Seeking: 5 seconds and the user's own steps forward and back, the start and end of the
// movie, each announced on screen; and the delay measurements against the sound with the
// two-point re-timing they enable.
#include "mainwindow/movieloaded.h"
#include "mainwindow/seekcommands.h"

#include "engine/timetexts.h"
#include "engine/timing.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/delaymeasurement.h"
#include "mainwindow/dialogs/formpytanie02geom.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/globals.h"
#include "mainwindow/moviemenu.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formmessage.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace {

// The on-screen colour of the ends of the movie (red).
constexpr TColor MovieEndColour = 255;
// The forward command adds this and the back command subtracts it. The same signed value goes to
// the on-screen message, so the step shown and the step taken change together.
constexpr double StepSeconds = 5.0;

} // namespace

// `player_` is a reference to the caller's QPointer, not a copy, so a player created, replaced or
// destroyed later is seen here. That pointer and the full-screen controller must outlive this
// object.
SeekCommands::SeekCommands(const CommandContext& context, QPointer<TMediaPlayerNew>& player,
                           const FullScreenController& screen, WindowServices services)
    : ctx_(context)
    , player_(player)
    , screen_(screen)
    , services_(std::move(services))
{
}

bool SeekCommands::movieLoaded() const
{
    return MovieLoaded(player_);
}

void SeekCommands::SeekWithinMovie(double seconds)
{
    // A NaN would pass straight through std::clamp, because every comparison with it is false.
    // Infinity is dropped here too and not taken as the end. At 7198 s of a 7200 s film a step of
    // 5 asks for 7203 and lands on 7200.
    if (!movieLoaded() || !std::isfinite(seconds))
        return;
    // Past the end the player would take the end of the file; before 0 is no time.
    player_->SetCurrentPosition(std::clamp(seconds, 0.0, std::max(0.0, player_->Duration())));
}

void SeekCommands::InsertMovieTime(bool asEnd)
{
    // The frame rate comes last because obtaining it may ask the user. In full screen or without a
    // player the method leaves before that question.
    if (screen_.FullScreen || !player_ || !services_.ensureFrameRate())
        return;
    const TIni& ini = ctx_.settings;
    // The qualified `::InsertMovieTime` below is the free function that edits the text. Without
    // the colons the name would mean this method, whose parameters do not fit.
    const MovieTimeOptions options{ini.ReactionSpeed, ini.ReactionForEndFrameToo, ini.LeaveFramesDifference,
                                   ini.AfterInsertCursorDown, ctx_.document.DefaultFormat};
    ::InsertMovieTime(ctx_.engine, ctx_.editor, ctx_.movie.Fps, player_->CurrentPosition(),
                      asEnd ? MovieTimeField::End : MovieTimeField::Start, options);
    // The insertion may have changed a time the subtitle scheduler has already passed or is
    // waiting for, so it has to search again.
    services_.resyncSubtitles();
}

void SeekCommands::TakeDelayMeasurement(bool isEnd)
{
    if (screen_.FullScreen || !movieLoaded() || !services_.ensureFrameRate())
        return;
    const TIni& ini = ctx_.settings;
    const int line = ctx_.editor.caret().line;
    const MeasurementResult result =
        ctx_.movie.Delays.Take(ctx_.engine, isEnd, line, ctx_.editor.line(line - 1), ctx_.movie.Fps,
                               ini.ReactionSpeed, ini.ReactionForDelayCheckToo, player_->CurrentPosition());
    if (result == MeasurementResult::Refused) {
        // The two anchors would collapse or reverse: say which comes first in the film.
        ctx_.app.MessageBox(LangStr[LangId::MeasureStartDelayFirst], LangStr[LangId::CaptionWarning],
                            MsgBox::Ok | MsgBox::IconWarning);
        // A refused measurement ends here without telling the window, as nothing new was taken.
        return;
    }
    // The beep sounds when the start and end measurements are in order. The window is told in
    // either case, so it can also react to a pair that is incomplete or reversed.
    const bool inOrder = ctx_.movie.Delays.InOrder();
    if (inOrder)
        QApplication::beep();
    services_.delayMeasured(inOrder);
}

void TFormTavimor::DoPrzodu1Click()
{
    if (!isMovieLoaded() || !Rates->EnsureFrameRate())
        return;
    Speaker->SpeechStop();
    FormMessage->ShowInfo(LangStr[LangId::Msg5SecFrw], SeekColour, StepSeconds);
    // No check against the end is needed here, since the clamp in SeekWithinMovie holds the sum to
    // the film's length.
    Seek->SeekWithinMovie(Player->CurrentPosition() + StepSeconds);
}

void TFormTavimor::Wsteczo501Click()
{
    if (!isMovieLoaded() || !Rates->EnsureFrameRate())
        return;
    Speaker->SpeechStop();
    // This may be negative near the start: from 3 s it is -2, and the seek below then goes to 0.
    const double target = Player->CurrentPosition() - StepSeconds;
    if (target != 0)
        FormMessage->ShowInfo(LangStr[LangId::Msg5SecRew], SeekColour, -StepSeconds);
    Seek->SeekWithinMovie(std::max(0.0, target));
}

void TFormTavimor::Przewinicieuytkownikawprzd1Click()
{
    // The menu item is turned into an Alt+Right key press, so menu and keyboard run through the
    // same handler. The call is direct and not queued, which is why an event on the stack is
    // enough.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::AltModifier);
    Keys->HandleHotKey(&key);
}

void TFormTavimor::Przewinicieuytkownikawstecz1Click()
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    Keys->HandleHotKey(&key);
}

void TFormTavimor::Skokdopocztkufilmu1Click()
{
    // A jump to an end of the film involves no step, so no frame rate is asked for, unlike in the
    // 5-second commands.
    if (!isMovieLoaded())
        return;
    Speaker->SpeechStop();
    FormMessage->ShowInfo(LangStr[LangId::MsgMovieStart], MovieEndColour, 0);
    Seek->SeekWithinMovie(0);
}

void TFormTavimor::Skoknakoniecfilmu1Click()
{
    if (!isMovieLoaded())
        return;
    Speaker->SpeechStop();
    FormMessage->ShowInfo(LangStr[LangId::MsgMovieEnd], MovieEndColour, 0);
    // SeekWithinMovie clamps against the player's own duration, so a longer value in `Movie` still
    // lands on the player's end.
    Seek->SeekWithinMovie(Movie.Duration);
}

// --- Delay measurements --------------------------------------------------------------------

void TFormTavimor::Opnieniefilmuwzgl1Click(QObject*)
{
    if (Screen.FullScreen || !isMovieLoaded() || !Rates->EnsureFrameRate())
        return;
    const double position = Player->CurrentPosition();
    const std::optional<double> subtitleTime = MeasuredSubtitleTime(Engine,
        SynEdit->line(SynEdit->caret().line - 1), Movie.Fps, Ini.ReactionSpeed, Ini.ReactionForDelayCheckToo);
    // No value means that the caret line gave no time to measure against, and the subtitles stay
    // as they are.
    if (!subtitleTime)
        return;
    // The sign matters: with the film at 65.5 s and the line at 63 s the delay is +2.5, and with
    // the film at 60 s it is -3.
    const double delay = position - *subtitleTime;
    AppInfo->MeasuredDelay = FormatFloatDot(delay, 4);
    Timing->ShiftSubtitleTimes(delay, false);
}

void TFormTavimor::Zbadajpoczatkoweopnienietekstu1Click()
{
    Seek->TakeDelayMeasurement(false);
}

void TFormTavimor::Zbadajkocoweopnienietekstu1Click()
{
    Seek->TakeDelayMeasurement(true);
}

void TFormTavimor::GeometryczneOpClick()
{
    if (Screen.FullScreen || !Action(QStringLiteral("TBXGeometryczneOp"))->isEnabled() || !Movie.Delays.InOrder())
        return;
    // These are references into the session's measurements. Assigning to them further down changes
    // what the next run of the dialog starts from.
    DelayMeasurement& start = Movie.Delays.Start;
    DelayMeasurement& end = Movie.Delays.End;

    TFormPytanie02Geom dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.CheckBoxFromCL->setChecked(Seek->RetimeFromMeasuredLine);
    dialog.CheckBoxToCL->setChecked(Seek->RetimeToMeasuredLine);
    const QString subtitleFps = TFormPytanie02Geom::MeasuredSubtitleFps(start.subtitleTime, end.subtitleTime,
                                                                        start.movieTime, end.movieTime, Movie.Fps);
    dialog.LabelFpsSub->setText(subtitleFps);
    AppInfo->MeasuredSubtitleFpsText = subtitleFps;
    dialog.SetSubtitleTimes(start.subtitleTime, end.subtitleTime);
    // The dialog is given delays, film time minus subtitle time, and not film times. Leaving it
    // other than by OK changes neither the measurements nor the two kept boxes.
    if (dialog.ShowModalWithMeasurements(start.lineNumber, start.lineText, start.movieTime - start.subtitleTime,
                                         end.lineNumber, end.lineText,
                                         end.movieTime - end.subtitleTime) != ModalResult::Ok)
        return;

    Seek->RetimeFromMeasuredLine = dialog.CheckBoxFromCL->isChecked();
    Seek->RetimeToMeasuredLine = dialog.CheckBoxToCL->isChecked();
    // The user may have corrected the delays; corrected ones that put the end point at or
    // before the start point would collapse or reverse the subtitles.
    const double startMovie = dialog.StartDelay() + start.subtitleTime;
    const double endMovie = dialog.EndDelay() + end.subtitleTime;
    // For subtitle times 60 and 3600 with delays 2 and 5 the film points are 62 and 3605, which
    // pass. An end delay of -3540 would give 60 and is refused. The negated comparison also
    // refuses a NaN.
    if (!(endMovie > startMovie)) {
        AppInfo->MessageBox(LangStr[LangId::IncorrectVal], LangStr[LangId::CaptionWarning],
                            MsgBox::Ok | MsgBox::IconWarning);
        return;
    }
    // Written back after the check, so refused corrections leave the earlier measurements intact.
    start.movieTime = startMovie;
    end.movieTime = endMovie;

    LineRange range = BulkFrame().GetOperationRange(dialog.Zone());
    const int lineCount = SynEdit->lineCount();
    if (Seek->RetimeFromMeasuredLine)
        range.first = std::clamp(start.lineNumber - 1, 0, lineCount);
    if (Seek->RetimeToMeasuredLine)
        range.end = std::clamp(end.lineNumber, range.first, lineCount);
    if (Document.Format != FormatSubRip && !BulkFrame().ValidateOperationRange(range.first, range.end, false))
        return;

    Document.RetimedByAnchors({start.movieTime, end.movieTime, start.subtitleTime, end.subtitleTime});
    // The scope has to be open before the first line changes, and it is closed with the range that
    // was worked on.
    BulkOperationScope scope(BulkFrame());
    RetimeLinear(Engine, *SynEdit, Movie.Fps, range.first, range.end, start.movieTime, end.movieTime,
                 start.subtitleTime, end.subtitleTime, this);
    scope.End(range.first, range.end);
}
