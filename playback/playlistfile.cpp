// The text of ".lzp" playlist files.
#include "playback/playlistfile.h"

#include <QDir>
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

// LocalAbsolutePath with a base folder that is already absolute.
QString fromAbsoluteBase(const QString& text, const QString& absoluteBase)
{
    QString path = text;
    if (beginsWithScheme(path)) {
        const QUrl url(path);
        if (!url.isLocalFile())
            return QString();
        path = url.toLocalFile();
    }
    if (path.isEmpty())
        return QString();
    // Joined by hand: QDir takes a name that begins with ":" for an absolute resource path
    // and leaves it as it is, so "://.." would clean to "." and ":film.avi" would name no
    // file. Here every name without a leading "/" lies in the base folder.
    if (!path.startsWith(u'/'))
        path = absoluteBase + u'/' + path;
    return QDir::cleanPath(path);
}

} // namespace

QString LocalAbsolutePath(const QString& text, const QString& baseFolder)
{
    return fromAbsoluteBase(text, QDir(baseFolder).absolutePath());
}

QString PlaylistLinePath(QStringView line, const QString& absoluteBaseFolder)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line[first] <= QLatin1Char(' '))
        ++first;
    while (last > first && line[last - 1] <= QLatin1Char(' '))
        --last;
    if (first == last)
        return QString();
    return fromAbsoluteBase(line.sliced(first, last - first).toString(), absoluteBaseFolder);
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
