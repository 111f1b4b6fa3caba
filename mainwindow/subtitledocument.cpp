// The subtitle document: its file, formats and re-timing, and writing it.
#include "mainwindow/subtitledocument.h"

#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "engine/textformat.h"
#include "mainwindow/subtitlefiles.h"
#include "settings/tini.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString SubtitleDocument::DisplayName(const QString& untitledName) const
{
    return FileName.isEmpty() ? untitledName : FileName;
}

bool SubtitleDocument::IsTextOf(const QString& path) const
{
    if (FileName.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo own(FileName);
    const QFileInfo other(path);
    // Files that exist are compared as the system finds them (through links, "..", another
    // spelling of a folder); a file gone meanwhile by its name alone.
    const QString ownPath = own.canonicalFilePath();
    const QString otherPath = other.canonicalFilePath();
    if (!ownPath.isEmpty() && !otherPath.isEmpty())
        return ownPath == otherPath;
    // Reached when at least one of the files is missing. Relative paths are completed from the
    // current folder and ".." is removed, but links are not followed.
    return QDir::cleanPath(own.absoluteFilePath()) == QDir::cleanPath(other.absoluteFilePath());
}

bool SubtitleDocument::FormatChanged() const
{
    // After a save FormatInFile equals Format, so the text fits its file even where LoadedFormat,
    // taken from the extension, still differs.
    return Format != FormatInFile && SubtitleFormatChanged(Format, LoadedFormat);
}

bool SubtitleDocument::SaveNeedsName() const
{
    return FileName.isEmpty() || FormatChanged();
}

int SubtitleDocument::FormatOfText(EngineContext& engine, const EditorInterface& editor, double fps) const
{
    // A text waiting for its import returns early, before the editor's lines are read.
    if (ImportFormatOf(Format))
        return Format;
    const int read = ReadTextFormat(engine, editor, fps);
    if (read != FormatNone)
        return read;
    return Format == FormatSsa ? FormatNone : Format;
}

int SubtitleDocument::ReadFormat(EngineContext& engine, const EditorInterface& editor, double fps)
{
    // The document and the engine each hold the code, and both are set here so that they agree.
    // FormatOfText alone leaves Format as it is, but it still hands the engine on for
    // ReadTextFormat to change.
    Format = FormatOfText(engine, editor, fps);
    engine.SubtitleFormat = Format;
    return Format;
}

void SubtitleDocument::TextRead(const TextFormat& format)
{
    // Only the marks go; the last rates and anchors keep their values, so they mean something only
    // while Retimed is set. FileName is left to the caller.
    ForgetRetiming();
    Format = 0;
    LoadedFormat = 0;
    FormatInFile = 0;
    FileTextFormat = format;
    EncodingChanged.reset();
    forgetTextMovie();
}

int SubtitleDocument::TakeFormatOfExtension()
{
    const int code = FormatCodeOfExtension(FileName);
    // An extension that names no format leaves both codes as they were.
    if (code != 0) {
        Format = code;
        LoadedFormat = code;
    }
    return code;
}

void SubtitleDocument::Clear()
{
    // The re-timing marks are not touched here; ForgetRetiming drops those.
    FileName.clear();
    FileTextFormat = TextFormat::newText();
    Format = 0;
    LoadedFormat = 0;
    FormatInFile = 0;
    EncodingChanged.reset();
    forgetTextMovie();
}

void SubtitleDocument::ForgetRetiming()
{
    Retimed = false;
    RetimedByTwoPoints = false;
}

void SubtitleDocument::RetimedFps(double source, double target)
{
    Retimed = true;
    // The latest re-timing decides which remembered values apply, so a frame-rate change after a
    // two-point one clears this mark.
    RetimedByTwoPoints = false;
    LastFpsChange = {source, target};
}

void SubtitleDocument::RetimedByAnchors(const RetimeAnchors& anchors)
{
    Retimed = true;
    RetimedByTwoPoints = true;
    LastRetimeAnchors = anchors;
}

void SubtitleDocument::TakeMovieInfoLine(const QString& movie, const QString& line, double fps)
{
    if (movie != MovieInfoMovie)
        forgetTextMovie();
    // This must run before the fields below are overwritten. Only one earlier movie is kept: going
    // from A to B to C leaves B as the earlier one, and A's line is lost. Describing the same
    // movie again just refreshes its line and rate.
    if (!MovieInfoMovie.isEmpty() && movie != MovieInfoMovie) {
        EarlierMovieInfoMovie = MovieInfoMovie;
        EarlierMovieInfo = {MovieInfoLine, MovieInfoFps};
    }
    MovieInfoMovie = movie;
    MovieInfoLine = line;
    MovieInfoFps = movie.isEmpty() ? 0 : fps;
}

MovieDescription SubtitleDocument::MovieInfoOf(const QString& movie) const
{
    if (!movie.isEmpty() && movie == TextMovie)
        return TextMovieInfo;
    // The movie in use wins over an earlier entry of the same name. Going from A to no movie and
    // back to A leaves A in both places, and the newer line is the right one.
    if (!movie.isEmpty() && movie != MovieInfoMovie && movie == EarlierMovieInfoMovie)
        return EarlierMovieInfo;
    // Also the answer for an empty name and for a movie that matches none of those remembered.
    return {MovieInfoLine, MovieInfoFps};
}

void SubtitleDocument::StayWithMovie(const QString& movie)
{
    if (movie.isEmpty() || movie == MovieInfoMovie)
        return forgetTextMovie();
    // The line is looked up before TextMovie is set; the other way round, MovieInfoOf would find
    // the name already there and return the old TextMovieInfo. Call this after TakeMovieInfoLine
    // for the next movie, which forgets the text's movie when the movie changes.
    TextMovieInfo = MovieInfoOf(movie);
    TextMovie = movie;
}

void SubtitleDocument::forgetTextMovie()
{
    TextMovie.clear();
    TextMovieInfo = {};
}

void SubtitleDocument::BackUp(const TIni& ini) const
{
    if (ini.CreateBackupFile)
        BackupSubtitleFile(FileName, ini.BackupFileCount);
}

bool SubtitleDocument::Write(const QStringList& lines, QString* error)
{
    // A failed write returns before any field of the document changes.
    if (!writeInStoredFormat(FileName, lines, error))
        return false;
    FormatInFile = Format;
    return true;
}

bool SubtitleDocument::WriteAs(const QString& path, const QStringList& lines, QString* error)
{
    if (!writeInStoredFormat(path, lines, error))
        return false;
    // The name changes only once the file is written, so after a failure the document still
    // belongs to its former file.
    FileName = path;
    LoadedFormat = FormatCodeOfExtension(path);
    FormatInFile = Format;
    return true;
}

bool SubtitleDocument::writeInStoredFormat(const QString& path, const QStringList& lines, QString* error)
{
    TextFormat used;
    if (!TextFile::writeLines(path, lines, FileTextFormat, error, &used))
        return false;
    // A change not yet told stays until it is.
    if (std::optional<EncodingChange> change = encodingChangeOf(used, piecesOf(lines)))
        EncodingChanged = change;
    // Set only after encodingChangeOf, which compares against the old format. From here on saves
    // start from the new encoding, so the same change is not reported again.
    FileTextFormat = used;
    return true;
}

std::optional<EncodingChange> SubtitleDocument::encodingChangeOf(const TextFormat& used,
                                                                 const TextFile::TextPieces& text) const
{
    if (used.encoding == FileTextFormat.encoding)
        return std::nullopt;
    EncodingChange change{TextFile::encodingName(FileTextFormat), TextFile::encodingName(used), QString()};
    // Every piece is still visited, but once a character is found the later ones are skipped.
    text([&](QStringView piece) {
        if (change.firstCharacter.isEmpty())
            change.firstCharacter = TextFile::firstUnheldCharacter(piece, FileTextFormat);
    });
    return change;
}

TextFile::TextPieces SubtitleDocument::piecesOf(const QStringList& lines)
{
    // The returned function refers to the list and does not copy it, so the list must live until
    // its last use.
    return [&lines](const TextFile::PieceSink& put) {
        for (const QString& line : lines)
            put(line);
    };
}

bool SubtitleDocument::WriteCopy(const QString& path, const QStringList& lines, QString* error,
                                 std::optional<EncodingChange>* change) const
{
    TextFormat used;
    if (!TextFile::writeLines(path, lines, FileTextFormat, error, &used))
        return false;
    // The stored format stays as it was, so each copy tries the document's own encoding first.
    // After a failed write *change is left untouched.
    if (change)
        *change = encodingChangeOf(used, piecesOf(lines));
    return true;
}

bool SubtitleDocument::WriteCopy(const QString& path, const QString& text, QString* error) const
{
    return TextFile::write(path, text, FileTextFormat, error);
}

bool SubtitleDocument::WriteCopy(const QString& path, const TextFile::TextPieces& pieces, QString* error,
                                 std::optional<EncodingChange>* change) const
{
    TextFormat used;
    if (!TextFile::writePieces(path, FileTextFormat, pieces, error, &used))
        return false;
    // The pieces are asked for a second time only when the encoding changed, so the function must
    // be able to deliver the same text twice.
    if (change)
        *change = encodingChangeOf(used, pieces);
    return true;
}
