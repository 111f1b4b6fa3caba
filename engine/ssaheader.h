#pragma once
// The SubStation Alpha sections of an editor text: the scan that finds the styles and the
// positions of the event fields, and the header that a conversion to format 5 puts at the
// top of the text.

#include "engine/editorinterface.h"
#include "engine/enginehost.h"

// Fills the context's Ssa from the editor lines: the styles of the "[V4 Styles]" section (at most
// ten) with their italic flag, the positions of Start, End, Style and Text from the events
// "Format:" line, and the first "Dialogue:" line. Quiet mode looks at the first lines only
// (styles up to line 50, events and Dialogue lines up to line 100) and shows nothing; the
// other mode reads every line and warns about a missing or incomplete "Format:" line.
bool ScanSsaStyles(EngineContext& engine, const EditorInterface& editor, bool quiet);

// Reads the SubStation Alpha header the text holds now into the context's Ssa, showing
// nothing; true when it holds one. The text holds a header when its events section says
// where Start, End and Text stand and no subtitle line of another format comes before its
// first Dialogue line (without one, anywhere). FirstDialogueLine is where that header
// ends, and -1 when the text holds no header (or no Dialogue line below it), so that no
// command deletes, keeps or copies lines as a header that is not there. The passes look
// at the lines the quiet scan looks at, and at a header above a Dialogue line however
// long it is.
bool ReadSsaHeader(EngineContext& engine, const EditorInterface& editor);

// Inserts the ten header lines (styles NORMAL and ITALIC with the header values of the
// running conversion) at the top of the text and moves the caller's range with the text:
// first by 10 when it was above 0, last by 10 but not past the line count.
bool WriteSsaHeader(const EngineContext& engine, EditorInterface& editor, int& first, int& last);
