// Seeking: 5 seconds and the user's own steps forward and back, the start and end of the
// movie, each announced on screen; and the delay measurements against the sound with the
// two-point re-timing they enable.
#include "mainwindow/delaymeasurement.h"

#include "engine/timetexts.h"
#include "engine/timing.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formmessage.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

namespace {

// On-screen colours: green for seeks, red for the ends of the movie.
constexpr TColor SeekColour = 0x8000;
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
    if (!isMovieLoaded() || !frameRateForCommand())
        return;
    SpeechStop();
    FormMessage->ShowInfo(LangStr[LangId::Msg5SecFrw], SeekColour, StepSeconds);
    seekWithinMovie(Player->CurrentPosition() + StepSeconds);
}

void TFormTavimor::Wsteczo501Click()
{
    if (!isMovieLoaded() || !frameRateForCommand())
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
    seekWithinMovie(Duration);
}

// --- Delay measurements --------------------------------------------------------------------

void TFormTavimor::Opnieniefilmuwzgl1Click(QObject* sender)
{
    if (FullScreen || !isMovieLoaded() || !frameRateForCommand())
        return;
    const double position = Player->CurrentPosition();
    const std::optional<double> subtitleTime = MeasuredSubtitleTime(
        SynEdit->line(SynEdit->caret().line - 1), Fps, Ini.ReactionSpeed, Ini.ReactionForDelayCheckToo);
    if (!subtitleTime)
        return;
    const double delay = position - *subtitleTime;
    AppInfo->MeasuredDelay = FormatFloatDot(delay, 4);
    ShiftSubtitleTimes(sender, delay, false);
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
    if (FullScreen || !isMovieLoaded() || !frameRateForCommand())
        return;
    const int line = SynEdit->caret().line;
    const MeasurementResult result =
        TakeDelayMeasurement(isEnd, line, SynEdit->line(line - 1), Fps, Ini.ReactionSpeed,
                             Ini.ReactionForDelayCheckToo, Player->CurrentPosition());
    if (result == MeasurementResult::Refused) {
        AppInfo->MessageBox(LangStr[LangId::IncorrectVal], LangStr[LangId::CaptionWarning],
                            MsgBox::Ok | MsgBox::IconWarning);
        return;
    }
    const bool inOrder = DelaysInOrder();
    Action(QStringLiteral("TBXGeometryczneOp"))->setEnabled(inOrder);
    if (inOrder)
        QApplication::beep();
    GeometryczneOpClick();
}

void TFormTavimor::GeometryczneOpClick()
{
    if (FullScreen || !Action(QStringLiteral("TBXGeometryczneOp"))->isEnabled() || !DelaysInOrder())
        return;
    DelayMeasurement& start = StartDelayMeasurement;
    DelayMeasurement& end = EndDelayMeasurement;

    TwoPointRetimeQuestion question;
    question.fromMeasuredLine = RetimeFromMeasuredLine;
    question.toMeasuredLine = RetimeToMeasuredLine;
    question.subtitleFps = MeasuredSubtitleFps(Fps);
    AppInfo->MeasuredSubtitleFpsText = question.subtitleFps;
    question.startLine = start.lineNumber;
    question.startText = start.lineText;
    question.startDelay = start.movieTime - start.subtitleTime;
    question.endLine = end.lineNumber;
    question.endText = end.lineText;
    question.endDelay = end.movieTime - end.subtitleTime;
    const std::optional<TwoPointRetimeAnswer> answer = askTwoPointRetime(question);
    if (!answer)
        return;

    RetimeFromMeasuredLine = answer->fromMeasuredLine;
    RetimeToMeasuredLine = answer->toMeasuredLine;
    // The user may have corrected the delays.
    start.movieTime = answer->startDelay + start.subtitleTime;
    end.movieTime = answer->endDelay + end.subtitleTime;

    auto [first, last] = operationRange(answer->zone);
    if (answer->fromMeasuredLine)
        first = start.lineNumber - 1;
    if (answer->toMeasuredLine)
        last = end.lineNumber;
    if (SubtitleFormat != FormatSubRip && !validateOperationRange(first, last))
        return;

    SubtitlesRetimed = true;
    RetimedByTwoPoints = true;
    LastRetimeAnchors = {start.movieTime, end.movieTime, start.subtitleTime, end.subtitleTime};
    beginBulkOperation();
    RetimeLinear(*SynEdit, Fps, first, last, start.movieTime, end.movieTime, start.subtitleTime, end.subtitleTime,
                 this);
    endBulkOperation(first, last);
}

// --- Seams: the re-timing dialog and the bulk-operation frame ------------------------------

std::optional<TwoPointRetimeAnswer> TFormTavimor::askTwoPointRetime(const TwoPointRetimeQuestion&)
{
    // Seam: filled by the timing dialogs.
    return std::nullopt;
}

std::pair<int, int> TFormTavimor::operationRange(int)
{
    // Seam: filled by the bulk-operation frame (GetOperationRange).
    return {0, 0};
}

bool TFormTavimor::validateOperationRange(int&, int&)
{
    // Seam: filled by the bulk-operation frame (ValidateOperationRange, lines not as text).
    return false;
}

void TFormTavimor::beginBulkOperation()
{
    // Seam: filled by the bulk-operation frame (BeginBulkOperation).
}

void TFormTavimor::endBulkOperation(int, int)
{
    // Seam: filled by the bulk-operation frame (EndBulkOperation).
}
