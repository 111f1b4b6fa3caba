// The format and timing commands of the subtitles menu: convert the line format, shift
// the times, set display times, change the frame rate of the subtitles, and half a
// second forward or back for the subtitle in effect. Each range command asks its
// dialog, takes the range of the dialog's zone, checks it and runs the engine inside the
// bulk-operation frame.
#include "mainwindow/timingcommands.h"

#include "engine/conversion.h"
#include "engine/enginehost.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "engine/timing.h"
#include "mainwindow/dialogs/formpytanie01konwert.h"
#include "mainwindow/dialogs/formpytanie03przesnap.h"
#include "mainwindow/dialogs/formpytanie04czaswysw.h"
#include "mainwindow/dialogs/formpytanie06zmianafpsnap.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/frameratecommands.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QLineEdit>
#include <memory>

namespace {

// Sets the seconds added to every derived display time for its lifetime, then puts the
// setting back.
class ExtraDisplaySeconds {
public:
    // The old value is saved before the body overwrites it: with a setting of 0.5 and 2 seconds
    // asked, the engine sees 2 until the object ends and 0.5 after that. The double is narrowed to
    // the float the option holds.
    ExtraDisplaySeconds(EngineOptions& options, double seconds) : m_options(options), m_kept(options.AdditionalPlus)
    {
        m_options.AdditionalPlus = float(seconds);
    }
    ~ExtraDisplaySeconds() { m_options.AdditionalPlus = m_kept; }
    // A copy would put the setting back when it ended, while the first object still relied on the
    // changed value.
    ExtraDisplaySeconds(const ExtraDisplaySeconds&) = delete;
    ExtraDisplaySeconds& operator=(const ExtraDisplaySeconds&) = delete;

private:
    // Held by reference, so the options must outlive this object.
    EngineOptions& m_options;
    float m_kept;
};

} // namespace

// Both callbacks are called later without a test, so neither may be empty.
TimingCommands::TimingCommands(CommandContext context, BulkOperationFrame& frame, FrameRateCommands& rates,
                               std::function<int()> pictureHeight, std::function<void(int)> showDefaultFormat)
    : m_context(context)
    , m_frame(frame)
    , m_rates(rates)
    , m_pictureHeight(std::move(pictureHeight))
    , m_showDefaultFormat(std::move(showDefaultFormat))
{
}

