// Any bytes, read as a playlist through the text layer, give absolute, cleaned local
// paths only, one per line.
#include "fuzz/fuzzing.h"
#include "platform/core/textfile.h"
#include "playback/playlistfile.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextFormat format;
    const QString text =
        TextFile::decode(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), format);
    for (const QString& path : PlaylistPaths(text, QStringLiteral("/base/folder"))) {
        check(!path.isEmpty() && QDir::isAbsolutePath(path));
        check(path == QDir::cleanPath(path));
        check(!path.contains(u'\n'));
    }
    return 0;
}
