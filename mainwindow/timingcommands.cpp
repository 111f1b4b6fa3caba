// The format and timing commands of the subtitles menu: convert the line format, shift
// the times, set display times, change the frame rate of the subtitles, and half a
// second forward or back for the subtitle in effect. Each range command asks its
// dialog, takes the range of the dialog's zone, checks it and runs the engine inside the
// bulk-operation frame.
#include "mainwindow/formtavimor.h"

#include "engine/conversion.h"
#include "engine/enginehost.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "engine/timing.h"
#include "mainwindow/dialogs/formpytanie01konwert.h"
#include "mainwindow/dialogs/formpytanie03przesnap.h"
#include "mainwindow/dialogs/formpytanie04czaswysw.h"
#include "mainwindow/dialogs/formpytanie06zmianafpsnap.h"
#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QLineEdit>
#include <memory>

namespace {

// Sets the seconds added to every derived display time for its lifetime, then puts the
// setting back.
class ExtraDisplaySeconds {
public:
    ExtraDisplaySeconds(EngineOptions& options, double seconds) : m_options(options), m_kept(options.AdditionalPlus)
    {
        m_options.AdditionalPlus = float(seconds);
    }
    ~ExtraDisplaySeconds() { m_options.AdditionalPlus = m_kept; }
    ExtraDisplaySeconds(const ExtraDisplaySeconds&) = delete;
    ExtraDisplaySeconds& operator=(const ExtraDisplaySeconds&) = delete;

private:
    EngineOptions& m_options;
    float m_kept;
};

} // namespace

bool TFormTavimor::ConvertSubtitleFormat(QObject*, bool lockZone, bool quiet)
{
    if (!EnsureFrameRate())
        return false;
    std::unique_ptr<TFormPytanie01Konwert> dialog;
    LineRange range{0, SynEdit->lineCount()};
    if (!quiet) {
        dialog = std::make_unique<TFormPytanie01Konwert>(this);
        dialog->ApplyFormLanguage(Ini.LanguageFile);
        if (lockZone && dialog->RadioGroupZone)
            dialog->RadioGroupZone->setEnabled(false);
        dialog->FillSsaValues(Ini, isMovieLoaded() ? Player->SourceHeight() : 0);
        if (dialog->ShowModal() != ModalResult::Ok)
            return false;
        range = GetOperationRange(dialog->Zone());
    }
    // An imported SubRip or SAMI text is no list of subtitle lines yet.
    if (!ImportFormatOf(Document.Format) && !ValidateOperationRange(range.first, range.end, false))
        return false;

    const int target = quiet ? int(FormatMicroDvd) : dialog->TargetFormat();
    if (!quiet) {
        if (target == FormatSsa)
            dialog->StoreSsaValues(*AppInfo, Ini);
        else
            dialog->KeepSsaValues(*AppInfo);
        Engine.SsaFont = AppInfo->SsaFont;
        Engine.SsaFontSize = AppInfo->SsaFontSize;
        Engine.SsaOutline = AppInfo->SsaOutline;
        Engine.SsaShadow = AppInfo->SsaShadow;
        Engine.SsaMarginV = AppInfo->SsaMarginV;
        Engine.SsaPlayResY = AppInfo->SsaPlayResY;
    }
    Engine.SubtitleFormat = Document.Format;

    BulkOperationScope scope(BulkFrame());
    const bool converted = ConvertSubtitles(Engine, *SynEdit, Movie.Fps, target, range.first, range.end, this, quiet);
    // A cancelled SAMI import leaves its text as it was loaded, with its format.
    if (converted) {
        Document.Format = target;
        Engine.SubtitleFormat = target;
        SetDefaultFormat(target);
        SynEdit->setModified(true);
    }
    scope.End(range.first, range.end);
    update();
    return converted;
}

void TFormTavimor::Konwertujformatnapisw1Click()
{
    ConvertSubtitleFormat(nullptr, false, false);
}

void TFormTavimor::ShiftSubtitleTimes(QObject*, double seconds, bool direct)
{
    // Without a rate the dialog could not turn seconds into frames.
    if (!EnsureFrameRate())
        return;
    LineRange range{0, SynEdit->lineCount()};
    ShiftValues values{seconds, true, true};
    if (!direct) {
        TFormPytanie03PrzesNap dialog(this);
        dialog.ApplyFormLanguage(Ini.LanguageFile);
        dialog.EditSec->setText(AppInfo->MeasuredDelay);
        if (dialog.ShowModalWithDelay(seconds, Movie.Fps) != ModalResult::Ok)
            return;
        AppInfo->MeasuredDelay = dialog.EditSec->text();
        range = GetOperationRange(dialog.Zone());
        values = dialog.Values();
    }
    if (!ValidateOperationRange(range.first, range.end, false))
        return;
    BulkOperationScope scope(BulkFrame());
    ShiftSubtitles(Engine, *SynEdit, Movie.Fps, values.seconds, values.starts, values.ends, range.first, range.end,
                   this, direct);
    scope.End(range.first, range.end);
}

void TFormTavimor::DodajKlatkiClick()
{
    ShiftSubtitleTimes(nullptr, 0, false);
}

void TFormTavimor::ZmienIloscKlatekClick()
{
    if (!EnsureFrameRate())
        return;
    TFormPytanie04CzasWysw dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    if (dialog.ShowModalWithFps(Movie.Fps) != ModalResult::Ok)
        return;
    LineRange range = GetOperationRange(dialog.Zone());
    if (!ValidateOperationRange(range.first, range.end, false))
        return;
    const DisplayTimeValues v = dialog.Values();
    const ExtraDisplaySeconds extra(Engine.Options, v.extraSeconds);
    BulkOperationScope scope(BulkFrame());
    SetDisplayTimes(Engine, *SynEdit, Movie.Fps, v.seconds, !v.onlyMissing, v.byLength, v.lockBeforeNext, v.clear,
                    range.first, range.end, this, ProgressColourBlue);
    scope.End(range.first, range.end);
}

void TFormTavimor::Zmianailociklateknasekund1Click()
{
    TFormPytanie06ZmianaFPSNap dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.FillRates(Movie.Fps, AppInfo->MeasuredSubtitleFpsText, AppInfo->FpsText);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const double source = dialog.SourceRate();
    const double target = dialog.TargetRate();
    LineRange range = GetOperationRange(dialog.Zone());
    if (!ValidateOperationRange(range.first, range.end, false))
        return;
    BulkOperationScope scope(BulkFrame());
    // A refused change re-timed nothing, so a merge must not repeat it.
    if (!ChangeSubtitlesFps(Engine, *SynEdit, source, target, range.first, range.end, this))
        return;
    Document.RetimedFps(source, target);
    scope.End(range.first, range.end);
}

void TFormTavimor::shiftLineInEffect(double seconds)
{
    if (!BulkFrame().LineInEffect() || !EnsureFrameRate())
        return;
    const std::optional<int> line = BulkFrame().LineInEffect();
    if (!line || *line < 1 || *line > SynEdit->lineCount())
        return;
    const EditorPos caret = SynEdit->caret();
    {
        EditorUndoBlock undo(*SynEdit);
        ShiftSubtitles(Engine, *SynEdit, Movie.Fps, seconds, true, true, *line - 1, *line, this, false);
    }
    SynEdit->setCaret(caret);
    if (!Ini.EditorEnabled)
        ResyncSubtitles = true;
}

void TFormTavimor::PrzesunTekst5DoPrzoduClick()
{
    shiftLineInEffect(0.5);
}

void TFormTavimor::PrzesunTekst5DoTyluClick()
{
    shiftLineInEffect(-0.5);
}
