#pragma once
// The rows of a subtitle text are separated by "|". These operations reduce a subtitle to
// at most N rows, split rows longer than a limit at blanks, remove row breaks, and keep
// the style codes and italic marks of a row consistent when one break is inserted or
// removed. Positions are 0-based character indexes.
//
// Style codes: a run of brace groups written one after another at the start of a row
// ("{y:i}{c:$0000FF}"). Italic marks: a row that begins or ends with "/".

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

#include <QList>
#include <QString>
#include <QStringView>

// A row as [start, end): end is the index of the "|" that ends it or the text length.
struct RowBounds {
    int start = 0;
    int end = 0;
};

// 1 + the number of "|".
int CountRows(QStringView text);

// The row that holds the character at index p - 1: it starts after the last "|" below
// p - 1 (at 0 without one) and ends at the first "|" at p - 1 or later.
RowBounds FindRowBounds(int p, QStringView text);

// The index of the "|" nearest to the target that is not among the chosen ones (the
// leftmost of two at equal distance); 0 when there is none.
int NearestFreeBreak(QStringView text, int target, const QList<int>& chosen);

// Keeps n breaks spread evenly over the text and turns every other "|" into a blank; with
// n of 0 or less every "|" becomes a blank. A text with at most n breaks keeps them all.
void SpreadRowBreaks(QString& text, int n);

// Reduces every subtitle of lines first to last - 1 to at most rowLimit rows by spreading
// rowLimit - 1 breaks evenly over its text and turning the others into blanks. Unrecognised
// lines are taken as text while the context's TreatUnknownAsText is set and left alone otherwise. One
// undo step; progress in blue.
void LimitRows(const EngineContext& engine, EditorInterface& editor, double fps, int rowLimit, int first, int last,
               ProgressSink* statusBar);

// Tidies a text in which a "|" has just been put at index q: the text is trimmed, blanks
// on both sides of the break go, and the new row gets the style codes of the row that
// was split, or its italic marks ("/abc def/" split at the blank gives "/abc/|/def/").
// caretAdjust follows the characters removed or added before the break; it is changed by
// the same amounts. A q that holds no "|" after trimming gives the trimmed text.
QString InsertRowBreak(const QString& text, int q, int& caretAdjust);

// Tidies a text before the "|" at index beforeBreak + 1 is removed: the text is trimmed,
// the lower row's copy of style codes the upper row begins with goes, and so do the italic
// marks between two italic rows. The break itself stays for the caller to turn into a
// blank; when caretAdjust is its index on entry, it is its index on return. A break index
// that holds no "|" after trimming gives the trimmed text.
QString RemoveRowBreak(const QString& text, int beforeBreak, int& caretAdjust);

// Removes every row break (each becomes a blank, tidied as by RemoveRowBreak); with
// keepBeforeDialogue a break whose next row begins, after blanks, with a dialogue dash
// "-" stays. Returns the changed text.
QString RemoveRowBreaks(QString& text, bool keepBeforeDialogue);

// Over lines first to last - 1: in split mode, rows longer than maxRowLength are split at
// the blanks nearest to even intervals (after removing the old breaks first, when asked),
// never beyond maxRowCount rows (0: no limit); otherwise every row break is removed. Each
// break is sought in what is left of the row after the earlier ones, never inside a style
// code, so the text grows only by the style codes each new row carries over.
// Unrecognised lines are taken as text while the context's TreatUnknownAsText is set and left alone
// otherwise. One undo step; progress in blue.
void SplitLongRows(const EngineContext& engine, EditorInterface& editor, double fps, bool splitMode,
                   bool removeOldBreaks, bool keepBeforeDialogue, int maxRowLength, int maxRowCount, int first,
                   int last, ProgressSink* statusBar);

// Toggles the italic marks of the row that holds the caret offset (the stretch between
// the last "|" before it and the first "|" at or after it): a row that begins with "/"
// loses its trailing "/" (when it has one) and its leading "/", and the result is false;
// any other row gets a "/" after its last character (unless that is already "/") and one
// before its first, and the result is true. An empty row becomes "//".
bool ToggleRowItalic(const QString& text, int offset, QString& result);
