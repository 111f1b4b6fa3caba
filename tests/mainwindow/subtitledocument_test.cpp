// The subtitle document without a window: when Save must ask for a name, and writing the
// document, a copy of it or the document under a new name in its stored format.
#include "engine/subtitleline.h"
#include "mainwindow/subtitledocument.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace {

TEST(SubtitleDocument, SaveAsksForANameForAnUntitledTextOrOneThatNoLongerFitsItsFile)
{
    struct Case {
        const char* file;
        int format;
        int loaded;
        bool needsName;
    } cases[] = {
        {"", 0, 0, true},
        {"", FormatMicroDvd, 1, true},
        {"/s/a.txt", FormatMicroDvd, 1, false},
        {"/s/a.txt", FormatSsa, 1, true},             // SubStation Alpha text in a .txt file
        {"/s/a.ssa", FormatMpl2, FormatSsa, true},    // other lines in an .ssa file
        {"/s/a.srt", FormatMicroDvd, FormatSubRip, true}, // a converted SubRip file
        {"/s/a.srt", FormatSubRip, FormatSubRip, false},
    };
    for (const Case& c : cases) {
        SubtitleDocument document;
        document.FileName = QString::fromUtf8(c.file);
        document.Format = c.format;
        document.LoadedFormat = c.loaded;
        EXPECT_EQ(document.SaveNeedsName(), c.needsName) << c.file << ' ' << c.format << ' ' << c.loaded;
    }
}

TEST(SubtitleDocument, WritingAsKeepsTheStoredFormatAndTakesTheFileOnlyWhenWritten)
{
    QTemporaryDir tmp;
    SubtitleDocument document;
    document.FileName = tmp.filePath(QStringLiteral("old.txt"));
    document.FileTextFormat.encoding = TextFormat::Encoding::Utf16LE;
    document.FileTextFormat.bom = true;
    document.LoadedFormat = 1;
    const QStringList lines{QStringLiteral("{1}{2}Zażółć")};

    // A copy leaves the document as it is.
    const QString copy = tmp.filePath(QStringLiteral("copy.txt"));
    ASSERT_TRUE(document.WriteCopy(copy, lines));
    EXPECT_EQ(document.FileName, tmp.filePath(QStringLiteral("old.txt")));
    const QByteArray bytes = TestFiles::readBytes(copy);
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE")) << bytes.toHex().left(8).toStdString();

    // A failed write changes nothing.
    const SubtitleDocument before = document;
    EXPECT_FALSE(document.WriteAs(tmp.filePath(QStringLiteral("missing/new.srt")), lines));
    EXPECT_EQ(document.FileName, before.FileName);
    EXPECT_EQ(document.LoadedFormat, before.LoadedFormat);
    EXPECT_EQ(document.FileTextFormat, before.FileTextFormat);

    // A written file becomes the document's, with its extension's format code.
    const QString target = tmp.filePath(QStringLiteral("new.srt"));
    ASSERT_TRUE(document.WriteAs(target, lines));
    EXPECT_EQ(document.FileName, target);
    EXPECT_EQ(document.LoadedFormat, FormatSubRip);
    EXPECT_EQ(TestFiles::readBytes(target), bytes);
    EXPECT_EQ(document.FileTextFormat.encoding, TextFormat::Encoding::Utf16LE);
}

TEST(SubtitleDocument, ReadingOrClearingForgetsTheFormatsAndTheReTiming)
{
    SubtitleDocument document;
    document.FileName = QStringLiteral("/s/a.txt");
    document.Format = FormatMpl2;
    document.LoadedFormat = 1;
    document.RetimedFps(25, 23.976);
    EXPECT_TRUE(document.Retimed);
    EXPECT_FALSE(document.RetimedByTwoPoints);
    EXPECT_EQ(document.LastFpsChange.target, 23.976);

    TextFormat read;
    read.encoding = TextFormat::Encoding::Legacy;
    document.TextRead(read);
    EXPECT_FALSE(document.Retimed);
    EXPECT_EQ(document.Format, 0);
    EXPECT_EQ(document.LoadedFormat, 0);
    EXPECT_EQ(document.FileTextFormat, read);

    document.RetimedByAnchors({10, 3000, 12, 2990});
    EXPECT_TRUE(document.RetimedByTwoPoints);
    EXPECT_EQ(document.LastRetimeAnchors.endMovie, 3000);
    document.Clear();
    EXPECT_TRUE(document.FileName.isEmpty());
    EXPECT_EQ(document.FileTextFormat, TextFormat::newText());
    EXPECT_EQ(document.DisplayName(QStringLiteral("Napisy.txt")), QStringLiteral("Napisy.txt"));
}

