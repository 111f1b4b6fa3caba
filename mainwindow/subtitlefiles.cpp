// Subtitle file helpers: extension codes, the format-change test and backups.
#include "mainwindow/subtitlefiles.h"

#include "mainwindow/subtitlecandidates.h"
#include "platform/core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The extension of a path's file name with its dot, "" when it has none.
QString extensionWithDot(const QString& path)
{
    const QString rest = RemoveFileExtension(path);
    return path.mid(rest.size());
}

bool copyOver(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    return TextFile::writeBytes(to, source.readAll());
}

} // namespace

bool HasExtension(const QString& fileName, const QString& extension)
{
    return extensionWithDot(fileName).compare(u'.' + extension, Qt::CaseInsensitive) == 0;
}

int FormatCodeOfExtension(const QString& path)
{
    static const struct {
        const char* extension;
        int code;
    } codes[] = {{"txt", 1}, {"ssa", 5}, {"ass", 5}, {"srt", 99}, {"smi", 98}};
    for (const auto& c : codes)
        if (HasExtension(path, QLatin1String(c.extension)))
            return c.code;
    return 0;
}

bool SubtitleFormatChanged(int current, int loaded)
{
    switch (loaded) {
    case 99:
    case 98: return current != 0 && current != loaded;
    case 1: return current == 5;
    case 5: return current >= 1 && current <= 4;
    default: return false;
    }
}

QString BackupNumberText(int n)
{
    return QString::number(n).rightJustified(3, u'0');
}

void BackupSubtitleFile(const QString& path, int count)
{
    const QFileInfo file(path);
    // Read-only: no owner write bit, or not writable for this user.
    if (!file.isFile() || !file.isWritable() || !file.permission(QFileDevice::WriteOwner))
        return;
    const QString base = RemoveFileExtension(path);
    if (count < 2) {
        copyOver(path, base + QLatin1String(".bak"));
        return;
    }
    auto numbered = [&base](int n) { return base + u'.' + BackupNumberText(n) + QLatin1String(".bak"); };
    QFile::remove(numbered(count));
    for (int n = count - 1; n >= 1; --n)
        if (QFile::exists(numbered(n)))
            QFile::rename(numbered(n), numbered(n + 1));
    copyOver(path, numbered(1));
}

QString RecoveryCopyPath(const QString& subtitleFile, const QString& untitledName, const QString& folder)
{
    QString path = subtitleFile;
    if (path.isEmpty()) {
        if (folder.isEmpty())
            return QString();
        path = QDir(folder).filePath(QFileInfo(untitledName).fileName());
    }
    const QString extension = QFileInfo(path).suffix();
    return RemoveFileExtension(path) + QLatin1String(".recovery") +
           (extension.isEmpty() ? QString() : u'.' + extension);
}
