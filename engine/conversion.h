#pragma once
// Conversion of a range of editor lines, whatever line formats they are in, to one line
// format; it also finishes the import of a loaded SubRip or SAMI file.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"
#include "engine/subtitleformats.h"

#include <QString>
#include <QStringList>

// What the SAMI import window returns: the class to import and the options of this run.
struct SamiImportChoice {
    int classIndex = 0;
    bool ignoreEmptyLines = true;
    bool deleteCodes = true;
    bool hideTimeAsEmptyLine = true;
};

// The SAMI import window of the program.
class SamiImportWindow {
public:
    virtual ~SamiImportWindow() = default;
    // Shows the title and one entry per class modally; true when it closed with OK, with the
    // class chosen and the options of this run (the window keeps them as the program's
    // choice of the running import, and as the defaults when asked to).
    virtual bool Choose(const QString& title, const QStringList& entries, SamiImportChoice& choice) = 0;
};

// Installs the SAMI import window; without one a SAMI import that needs it is cancelled.
void SetSamiImportWindow(SamiImportWindow* window);
// The installed SAMI import window; nullptr without one.
SamiImportWindow* InstalledSamiImportWindow();

// The import of a loaded SAMI file into the target format: its classes are offered in the
// SAMI import window, which is skipped with the saved import options when autoSingleClass
// is set and the file has at most one class; the chosen class is imported whole. When
// the window is cancelled or the import writes no subtitle, the loaded text stays.
ConversionResult ImportSamiFile(EngineContext& engine, EditorInterface& editor, double fps, int target,
                                ProgressSink* statusBar, bool autoSingleClass);

// Converts to the target format (1 to 5), fps giving the frames of MicroDVD lines on
// both sides.
// - A loaded file of a format with an import (SubRip 99, SAMI 98: the editor text's
//   format) is imported by its format's import; the range is not used.
// - Otherwise lines first to last - 1 are rewritten in the target format (one undo step).
//   The header of an SSA text (format 5) is deleted first and a new one written for
//   target 5; first and last move with the lines deleted or inserted in front of them.
//   Converted time lines and the Dialogue lines of target 5 get their missing ends from
//   the text length, kept before the next subtitle. Starts that go back or repeat are
//   reported in one warning afterwards.
ConversionResult ConvertSubtitles(EngineContext& engine, EditorInterface& editor, double fps, int target, int& first, int& last,
                      ProgressSink* statusBar, bool autoSingleClass);
