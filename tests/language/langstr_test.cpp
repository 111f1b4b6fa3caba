// The message table and the language files shipped with the program.
#include "language/langstr.h"
#include "platform/core/programpaths.h"
#include "platform/core/textfile.h"
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Decoded once so that the checks can compare it with table entries. It is what an entry reads as
// when its key is absent from the file.
const QString kError = QString::fromLatin1(LanguageFileErrorText);

TEST(MessageTable, KeysCoverEveryEntryButTheBuiltOnes)
{
    // A set drops repeats, so the size checked below counts different entry numbers; two keys
    // filling the same entry would make it fall short.
    QSet<int> seen;
    for (const MessageTableEntry& e : messageTableKeys())
        seen.insert(e.entry);
    EXPECT_EQ(seen.size(), 153);
    for (int n : {1, 4, 5})
        EXPECT_FALSE(seen.contains(n));
    EXPECT_EQ(messageTableKeys()[0].entry, 0);
    // Entries 1, 4 and 5 have no key, so from the fourth row on the entry number runs three ahead
    // of the row index: 151 + 3 = 154.
    EXPECT_EQ(messageTableKeys()[151].entry, 154);
}

TEST(MessageTable, MissingKeysReadAsErrorAndEmptyValuesStayEmpty)
{
    // Stop stands in two sections with different values, which shows that the section is part of
    // the lookup. Entry 1 is filled by hand beforehand, because loading must leave the entries
    // without a key alone.
    IniFile reader;
    reader.setText("[Messages]\nStop=\nPause=Pauza\n[FormTavimor]\nStop=Stop button\n");
    TLangStr table;
    table[1] = "kept";
    LoadMessageTable(reader, table);
    EXPECT_EQ(table[LangId::MsgStop], "");
    EXPECT_EQ(table[LangId::MsgPause], "Pauza");
    EXPECT_EQ(table[LangId::HintStop], "Stop button");
    EXPECT_EQ(table[LangId::MsgPlay], kError);
    EXPECT_EQ(table[LangId::CaptionError], kError);
    EXPECT_EQ(table[1], "kept");

    // A second language lacking a key the first had: nothing of the first survives.
    IniFile second;
    second.setText("[Messages]\nPlay=Play\n");
    LoadMessageTable(second, table);
    EXPECT_EQ(table[LangId::MsgPause], kError);
    EXPECT_EQ(table[LangId::MsgPlay], "Play");
}

TEST(MessageTable, UserRewindCaptions)
{
    // The seconds are cut after three decimals, not rounded: 12.3456789 gives 12.345, where
    // rounding would give 12.346. Shorter numbers are not padded with zeros.
    EXPECT_EQ(BuildUserRewindCaption("Forward", 12.3456789, "s"), "Forward 12.345 s");
    EXPECT_EQ(BuildUserRewindCaption("Forward", 2.5, "s"), "Forward 2.5 s");
    EXPECT_EQ(BuildUserRewindCaption("Back", 10, "sek."), "Back 10 sek.");
}

TEST(LanguageFiles, NameIsFoundIgnoringCaseInsideTheLanguageFolderOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(TestFiles::writeBytes(dir.filePath("language/Polski.slg"), "[Messages]\n"));
    // This file really exists one level above the language folder, so the lookup of ../secret.slg
    // below fails because of its place and not because there is nothing to find.
    ASSERT_TRUE(TestFiles::writeBytes(dir.filePath("secret.slg"), "[Messages]\n"));
    ProgramPaths::setExecutableDirForTesting(dir.path());
    EXPECT_EQ(LanguageFilePath("polski.slg"), dir.filePath("language/Polski.slg"));
    // Only the last part of the given path counts: the /etc folder is dropped and the name is then
    // matched ignoring case.
    EXPECT_EQ(LanguageFilePath("/etc/POLSKI.SLG"), dir.filePath("language/Polski.slg"));
    EXPECT_EQ(LanguageFilePath("../secret.slg"), "");
    EXPECT_EQ(LanguageFilePath(""), "");
    ProgramPaths::setExecutableDirForTesting(QString());
}

// A language file that cannot be read is no language file: the start offers the others.
TEST(LanguageFiles, AFileThatCannotBeReadCountsAsMissing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(TestFiles::writeBytes(dir.filePath("language/huge.slg"), "[Messages]\n"));
    // One byte over the limit is the smallest size that must be refused. The file is written first
    // because resizing needs an existing file.
    ASSERT_TRUE(QFile::resize(dir.filePath("language/huge.slg"), TextFile::MaxTextFileBytes + 1)); // sparse
    ASSERT_TRUE(QDir(dir.path()).mkpath("language/folder.slg"));
    ProgramPaths::setExecutableDirForTesting(dir.path());
    EXPECT_EQ(LanguageFilePath("huge.slg"), "");
    EXPECT_EQ(LanguageFilePath("folder.slg"), "");
    ProgramPaths::setExecutableDirForTesting(QString());
}

class ShippedLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedLanguage, HasEveryMessageTableKey)
{
    // The files are read from the source tree, so a key added to the table without its text in
    // both languages fails here.
    const QString path = QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/") + GetParam();
    IniFile reader;
    ASSERT_TRUE(reader.load(path)) << path.toStdString();
    TLangStr table;
    LoadMessageTable(reader, table);
    for (const MessageTableEntry& e : messageTableKeys()) {
        // Two checks are needed: an absent key reads as the error text, while a key present
        // without a value passes this one and is caught by the next.
        EXPECT_NE(table[e.entry], kError) << e.section << "/" << e.key;
        EXPECT_FALSE(table[e.entry].isEmpty()) << e.section << "/" << e.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguage, ::testing::Values("english.slg", "polski.slg"));

TEST(LanguageFiles, Cp1250FileReadsAsWell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pl.slg");
    // The byte B9 is the letter ą in code page 1250, but on its own it is not valid UTF-8, so the
    // reader has to notice that and fall back. The lookup below also uses lower case for both
    // section and key.
    ASSERT_TRUE(TestFiles::writeBytes(path, QByteArray("[Messages]\r\nPause=Wstrzymano odtwarzanie \xB9\r\n")));
    IniFile reader(path);
    EXPECT_EQ(ReadLangString(reader, "messages", "pause"), QString::fromUtf8("Wstrzymano odtwarzanie ą"));
}

} // namespace