// A windows-1250 file given a character its code page lacks goes to UTF-8 whole, once: the
// write says from what, to what and for which character; the file's later writes change
// nothing more.
TEST(SubtitleDocument, AWriteThatLeavesTheFilesCodePageSaysSo)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("cp1250.txt"));
    SubtitleDocument document;
    document.FileName = path;
    document.FileTextFormat.encoding = TextFormat::Encoding::Legacy;
    const QStringList polish{QStringLiteral("{25}{100}Zażółć gęślą jaźń."), QStringLiteral("{125}{150}x")};
    const QStringList spanish{QStringLiteral("{25}{100}Zażółć gęślą jaźń."), QStringLiteral("{125}{150}Señor ñ ä")};

    ASSERT_TRUE(document.Write(polish));
    EXPECT_FALSE(document.EncodingChanged);
    EXPECT_EQ(document.FileTextFormat.encoding, TextFormat::Encoding::Legacy);

    ASSERT_TRUE(document.Write(spanish));
    ASSERT_TRUE(document.EncodingChanged);
    EXPECT_EQ(document.EncodingChanged->from, QStringLiteral("windows-1250"));
    EXPECT_EQ(document.EncodingChanged->to, QStringLiteral("UTF-8"));
    EXPECT_EQ(document.EncodingChanged->firstCharacter, QStringLiteral("ñ"));
    EXPECT_EQ(TestFiles::readBytes(path), (spanish.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());

    // Told once; the file stays UTF-8 with the character gone.
    document.EncodingChanged.reset();
    ASSERT_TRUE(document.Write(polish));
    EXPECT_FALSE(document.EncodingChanged);
    EXPECT_EQ(TestFiles::readBytes(path), (polish.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());

    // Another text forgets a change not yet told.
    document.FileTextFormat.encoding = TextFormat::Encoding::Legacy;
    ASSERT_TRUE(document.WriteAs(tmp.filePath(QStringLiteral("other.txt")), spanish));
    EXPECT_TRUE(document.EncodingChanged);
    document.TextRead(TextFormat::newText());
    EXPECT_FALSE(document.EncodingChanged);
}

// The information line of a text that belongs to a movie that ended (the part of a movie,
// or a list's movie) while the next one is open describes the one that ended, with the rate
// its text counts its frames at.
TEST(SubtitleDocument, TheInformationLineOfAMovieDescribedBeforeStaysForItsText)
{
    SubtitleDocument document;
    document.TakeMovieInfoLine(QStringLiteral("/m/a.cd1.mp4"), QStringLiteral("info a1"), 23.976);
    document.TakeMovieInfoLine(QString(), QStringLiteral("info none"), 25); // the part closed
    document.TakeMovieInfoLine(QStringLiteral("/m/a.cd2.mp4"), QStringLiteral("info a2"), 25);
    document.TakeMovieInfoLine(QStringLiteral("/m/a.cd2.mp4"), QStringLiteral("info a2 at 30 fps"), 30);
    const struct {
        const char* movie;
        const char* line;
        double fps;
    } cases[] = {
        {"/m/a.cd1.mp4", "info a1", 23.976},
        {"/m/a.cd2.mp4", "info a2 at 30 fps", 30},
        {"", "info a2 at 30 fps", 30},
        {"/m/other.mp4", "info a2 at 30 fps", 30},
    };
    for (const auto& c : cases) {
        const MovieDescription info = document.MovieInfoOf(QString::fromUtf8(c.movie));
        EXPECT_EQ(info.line, QString::fromUtf8(c.line)) << c.movie;
        EXPECT_EQ(info.fps, c.fps) << c.movie;
    }
    EXPECT_EQ(document.MovieInfoLine, QStringLiteral("info a2 at 30 fps"));
    // A line that describes no movie has no rate of its own.
    document.TakeMovieInfoLine(QString(), QStringLiteral("info none"), 30);
    EXPECT_EQ(document.MovieInfoOf(QString()).fps, 0);
}

// A text that stayed whole with the part that ended keeps that part's information line
// while the next part is open, whatever the next part's line becomes; another movie, or
// another text, ends that.
TEST(SubtitleDocument, ATextThatStaysWithAPartThatEndedKeepsItsLine)
{
    enum Then { RateChanged, MovieClosed, TextOpened, TextClosed };
    for (const Then then : {RateChanged, MovieClosed, TextOpened, TextClosed}) {
        SCOPED_TRACE(int(then));
        SubtitleDocument document;
        document.TakeMovieInfoLine(QStringLiteral("/m/a.cd1.mp4"), QStringLiteral("info a1"), 23.976);
        document.TakeMovieInfoLine(QString(), QStringLiteral("info none"), 0);
        document.TakeMovieInfoLine(QStringLiteral("/m/a.cd2.mp4"), QStringLiteral("info a2"), 25);
        document.StayWithMovie(QStringLiteral("/m/a.cd1.mp4"));
        EXPECT_EQ(document.TextMovie, QStringLiteral("/m/a.cd1.mp4"));
        EXPECT_EQ(document.MovieInfoOf(document.TextMovie).line, QStringLiteral("info a1"));
        EXPECT_EQ(document.MovieInfoOf(document.TextMovie).fps, 23.976);
        switch (then) {
        case RateChanged:
            document.TakeMovieInfoLine(QStringLiteral("/m/a.cd2.mp4"), QStringLiteral("a2 30"), 30);
            break;
        case MovieClosed: document.TakeMovieInfoLine(QString(), QStringLiteral("info none"), 0); break;
        case TextOpened: document.TextRead(TextFormat::newText()); break;
        case TextClosed: document.Clear(); break;
        }
        EXPECT_EQ(document.TextMovie, then == RateChanged ? QStringLiteral("/m/a.cd1.mp4") : QString());
        if (then == RateChanged) {
            EXPECT_EQ(document.MovieInfoOf(document.TextMovie).line, QStringLiteral("info a1"));
        }
    }
    // The movie open is no other movie to stay with.
    SubtitleDocument document;
    document.TakeMovieInfoLine(QStringLiteral("/m/a.cd2.mp4"), QStringLiteral("info a2"), 25);
    document.StayWithMovie(QStringLiteral("/m/a.cd2.mp4"));
    EXPECT_TRUE(document.TextMovie.isEmpty());
}

} // namespace
