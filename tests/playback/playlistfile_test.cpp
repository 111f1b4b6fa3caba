// Playlist texts: which lines give which local paths.
#include "playback/playlistfile.h"
#include "platform/core/textfile.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

const QString Base = QStringLiteral("/base/folder");

TEST(PlaylistFile, LocalAbsolutePaths)
{
    struct {
        const char* text;
        const char* path;
    } const cases[] = {
        {"film.avi", "/base/folder/film.avi"},
        {"../up/film.avi", "/base/up/film.avi"},
        {"/films/./a//b.avi", "/films/a/b.avi"},
        {"file:///films/a%20b.avi", "/films/a b.avi"},
        {"http://host/film.avi", ""},
        // A leading ":" is part of a name in the playlist's folder, not a resource path.
        {":film.avi", "/base/folder/:film.avi"},
        {"://..", "/base/folder"},
        {"//home-u/\r://..\r/x.avi", "/home-u/\r:/..\r/x.avi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalAbsolutePath(QString::fromUtf8(c.text), Base), QString::fromUtf8(c.path)) << c.text;
}

// Lines broken by lone carriage returns, one of them beginning with ":".
TEST(PlaylistFile, EveryPathIsAbsoluteAndClean)
{
    TextFormat format;
    const QString text = TextFile::decode(
        QByteArray::fromBase64("ZmlsbXN0Lm1rdiAgDQovL2hvbWUtdS8NOi8vLi4NL3guYXZpDQoNCi4uDQoNCi4uL3VwL2ZvdXJ2aQ0K"),
        format);
    const QStringList paths = PlaylistPaths(text, Base);
    EXPECT_EQ(paths, QStringList({"/base/folder/filmst.mkv", "/home-u", "/base/folder", "/x.avi", "/base",
                                  "/base/up/fourvi"}));
    for (const QString& path : paths) {
        EXPECT_TRUE(QDir::isAbsolutePath(path)) << path.toStdString();
        EXPECT_EQ(path, QDir::cleanPath(path));
    }
}

} // namespace
