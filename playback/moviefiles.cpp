// Movie file helpers and the next-part finder.
#include "playback/moviefiles.h"

#include "platform/core/programpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <ctime>
#include <optional>
#include <random>

namespace {

// Start of the file name in a path.
qsizetype nameStart(const QString& path) { return path.lastIndexOf(u'/') + 1; }

// Position of the extension's dot in a path, or the path's length without an extension.
qsizetype stemEnd(const QString& path)
{
    // A dot in a folder name lies before the name's start and does not count: "/a.b/film" has its
    // dot at 2 and its name at 5, so the whole length is returned. A name like ".avi" is all
    // extension.
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= nameStart(path) ? dot : path.size();
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

struct DigitRun {
    qsizetype start;
    qsizetype length;
};

// The maximal digit runs of text before position end, the rightmost first.
QList<DigitRun> digitRunsRightToLeft(const QString& text, qsizetype end)
{
    QList<DigitRun> runs;
    qsizetype i = end - 1;
    while (i >= 0) {
        if (!isDigit(text.at(i))) {
            --i;
            continue;
        }
        const qsizetype last = i;
        while (i >= 0 && isDigit(text.at(i)))
            --i;
        // The inner loop stops one place before the run, hence the i + 1: for "cd12" last is 3 and
        // i ends at 1, giving start 2 and length 2.
        runs.append({i + 1, last - i});
    }
    return runs;
}

// The numbers that may follow a digit run: its value plus one, written without leading
// zeros (or padded to the run's length), then with one more leading zero each, while they
// have at most one character more than the run. Nothing when the run does not fit a
// 32-bit integer: the pass that meets it ends.
std::optional<QStringList> countedUp(QStringView run, bool padToRun)
{
    bool ok = false;
    const qlonglong value = run.toLongLong(&ok);
    // INT_MAX itself still passes, because the sum below is done in 64 bits and cannot overflow.
    if (!ok || value > INT_MAX)
        return std::nullopt;
    QString number = QString::number(value + 1);
    if (padToRun && number.size() < run.size())
        number = QString(run.size() - number.size(), u'0') + number;
    QStringList out;
    // For "09" this gives "10" and "010"; for "01" it gives "2", "02" and "002" unpadded, but "02"
    // and "002" padded. Adding one lengthens a number by at most one digit, so the list always has
    // an entry.
    for (; number.size() <= run.size() + 1; number.prepend(u'0'))
        out.append(number);
    return out;
}

bool isFile(const QString& path) { return QFileInfo(path).isFile(); }

// The exact pass: a digit run of the path counted up, the rest of the path kept.
QString exactPass(const QString& path)
{
    // The runs come from the whole path up to the extension, so a folder number counts too: after
    // the file name's own numbers, "/cd1/film.avi" leads to "/cd2/film.avi". Digits in the
    // extension, as in ".mp3", are left alone.
    for (const DigitRun& run : digitRunsRightToLeft(path, stemEnd(path))) {
        const auto numbers = countedUp(QStringView(path).mid(run.start, run.length), false);
        // A run that is too large ends the whole pass, so the runs to its left are not tried
        // either.
        if (!numbers)
            return QString();
        for (const QString& n : *numbers) {
            const QString candidate = path.left(run.start) + n + path.mid(run.start + run.length);
            if (isFile(candidate))
                return candidate;
        }
    }
    return QString();
}

// The wildcard pass: a digit run counted up and whatever follows it up to the extension
// left open; a run in a folder name thus looks in that folder's parent.
QString wildcardPass(const QString& path)
{
    const QString extension = FileExtension(path);
    for (const DigitRun& run : digitRunsRightToLeft(path, stemEnd(path))) {
        // Padding matters with an open ending: from "film01.avi" the bare prefix "film2" would
        // also match "film20.avi", while "film02" does not.
        const auto numbers = countedUp(QStringView(path).mid(run.start, run.length), true);
        if (!numbers)
            return QString();
        for (const QString& n : *numbers) {
            const QString prefix = path.left(run.start) + n;
            // The prefix is split again because the run may sit in a folder name:
            // "/films/cd1/a.avi" becomes a search of "/films/" for names that begin with "cd2" and
            // end with ".avi".
            const qsizetype start = nameStart(prefix);
            const QString found = FindFirstMatchingFile(prefix.left(start), prefix.mid(start), extension);
            if (!found.isEmpty())
                return found;
        }
    }
    return QString();
}

// The letter pass: one letter of the file name's stem counted up ("z" never is), the name
// looked up in its folder ignoring case.
QString letterPass(const QString& path)
{
    const qsizetype start = nameStart(path);
    const QString folder = path.left(start);
    const QString name = path.mid(start);
    const qsizetype end = stemEnd(path) - start;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'a' && c < u'z') || (c >= u'A' && c < u'Z')))
            continue;
        // Each try starts from the unchanged name, so exactly one letter differs. Letters are
        // tried from the left, and the first name that exists wins.
        QString candidate = name;
        candidate[i] = QChar(c + 1);
        const QString found = ProgramPaths::findFileIgnoringCase(folder.isEmpty() ? QStringLiteral(".") : folder, candidate);
        // The folder is put back as the caller wrote it, so a bare file name gives a bare file
        // name and not one under ".".
        if (!found.isEmpty())
            return folder + QFileInfo(found).fileName();
    }
    return QString();
}

