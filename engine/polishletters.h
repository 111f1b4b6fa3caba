#pragma once
// The twelve standards of writing the 18 Polish letters in 8-bit text, and the recoding
// of those letters from one standard to another.

#include "engine/editorinterface.h"
#include "engine/editorlines.h"
#include "engine/enginehost.h"

#include <QString>
#include <QStringList>

// Number of standards and of letters in each (Ą ą Ć ć Ę ę Ł ł Ń ń Ó ó Ś ś Ź ź Ż ż).
constexpr int PolishStandardCount = 12;
constexpr int PolishLetterCount = 18;

// The standards' names in their fixed order; the index is the standard's number.
QStringList PolishStandardNames();

// Recodes the Polish letters of a text from the source standard to the target standard.
// The text is seen as windows-1250 bytes: each character that has a byte there and equals
// a letter of the source standard (the leftmost column wins) becomes that letter of the
// target standard; every other character stays. Standards outside 0..11 change nothing.
void RecodePolishLetters(QString& text, int source, int target);

// Recodes the Polish letters of lines first to end - 1 (progress in blue): only the text of
// a subtitle line, which is then written in its own format; an unrecognised line as a
// whole while the context's TreatUnknownAsText is set, and not at all otherwise. Times stay. Always 0.
int ConvertPolishLetters(const EngineContext& engine, EditorInterface& editor, double fps, int source, int target,
                         int& first, int& end, ProgressSink* statusBar);
