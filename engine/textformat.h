#pragma once
// The format of an editor text as it stands, read from its lines. A command that depends
// on it reads it when it needs it: an undo or a paste may have changed the text since a
// command last gave it a format.

#include "engine/editorinterface.h"
#include "engine/enginehost.h"

// The line format code of the text's first subtitle, looked for among its first lines as
// in a text just opened; FormatNone when there is none there.
int FirstSubtitleFormat(const EngineContext& engine, const EditorInterface& editor, double fps);

// The format code of the text: FormatSsa while it holds a SubStation Alpha header (the
// context's Ssa is read anew from the text on the way, see ReadSsaHeader), else the code of
// its first subtitle (FirstSubtitleFormat); FormatNone when neither.
int ReadTextFormat(EngineContext& engine, const EditorInterface& editor, double fps);
