// Any bytes, read as a playlist: the text's lines give absolute, cleaned local paths only,
// one per line, none holding a control character; read as a list a block at a time, the
// lines are the bytes' lines, each of valid UTF-8 read as UTF-8 and each past the bound
// marked; and read as a playlist file into the list's model, as the playlist window reads
// one (file → lines → paths → entries → rows), every row names an absolute path without a
// NUL or another control character, no longer than a path can be, the batch keeps to its
// room and its folder walks to their names, and what it names to the user adds up.
#include "fuzz/fuzzing.h"
#include "platform/core/textfile.h"
#include "playback/playlistcollector.h"
#include "playback/playlistfile.h"
#include "playback/playlistmodel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>

namespace {

// Bounds far below the program's own, so that a line naming "/" costs a run a few folders
// of the machine, not the whole disk; the checks at the bounds are the same at any size.
constexpr int Room = 32;
constexpr qint64 MostNames = 200;

// The playlist's folder: a few movie files, a folder below it and a file of another
// type, for relative lines to name.
QString ScratchFolder()
{
    static QTemporaryDir root(FuzzScratchFolder());
    static const bool filled = [] {
        QDir(root.path()).mkpath(QStringLiteral("sub/deeper"));
        for (const char* name : {"a.avi", "notes.txt", "sub/b.mp3", "sub/deeper/c.ogm"}) {
            QFile file(root.filePath(QLatin1String(name)));
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write("movie");
        }
        return true;
    }();
    check(filled);
    return root.path();
}

bool holdsControlCharacter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    TextFormat format;
    const QString text = TextFile::decode(bytes, format);
    for (const QString& path : PlaylistPaths(text, QStringLiteral("/base/folder"))) {
        check(!path.isEmpty() && QDir::isAbsolutePath(path));
        check(path == QDir::cleanPath(path));
        check(!holdsControlCharacter(path));
        check(path.size() <= MostPathLength);
    }

    static const QString folder = ScratchFolder();
    static const QString list = folder + QStringLiteral("/list.lzp");
    {
        QFile file(list);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(bytes) == bytes.size());
    }

    // Read as a list, in small blocks: the lines are the bytes' lines (at CR LF, LF and CR),
    // each past the bound marked, each of valid UTF-8 read as UTF-8 whatever the others hold.
    if (!bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")) {
        constexpr qsizetype Longest = 40;
        QList<QByteArray> raw;
        const qsizetype from = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        qsizetype start = from;
        for (qsizetype i = from; i < bytes.size(); ++i) {
            if (bytes[i] != '\n' && bytes[i] != '\r')
                continue;
            raw << bytes.mid(start, i - start);
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        if (start < bytes.size())
            raw << bytes.mid(start);
        TextFile::ListReader reader;
        check(reader.open(list, Longest, nullptr, nullptr, 7));
        QList<TextFile::ListReader::Line> block;
        qsizetype n = 0;
        while (reader.next(block)) {
            for (const TextFile::ListReader::Line& line : std::as_const(block)) {
                check(n < raw.size());
                const QByteArray& mine = raw[n++];
                check(line.tooLong == (mine.size() > Longest));
                // A U+FEFF that begins a line is the line's own.
                QStringDecoder utf8(QStringConverter::Utf8,
                                    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
                const QString asUtf8 = utf8.decode(mine);
                if (!line.tooLong && !utf8.hasError())
                    check(line.text == asUtf8);
            }
        }
        check(reader.error().isEmpty() && n == raw.size());
    }
    PlaylistCollector collector({QStringLiteral("ogm")}, Room, MostNames);
    check(collector.addPlaylistFile(list));
    check(collector.unreadFiles.isEmpty());
    check(collector.entries.size() <= Room && collector.found() == collector.entries.size());
    check(collector.namesRead() <= MostNames);
    check(collector.end() != PlaylistCollector::End::Stopped);
    check(collector.leftOutLines.size() == std::min(collector.leftOutCount, PlaylistCollector::MostLeftOutLinesKept));
    for (const PlaylistCollector::LeftOutLine& left : collector.leftOutLines)
        check(left.file == list && left.line >= 1 && left.problem != PathProblem::None);
    for (const PlaylistCollector::Named* named :
         {&collector.foldersWithoutMovies, &collector.playlistsNamingNothing, &collector.givenNamingNothing})
        check(named->first.size() == std::min(named->count, PlaylistCollector::Named::MostKept));
    // A file that named nothing yielded nothing and left nothing out.
    if (!collector.playlistsNamingNothing.isEmpty())
        check(collector.entries.isEmpty() && collector.leftOutCount == 0 && collector.foldersWithoutMovies.isEmpty());

    PlaylistModel model;
    model.append(collector.entries);
    check(model.rowCount() == collector.entries.size());
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString path = model.path(row);
        // A NUL would end the name early for the system, and the playlist's file could not
        // keep a line break: no entry holds a control character.
        check(!path.contains(QChar(0)) && !holdsControlCharacter(path));
        check(QDir::isAbsolutePath(path) && path.size() <= MostPathLength);
        check(model.index(row, PlaylistModel::ColumnFolder).data().toString()
                  + model.index(row, PlaylistModel::ColumnName).data().toString()
              == path);
        check(!model.index(row, PlaylistModel::ColumnSize).data().toString().isEmpty());
        check(model.index(row, PlaylistModel::ColumnNumber).data().toString() == QString::number(row + 1));
    }
    return 0;
}
