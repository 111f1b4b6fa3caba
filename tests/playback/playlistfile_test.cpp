// Playlist texts: which lines give which local paths.
#include "playback/playlistfile.h"
#include "platform/core/textfile.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using namespace Qt::StringLiterals;

const QString Base = QStringLiteral("/base/folder");

// A text with NUL bytes in it, all of it.
template <size_t N>
QString withNuls(const char (&text)[N])
{
    return QString::fromUtf8(text, N - 1);
}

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
        {"//home-u/://../x.avi", "/home-u/x.avi"},
        // A name holding a control character names no file.
        {"//home-u/\r://..\r/x.avi", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalAbsolutePath(QString::fromUtf8(c.text), Base), QString::fromUtf8(c.path)) << c.text;
}

// A line holding a NUL byte or another control character, or longer than a path can be,
// names no file and says why; blanks and control characters around a line are not part of
// it.
TEST(PlaylistFile, LinesThatNameNoFileSayWhy)
{
    const QString tooLong = QString(MostPathLength + 1, u'x');
    const struct {
        QString line;
        QString path;
        PathProblem problem;
    } cases[] = {
        {withNuls("/\0x"), "", PathProblem::ControlCharacter},
        {withNuls("film.avi\0.txt"), "", PathProblem::ControlCharacter},
        {"a\tb.avi", "", PathProblem::ControlCharacter},
        {u"a\u0085b.avi"_s, "", PathProblem::ControlCharacter},
        {"file:///films/a%00b.avi", "", PathProblem::ControlCharacter},
        {"file:///films/a%0Ab.avi", "", PathProblem::ControlCharacter},
        {tooLong, "", PathProblem::TooLong},
        {QString(10 << 20, u'x'), "", PathProblem::TooLong},
        // Joined to the playlist's folder, the path grows beyond the bound.
        {QString(MostPathLength - 4, u'x'), "", PathProblem::TooLong},
        {withNuls("\0\t /films/a.avi \r\0"), "/films/a.avi", PathProblem::None},
        {"/" + QString(MostPathLength - 1, u'x'), "/" + QString(MostPathLength - 1, u'x'), PathProblem::None},
        {"http://host/a\tb.avi", "", PathProblem::None},
        {"  ", "", PathProblem::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.left(40).toStdString());
        PathProblem problem = PathProblem::TooLong;
        EXPECT_EQ(PlaylistLinePath(c.line, Base, &problem), c.path);
        EXPECT_EQ(problem, c.problem);
    }
    // A path given otherwise (a command line, a drop) is refused the same way.
    EXPECT_EQ(LocalAbsolutePath(withNuls("/\0x"), Base), "");
    EXPECT_EQ(LocalAbsolutePath("file:///films/a%00b.avi", Base), "");
    EXPECT_EQ(LocalAbsolutePath(tooLong, Base), "");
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
