// The text operations of the subtitles menu: join subtitles shown too briefly, split
// long rows, limit the number of rows, sort, change the standard of the Polish letters
// and repair. Each asks its dialog, takes the range of the dialog's zone, checks it and
// runs the engine inside the bulk-operation frame; the operations that may take
// unrecognised lines as text forget that choice afterwards.
#include "mainwindow/formtavimor.h"

#include "engine/linecheck.h"
#include "engine/polishletters.h"
#include "engine/repair.h"
#include "engine/rows.h"
#include "engine/sortjoin.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formpytanie11poprawnapisy.h"
#include "mainwindow/dialogs/formpytanie13polacznapisy.h"
#include "mainwindow/dialogs/formpytanie16ogrdlugoscwiersza.h"
#include "mainwindow/dialogs/formpytanie17wiersze.h"
#include "mainwindow/dialogs/formpytanie21plconvert.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"

#include <QCheckBox>
#include <QRadioButton>
#include <functional>
#include <optional>

namespace {

// The range of the dialog's zone after the line check; nothing when the check stopped.
std::optional<LineRange> checkedRange(TFormTavimor& w, const OperationDialog& dialog, bool asText)
{
    LineRange range = w.GetOperationRange(dialog.Zone());
    if (!w.ValidateOperationRange(range.first, range.end, asText))
        return std::nullopt;
    return range;
}

// Runs the operation over the range inside the bulk-operation frame; the operation may
// move the range's end (lines joined or deleted).
void runInFrame(TFormTavimor& w, LineRange range, const std::function<void(LineRange&)>& operation)
{
    BulkOperationScope scope(w.BulkFrame());
    operation(range);
    scope.End(range.first, range.end);
}

} // namespace

void TFormTavimor::Poczszybkoznikajcenapisy1Click()
{
    if (!EnsureFrameRate())
        return;
    TFormPytanie13PolaczNapisy dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const std::optional<LineRange> range = checkedRange(*this, dialog, false);
    if (!range)
        return;
    const JoinValues v = dialog.Values();
    runInFrame(*this, *range, [&](LineRange& r) {
        JoinFastSubtitles(Engine, *SynEdit, Movie.Fps, v.fastLimit, v.showToHide, v.showToShow, v.characterLimit,
                          v.addAsRows, v.rowLimit, r.first, r.end, this);
    });
}

void TFormTavimor::Podzieldlugiewiersze1Click()
{
    if (!EnsureFrameRate())
        return;
    TFormPytanie16OgrDlugoscWiersza dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    if (dialog.RadioButton1->isChecked())
        dialog.Fill(*AppInfo);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const std::optional<LineRange> range = checkedRange(*this, dialog, true);
    if (!range)
        return;
    if (dialog.RadioButton1->isChecked() && dialog.SaveAsDefault())
        dialog.StoreDefaults(*AppInfo);
    const SplitRowsValues v = dialog.Values();
    runInFrame(*this, *range, [&](LineRange& r) {
        SplitLongRows(Engine, *SynEdit, Movie.Fps, v.splitMode, v.removeOldBreaks, v.keepBeforeDialogue, v.maxRowLength,
                      v.maxRowCount, r.first, r.end, this);
    });
    ResetTreatAsTextFlag(Engine);
}

void TFormTavimor::Ograniczilowierszy1Click()
{
    if (!EnsureFrameRate())
        return;
    TFormPytanie17Wiersze dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.Fill(*AppInfo);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const std::optional<LineRange> range = checkedRange(*this, dialog, true);
    if (!range)
        return;
    const int rows = dialog.RowLimit();
    if (dialog.SaveAsDefault())
        dialog.StoreDefaults(*AppInfo);
    runInFrame(*this, *range,
               [&](LineRange& r) { LimitRows(Engine, *SynEdit, Movie.Fps, rows, r.first, r.end, this); });
    ResetTreatAsTextFlag(Engine);
}

void TFormTavimor::PosortujNapisyClick()
{
    // The whole text or the selection; the question only after the check, the frame
    // rate only after a Yes.
    LineRange range = GetOperationRange(OperationZone::Selection);
    if (!ValidateOperationRange(range.first, range.end, false))
        return;
    if (AppInfo->MessageBox(LangStr[LangId::SortSubtitles], LangStr[LangId::CaptionQuestion],
                            MsgBox::YesNoCancel | MsgBox::IconQuestion) != MsgBox::IdYes)
        return;
    if (!EnsureFrameRate())
        return;
    runInFrame(*this, range, [&](LineRange& r) { SortSubtitles(Engine, *SynEdit, Movie.Fps, r.first, r.end, this); });
}

void TFormTavimor::TBXItemPlCpnvertClick()
{
    if (!EnsureFrameRate())
        return;
    TFormPytanie21PLConvert dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.Fill(Ini);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    if (dialog.SaveAsDefault())
        dialog.StoreDefaults(Ini);
    const std::optional<LineRange> range = checkedRange(*this, dialog, true);
    if (!range)
        return;
    const int source = dialog.Source();
    const int target = dialog.Target();
    runInFrame(*this, *range, [&](LineRange& r) {
        ConvertPolishLetters(Engine, *SynEdit, Movie.Fps, source, target, r.first, r.end, this);
    });
}

void TFormTavimor::Poprawnapisy1Click()
{
    if (!EnsureFrameRate())
        return;
    TFormPytanie11PoprawNapisy dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.Fill(*AppInfo);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const std::optional<LineRange> range = checkedRange(*this, dialog, true);
    if (!range)
        return;
    const RepairOptions options = dialog.Options();
    runInFrame(*this, *range,
               [&](LineRange& r) { RepairSubtitles(Engine, *SynEdit, Movie.Fps, r.first, r.end, this, options); });
    ResetTreatAsTextFlag(Engine);
    // The choices become the defaults only once the repair has run.
    if (dialog.SaveAsDefault())
        dialog.StoreDefaults(*AppInfo);
}
