#pragma once
// The one text-file layer: every text file of the program (subtitles, playlists,
// INI and language files) is read and written here. It remembers how a file was
// stored (encoding, byte-order mark, line break, final line break) and writes the
// text back the same way, atomically.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>

class QSaveFile;

struct TextFormat {
    enum class Encoding { Utf8, Utf16LE, Utf16BE, Legacy };

    Encoding encoding = Encoding::Utf8;
    bool bom = false;
    QByteArray legacyCodec = "windows-1250"; // used when encoding is Legacy
    bool crlf = true;
    bool finalLineBreak = true;

    // How a text that was never read from a file is written: UTF-8, no BOM, CRLF.
    static TextFormat newText() { return TextFormat{}; }

    bool operator==(const TextFormat&) const = default;
};

namespace TextFile {

// The legacy 8-bit code page of files that are neither marked nor valid UTF-8.
QByteArray defaultLegacyCodec();
void setDefaultLegacyCodec(const QByteArray& codec);

// Decodes file contents. The returned text separates lines by "\n" alone and does not
// hold the final line break; format says how the bytes were stored.
QString decode(const QByteArray& bytes, TextFormat& format);
QString decode(const QByteArray& bytes, TextFormat& format, const QByteArray& legacyCodec);

// The text of file contents as decode gives it, in pieces of about pieceBytes bytes of the
// file each: the pieces end just after a "\n" (the last excepted) and, joined, are decode's
// text. The usual files (UTF-8, windows-1250) are decoded piece by piece, any other whole in
// one piece; there is always at least one.
inline constexpr qsizetype DefaultPieceBytes = 256 * 1024;
QStringList decodePieces(const QByteArray& bytes, TextFormat& format, qsizetype pieceBytes = DefaultPieceBytes);
QStringList decodePieces(const QByteArray& bytes, TextFormat& format, const QByteArray& legacyCodec,
                         qsizetype pieceBytes);

// The lines of file contents, as splitLines(decode(bytes, format)) gives them, decoded
// straight into lines where it can (UTF-8) without the whole text between.
QStringList decodeLines(const QByteArray& bytes, TextFormat& format);

// Encodes a text (lines separated by "\n") as format says. When the format's code page
// cannot hold every character, *lossless is cleared and the bytes are UTF-8 instead.
QByteArray encode(const QString& text, const TextFormat& format, bool* lossless = nullptr,
                  TextFormat* used = nullptr);

// The first character of a text (lines separated by "\n") that the format's code page has
// no byte for, a surrogate pair as one character: the one that sends encode and the writes
// to UTF-8. Empty when the format holds every character of the text (UTF-8 and UTF-16 hold
// all).
QString firstUnheldCharacter(QStringView text, const TextFormat& format);

// The name of a format's encoding as the user reads it: "UTF-8", "UTF-16LE", "UTF-16BE" or
// the legacy code page's name ("windows-1250").
QString encodingName(const TextFormat& format);

// The bytes a text takes in UTF-8 (a lone surrogate as the three bytes of its stand-in).
qint64 utf8Length(QStringView text);

// The bytes encode writes for a text (lines separated by "\n"), the byte-order mark and
// the final line break included when the format has them; never fewer than it writes:
// exact for UTF-8 and UTF-16, and for the legacy code page counted as UTF-8 (which it
// falls back to when it cannot hold the text).
qint64 encodedSize(QStringView text, const TextFormat& format);

// The largest files of each kind the program reads: far beyond any real one, small
// enough that a wrong file cannot exhaust the memory or keep the program busy.
inline constexpr qint64 MaxSubtitleFileBytes = 64LL << 20;
inline constexpr qint64 MaxTextFileBytes = 16LL << 20; // playlists, INI and language files

// Why a file could not be read.
enum class ReadProblem { None, Missing, Folder, NotRegular, TooLarge, Unreadable };

// Whether a file can be read: only a regular file of at most maxBytes is. Never waits on
// a pipe or a device.
ReadProblem check(const QString& path, qint64 maxBytes = MaxTextFileBytes);

// Why a save may not put a new file at path: empty when nothing or a regular file is there
// (through links); else the reason (a folder, a device, a pipe).
QString replaceProblem(const QString& path);

// What a save refuses on its own: to put a file where a folder or no ordinary file is, or
// to replace a file whose owner, group and mode the new file cannot be given. The causes a
// failed save gives for these are writeProblemText's; any other cause is the system's.
enum class WriteProblem { None, Folder, NotRegular, OwnerNotKept };
QString writeProblemText(WriteProblem problem);
// The problem whose text a failed save's cause is; None for a cause the system gave.
WriteProblem writeProblemOf(const QString& cause);

// Reads the bytes of a regular file of at most maxBytes; never waits on a pipe or device.
bool readBytes(const QString& path, QByteArray& bytes, qint64 maxBytes = MaxTextFileBytes,
               ReadProblem* problem = nullptr);

// Reads the first count bytes of a regular file of any size (all of a shorter one);
// never waits on a pipe or device.
bool readStart(const QString& path, QByteArray& bytes, qsizetype count);

// Reads a whole file, as readBytes does. False with a message (and the problem) when
// it cannot be read.
bool read(const QString& path, QString& text, TextFormat& format, QString* error = nullptr,
          qint64 maxBytes = MaxTextFileBytes, ReadProblem* problem = nullptr);

// Reads a whole file into pieces, as decodePieces gives them: a reader that takes the text
// piece by piece never holds it whole.
bool readPieces(const QString& path, QStringList& pieces, TextFormat& format, QString* error = nullptr,
                qint64 maxBytes = MaxTextFileBytes, ReadProblem* problem = nullptr);

// A file's lines read a block at a time, the same lines and format as read and splitLines
// would give (through decodeLines), so that a reader holds one block of the file and its
// lines, never the whole. UTF-8 files, marked or not, come in blocks; any other file is
// read whole and comes as one block.
class LineReader {
public:
    // How much of the file a block holds, at least (a longer line makes a longer block).
    static constexpr qsizetype DefaultBlockBytes = 256 * 1024;

