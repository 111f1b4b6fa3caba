// The message about files that could not be opened stays the size of a screen.
#include "language/fileproblem.h"
#include "platform/core/programpaths.h"
#include "support/shippedlanguages.h"
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A language folder with the texts of the message.
class UnopenedFilesMessage : public ::testing::Test {
protected:
    // The message is looked up in a language file under the program's folder, so the fixture
    // builds a folder of its own and points ProgramPaths there. The file goes in first; if it
    // cannot be written, the assertion ends the setup and the test body does not run.
    void SetUp() override
    {
        ASSERT_TRUE(TestFiles::writeBytes(dir.filePath("language/t.slg"),
                                          "[FormTavimor]\nFilesNotOpened=Not opened:\nFileMissing=Missing.\n"
                                          "FilesNotOpenedMore=...and %1 more.\n"));
        ProgramPaths::setExecutableDirForTesting(dir.path());
    }
    void TearDown() override { ProgramPaths::setExecutableDirForTesting(QString()); }
    // The fixture bears the name of the function it tests, so the leading :: is needed to reach
    // the function. The message separates its lines with a backslash and the letter n, two
    // characters rather than a real line break, and the split goes by those.
    QStringList lines(const QList<UnopenedFile>& unopened) const
    {
        return ::UnopenedFilesMessage(unopened, QStringLiteral("t.slg")).split(QStringLiteral("\\n"));
    }
    QTemporaryDir dir;
};

// The same file repeated count times: only the number of entries matters to the message, so the
// paths need not differ.
QList<UnopenedFile> files(int count, const QString& path = QStringLiteral("/m/film.txt"))
{
    return QList<UnopenedFile>(count, UnopenedFile{path, TextFile::ReadProblem::Missing});
}

TEST_F(UnopenedFilesMessage, NamesTheFirstFilesAndCountsTheRest)
{
    // The cases sit on both sides of the limit. Exactly UnopenedFilesShown files get no closing
    // line, one more file brings it in, and 100000 shows that the length stops growing.
    const struct {
        int count;
        int fileLines;
        bool more;
    } cases[] = {{1, 1, false}, {UnopenedFilesShown, UnopenedFilesShown, false},
                 {UnopenedFilesShown + 1, UnopenedFilesShown, true}, {100000, UnopenedFilesShown, true}};
    for (const auto& c : cases) {
        const QStringList shown = lines(files(c.count));
        // One heading, the file lines, and the counting line if there is one. A single file gives
        // 1 + 1 + 0 = 2 lines. The assertion also guards the indexing below.
        ASSERT_EQ(shown.size(), 1 + c.fileLines + (c.more ? 1 : 0)) << c.count;
        EXPECT_EQ(shown[0], "Not opened:");
        EXPECT_EQ(shown[1], "/m/film.txt - Missing.") << c.count;
        if (c.more) {
            EXPECT_EQ(shown.last(), QStringLiteral("...and %1 more.").arg(c.count - UnopenedFilesShown));
        }
    }
}

TEST_F(UnopenedFilesMessage, ALongPathKeepsItsEnds)
{
    // One slash, 5000 letters and the nine characters of /film.txt make 5010 characters, with the
    // long run of d in the middle where the cut should fall.
    const QString path = u'/' + QString(5000, u'd') + QStringLiteral("/film.txt");
    const QStringList shown = lines(files(1, path));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith(u"/ddd"));
    EXPECT_TRUE(shown[1].contains(u"d…d"));
    EXPECT_TRUE(shown[1].endsWith(u"/film.txt - Missing."));
    // The sizeof counts the 11 characters of the ending and its terminating zero, so the line may
    // be at most UnopenedPathShown + 13 characters long.
    EXPECT_LE(shown[1].size(), UnopenedPathShown + 1 + int(sizeof(" - Missing.")));
}

// A save's own refusals are told in the language in use; the system's causes as it gave them.
TEST(FileNotWrittenText, TellsTheSavesOwnCausesInTheLanguageInUse)
{
    const ProgramWithShippedLanguages program;
    ASSERT_TRUE(program.ready());
    using P = TextFile::WriteProblem;
    // The cause is handed over as finished text, not as a code. The last row stands for a text of
    // the system, which must come out the same under both languages.
    const struct {
        QString cause;
        const char* english;
        const char* polish;
    } cases[] = {
        {TextFile::writeProblemText(P::OwnerNotKept),
         "The file's owner, group and permissions could not be kept, so the file was left as it was.",
         "Nie udało się zachować właściciela, grupy i uprawnień pliku, więc plik pozostawiono bez zmian."},
        {TextFile::writeProblemText(P::Folder), "This is a folder, not a file.", "To jest folder, a nie plik."},
        {TextFile::writeProblemText(P::NotRegular), "This is not an ordinary file (a device, a pipe or a broken link).",
         "To nie jest zwykły plik (to urządzenie, potok lub nieprawidłowe dowiązanie)."},
        {QStringLiteral("No space left on device"), "No space left on device", "No space left on device"},
    };
    for (const auto& c : cases) {
        for (const auto& [language, text] : {std::pair{"english.slg", c.english}, std::pair{"polski.slg", c.polish}}) {
            EXPECT_EQ(FileNotWrittenText(QStringLiteral("Not saved."), QStringLiteral("/m/film.txt"), c.cause,
                                         QLatin1String(language)),
                      QStringLiteral("Not saved.\\n\\n/m/film.txt\\n") + QString::fromUtf8(text))
                << language << " " << c.cause.toStdString();
        }
    }
}

} // namespace
