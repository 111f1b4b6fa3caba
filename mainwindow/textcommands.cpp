// The text operations of the subtitles menu. Each asks its dialog, takes the range of
// the dialog's zone, checks it and runs the engine inside the bulk-operation frame; the
// operations that may take unrecognised lines as text forget that choice afterwards.
#include "mainwindow/textcommands.h"

#include "engine/linecheck.h"
#include "engine/polishletters.h"
#include "engine/repair.h"
#include "engine/rows.h"
#include "engine/sortjoin.h"
#include "language/langstr.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/dialogs/formpytanie11poprawnapisy.h"
#include "mainwindow/dialogs/formpytanie13polacznapisy.h"
#include "mainwindow/dialogs/formpytanie16ogrdlugoscwiersza.h"
#include "mainwindow/dialogs/formpytanie17wiersze.h"
#include "mainwindow/dialogs/formpytanie21plconvert.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/frameratecommands.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QCheckBox>
#include <QRadioButton>
#include <functional>
#include <optional>

namespace {

// The range of the dialog's zone after the line check; nothing when the check stopped.
std::optional<LineRange> checkedRange(BulkOperationFrame& frame, const OperationDialog& dialog, bool asText)
{
    // The zone is turned into lines only after the dialog was accepted, so the range follows the
    // user's final choice. An empty result tells the caller to return before the bulk-operation
    // frame is opened.
    LineRange range = frame.GetOperationRange(dialog.Zone());
    if (!frame.ValidateOperationRange(range.first, range.end, asText))
        return std::nullopt;
    return range;
}

// Runs the operation over the range inside the bulk-operation frame; the operation may
// move the range's end (lines joined or deleted).
void runInFrame(BulkOperationFrame& frame, LineRange range, const std::function<void(LineRange&)>& operation)
{
    // The scope opens before the first change and is ended with the range as the operation left
    // it. If the operation moves the end from 50 to 45, End receives 45. The range is a copy, so
    // the caller's own value keeps the old end and should not be used afterwards.
    BulkOperationScope scope(frame);
    operation(range);
    scope.End(range.first, range.end);
}

} // namespace

TextCommands::TextCommands(CommandContext context, BulkOperationFrame& frame, FrameRateCommands& rates)
    : m_context(context)
    , m_frame(frame)
    , m_rates(rates)
{
}

// Asks for the frame rate first, because the engine call needs it and a refusal then costs the
// user no dialog. Every way out before runInFrame leaves the text as it was.
void TextCommands::JoinFastSubtitles()
{
    if (!m_rates.EnsureFrameRate())
        return;
    TFormPytanie13PolaczNapisy dialog(&m_context.window);
    m_frame.ShowLastZone(dialog.RadioGroupZone);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    // False means that unrecognised lines are not accepted as text, so there is no such choice to
    // reset after the run.
    const std::optional<LineRange> range = checkedRange(m_frame, dialog, false);
    if (!range)
        return;
    const JoinValues v = dialog.Values();
    // The leading :: in the call is needed: inside this class the plain name finds the member
    // function, not the engine function of the same name. r is passed by its two fields, so an end
    // moved by the engine reaches the scope.
    runInFrame(m_frame, *range, [&](LineRange& r) {
        ::JoinFastSubtitles(m_context.engine, m_context.editor, m_context.movie.Fps, v.fastLimit, v.showToHide,
                            v.showToShow, v.characterLimit, v.addAsRows, v.rowLimit, r.first, r.end,
                            m_frame.Host().progress());
    });
}

// Same path as JoinFastSubtitles, but unrecognised lines may be taken as text, and the dialog can
// load and store defaults.
void TextCommands::SplitLongRows()
{
    if (!m_rates.EnsureFrameRate())
        return;
    TFormPytanie16OgrDlugoscWiersza dialog(&m_context.window);
    m_frame.ShowLastZone(dialog.RadioGroupZone);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    // The stored values are filled in only when this button is checked as the dialog opens. The
    // state is tested again after the dialog, since the user may have changed it.
    if (dialog.RadioButton1->isChecked())
        dialog.Fill(m_context.app);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const std::optional<LineRange> range = checkedRange(m_frame, dialog, true);
    if (!range)
        return;
    // Defaults are stored only for the mode this button selects, and only once the range has
    // passed its check. With the other mode chosen, a ticked save box changes nothing.
    if (dialog.RadioButton1->isChecked() && dialog.SaveAsDefault())
        dialog.StoreDefaults(m_context.app);
    const SplitRowsValues v = dialog.Values();
    runInFrame(m_frame, *range, [&](LineRange& r) {
        ::SplitLongRows(m_context.engine, m_context.editor, m_context.movie.Fps, v.splitMode, v.removeOldBreaks,
                        v.keepBeforeDialogue, v.maxRowLength, v.maxRowCount, r.first, r.end,
                        m_frame.Host().progress());
    });
    // The choice to treat unrecognised lines as text holds for one run; left set, it would carry
    // over into the next operation.
    ResetTreatAsTextFlag(m_context.engine);
}

