// Subtitle file helpers: extension codes, the format-change test and backups.
#include "mainwindow/subtitlefiles.h"

#include "engine/subtitleformats.h"
#include "language/langstr.h"
#include "mainwindow/subtitlecandidates.h"
#include "platform/core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The extension of a path's file name with its dot, "" when it has none.
QString extensionWithDot(const QString& path)
{
    const QString rest = RemoveFileExtension(path);
    return path.mid(rest.size());
}

// The copy is the file's own: its owner, group and mode, whoever makes it.
bool copyOver(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    return TextFile::writeBytes(to, source.readAll(), nullptr, from);
}

} // namespace

bool HasExtension(const QString& fileName, const QString& extension)
{
    return extensionWithDot(fileName).compare(u'.' + extension, Qt::CaseInsensitive) == 0;
}

int FormatCodeOfExtension(const QString& path)
{
    const QString extension = extensionWithDot(path);
    const FileFormat* format = extension.isEmpty() ? nullptr : FileFormatOfExtension(QStringView(extension).mid(1));
    return format ? format->code : 0;
}

const ForeignFormat* ForeignFormatOfFile(const QString& path, bool lookAtStart)
{
    const QString extension = extensionWithDot(path);
    if (!extension.isEmpty())
        if (const ForeignFormat* format = ForeignFormatOfExtension(QStringView(extension).mid(1)))
            return format;
    QByteArray start;
    if (!lookAtStart || !TextFile::readStart(path, start, ForeignMarkBytes))
        return nullptr;
    TextFormat format;
    const QString text = TextFile::decode(start, format);
    return text.contains(QChar(0)) ? nullptr : ForeignFormatOf(text);
}

QString UntitledSubtitleName()
{
    const QString& name = LangStr[LangId::LabelDefaultFileName];
    return name.isEmpty() ? QStringLiteral("Napisy.txt") : name;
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
    // Only the copies that are there move up one, newest last, so the walk costs what
    // the folder holds, not what the stored count says (it may be any whole number).
    const std::vector<int> present = BackupNumbersPresent(base, count);
    for (auto n = present.rbegin(); n != present.rend(); ++n)
        QFile::rename(numbered(*n), numbered(*n + 1));
    copyOver(path, numbered(1));
}

std::vector<int> BackupNumbersPresent(const QString& base, int below)
{
    const QFileInfo baseInfo(base);
    const QString prefix = baseInfo.fileName() + u'.';
    const QString suffix = QStringLiteral(".bak");
    std::vector<int> numbers;
    // No name filter: a file name may hold the filter's own wildcard characters.
    const QStringList names = baseInfo.dir().entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (name.size() <= prefix.size() + suffix.size() || !name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        const QString digits = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
        bool ok = false;
        const int n = digits.toInt(&ok);
        // Only the spelling the rotation writes: "007", not "7" or "+07".
        if (ok && n >= 1 && n < below && BackupNumberText(n) == digits)
            numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
