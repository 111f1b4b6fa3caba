// The Polish letter standards as byte tables over windows-1250.
#include "engine/polishletters.h"

#include "engine/editorlines.h"
#include "engine/linecheck.h"
#include "engine/subtitleline.h"
#include "platform/core/cp1250.h"

#include <array>

namespace {

// One row of the table below. A column stands for the same letter in every row, which is what lets
// recoding pair two rows by position.
struct Standard {
    const char* name; // UTF-8
    std::array<unsigned char, PolishLetterCount> letters;
};

// Columns: Ą ą Ć ć Ę ę Ł ł Ń ń Ó ó Ś ś Ź ź Ż ż.
const Standard kStandards[PolishStandardCount] = {
    {"Bez polskich znaków",
     {0x41, 0x61, 0x43, 0x63, 0x45, 0x65, 0x4C, 0x6C, 0x4E, 0x6E, 0x4F, 0x6F, 0x53, 0x73, 0x5A, 0x7A, 0x5A, 0x7A}},
    {"CodePage 1250 (Windows)",
     {0xA5, 0xB9, 0xC6, 0xE6, 0xCA, 0xEA, 0xA3, 0xB3, 0xD1, 0xF1, 0xD3, 0xF3, 0x8C, 0x9C, 0x8F, 0x9F, 0xAF, 0xBF}},
    {"ISO 8859-2 (HTML)",
     {0xA1, 0xB1, 0xC6, 0xE6, 0xCA, 0xEA, 0xA3, 0xB3, 0xD1, 0xF1, 0xD3, 0xF3, 0xA6, 0xB6, 0xAC, 0xBC, 0xAF, 0xBF}},
    {"CodePage 852 (Latin-2)",
     {0xA4, 0xA5, 0x8F, 0x86, 0xA8, 0xA9, 0x9D, 0x88, 0xE3, 0xE4, 0xE0, 0xA2, 0x97, 0x98, 0x8D, 0xAB, 0xBD, 0xBE}},
    {"Mazovia",
     {0x8F, 0x86, 0x95, 0x8D, 0x90, 0x91, 0x9C, 0x92, 0xA5, 0xA4, 0xA3, 0xA2, 0x98, 0x9E, 0xA0, 0xA6, 0xA1, 0xA7}},
    {"DHN",
     {0x80, 0x89, 0x81, 0x8A, 0x82, 0x8B, 0x83, 0x8C, 0x84, 0x8D, 0x85, 0x8E, 0x86, 0x8F, 0x88, 0x91, 0x87, 0x90}},
    {"CSK",
     {0x80, 0xA0, 0x81, 0xA1, 0x82, 0xA2, 0x83, 0xA3, 0x84, 0xA4, 0x85, 0xA5, 0x86, 0xA6, 0x87, 0xA7, 0x88, 0xA8}},
    {"Cyfromat",
     {0x80, 0x90, 0x81, 0x91, 0x82, 0x92, 0x83, 0x93, 0x84, 0x94, 0x85, 0x95, 0x86, 0x96, 0x88, 0x98, 0x87, 0x97}},
    {"Microvex",
     {0x8F, 0xA0, 0x80, 0x9B, 0x90, 0x82, 0x9C, 0x9F, 0xA5, 0xA4, 0x93, 0xA2, 0x98, 0x87, 0x9D, 0xA8, 0x92, 0x91}},
    {"Ploter Mera",
     {0xAE, 0xB7, 0xAF, 0xB8, 0xB0, 0xB9, 0xB1, 0xBA, 0xB2, 0xBB, 0xB4, 0xBC, 0xB3, 0xBD, 0xB6, 0xBF, 0xB5, 0xBE}},
    {"Amiga Pikul",
     {0xC2, 0xE2, 0xCA, 0xEA, 0xCB, 0xEB, 0xCE, 0xEE, 0xCF, 0xEF, 0xD3, 0xF3, 0xD4, 0xF4, 0xDB, 0xFB, 0xDA, 0xFA}},
    {"Herkules",
     {0x41, 0x61, 0x43, 0x63, 0x45, 0x65, 0x4C, 0x6C, 0xA5, 0xA4, 0x4F, 0xA2, 0x53, 0x73, 0x5A, 0x7A, 0x5A, 0x7A}},
};

// Must hold before a number is used to index kStandards, which has no bounds check of its own.
bool validStandard(int index)
{
    return index >= 0 && index < PolishStandardCount;
}

} // namespace

// Built in table order, so a name's position in the list is the number that recoding takes as
// source or target.
QStringList PolishStandardNames()
{
    QStringList names;
    for (const Standard& s : kStandards)
        names << QString::fromUtf8(s.name);
    return names;
}

void RecodePolishLetters(QString& text, int source, int target)
{
    if (!validStandard(source) || !validStandard(target))
        return;
    // One byte map for the pair; filled from the right so that the leftmost column wins.
    std::array<unsigned char, 256> map;
    // Bytes start out mapped to themselves, so whatever is no letter of the source standard stays
    // as it is.
    for (int b = 0; b < 256; ++b)
        map[b] = static_cast<unsigned char>(b);
    const auto& from = kStandards[source].letters;
    const auto& to = kStandards[target].letters;
    // Matters where a source row repeats a byte: from standard 0 to 1, 0x5A is first mapped to
    // 0xAF (column 16), then overwritten with 0x8F (column 14).
    for (int j = PolishLetterCount - 1; j >= 0; --j)
        map[from[j]] = to[j];

    // Each character is looked up once, so results are not recoded again. From standard 1 to 3,
    // 0xB9 becomes 0xA5 and stays so, although 0xA5 itself maps to 0xA4.
    for (QChar& ch : text) {
        unsigned char byte;
        if (Cp1250::toByte(ch, byte) && map[byte] != byte)
            ch = Cp1250::toChar(map[byte]);
    }
}

// Lines are replaced one for one, never added or removed, so the range stays valid throughout;
// first and end are only read, despite being references.
int ConvertPolishLetters(const EngineContext& engine, EditorInterface& editor, double fps, int source, int target,
                         int& first, int& end, ProgressSink* statusBar)
{
    EditorUndoBlock undo(editor); // one undo step, like every range operation
    for (int i = first; i < end; ++i) {
        // The loop body runs only while first is below end, so the total passed here is never
        // zero.
        if (i % 10 == 0)
            ShowProgressPercent(statusBar, i - first, end - first, ProgressColourBlue);
        const QString line = editor.line(i);
        if (line.isEmpty())
            continue;
        // Starts as the original line because putline reads the fields it must keep from it, and
        // the branch for unrecognised lines recodes it directly.
        QString written = line;
        if (IsSubtitleLine(engine, line)) {
            int code = 0;
            double start = 0;
            double stop = 0;
            QString text;
            // Only the text is split off for recoding, so letters in the rest of the line are not
            // touched; code and times go back to putline as they were read.
            ParseSubtitleLine(engine, line, fps, code, start, stop, text);
            RecodePolishLetters(text, source, target);
            // A Dialogue line keeps its own fields; only its times and text are written.
            if (putline(engine, code, fps, start, stop, text, written) != 1)
                continue;
        } else if (engine.TreatUnknownAsText) {
            RecodePolishLetters(written, source, target);
        } else {
            continue;
        }
        // Reached only with a finished line; the branches that continue leave the editor's line as
        // it was.
        ReplaceEditorLine(editor, written, i);
    }
    return 0;
}