// Media files of a folder in one list, or in one list per media extension (the built-in
// ones, then the user's extra ones not among them), each sorted by name.
QList<QStringList> mediaLists(const QString& folder, bool perExtension, const QStringList& extraExtensions)
{
    QStringList extensions;
    for (const char* extension : MediaExtensions)
        extensions << QLatin1String(extension);
    // Testing against the growing list also drops an extra extension given twice. The position in
    // this list is the index of the extension's own list below.
    for (const QString& extra : extraExtensions)
        if (!extra.isEmpty() && !extensions.contains(extra.toLower()))
            extensions << extra.toLower();
    QList<QStringList> lists(perExtension ? extensions.size() : 1);
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral(".") : folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : entries) {
        const QString ext = FileExtension(name).toLower();
        // The extension still has its dot, so a size below 2 means no extension or a name that
        // ends with a dot.
        if (ext.size() < 2)
            continue;
        const qsizetype at = extensions.indexOf(ext.mid(1));
        if (at >= 0)
            lists[perExtension ? at : 0].append(name);
    }
    for (QStringList& l : lists)
        std::sort(l.begin(), l.end(), ComesBeforeByName);
    return lists;
}

// The neighbour of a path in the media lists of its folder, forwards or backwards.
FolderStep stepInFolder(const QString& path, int order, bool forward, const QStringList& extraExtensions)
{
    const qsizetype start = nameStart(path);
    const QString folder = path.left(start);
    const QString current = path.mid(start);
    QList<QStringList> lists = mediaLists(folder, order == FolderOrderByExtension, extraExtensions);

    QString result;
    for (qsizetype li = 0; li < lists.size(); ++li) {
        // The name must match exactly, case included. If the file is not in the lists, the result
        // stays empty and an ordered step goes on to the wrap-around below.
        const qsizetype at = lists[li].indexOf(current);
        if (at < 0)
            continue;
        if (order == FolderOrderRandom) {
            // Taking the current file out keeps the random choice from picking it again.
            lists[li].removeAt(at);
            break;
        }
        const qsizetype next = forward ? at + 1 : at - 1;
        if (next >= 0 && next < lists[li].size()) {
            result = lists[li].at(next);
            break;
        }
        // At the end of one extension's list the step moves on to the nearest list that is not
        // empty. With a.avi, b.avi and c.mp3, the file after b.avi is c.mp3, and going back from
        // c.mp3 gives b.avi.
        for (qsizetype lj = forward ? li + 1 : li - 1; lj >= 0 && lj < lists.size(); lj += forward ? 1 : -1) {
            if (!lists[lj].isEmpty()) {
                result = forward ? lists[lj].first() : lists[lj].last();
                break;
            }
        }
        break;
    }

    FolderStep step;
    if (order == FolderOrderRandom) {
        // Only the order by extension makes several lists, so in random order the first one holds
        // all the files.
        const QStringList& rest = lists.first();
        if (rest.isEmpty()) {
            step.wrapped = true;
            result = current;
        } else {
            RandomizeFromClock();
            result = rest.at(RandomBelow(int(rest.size())));
        }
    } else if (result.isEmpty()) {
        // There is no neighbour in this direction, so the step starts over at the opposite end:
        // the first file going forwards, the last going backwards. A lone media file leads back to
        // itself.
        step.wrapped = true;
        for (qsizetype i = 0; i < lists.size(); ++i) {
            const QStringList& l = lists.at(forward ? i : lists.size() - 1 - i);
            if (!l.isEmpty()) {
                result = forward ? l.first() : l.last();
                break;
            }
        }
    }
    // Without a result the path stays empty, so callers do not get a bare folder.
    if (!result.isEmpty())
        step.path = folder + result;
    return step;
}