// The quiet path skips the dialog, not the frame-rate check. Nothing in the text, the document or
// the engine is touched until the range has been accepted, so the early returns need no undoing.
ConversionResult TimingCommands::ConvertSubtitleFormat(bool lockZone, bool quiet)
{
    if (!m_rates.EnsureFrameRate())
        return ConversionResult::Cancelled;
    SubtitleEditor& editor = m_context.editor;
    SubtitleDocument& document = m_context.document;
    EngineContext& engine = m_context.engine;
    TAppInfo& app = m_context.app;
    // Kept outside the block because the target format and the SSA values are read after the
    // dialog has closed. It stays null in quiet mode, so later uses must test quiet first.
    std::unique_ptr<TFormPytanie01Konwert> dialog;
    // Lines count from 0 and the end is exclusive: a text of 100 lines gives 0 to 100.
    LineRange range{0, editor.lineCount()};
    if (!quiet) {
        dialog = std::make_unique<TFormPytanie01Konwert>(&m_context.window);
        m_frame.ShowLastZone(dialog->RadioGroupZone);
        dialog->ApplyFormLanguage(m_context.settings.LanguageFile);
        if (lockZone && dialog->RadioGroupZone)
            dialog->RadioGroupZone->setEnabled(false);
        dialog->FillSsaValues(m_context.settings, m_pictureHeight());
        if (dialog->ShowModal() != ModalResult::Ok)
            return ConversionResult::Cancelled;
        range = m_frame.GetOperationRange(dialog->Zone());
    }
    // An imported SubRip or SAMI text is no list of subtitle lines yet.
    if (!ImportFormatOf(document.Format) && !m_frame.ValidateOperationRange(range.first, range.end, false))
        return ConversionResult::Cancelled;

    // The test also protects the dereference, as there is no dialog when quiet is set.
    const int target = quiet ? int(FormatMicroDvd) : dialog->TargetFormat();
    if (!quiet) {
        // Both branches hand the values to app, from which the engine fields are filled next; only
        // an SSA target passes the settings on as well.
        if (target == FormatSsa)
            dialog->StoreSsaValues(app, m_context.settings);
        else
            dialog->KeepSsaValues(app);
        // The engine works from its own fields, so without this copy an SSA conversion would use
        // the values of an earlier run.
        engine.SsaFont = app.SsaFont;
        engine.SsaFontSize = app.SsaFontSize;
        engine.SsaOutline = app.SsaOutline;
        engine.SsaShadow = app.SsaShadow;
        engine.SsaMarginV = app.SsaMarginV;
        engine.SsaPlayResY = app.SsaPlayResY;
    }
    // The header an SSA text holds now is the one the conversion deletes.
    document.ReadFormat(engine, editor, m_context.movie.Fps);

    // Opened after the last early return, so a cancelled dialog or a refused range never enters
    // the frame.
    BulkOperationScope scope(m_frame);
    const ConversionResult result = ConvertSubtitles(engine, editor, m_context.movie.Fps, target, range.first,
                                                     range.end, m_frame.Host().progress(), quiet);
    // A cancelled import, or one that found nothing, leaves its text as it was loaded,
    // with its format.
    if (result == ConversionResult::Converted) {
        // The document and the engine both hold the format code and must change together, and only
        // once the text really is in the new format.
        document.Format = target;
        engine.SubtitleFormat = target;
        m_showDefaultFormat(target);
        editor.setModified(true);
    }
    scope.End(range.first, range.end);
    m_context.window.update();
    return result;
}

// The direct path keeps the values set up here: the whole text, with starts and ends moved alike.
// The dialog path replaces the range and all three values. Both then pass the same range check,
// unlike a quiet conversion.
void TimingCommands::ShiftSubtitleTimes(double seconds, bool direct)
{
    // Without a rate the dialog could not turn seconds into frames.
    if (!m_rates.EnsureFrameRate())
        return;
    SubtitleEditor& editor = m_context.editor;
    const double fps = m_context.movie.Fps;
    LineRange range{0, editor.lineCount()};
    ShiftValues values{seconds, true, true};
    if (!direct) {
        TFormPytanie03PrzesNap dialog(&m_context.window);
        m_frame.ShowLastZone(dialog.RadioGroupZone);
        dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
        // The measured delay is carried as text between runs. It is written back only after OK, so
        // a cancelled dialog leaves the stored one alone.
        dialog.EditSec->setText(m_context.app.MeasuredDelay);
        if (dialog.ShowModalWithDelay(seconds, fps) != ModalResult::Ok)
            return;
        m_context.app.MeasuredDelay = dialog.EditSec->text();
        range = m_frame.GetOperationRange(dialog.Zone());
        values = dialog.Values();
    }
    if (!m_frame.ValidateOperationRange(range.first, range.end, false))
        return;
    BulkOperationScope scope(m_frame);
    ShiftSubtitles(m_context.engine, editor, fps, values.seconds, values.starts, values.ends, range.first, range.end,
                   m_frame.Host().progress(), direct);
    scope.End(range.first, range.end);
}