    LineReader() = default;
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Opens a file as readBytes would and learns how it is stored, reading it through once
    // for that. False with a message (and the problem) when it cannot be read.
    bool open(const QString& path, QString* error = nullptr, qint64 maxBytes = MaxTextFileBytes,
              ReadProblem* problem = nullptr, qsizetype blockBytes = DefaultBlockBytes);

    // How the open file is stored.
    const TextFormat& format() const { return m_format; }

    // Replaces lines by the next block's lines; false once every line was given, or when
    // the file could not be read on (then error() tells why and is not empty).
    bool next(QStringList& lines);

    QString error() const { return m_error; }

private:
    enum class State { Closed, Whole, Blocks };

    bool startPass();
    bool readMore();
    bool nextBlock(const uchar*& begin, const uchar*& end);
    bool fail(ReadProblem problem);
    void close();

    State m_state = State::Closed;
    int m_fd = -1;
    qint64 m_maxBytes = 0;
    qsizetype m_blockBytes = DefaultBlockBytes;
    TextFormat m_format;
    QByteArray m_buffer;       // bytes read and not yet given, from m_taken on
    qsizetype m_taken = 0;
    qint64 m_total = 0;        // bytes read from the file in this pass
    bool m_end = false;        // the file's end was read in this pass
    bool m_skipBom = false;    // this pass's first block begins with the UTF-8 mark
    bool m_blockGiven = false; // this pass gave a block
    bool m_lineGiven = false;  // this pass gave a line
    QStringList m_whole;       // a file read whole: its lines, given at once
    ReadProblem m_problem = ReadProblem::None;
    QString m_error;
};

// The lines of a list of names (a playlist: one path a line) read a block at a time in one
// pass, whatever the file's size: a reader holds one block and the start of the line it
// ends in, never more. Each line is decoded on its own: a line of valid UTF-8 as UTF-8, any
// other in the legacy code page, so that one line of another program's bytes leaves the
// others as they are (a file marked as UTF-16 is read as that). Lines end at CR LF, LF and
// CR; an ending break gives no empty line after it. A line longer than the reader's bound
// is not kept: it comes as an empty text marked too long.
class ListReader {
public:
    struct Line {
        QString text;
        bool tooLong = false;
    };

    ListReader() = default;
    ~ListReader();
    ListReader(const ListReader&) = delete;
    ListReader& operator=(const ListReader&) = delete;

    // Opens a regular file of any size, never waiting on a pipe or a device; longestLine is
    // the most bytes of the file a line kept may take (its break not counted). False with a
    // message (and the problem) when it cannot be read.
    bool open(const QString& path, qsizetype longestLine, QString* error = nullptr, ReadProblem* problem = nullptr,
              qsizetype blockBytes = LineReader::DefaultBlockBytes);

    // Replaces lines by the lines that end in the next block; false once every line was
    // given, or when the file could not be read on (then error() tells why and is not
    // empty).
    bool next(QList<Line>& lines);

    QString error() const { return m_error; }

private:
    enum class Kind { Bytes, Utf16LE, Utf16BE };

    void take(const char* bytes, qsizetype size, QList<Line>& lines);
    void finish(QList<Line>& lines);
    bool fail(ReadProblem problem);
    void close();