// One generator serves the whole program. Until it is seeded it starts from its default state and
// gives the same numbers in every run.
std::minstd_rand& randomGenerator()
{
    static std::minstd_rand generator;
    return generator;
}

} // namespace

QString FileExtension(const QString& path)
{
    const qsizetype end = stemEnd(path);
    return path.mid(end);
}

QString ChangeFileExt(const QString& path, const QString& extension)
{
    return path.left(stemEnd(path)) + extension;
}

QString ReadFourCC(const QString& path, qint64 offset)
{
    const QString extension = FileExtension(path);
    if (extension.compare(QLatin1String(".avi"), Qt::CaseInsensitive) != 0)
        return extension.mid(1);
    // Five bytes are read into six, so the last stays zero and ends the text. A file that cannot
    // be opened or is too short leaves zeros, which give an empty or shorter tag.
    char buffer[6] = {};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.seek(offset))
        file.read(buffer, 5);
    for (char& b : buffer) {
        const auto u = static_cast<unsigned char>(b);
        // Blanks, control characters and bytes above 0x7E become zero, and the text ends at the
        // first zero: "DIV" followed by a blank reads as "DIV".
        if (u < 0x21 || u > 0x7E || u == 0x40)
            b = 0;
    }
    return QString::fromLatin1(buffer);
}

QString GetAviTag(const QString& path)
{
    const QString compression = ReadFourCC(path, 188);
    const QString handler = ReadFourCC(path, 112);
    // For a file that is not an AVI both reads return the same extension, so that is the result.
    return handler.size() > compression.size() ? handler : compression;
}

QString FindFirstMatchingFile(const QString& folder, const QString& prefix, const QString& suffix)
{
    QStringList names = QDir(folder.isEmpty() ? QStringLiteral(".") : folder).entryList(QDir::Files, QDir::NoSort);
    // Sorting by character code makes the choice independent of the file system's order. Case
    // counts here, unlike in ComesBeforeByName.
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        // The length test keeps prefix and suffix from sharing characters: "a.avi" begins with
        // "a.a" and ends with ".avi", but is too short to hold both.
        if (name.size() >= prefix.size() + suffix.size() && name.startsWith(prefix)
            && name.endsWith(suffix, Qt::CaseInsensitive))
            return folder + name;
    }
    return QString();
}

QString FindNextNumberedFile(const QString& path, bool allowWildcard)
{
    // The passes run from strict to loose, so a file that differs only in its number wins over one
    // that merely shares the beginning of the name.
    QString found = exactPass(path);
    if (found.isEmpty() && allowWildcard)
        found = wildcardPass(path);
    if (found.isEmpty())
        found = letterPass(path);
    return found;
}

