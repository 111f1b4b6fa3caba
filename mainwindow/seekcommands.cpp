// Seeking: 5 seconds and the user's own steps forward and back, the start and end of the
// movie, each announced on screen; and the delay measurements against the sound with the
// two-point re-timing they enable.
#include "mainwindow/delaymeasurement.h"

#include "engine/timetexts.h"
#include "engine/timing.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/dialogs/formpytanie02geom.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/globals.h"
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
constexpr double StepSeconds = 5.0;

} // namespace

void TFormTavimor::seekWithinMovie(double seconds)
{
    if (!isMovieLoaded() || !std::isfinite(seconds))
        return;
    // Past the end the player would take the end of the file; before 0 is no time.
    Player->SetCurrentPosition(std::clamp(seconds, 0.0, std::max(0.0, Player->Duration())));
}

void TFormTavimor::DoPrzodu1Click()
{
    if (!isMovieLoaded() || !Rates->EnsureFrameRate())
        return;
    SpeechStop();
    FormMessage->ShowInfo(LangStr[LangId::Msg5SecFrw], SeekColour, StepSeconds);
    seekWithinMovie(Player->CurrentPosition() + StepSeconds);
}

void TFormTavimor::Wsteczo501Click()
{
    if (!isMovieLoaded() || !Rates->EnsureFrameRate())
        return;
    SpeechStop();
    const double target = Player->CurrentPosition() - StepSeconds;
    if (target != 0)
        FormMessage->ShowInfo(LangStr[LangId::Msg5SecRew], SeekColour, -StepSeconds);
    seekWithinMovie(std::max(0.0, target));
}

void TFormTavimor::Przewinicieuytkownikawprzd1Click()
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::AltModifier);
    HandleHotKey(&key);
}

void TFormTavimor::Przewinicieuytkownikawstecz1Click()
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    HandleHotKey(&key);
}

void TFormTavimor::Skokdopocztkufilmu1Click()
{
    if (!isMovieLoaded())
        return;
    SpeechStop();
    FormMessage->ShowInfo(LangStr[LangId::MsgMovieStart], MovieEndColour, 0);
    seekWithinMovie(0);
}

void TFormTavimor::Skoknakoniecfilmu1Click()
{
    if (!isMovieLoaded())
        return;
    SpeechStop();
    FormMessage->ShowInfo(LangStr[LangId::MsgMovieEnd], MovieEndColour, 0);
    seekWithinMovie(Movie.Duration);
}

// --- Delay measurements --------------------------------------------------------------------

void TFormTavimor::Opnieniefilmuwzgl1Click(QObject*)
{
    if (Screen.FullScreen || !isMovieLoaded() || !Rates->EnsureFrameRate())
        return;
    const double position = Player->CurrentPosition();
    const std::optional<double> subtitleTime = MeasuredSubtitleTime(Engine,
        SynEdit->line(SynEdit->caret().line - 1), Movie.Fps, Ini.ReactionSpeed, Ini.ReactionForDelayCheckToo);
    if (!subtitleTime)
        return;
    const double delay = position - *subtitleTime;
    AppInfo->MeasuredDelay = FormatFloatDot(delay, 4);
    Timing->ShiftSubtitleTimes(delay, false);
}

void TFormTavimor::Zbadajpoczatkoweopnienietekstu1Click()
{
    takeDelayMeasurement(false);
}

void TFormTavimor::Zbadajkocoweopnienietekstu1Click()
{
    takeDelayMeasurement(true);
}

void TFormTavimor::takeDelayMeasurement(bool isEnd)
{
    if (Screen.FullScreen || !isMovieLoaded() || !Rates->EnsureFrameRate())
        return;
    const int line = SynEdit->caret().line;
    const MeasurementResult result =
        Movie.Delays.Take(Engine, isEnd, line, SynEdit->line(line - 1), Movie.Fps, Ini.ReactionSpeed,
                          Ini.ReactionForDelayCheckToo, Player->CurrentPosition());
    if (result == MeasurementResult::Refused) {
        AppInfo->MessageBox(LangStr[LangId::IncorrectVal], LangStr[LangId::CaptionWarning],
                            MsgBox::Ok | MsgBox::IconWarning);
        return;
    }
    const bool inOrder = Movie.Delays.InOrder();
    Action(QStringLiteral("TBXGeometryczneOp"))->setEnabled(inOrder);
    if (inOrder)
        QApplication::beep();
    GeometryczneOpClick();
}

void TFormTavimor::GeometryczneOpClick()
{
    if (Screen.FullScreen || !Action(QStringLiteral("TBXGeometryczneOp"))->isEnabled() || !Movie.Delays.InOrder())
        return;
    DelayMeasurement& start = Movie.Delays.Start;
    DelayMeasurement& end = Movie.Delays.End;

    TFormPytanie02Geom dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.CheckBoxFromCL->setChecked(RetimeFromMeasuredLine);
    dialog.CheckBoxToCL->setChecked(RetimeToMeasuredLine);
    const QString subtitleFps = TFormPytanie02Geom::MeasuredSubtitleFps(start.subtitleTime, end.subtitleTime,
                                                                        start.movieTime, end.movieTime, Movie.Fps);
    dialog.LabelFpsSub->setText(subtitleFps);
    AppInfo->MeasuredSubtitleFpsText = subtitleFps;
    dialog.SetSubtitleTimes(start.subtitleTime, end.subtitleTime);
    if (dialog.ShowModalWithMeasurements(start.lineNumber, start.lineText, start.movieTime - start.subtitleTime,
                                         end.lineNumber, end.lineText,
                                         end.movieTime - end.subtitleTime) != ModalResult::Ok)
        return;

    RetimeFromMeasuredLine = dialog.CheckBoxFromCL->isChecked();
    RetimeToMeasuredLine = dialog.CheckBoxToCL->isChecked();
    // The user may have corrected the delays; corrected ones that put the end point at or
    // before the start point would collapse or reverse the subtitles.
    const double startMovie = dialog.StartDelay() + start.subtitleTime;
    const double endMovie = dialog.EndDelay() + end.subtitleTime;
    if (!(endMovie > startMovie)) {
        AppInfo->MessageBox(LangStr[LangId::IncorrectVal], LangStr[LangId::CaptionWarning],
                            MsgBox::Ok | MsgBox::IconWarning);
        return;
    }
    start.movieTime = startMovie;
    end.movieTime = endMovie;

    LineRange range = BulkFrame().GetOperationRange(dialog.Zone());
    const int lineCount = SynEdit->lineCount();
    if (RetimeFromMeasuredLine)
        range.first = std::clamp(start.lineNumber - 1, 0, lineCount);
    if (RetimeToMeasuredLine)
        range.end = std::clamp(end.lineNumber, range.first, lineCount);
    if (Document.Format != FormatSubRip && !BulkFrame().ValidateOperationRange(range.first, range.end, false))
        return;

    Document.RetimedByAnchors({start.movieTime, end.movieTime, start.subtitleTime, end.subtitleTime});
    BulkOperationScope scope(BulkFrame());
    RetimeLinear(Engine, *SynEdit, Movie.Fps, range.first, range.end, start.movieTime, end.movieTime,
                 start.subtitleTime, end.subtitleTime, this);
    scope.End(range.first, range.end);
}