    int m_fd = -1;
    Kind m_kind = Kind::Bytes;
    qsizetype m_longest = 0;
    qsizetype m_blockBytes = LineReader::DefaultBlockBytes;
    QByteArray m_block;
    QByteArray m_pending;     // the start of a line whose end is not read yet (bytes)
    QString m_pendingText;    // the same for a UTF-16 file
    bool m_overLong = false;  // the line being read is past the bound: its units are dropped
    bool m_afterCr = false;   // the last unit read was a CR: a LF next belongs to it
    std::optional<QStringDecoder> m_utf16; // a UTF-16 file's decoder, which keeps a character cut by a block
    QString m_error;
};

// Syncs the folder holding path, so a rename into it survives a power loss.
bool syncFolderOf(const QString& path);

// Makes the folder that is to hold path, with the folders above it that are missing.
// False with the system's cause of the first step that failed (a read-only file system,
// a folder the user may not write in, a file in the way): a later write into the folder
// would only say that it is not there.
bool makeFolderOf(const QString& path, QString* cause = nullptr);

// Writes a whole file through a temporary file and a rename: a failed write leaves
// the old file as it was. *used, when given, receives the format actually written
// (UTF-8 when the legacy code page could not hold the text).
bool write(const QString& path, const QString& text, const TextFormat& format,
           QString* error = nullptr, TextFormat* used = nullptr);

// A text handed over in pieces: the function calls put with each piece in order, its
// lines separated by "\n" as in write's text. A piece holds whole characters (never half
// a surrogate pair).
using PieceSink = std::function<void(QStringView piece)>;
using TextPieces = std::function<void(const PieceSink& put)>;

// A text handed over in pieces by a function that can fail (one that reads them from
// another file as it goes): false, with its message in *error, leaves the file as it was.
using CheckedPieces = std::function<bool(const PieceSink& put, QString* error)>;

// Writes a text given in pieces as write does, each piece encoded straight into the file:
// the whole text is never held. When the legacy code page cannot hold a piece, the file is
// written again as UTF-8: pieces is then called a second time and gives the same pieces.
bool writePieces(const QString& path, const TextFormat& format, const TextPieces& pieces,
                 QString* error = nullptr, TextFormat* used = nullptr);

// writePieces for pieces that can fail: when they do, nothing is written and *error gets
// their message.
bool writeCheckedPieces(const QString& path, const TextFormat& format, const CheckedPieces& pieces,
                        QString* error = nullptr, TextFormat* used = nullptr);

// Writes lines (joined by "\n" as joinLines joins them) as write writes their text.
bool writeLines(const QString& path, const QStringList& lines, const TextFormat& format,
                QString* error = nullptr, TextFormat* used = nullptr);

// Writes bytes atomically (temporary file, then rename). A copy of a file names it as
// `like`: the copy takes that file's owner, group and mode, as a save takes those of the
// file it replaces.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                const QString& like = QString());

// Writes bytes through a temporary file and a rename, as a new file of the user's alone
// (0600) at the path itself, whatever stands there: what the program keeps of the user's
// text for him. The temporary file is made new beside the path and the rename replaces
// what the path names, a link itself, so nothing is ever written through a link or into
// a file of another. The file is in place as soon as its bytes are written, then synced
// to the disk: a process killed meanwhile leaves it whole.
bool writeOwnerOnlyBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Removes what writes of writeOwnerOnlyBytes that were cut short (the process killed)
// left in a folder: the temporary files of paths whose names end in `namesEndingIn`, the
// user's own plain files, unless a write holds one (a process writing it now). Returns how
// many went.
int removeAbandonedTemporaries(const QString& folder, const QString& namesEndingIn);

// A file written through a temporary file and a rename: a failed write leaves the old file
// as it was. Where a link is, its target is written and the link stays. A file that
// replaces another keeps that one's owner, group and mode (a save by the superuser, or
// through a link into another user's folder, never takes a file from its owner); where
// the system will not allow that, nothing is replaced and the save fails with the text of
// WriteProblem::OwnerNotKept. The first failure is kept and later writes are skipped.
class AtomicFile {
public:
    // `like`, when given, is the file whose owner, group and mode the new file takes
    // instead of those of the file it replaces (a copy of it).
    explicit AtomicFile(const QString& path, const QString& like = QString());
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool failed() const { return !m_error.isEmpty(); }
    void write(QByteArrayView bytes);
    // Leaves the old file as it was.
    void cancel();
    // Renames the new file over the old one; false with the message when anything failed.
    bool commit(QString* error = nullptr);

private:
    void takeOwnerAndMode(const QString& model);

    std::unique_ptr<QSaveFile> m_file;
    QString m_error;
};

// Lines of a text as read above ("" is one empty line), and back.
QStringList splitLines(const QString& text);
QString joinLines(const QStringList& lines);

} // namespace TextFile
