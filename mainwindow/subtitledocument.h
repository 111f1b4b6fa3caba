#pragma once
// The subtitle document of the main window: the file the editor's lines came from, how
// that file is stored, the line formats of the text and of the file, and what the
// re-timing commands did to the text since it was opened. The editor holds the lines;
// the window owns one document and shows it.

#include "platform/core/textfile.h"

#include <QString>
#include <QStringList>
#include <optional>

// A frame-rate change of the subtitles: the source and the target rate.
struct FpsChange {
    double source = 0;
    double target = 0;
};

// The anchors of a two-point re-timing: two movie times and the subtitle times put on them.
struct RetimeAnchors {
    double startMovie = 0;
    double endMovie = 0;
    double startSubtitle = 0;
    double endSubtitle = 0;
};

// A write that could not keep the file's encoding: the code page the file had cannot hold a
// character of the text, so the file went to the encoding that keeps every character.
struct EncodingChange {
    QString from;           // the encoding the file had ("windows-1250")
    QString to;             // the one it is written in now ("UTF-8")
    QString firstCharacter; // the first character of the text the old one has no byte for
};

// A movie-information line and the frame rate of the movie it describes, at which a text
// of that movie counts its frames (0: the line describes no movie).
struct MovieDescription {
    QString line;
    double fps = 0;
};

class EditorInterface;
struct EngineContext;
struct TIni;

class SubtitleDocument {
public:
    // The file the text came from; empty for an untitled text (the file label then shows
    // the untitled name).
    QString FileName;
    // How that file is stored; a new text is written as TextFormat::newText() says.
    TextFormat FileTextFormat;
    int Format = 0;        // format code of the editor text
    int LoadedFormat = 0;  // format code of the file as loaded
    // The format of the text its file holds, as read from the text when it came from the
    // file or was last written to it: a text still of that format fits its file, whatever
    // the extension says (SubStation Alpha text kept in a ".txt" file saves in place).
    int FormatInFile = 0;
    int DefaultFormat = 0; // setting [Settings] DefaultSubtitlesFormat: the format of new lines
    // The text was re-timed (frame-rate change or two-point re-timing) since it was opened;
    // cleared when subtitles are opened or dropped.
    bool Retimed = false;
    // The last frame-rate change of the text and the anchors of the last two-point
    // re-timing, which the merge of a next part applies again; and whether the last
    // re-timing was the two-point one.
    FpsChange LastFpsChange;
    RetimeAnchors LastRetimeAnchors;
    bool RetimedByTwoPoints = false;
    // The movie-information line a save puts into the text when the settings ask for it;
    // built from the movie (or its absence) when it is first needed. MovieInfoMovie is the
    // movie it describes (empty: none), MovieInfoFps that movie's rate then (0 for none).
    QString MovieInfoLine;
    QString MovieInfoMovie;
    double MovieInfoFps = 0;
    // The movie described before another movie's line took the place of its own, and that
    // line: the next movie (or the next part of a movie) opens before the text of the one
    // that ended is saved or split, and the whole text written then belongs to that one.
    QString EarlierMovieInfoMovie;
    MovieDescription EarlierMovieInfo;
    // The movie the text stays with while the next part of it is open: the next part
    // neither split the text nor replaced it (the user kept it whole, or it was too short
    // to split), so the text is still that of the part that ended, and so is the
    // information line its saves put in. Empty while the text goes with the movie open;
    // forgotten when another text comes or another movie is described.
    QString TextMovie;
    MovieDescription TextMovieInfo;
    // The change of encoding a write of the document made, until the user is told of it
    // (a save the user asked for tells it at once; one of auto-save, which shows nothing,
    // at the next save or question about the text). Cleared when another text comes.
    std::optional<EncodingChange> EncodingChanged;
    // Commands replacing or reshaping the whole text (split, merge, append) under way,
    // counted by DocumentCommandScope: nothing writes the document while one is half done.
    int CommandsRunning = 0;

