#pragma once
// The repair of the subtitles of a range of editor lines in one pass: empty lines and
// repeated subtitles go, blanks are put right around punctuation and dialogue dashes,
// surplus blanks, leading dots and brace codes are removed, and each end can be kept
// before the next subtitle. Unrecognised lines are repaired as plain text when the line
// check chose so (the context's TreatUnknownAsText) and left alone otherwise.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

// What the repair does, in the order of the repair dialog; the settings keys of section
// [SubtsCorrOptions] are named after each member.
struct RepairOptions {
    bool deleteEmptyLines = true;         // DeleteSpaces: empty lines and empty subtitles
    bool collapseBlanks = true;           // DelMultipleSpaces: runs of blanks become one
    bool trimRowEnds = true;              // DelEmptyLines: blanks at the ends of rows
    bool deleteBlanksInNumbers = false;   // DelSpacesBeteenDigits: "1 000" becomes "1000"
    bool deleteBraceCodes = false;        // DeleteColorInfo: "{...}" codes
    bool lockDisplayTime = true;          // SustainDisplayTime: end before the next subtitle
    bool correctPunctuation = true;       // CorrectPunctuation
    bool correctDialogueDashes = true;    // CorrectDash
    bool blankAfterDash = true;           // CorrectDash_space: "- aaa" rather than "-aaa"
    bool deleteLoneDash = false;          // DeleteBegDashes: a dialogue dash of one speaker
    bool deleteLeadingDots = false;       // DeleteEllipsis: in subtitles of one row
    bool mergeRepeated = true;            // DeleteDoubledLines: equal subtitles in a row
};

// Repairs the lines of [first, end) as one undo step; every recognised line is rewritten in its format, also
// with all options off (its end completed and cut to the next start). Always 0.
int RepairSubtitles(const EngineContext& engine, EditorInterface& editor, double fps, int first, int end,
                    ProgressSink* statusBar, const RepairOptions& options);
