#include "engine/conversion.h"

#include "engine/enginehost.h"
#include "engine/linewalk.h"
#include "engine/sami.h"
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "engine/startorder.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "engine/timing.h"

namespace {

SamiImportWindow* installedSamiWindow = nullptr;

} // namespace

ConversionResult ImportSamiFile(EngineContext& engine, EditorInterface& editor, double fps, int target,
                                ProgressSink* statusBar, bool autoSingleClass)
{
    QStringList classNames, classTitles;
    QString title;
    ScanSamiClasses(editor, classNames, classTitles, title);
    QStringList entries;
    for (qsizetype i = 0; i < classNames.size(); ++i)
        entries << classTitles.value(i) + QStringLiteral(" (") + classNames[i] + u')';

    SamiImportChoice choice;
    if (autoSingleClass && entries.size() <= 1) {
        choice.ignoreEmptyLines = engine.Options.SAMIIgnoreEmptyLines;
        choice.deleteCodes = engine.Options.SAMIDeleteSAMICodes;
        choice.hideTimeAsEmptyLine = engine.Options.SAMIhideTimeAsEmptyLine;
    } else if (!installedSamiWindow || !installedSamiWindow->Choose(title, entries, choice)) {
        return ConversionResult::Cancelled;
    }
    bool written = false;
    ImportSami(engine, editor, fps, target, statusBar, choice.classIndex, choice.ignoreEmptyLines, choice.deleteCodes,
               choice.hideTimeAsEmptyLine, &written);
    return written ? ConversionResult::Converted : ConversionResult::NothingFound;
}

namespace {

// Deletes the header of an SSA text, the lines before its first Dialogue line, and moves
// the range up with the lines. Only a header the text holds now is deleted: an undo or a
// paste may have taken away the one a command saw.
void deleteSsaHeader(EngineContext& engine, EditorInterface& editor, int& first, int& last)
{
    ReadSsaHeader(engine, editor);
    const int header = engine.Ssa.FirstDialogueLine;
    if (header < 0)
        return;
    for (int n = header - 1; n >= 0; --n)
        DeleteEditorLine(editor, n);
    first = qMax(0, first - header);
    last = qMax(0, last - header);
    engine.Ssa.FirstDialogueLine = -1;
}

// Gives the lines of the range without an end an end from the text length, kept before
// the next subtitle.
void fillMissingEnds(const EngineContext& engine, EditorInterface& editor, double fps, int first, int last,
                     ProgressSink* statusBar)
{
    SetDisplayTimes(engine, editor, fps, engine.Options.Among50Chars, false, true, true, false, first, last, statusBar,
                    ProgressColourRed);
}

} // namespace

void SetSamiImportWindow(SamiImportWindow* window)
{
    installedSamiWindow = window;
}

SamiImportWindow* InstalledSamiImportWindow()
{
    return installedSamiWindow;
}

ConversionResult ConvertSubtitles(EngineContext& engine, EditorInterface& editor, double fps, int target, int& first, int& last,
                      ProgressSink* statusBar, bool autoSingleClass)
{
    if (const FileFormat* file = ImportFormatOf(engine.SubtitleFormat))
        return file->import(engine, editor, fps, target, statusBar, autoSingleClass);

    EditorUndoBlock undo(editor);
    if (engine.SubtitleFormat == FormatSsa)
        deleteSsaHeader(engine, editor, first, last);
    if (target == FormatSsa)
        WriteSsaHeader(engine, editor, first, last);

    StartOrderCheck order;
    int lastCode = FormatNone;
    // Lines are read through the old header (still in engine.Ssa until the scan below); under
    // the new header each Dialogue line gets that header's fields, its style NORMAL or
    // ITALIC by the italic flag of its old style.
    RewriteSubtitleLines(engine, editor, fps, fps, first, last, statusBar, ProgressColourBlue, UnknownLines::Skip,
                         [&](int index, SubtitleValues& s) {
        order.add(s.start);
        lastCode = s.code;
        if (s.code == FormatSsa && target == FormatSsa) {
            // Written as it stands (the text is not rewritten), with the new fields.
            s.text = SsaDialogueWithOwnFields(engine, editor.line(index), s.start, s.end);
            s.code = FormatNone;
            return;
        }
        s.code = target;
    });
    const bool fromTimeLines = lastCode == FormatTimeHH || lastCode == FormatTimeH;
    if (fromTimeLines && (target == FormatMicroDvd || target == FormatMpl2 || target == FormatSsa))
        fillMissingEnds(engine, editor, fps, first, last, statusBar);
    if (target == FormatSsa) {
        ScanSsaStyles(engine, editor, true);
        fillMissingEnds(engine, editor, fps, first, last, statusBar);
    }
    order.warn();
    return ConversionResult::Converted;
}