void TimingCommands::SetDisplayTimes()
{
    if (!m_rates.EnsureFrameRate())
        return;
    const double fps = m_context.movie.Fps;
    TFormPytanie04CzasWysw dialog(&m_context.window);
    m_frame.ShowLastZone(dialog.RadioGroupZone);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    if (dialog.ShowModalWithFps(fps) != ModalResult::Ok)
        return;
    LineRange range = m_frame.GetOperationRange(dialog.Zone());
    if (!m_frame.ValidateOperationRange(range.first, range.end, false))
        return;
    const DisplayTimeValues v = dialog.Values();
    // It needs a name: an unnamed temporary would end on this line and restore the setting before
    // the engine ran. Declared before the scope, it is destroyed after it.
    const ExtraDisplaySeconds extra(m_context.engine.Options, v.extraSeconds);
    // The leading :: on the next call picks the engine's function, which this method of the same
    // name would otherwise hide. The dialog's "only missing" choice is passed inverted.
    BulkOperationScope scope(m_frame);
    ::SetDisplayTimes(m_context.engine, m_context.editor, fps, v.seconds, !v.onlyMissing, v.byLength,
                      v.lockBeforeNext, v.clear, range.first, range.end, m_frame.Host().progress(),
                      ProgressColourBlue);
    scope.End(range.first, range.end);
}

// No frame rate has to be set first, since both rates come from the dialog and the movie's rate
// only helps to fill its lists.
void TimingCommands::ChangeSubtitlesFps()
{
    TFormPytanie06ZmianaFPSNap dialog(&m_context.window);
    m_frame.ShowLastZone(dialog.RadioGroupZone);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    dialog.FillRates(m_context.movie.Fps, m_context.app.MeasuredSubtitleFpsText, m_context.app.FpsText);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const double source = dialog.SourceRate();
    const double target = dialog.TargetRate();
    LineRange range = m_frame.GetOperationRange(dialog.Zone());
    if (!m_frame.ValidateOperationRange(range.first, range.end, false))
        return;
    // A refusal returns without calling End, so the scope's destructor alone closes the operation
    // then.
    BulkOperationScope scope(m_frame);
    // A refused change re-timed nothing, so a merge must not repeat it.
    if (!::ChangeSubtitlesFps(m_context.engine, m_context.editor, source, target, range.first, range.end,
                            m_frame.Host().progress()))
        return;
    m_context.document.RetimedFps(source, target);
    scope.End(range.first, range.end);
}

void TimingCommands::ShiftLineInEffect(double seconds)
{
    // The subtitle is looked for first, so that without one the user is not bothered about a frame
    // rate.
    if (!m_frame.LineInEffect() || !m_rates.EnsureFrameRate())
        return;
    SubtitleEditor& editor = m_context.editor;
    // Read again once the rate is settled, so the line used is the one in effect under that rate.
    const std::optional<int> line = m_frame.LineInEffect();
    if (!line || *line < 1 || *line > editor.lineCount())
        return;
    const EditorPos caret = editor.caret();
    {
        // The inner braces end the undo block before the caret is put back.
        EditorUndoBlock undo(editor);
        ShiftSubtitles(m_context.engine, editor, m_context.movie.Fps, seconds, true, true, *line - 1, *line,
                       m_frame.Host().progress(), false);
    }
    editor.setCaret(caret);
    if (!m_context.settings.EditorEnabled)
        m_frame.Host().requestResync();
}

// --- The window's handlers -----------------------------------------------------------------

void TFormTavimor::Konwertujformatnapisw1Click()
{
    Timing->ConvertSubtitleFormat(false, false);
}

void TFormTavimor::DodajKlatkiClick()
{
    Timing->ShiftSubtitleTimes(0, false);
}

void TFormTavimor::ZmienIloscKlatekClick()
{
    Timing->SetDisplayTimes();
}

void TFormTavimor::Zmianailociklateknasekund1Click()
{
    Timing->ChangeSubtitlesFps();
}

void TFormTavimor::PrzesunTekst5DoPrzoduClick()
{
    // Positive seconds move the subtitle later, negative ones earlier.
    Timing->ShiftLineInEffect(0.5);
}

void TFormTavimor::PrzesunTekst5DoTyluClick()
{
    Timing->ShiftLineInEffect(-0.5);
}
