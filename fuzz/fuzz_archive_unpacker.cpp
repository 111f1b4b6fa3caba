// Any bytes, unpacked as a downloaded archive, either land as files inside the folder or
// are refused leaving the folder empty; nothing lands but the files named, nothing
// crashes, and the limits hold.
#include "fuzz/fuzzing.h"
#include "platform/archiveunpacker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <clocale>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Entry names are read in a UTF-8 locale, as the program reads them on a desktop (its
    // application object takes the user's locale); in the C locale every archive would
    // open and close a character-set converter.
    static const bool utf8 = std::setlocale(LC_ALL, "C.UTF-8") != nullptr;
    (void)utf8;
    // The scratch folder itself is the destination: every real path taken of a file below
    // it costs a look at each of its folders.
    static QTemporaryDir root(FuzzScratchFolder());
    static const QString folder = root.path();
    static const QString canonical = QFileInfo(folder).canonicalFilePath() + u'/';

    // Bounds far below the program's own, so that an archive packing megabytes of zeros
    // costs a run no more than a few pieces of the reader.
    const UnpackLimits limits{10, 64 << 10};
    const UnpackResult result = LibArchiveUnpacker::unpackBytes(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), folder, limits);
    check(result.ok || result.files.isEmpty());
    check(result.files.size() <= limits.maxEntries);
    qint64 total = 0;
    for (const QString& file : result.files) {
        const QFileInfo info(file);
        check(file.startsWith(canonical) && info.isFile() && !info.isSymLink());
        check(info.canonicalFilePath() == file);
        total += info.size();
    }
    check(total <= limits.maxTotalBytes);

    // Only the files named, and the folders they lie in, were made: once they are removed
    // the folder is empty, which removing it (possible only while it is empty) proves. It
    // is made again for the next run.
    for (const QString& file : result.files)
        check(::unlink(QFile::encodeName(file).constData()) == 0);
    for (const QString& file : result.files) {
        // The last file of a folder to come here finds it empty, its other folders gone.
        for (qsizetype slash = file.lastIndexOf(u'/'); slash >= canonical.size();
             slash = file.lastIndexOf(u'/', slash - 1))
            if (::rmdir(QFile::encodeName(file.left(slash)).constData()) != 0)
                break;
    }
    check(QDir().rmdir(folder) && QDir().mkdir(folder));
    return 0;
}