void TextCommands::LimitRows()
{
    if (!m_rates.EnsureFrameRate())
        return;
    TFormPytanie17Wiersze dialog(&m_context.window);
    m_frame.ShowLastZone(dialog.RadioGroupZone);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    // Filled before ShowModal, so the user starts from the stored limit.
    dialog.Fill(m_context.app);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const std::optional<LineRange> range = checkedRange(m_frame, dialog, true);
    if (!range)
        return;
    const int rows = dialog.RowLimit();
    // Stored after the check but before the run, so a range that fails the check leaves the old
    // defaults in place.
    if (dialog.SaveAsDefault())
        dialog.StoreDefaults(m_context.app);
    runInFrame(m_frame, *range, [&](LineRange& r) {
        ::LimitRows(m_context.engine, m_context.editor, m_context.movie.Fps, rows, r.first, r.end,
                    m_frame.Host().progress());
    });
    ResetTreatAsTextFlag(m_context.engine);
}

void TextCommands::SortSubtitles()
{
    // The whole text or the selection; the question only after the check, the frame
    // rate only after a Yes.
    LineRange range = m_frame.GetOperationRange(OperationZone::Selection);
    // The range is checked directly here, without checkedRange, because that helper takes its zone
    // from a dialog and sorting has none.
    if (!m_frame.ValidateOperationRange(range.first, range.end, false))
        return;
    // No and Cancel have the same effect: anything but Yes ends the command with the text
    // unsorted.
    if (m_context.app.MessageBox(LangStr[LangId::SortSubtitles], LangStr[LangId::CaptionQuestion],
                                 MsgBox::YesNoCancel | MsgBox::IconQuestion) != MsgBox::IdYes)
        return;
    if (!m_rates.EnsureFrameRate())
        return;
    // runInFrame works on its own copy of the range, so sorting starts from the lines that were
    // checked before the question.
    runInFrame(m_frame, range, [&](LineRange& r) {
        ::SortSubtitles(m_context.engine, m_context.editor, m_context.movie.Fps, r.first, r.end,
                        m_frame.Host().progress());
    });
}

// Letters are converted from the source to the target encoding picked in the dialog, over the
// checked range.
void TextCommands::ConvertPolishLetters()
{
    if (!m_rates.EnsureFrameRate())
        return;
    TFormPytanie21PLConvert dialog(&m_context.window);
    m_frame.ShowLastZone(dialog.RadioGroupZone);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    dialog.Fill(m_context.settings);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    // The defaults are stored as soon as the dialog is accepted. They are therefore kept even if
    // the range check below stops the conversion, unlike in LimitRows, where the check comes
    // first.
    if (dialog.SaveAsDefault())
        dialog.StoreDefaults(m_context.settings);
    const std::optional<LineRange> range = checkedRange(m_frame, dialog, true);
    if (!range)
        return;
    // Both codes are read once before the frame opens, so the operation works with fixed values.
    const int source = dialog.Source();
    const int target = dialog.Target();
    runInFrame(m_frame, *range, [&](LineRange& r) {
        ::ConvertPolishLetters(m_context.engine, m_context.editor, m_context.movie.Fps, source, target, r.first,
                               r.end, m_frame.Host().progress());
    });
}

// The dialog must stay alive until the end of the method, because StoreDefaults reads it after the
// repair has run.
void TextCommands::RepairSubtitles()
{
    if (!m_rates.EnsureFrameRate())
        return;
    TFormPytanie11PoprawNapisy dialog(&m_context.window);
    m_frame.ShowLastZone(dialog.RadioGroupZone);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    dialog.Fill(m_context.app);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const std::optional<LineRange> range = checkedRange(m_frame, dialog, true);
    if (!range)
        return;
    // A copy of the choices is taken before the run, and the engine receives that copy, not the
    // dialog.
    const RepairOptions options = dialog.Options();
    runInFrame(m_frame, *range, [&](LineRange& r) {
        ::RepairSubtitles(m_context.engine, m_context.editor, m_context.movie.Fps, r.first, r.end,
                          m_frame.Host().progress(), options);
    });
    // Forgets the choice made during the line check, so the next operation asks about unrecognised
    // lines afresh.
    ResetTreatAsTextFlag(m_context.engine);
    // The choices become the defaults only once the repair has run.
    if (dialog.SaveAsDefault())
        dialog.StoreDefaults(m_context.app);
}

// --- The window's handlers -----------------------------------------------------------------

void TFormTavimor::Poczszybkoznikajcenapisy1Click()
{
    Texts->JoinFastSubtitles();
}

void TFormTavimor::Podzieldlugiewiersze1Click()
{
    Texts->SplitLongRows();
}

void TFormTavimor::Ograniczilowierszy1Click()
{
    Texts->LimitRows();
}

void TFormTavimor::PosortujNapisyClick()
{
    // No dialog opens from here: the command takes the selection zone, checks it and then asks a
    // single question.
    Texts->SortSubtitles();
}

void TFormTavimor::TBXItemPlCpnvertClick()
{
    Texts->ConvertPolishLetters();
}

void TFormTavimor::Poprawnapisy1Click()
{
    Texts->RepairSubtitles();
}