    // The label of the document: its file, or the untitled name.
    QString DisplayName(const QString& untitledName) const;
    // Whether the text is that of the file `path` names, by whatever name (a link, another
    // spelling of its folder): the text the user works on, changed or not. Never for an
    // untitled text.
    bool IsTextOf(const QString& path) const;
    // The text no longer fits the file it was loaded from (a converted SubRip or SAMI
    // file, SubStation Alpha text in a ".txt" file, other line formats in an ".ssa" file),
    // unless the file held the text in that format already.
    bool FormatChanged() const;
    // Save must ask for a name: the text is untitled or no longer fits its file. Auto-save
    // never writes such a text.
    bool SaveNeedsName() const;
    // The format of the text as it stands, read from the editor's lines where a command
    // needs it (an undo or a paste may have changed the text since a command gave it its
    // format): it becomes Format and the engine's format code, and the engine's
    // SubStation Alpha header is the one the text holds now (ReadTextFormat). A SubRip or
    // SAMI text waiting for its import keeps its code; a text in which no format is read
    // keeps its line format, unless that was SubStation Alpha's. Returns Format.
    int ReadFormat(EngineContext& engine, const EditorInterface& editor, double fps);
    // The format ReadFormat reads, leaving the document as it is.
    int FormatOfText(EngineContext& engine, const EditorInterface& editor, double fps) const;

    // A text was read from a file stored as `format`: no re-timing and no format codes
    // yet (the file name follows once the editor shows the text).
    void TextRead(const TextFormat& format);
    // The format code the file's extension gives becomes the text's and the file's, when
    // the extension names one; returns that code (0 for none).
    int TakeFormatOfExtension();
    // The document is dropped: an untitled new text without format codes.
    void Clear();
    // The re-timing marks are forgotten (the text is dropped or replaced).
    void ForgetRetiming();
    // A frame-rate change of the text: remembered for the merge of a next part.
    void RetimedFps(double source, double target);
    // A two-point re-timing of the text: its anchors remembered for the merge.
    void RetimedByAnchors(const RetimeAnchors& anchors);

    // The movie-information line of a movie (empty: none) at its rate `fps` becomes the one
    // saves put in; the line of another movie it replaces is kept as the earlier one.
    void TakeMovieInfoLine(const QString& movie, const QString& line, double fps);
    // The movie-information line of a text that belongs to `movie`, with that movie's rate:
    // the line of the movie the text stays with, or the earlier movie's line, when that is
    // the movie, else the line in use.
    MovieDescription MovieInfoOf(const QString& movie) const;
    // The text stays with `movie`, a part that ended, while the next part is open (see
    // TextMovie); its information line is the one described for that movie.
    void StayWithMovie(const QString& movie);

    // Before the file is overwritten: its backup copies, as the settings ask.
    void BackUp(const TIni& ini) const;
    // Writes the lines to the document's file in its stored format; on success the file
    // keeps the format the write used (EncodingChanged says when its code page could not
    // hold the text). False, with the system's cause in *error, when the
    // file could not be written.
    bool Write(const QStringList& lines, QString* error = nullptr);
    // Writes the lines to `path` in the document's stored format; on success that file
    // becomes the document's, with the format code its extension gives.
    bool WriteAs(const QString& path, const QStringList& lines, QString* error = nullptr);
    // Writes the lines to another file in the document's stored format, leaving the
    // document as it is (the recovery copy, an export). *change, when given, receives the
    // change of encoding the write made (the stored code page cannot hold the text), or
    // nothing.
    bool WriteCopy(const QString& path, const QStringList& lines, QString* error = nullptr,
                   std::optional<EncodingChange>* change = nullptr) const;
    // The same for a whole text, its lines separated by "\n".
    bool WriteCopy(const QString& path, const QString& text, QString* error = nullptr) const;
    // The same for a text handed over in pieces, each written as it comes (given once more
    // to find the character a change of encoding was made for).
    bool WriteCopy(const QString& path, const TextFile::TextPieces& pieces, QString* error = nullptr,
                   std::optional<EncodingChange>* change = nullptr) const;

private:
    void forgetTextMovie();
    // The change of encoding of a write in the stored format that was made in `used`, with
    // the first character of the text the stored code page has no byte for; nothing when
    // the write kept the encoding.
    std::optional<EncodingChange> encodingChangeOf(const TextFormat& used, const TextFile::TextPieces& text) const;
    // Lines handed over as pieces, one a line.
    static TextFile::TextPieces piecesOf(const QStringList& lines);
    // Writes the lines to `path` in the stored format; on success the document keeps the
    // format the write used (a text its code page cannot hold goes to UTF-8).
    bool writeInStoredFormat(const QString& path, const QStringList& lines, QString* error);
};
