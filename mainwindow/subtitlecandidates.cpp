// The candidate finder of subtitle files for a movie.
#include "mainwindow/subtitlecandidates.h"

#include "engine/subtitleformats.h"

#include <QDir>
#include <QFileInfo>

namespace {

using CodePoints = QList<uint>;

// Whole code points, not UTF-16 units: a "?" then stands for one full character, and replacing an
// element cannot split a surrogate pair.
CodePoints codePoints(const QString& text)
{
    return text.toUcs4();
}

QString fromCodePoints(const CodePoints& cps)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData()), cps.size());
}

// Digits and the letters a-z stay in a loose name pattern; everything else separates.
bool isPlainNameChar(uint c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// Picture subtitles of the VobSub kind share the ".sub" extension with text subtitles.
constexpr qint64 MaxTextSubSize = 200000;

bool isPictureSubtitle(const QFileInfo& file, const QFileInfoList& folderFiles)
{
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0 || name.mid(dot).compare(QLatin1String(".sub"), Qt::CaseInsensitive) != 0)
        return false;
    if (file.size() > MaxTextSubSize)
        return true;
    // The stem keeps its dot: for "film.sub" it is "film.", and "film.idx" has exactly three
    // characters more. The stem must agree in case, the extension need not.
    const QString stem = name.left(dot + 1);
    for (const QFileInfo& other : folderFiles) {
        const QString otherName = other.fileName();
        if (otherName.size() == stem.size() + 3 && otherName.startsWith(stem)
            && otherName.endsWith(QLatin1String("idx"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// Compares greedily and, on a mismatch, goes back to the last "*" only, letting it swallow one
// more character. With "a*b" and "axbxb" the first "b" uses up the pattern too early, so the star
// grows until the last "b" ends both.
bool WildcardMatch(const QString& pattern, const QString& name)
{
    const CodePoints p = codePoints(pattern.toCaseFolded());
    const CodePoints s = codePoints(name.toCaseFolded());
    qsizetype pi = 0, si = 0;
    qsizetype starP = -1, starS = 0; // last "*" seen and where its run began
    while (si < s.size()) {
        if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starS = si;
        } else if (pi < p.size() && (p[pi] == '?' || p[pi] == s[si])) {
            ++pi;
            ++si;
        } else if (starP >= 0) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    // The name is used up: leftover stars match nothing, so "film*" accepts "film", but any other
    // leftover fails.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

QString RemoveFileExtension(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot inside a folder name is no extension: "/a.b/film" comes back unchanged.
    return dot > slash ? path.left(dot) : path;
}

QString CandidateFolder(const QString& folder)
{
    // One absolute, cleaned spelling per folder lets the duplicate test compare folders as plain
    // strings. An empty folder becomes the current directory.
    QString dir = QDir::cleanPath(QDir(folder).absolutePath());
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

bool SubtitleFolderExists(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

void SubtitleCandidates::clear()
{
    FoundSubtitleNames.clear();
    FoundSubtitleDirs.clear();
    FoundSubtitleLevels.clear();
}

// Appends to the three lists together, because one index describes one file across them.
void AddMatchingFiles(const QString& folder, const QString& pattern, SubtitleCandidates& found,
                      QChar level)
{
    const QString dir = CandidateFolder(folder);
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // Only regular files (a link is followed): a device, a pipe or a link to one
        // would never end or never answer when read.
        if (!file.isFile() || !WildcardMatch(pattern, name))
            continue;
        bool listed = false;
        // A file keeps the level of the first pattern that found it: "film.srt", listed at level
        // 0, also matches "film*.srt" but is not added again at level 1.
        for (qsizetype i = 0; i < found.count() && !listed; ++i)
            listed = found.FoundSubtitleNames[i] == name && found.FoundSubtitleDirs[i] == dir;
        if (listed || isPictureSubtitle(file, files))
            continue;
        found.FoundSubtitleNames.append(name);
        found.FoundSubtitleDirs.append(dir);
        found.FoundSubtitleLevels.append(QString(level));
    }
}

// Tries ever wider patterns, each with its own level. For "The.Movie" and ".srt" in the movie's
// folder these are "the.movie.srt", "the.movie*.srt", "the?movie*.srt" and "the*.srt". Lower case
// comes first because isPlainNameChar knows only a-z.
void SubtitleCandidateFinder::SearchSubtitleFiles(const QString& baseName, const QString& folder,
                                                  const QString& extension, bool looseSearch,
                                                  bool subtitlesFolderPass)
{
    const CodePoints base = codePoints(baseName.toLower());
    const qsizetype n = base.size();

    AddMatchingFiles(folder, fromCodePoints(base) + extension, Found, u'0');
    if (!WideSearch && !AllowChoice)
        return;

    CodePoints begins = base;
    begins.append('*');
    AddMatchingFiles(folder, fromCodePoints(begins) + extension, Found, u'1');

    CodePoints anySeparator = begins;
    // Stops at n so that the "*" appended behind the name is not turned into "?".
    for (qsizetype i = 0; i < n; ++i)
        if (!isPlainNameChar(anySeparator[i]))
            anySeparator[i] = '?';
    AddMatchingFiles(folder, fromCodePoints(anySeparator) + extension, Found, u'2');

    // Found holds the results of earlier extensions and folders too, so the single candidate may
    // come from another call.
    if (Found.count() == 1 && !looseSearch)
        return;
    // The name up to its first separator, followed by anything.
    CodePoints firstWord = begins;
    qsizetype cut = -1;
    // In the subtitles folder the first five characters are never cut: "the.movie.2" gives
    // "the.movie*" there, but "the*" beside the movie.
    for (qsizetype i = subtitlesFolderPass ? 5 : 0; i < n; ++i) {
        if (isPlainNameChar(firstWord[i]))
            continue;
        firstWord[i] = '*';
        // A separator at the very start becomes "*" without ending the word, so "[grp] film" gives
        // "*grp*" rather than a bare "*".
        if (cut < 0 && i > 0)
            cut = i;
    }
    if (cut >= 0)
        firstWord.resize(cut + 1);
    AddMatchingFiles(folder, fromCodePoints(firstWord) + extension, Found, u'3');
}

void SubtitleCandidateFinder::FindSubtitleFiles(const QString& path, const QString& subtitlesFolder,
                                                bool looseSearch)
{
    const QString rest = RemoveFileExtension(path);
    if (rest.isEmpty())
        return;
    const qsizetype slash = rest.lastIndexOf(u'/');
    const QString baseName = rest.mid(slash + 1);
    const QString movieFolder = rest.left(slash + 1);
    const bool useSubtitlesFolder = SubtitleFolderExists(subtitlesFolder);

    // The movie's folder is searched for all extensions before the subtitles folder, so its files
    // are listed first.
    auto passes = [&](const QString& name, const QStringList& extensions, bool withSubtitlesFolder) {
        for (const QString& ext : extensions)
            SearchSubtitleFiles(name, movieFolder, ext, looseSearch, false);
        if (withSubtitlesFolder)
            for (const QString& ext : extensions)
                SearchSubtitleFiles(name, subtitlesFolder, ext, looseSearch, true);
    };
    // Files of the text formats first, then those that need an import.
    QStringList textTypes, importTypes;
    for (const FileFormat& format : FileFormats())
        if (format.lookedForBesideMovie)
            (format.import ? importTypes : textTypes) << u'.' + format.extensions.constFirst();

    passes(baseName, textTypes, useSubtitlesFolder);
    // Exactly one text file settles the search; none or several let the import formats add theirs.
    // The count includes whatever Found held on entry, since nothing here clears it.
    if (Found.count() != 1)
        passes(baseName, importTypes, useSubtitlesFolder);

    // Last resort: any file with a fitting extension, in the movie's folder only. The name "*"
    // already matches in the first pattern, so these files get level 0 like exact names.
    if (Found.count() == 0 && WideSearch) {
        const QString anyName = QStringLiteral("*");
        passes(anyName, textTypes, false);
        if (Found.count() != 1)
            passes(anyName, importTypes, false);
    }
}
