#pragma once
// SubStation Alpha lines: the "Dialogue:" lines of a file kept in the editor as it is.
// Where Start, End, Style and Text stand in a Dialogue line comes from the events
// "Format:" line, found by the last scan of the text (ssaheader.h) and kept in the
// engine context (`EngineContext::Ssa`) with the styles and their italic flag.

#include "engine/enginehost.h"

#include <QString>
#include <QStringView>

// Field helpers over comma lists.
// The trimmed text begins with the trimmed prefix, ignoring case.
bool StartsWithNoCase(const QString& text, const QString& prefix);
// The trimmed text before the first ","; the whole text trimmed without one.
QString FirstListField(const QString& list);
// Field n (0-based), trimmed; empty when the list has fewer fields.
QString NthListField(const QString& list, int n);
// Field n and all after it, commas included, trimmed; empty when the list has fewer fields.
QString NthListFieldToEnd(const QString& list, int n);
// Position of the first field equal to the name, both trimmed, ignoring case; -1 when none.
int FieldIndexInList(const QString& list, const QString& name);
// For a line that begins (after blanks) with the prefix: the position of the named field
// in the list behind the prefix; -1 otherwise.
int SsaFieldIndex(const QString& line, const QString& prefix, const QString& name);
// For a line that begins (after blanks) with the prefix: field n of the list behind it,
// or field n and all after it; empty otherwise.
QString SsaFieldValue(const QString& line, const QString& prefix, int n);
QString SsaFieldValueToEnd(const QString& line, const QString& prefix, int n);

// Reads «h:mm:ss.f»; the fraction counts by its digits (".5", ".50" and ".500" are all half
// a second). A "-" before the hours negates the whole time («-0:00:06.84» is -6.84 s).
// False when a part is missing or does not convert (or reads -1).
bool ParseSsaTime(const QString& text, double& seconds);

// «h:mm:ss.cc»: hours unpadded, the rest two digits, rounded to the nearest hundredth; a
// negative time gets a "-" before the hours, so it reads back as it was.
QString SsaTimeText(double seconds);

// True while Start, End and Text positions are known and the line's Start and End fields
// are times.
bool IsSsaDialogueLine(const EngineContext& engine, const QString& line);

// Start, end, style (empty while its position is unknown) and text (each "\N" or "\n"
// turned into "|") of a Dialogue line; false when the times do not read.
bool ReadSsaDialogue(const EngineContext& engine, const QString& line, double& start, double& end, QString& style,
                     QString& text);

// The line format's reader and writer (see LineFormat): a Dialogue line read with
// ReadSsaDialogue and SsaTextAsRead, written with FormatSsaDialogue over the line it was
// read from.
bool ReadSsaLine(const EngineContext& engine, const QString& line, double fps, int& code, double& start, double& end,
                 QString& text);
void WriteSsaLine(const EngineContext& engine, int code, double fps, double start, double end, const QString& text,
                  QString& line);

// The text of a Dialogue line as a subtitle: with "/" italic markers on each row when the
// line's style is italic and the "/" marker is on.
QString SsaTextAsRead(const EngineContext& engine, const QString& style, const QString& text);

// Whether a style of the last scan with exactly this name is italic.
bool SsaStyleIsItalic(const EngineContext& engine, const QString& style);

// A Dialogue line with the fields of the program's own header: style ITALIC when the text
// begins with an italic marker that is switched on or holds "{Y:i}" or "{y:i}" (both
// removed), else NORMAL; italic markers at the start and end of each row are removed and
// rows are joined by "\N".
QString FormatSsaDialogue(const EngineContext& engine, double start, double end, const QString& text);

// A Dialogue line of the last scan rewritten with the fields of the program's own header:
// the given times, the style ITALIC or NORMAL by the italic flag of its own style, and its
// Text field as it stands. Empty when the line is no Dialogue line.
QString SsaDialogueWithOwnFields(const EngineContext& engine, const QString& line, double start, double end);

// The same for a line read from `original`: when that is a Dialogue line, its own fields are
// kept and only Start, End and Text are replaced. A text equal to the one read keeps its
// Text field and style byte for byte; otherwise the style becomes NORMAL or ITALIC (and
// the markers are translated) only when the italic state of the text changed, else only
// the "/" markers of an italic style come off and rows are joined by "\N".
QString FormatSsaDialogue(const EngineContext& engine, double start, double end, const QString& text,
                          const QString& original);

// The same for a text the program made itself, whose markers are never text (the
// movie-information subtitle): its italic markers come off as in the program's own lines,
// and the style of `original` stays when it is as italic as the text, else becomes ITALIC
// or NORMAL. Without a Dialogue line in `original`, the program's own line.
QString FormatOwnSsaDialogue(const EngineContext& engine, double start, double end, const QString& text,
                             const QString& original);
