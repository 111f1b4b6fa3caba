#pragma once
// The movie-information subtitle that saved subtitle files can carry as their first
// subtitle: the movie's codec tag, picture size, frame rate and file size, and the
// program's signature, as two display rows of one subtitle.

#include "engine/editorinterface.h"
#include "engine/enginehost.h"
#include "engine/moviedesc.h"

#include <QString>

// The program's web address in the signature. An earlier information line is recognised
// by "http" and "tavimor" in it, so the address must hold both.
inline constexpr const char* ProgramWebAddress = "https://tavimor.example";

// "/Tavimor b.<build number> (<web address>)/".
QString MovieInfoSignature(const QString& buildNumber);

// The five texts that describe a loaded movie at a frame rate.
TSDesc DescribeMovie(const QString& fileName, int width, int height, double fps);

// The information text: with a movie its description, else the frame rate when one is
// known, then the signature as the second row.
QString MovieInfoText(const TSDesc* movie, double fps, const QString& signature);

// True when an editor line is an information line written before.
bool IsMovieInfoLine(const QString& line);

// Puts the information subtitle as line `target` (0, or the first Dialogue line of a
// SubStation Alpha text) in the format of the text's first subtitle, replacing an earlier
// one found there; as one undo step. Start: one frame, one tenth or one second by the
// format, end 3 s. A text without subtitle lines gets none. A fps of 0 counts as 25.
void InsertMovieInfoLine(const EngineContext& engine, EditorInterface& editor, int target, double fps,
                         const QString& info);
