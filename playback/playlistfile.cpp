// The text of ".lzp" playlist files.
#include "playback/playlistfile.h"

#include "platform/core/textfile.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

QString LocalAbsolutePath(const QString& text, const QString& baseFolder)
{
    QString path = text;
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*://"));
    if (scheme.match(path).hasMatch()) {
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
        path = QDir(baseFolder).absolutePath() + u'/' + path;
    return QDir::cleanPath(path);
}

QStringList PlaylistPaths(const QString& text, const QString& baseFolder)
{
    QStringList paths;
    for (const QString& raw : TextFile::splitLines(text)) {
        qsizetype first = 0;
        qsizetype last = raw.size();
        while (first < last && raw[first] <= QLatin1Char(' '))
            ++first;
        while (last > first && raw[last - 1] <= QLatin1Char(' '))
            --last;
        if (first == last)
            continue;
        const QString path = LocalAbsolutePath(raw.mid(first, last - first), baseFolder);
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}
