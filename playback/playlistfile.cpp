// The text of ".lzp" playlist files.
#include "playback/playlistfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringTokenizer>
#include <QUrl>

namespace {

// Whether the text begins with a protocol's name and "://" ("file://", "http://" ...).
bool beginsWithScheme(QStringView text)
{
    const auto letter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (text.isEmpty() || !letter(text.front()))
        return false;
    qsizetype i = 1;
    while (i < text.size() && (letter(text[i]) || (text[i] >= u'0' && text[i] <= u'9') || text[i] == u'+' || text[i] == u'.'
                               || text[i] == u'-'))
        ++i;
    return text.mid(i).startsWith(u"://");
}

// LocalAbsolutePath with a base folder that is already absolute; a text that names no file
// gives its problem.
QString fromAbsoluteBase(const QString& text, const QString& absoluteBase, PathProblem* problem)
{
    const auto refused = [problem](PathProblem why) {
        if (problem)
            *problem = why;
        return QString();
    };
    QString path = text;
    if (beginsWithScheme(path)) {
        const QUrl url(path);
        if (!url.isLocalFile())
            return QString();
        path = url.toLocalFile(); // "%00" is a NUL here
    }
    if (path.isEmpty())
        return QString();
    if (const PathProblem why = NamedPathProblem(path); why != PathProblem::None)
        return refused(why);
    // Joined by hand: QDir takes a name that begins with ":" for an absolute resource path
    // and leaves it as it is, so "://.." would clean to "." and ":film.avi" would name no
    // file. Here every name without a leading "/" lies in the base folder.
    if (!path.startsWith(u'/'))
        path = absoluteBase + u'/' + path;
    path = QDir::cleanPath(path);
    if (path.size() > MostPathLength)
        return refused(PathProblem::TooLong);
    return path;
}

} // namespace

bool IsPlaylistFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("lzp"), Qt::CaseInsensitive) == 0;
}

PathProblem NamedPathProblem(QStringView path)
{
    if (path.size() > MostPathLength)
        return PathProblem::TooLong;
    for (const QChar c : path)
        if (c.category() == QChar::Other_Control)
            return PathProblem::ControlCharacter;
    return PathProblem::None;
}

QString LocalAbsolutePath(const QString& text, const QString& baseFolder)
{
    return fromAbsoluteBase(text, QDir(baseFolder).absolutePath(), nullptr);
}

QString PlaylistLinePath(QStringView line, const QString& absoluteBaseFolder, PathProblem* problem)
{
    if (problem)
        *problem = PathProblem::None;
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line[first] <= QLatin1Char(' '))
        ++first;
    while (last > first && line[last - 1] <= QLatin1Char(' '))
        --last;
    if (first == last)
        return QString();
    // A line far too long is refused before it is copied (an address says "%20" for a
    // blank, so it may be three times as long as its path).
    if (last - first > 3 * MostPathLength + 8) {
        if (problem)
            *problem = PathProblem::TooLong;
        return QString();
    }
    return fromAbsoluteBase(line.sliced(first, last - first).toString(), absoluteBaseFolder, problem);
}

QStringList PlaylistPaths(const QString& text, const QString& baseFolder)
{
    const QString base = QDir(baseFolder).absolutePath();
    QStringList paths;
    for (const QStringView line : QStringTokenizer(text, u'\n')) {
        const QString path = PlaylistLinePath(line, base);
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}
