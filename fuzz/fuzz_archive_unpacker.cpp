// Any bytes, unpacked as a downloaded archive, either land as files inside the folder or
// are refused leaving the folder empty; nothing crashes, and the limits hold.
#include "fuzz/fuzzing.h"
#include "platform/archiveunpacker.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir root(FuzzScratchFolder());
    static const QString folder = root.filePath(QStringLiteral("dest"));
    static const QString canonical = [] {
        QDir().mkpath(folder);
        return QFileInfo(folder).canonicalFilePath() + u'/';
    }();

    const UnpackLimits limits{50, 1 << 20};
    const UnpackResult result = LibArchiveUnpacker::unpackBytes(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), folder, limits);
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!result.ok) {
        check(result.files.isEmpty() && left.isEmpty());
        return 0;
    }
    check(result.files.size() <= limits.maxEntries);
    qint64 total = 0;
    for (const QString& file : result.files) {
        const QFileInfo info(file);
        check(file.startsWith(canonical) && info.isFile() && !info.isSymLink());
        check(info.canonicalFilePath() == file);
        total += info.size();
    }
    check(total <= limits.maxTotalBytes);
    if (!result.files.isEmpty()) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    return 0;
}