QString FindNextVolumeFile(const QString& path, bool allowWildcard, bool searchFolders)
{
    const QString found = FindNextNumberedFile(path, allowWildcard);
    if (!found.isEmpty() || !searchFolders)
        return found;
    const qsizetype start = nameStart(path);
    if (start == 0)
        return QString();
    // The slash is left off, so a file directly under "/" has an empty folder here, with no
    // numbers to count up.
    const QString folder = path.left(start - 1);
    const QString name = path.mid(start);
    for (const DigitRun& run : digitRunsRightToLeft(folder, folder.size())) {
        const auto numbers = countedUp(QStringView(folder).mid(run.start, run.length), false);
        if (!numbers)
            return QString();
        for (const QString& n : *numbers) {
            const QString candidate = folder.left(run.start) + n + folder.mid(run.start + run.length);
            if (!QFileInfo(candidate).isDir())
                continue;
            // The name is counted up as well, so "/cd1/film1.avi" leads to "/cd2/film2.avi". A
            // change in the folder alone was already tried by the exact pass above.
            const QString part = FindNextNumberedFile(candidate + u'/' + name, allowWildcard);
            if (!part.isEmpty())
                return part;
        }
    }
    return QString();
}

QString GetVolumeRoot(const QString& path, const VolumeList& volumes)
{
    VolumeInfo volume;
    return volumes.volumeOf(path, &volume) ? volume.root : QString();
}

bool IsVolumePresent(const QString& path, const VolumeList& volumes)
{
    VolumeInfo volume;
    return !volumes.volumeOf(path, &volume) || volume.ready;
}

QString FindNextVolume(const QString& path, bool otherDrives, bool allowWildcard, bool searchFolders,
                       const VolumeList& volumes)
{
    const QString found = FindNextVolumeFile(path, allowWildcard, searchFolders);
    VolumeInfo own;
    if (!found.isEmpty() || !volumes.volumeOf(path, &own))
        return found;
    // The path is cut down to its place on the volume: with the root "/media/disc",
    // "/media/disc/a/f1.avi" becomes "/a/f1.avi". With the root "/" the cut takes the leading
    // slash too, so it is put back.
    QString below = path.mid(own.root.size());
    if (!below.startsWith(u'/'))
        below.prepend(u'/');
    for (const VolumeInfo& v : volumes.volumes()) {
        const bool qualifies = v.kind == VolumeKind::Optical || (otherDrives && v.kind == VolumeKind::Disk);
        if (!qualifies || !v.ready)
            continue;
        // The root "/" is dropped because the rest already begins with a slash. The search looks
        // for the counted-up part, so a file of the same name on the other volume is no match.
        const QString part = FindNextVolumeFile((v.root == QLatin1String("/") ? QString() : v.root) + below,
                                                allowWildcard, searchFolders);
        if (!part.isEmpty())
            return part;
    }
    return QString();
}

QString FindNextPart(const QString& path, const TIni& ini, const VolumeList& volumes)
{
    if (ini.CheckNextVolForOtherCDROMs)
        return FindNextVolume(path, ini.CheckNextVolForOtherHDDs, ini.CheckBoxNextVolCheckSerials,
                              ini.CheckBoxNextVolCheckDirsNum, volumes);
    return FindNextVolumeFile(path, ini.CheckBoxNextVolCheckSerials, ini.CheckBoxNextVolCheckDirsNum);
}

bool ComesBeforeByName(const QString& a, const QString& b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    // The second comparison separates names that differ only in case, so the sorted order is the
    // same each time. Digits compare as characters: "film10" comes before "film2".
    return c != 0 ? c < 0 : a < b;
}

FolderStep NextMediaFileInFolder(const QString& path, int order, const QStringList& extraExtensions)
{
    return stepInFolder(path, order, true, extraExtensions);
}

FolderStep PreviousMediaFileInFolder(const QString& path, int order, const QStringList& extraExtensions)
{
    return stepInFolder(path, order, false, extraExtensions);
}

// This restarts the sequence that RandomBelow draws from, for all its callers.
void RandomizeFromClock() { randomGenerator().seed(static_cast<std::minstd_rand::result_type>(std::time(nullptr))); }

// The test also prevents a division by zero in the remainder.
int RandomBelow(int n) { return n > 0 ? int(randomGenerator()() % unsigned(n)) : 0; }
