#pragma once
// Searches in the subtitle editor: text search and replacement through the non-modal Find
// and Replace dialogs, the four subtitle finders (a subtitle shown too briefly, a gap, a
// subtitle out of order, a long row) with the thresholds they keep, and Find next, which
// repeats the last search of any kind.

#include "mainwindow/commandcontext.h"

#include <functional>

class BulkOperationFrame;
class BulkOperationHost;
class FrameRateCommands;
class TFindReplaceDialog;

class FindCommands {
public:
    // The search Find next repeats.
    enum class Kind { None, Text, BriefSubtitle, Gap, Unsorted, LongRow };

    // The window's handlers the Find and Replace dialogs' events go to.
    struct DialogHandlers {
        std::function<void()> shown;           // either dialog shown
        std::function<void()> closing;         // either dialog closing
        std::function<void()> findNext;        // the Find dialog's Find next
        std::function<void()> replaceFindNext; // the Replace dialog's Find next
        std::function<void()> replace;         // the Replace dialog's Replace
        std::function<void()> replaceAll;      // the Replace dialog's Replace all
    };
    // frame: the bulk-operation frame, whose running flag Replace all sets, and its window
    // side: the editor's focus and the change handler.
    FindCommands(CommandContext context, FrameRateCommands& rates, BulkOperationFrame& frame,
                 DialogHandlers dialogHandlers);

    Kind LastKind() const { return m_lastKind; }
    // The Find and Replace dialogs, made at their first use (null until then).
    TFindReplaceDialog* FindDialog() const { return m_find; }
    TFindReplaceDialog* ReplaceDialog() const { return m_replace; }

    // Shows the Find or the Replace dialog (not while a modal window is open); the copy,
    // paste and cut keys reach its edit boxes until it closes.
    void OpenDialog(bool replace);
    // The dialog was shown (the replacements counted from now) or closed.
    void DialogShown();
    void DialogClosed();
    // The dialogs' Find next, Replace and Replace all; a search that finds nothing more
    // says so.
    void FindText();
    void FindFromReplaceDialog();
    void ReplaceOne();
    void ReplaceAll();

    // The finders: each asks its threshold, keeps it and searches from the caret; the
    // Continue functions search again with the kept threshold.
    void AskFastSubtitleSearch();
    void AskLongRowSearch();
    void AskGapSearch();
    void ContinueFastSubtitleSearch();
    void ContinueGapSearch();
    void ContinueLongRowSearch();
    void FindUnsorted();
    // Repeats the last search (the Find dialog when there was none).
    void FindNext();

private:
    void ensureDialogs();
    bool searchFromReplaceDialog();
    void reportReplaceEnd();
    bool replaceMatchingSelection();
    // A finder has searched: the focus back on the editor, and the caret to column 1
    // without a selection.
    void finderDone(bool caretToLineStart);
    void setClipboardKeys(bool on);

    CommandContext m_context;
    FrameRateCommands& m_rates;
    BulkOperationFrame& m_frame;
    BulkOperationHost& m_window;
    DialogHandlers m_dialogHandlers;
    TFindReplaceDialog* m_find = nullptr;
    TFindReplaceDialog* m_replace = nullptr;
    int m_replacedCount = 0; // replacements since the dialog was shown
    Kind m_lastKind = Kind::None;
};
