// The settings store and its key table: counts, defaults, round trips through both
// stores, the store choice and values a hand-edited store may hold.
#include "settings/settingsstore.h"
#include "support/tempdir.h"
#include "support/tempsettings.h"
#include "support/settingvalues.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// Checks the settings key table and the store built on it, mostly against files in temporary
// folders. Some tests put raw text where a store will look and read it back by key, by record
// member or by section and name. Others write, flush and open a second store, so that the checked
// value came from the file. In the tests that touch files, a TempSettingsFolders object is made
// before the first path or store is used. The ASSERT_TRUE in writeStore leaves only the helper, so
// a test goes on after a failed write.
void writeStore(const QString& path, const char* text) { ASSERT_TRUE(TestFiles::writeBytes(path, text)); }

// The same table is counted by section, in total and by save class. A key added to the table
// therefore needs three numbers changed here: its section's, the total and its class's.
TEST(SettingKeys, TableHoldsEveryKeyOfEverySection)
{
    const QMap<QString, int> expected{
        {"Settings", 113}, {"Fonts", 17}, {"Window", 7}, {"DockedWindows", 22}, {"PlayLista", 6},
        {"PlayLista_Contains", 2}, {"CtrlPanel", 1}, {"ToolBar_Pos", 19}, {"ToolBar", 27},
        {"SubtitlesBrowser", 8 + 4 /* the search addresses */}, {"Association", 1}, {"StatusBar", 4},
        {"VisibleSlideControls", 10}, {"SubtsCorrOptions", 12}, {"SubtitlesVersionWindow", 2},
        {"DefaultSubtitleShowTime", 2}, {"CtrlPanelControls", 1}, {"Highlighting", 4}, {"Chapters", 2},
        {"ShowTimeChange", 5}, {"MergeSubtitles", 7}, {"Resolution", 7}, {"Skin", 5}, {"TrackerWidth", 2},
        {"SSA", 6}, {"LastMovie", 7}, {"Reopen", 5}, {"ReopenTxt", 5}, {"Statistics", 8}};
    QMap<QString, int> sections;
    QMap<SaveClass, int> saved;
    for (const SettingKey& k : settingKeys()) {
        ++sections[QLatin1String(k.section)];
        ++saved[k.saved];
        // Two things are checked at once. The section is upper-cased, so the lookup has to ignore
        // its case, and the result is compared by address, so a second entry with the same names
        // would fail: the lookup can return just one of the two.
        EXPECT_EQ(findSettingKey(QString::fromLatin1(k.section).toUpper(), QLatin1String(k.key)), &k)
            << k.section << "/" << k.key << " is not unique";
    }
    // A section listed twice in the initializer would silently collapse into one map entry; the
    // fixed size catches that.
    EXPECT_EQ(expected.size(), 29);
    EXPECT_EQ(sections, expected);
    EXPECT_EQ(settingKeys().size(), size_t(317 + 4));
    // The six class counts add up to 321 (179 + 131 + 8 + 1 + 1 + 1), the size of the table, so no
    // key can carry a class that is not checked here.
    EXPECT_EQ(saved[SaveClass::Always], 179);
    EXPECT_EQ(saved[SaveClass::All], 127 + 4);
    EXPECT_EQ(saved[SaveClass::Video], 8);
    EXPECT_EQ(saved[SaveClass::AllAndVideo], 1);
    EXPECT_EQ(saved[SaveClass::AllMenuOnly], 1);
    EXPECT_EQ(saved[SaveClass::AlwaysNeverRead], 1);
}

// Defaults exist twice, in the table and in the member initializers of the records. This keeps the
// two equal, so that a record never loaded and a record loaded from an empty store agree.
TEST(SettingKeys, RecordsStartAtTheDefaultsOfTheirKeys)
{
    const TIni ini;
    const TAppInfo app;
    int bound = 0;
    for (const SettingKey& k : settingKeys()) {
        if (!k.hasMember())
            continue;
        ++bound;
        const QVariant member = memberValue(k, ini, app);
        // A list member has no single stored value to compare with the key's default, so its
        // expected content is spelled out: three entries for the association list, nothing for
        // other lists.
        if (member.metaType() == QMetaType::fromType<QStringList>())
            EXPECT_EQ(member.toStringList(), (qstrcmp(k.section, "Association") == 0
                                                  ? QStringList{"ogm", "asx", "rmvb"}
                                                  : QStringList{}));
        else
            EXPECT_EQ(asStored(k, member).toString(), settingDefault(k).toString()) << k.section << "/" << k.key;
        // For an integer key, number is the default. It must lie inside the key's own limits, or a
        // default written to the store would come back clamped to another value.
        EXPECT_TRUE(k.type != SettingType::Integer || !k.range.limited
                    || (k.range.min <= int(k.number) && int(k.number) <= k.range.max));
    }
    EXPECT_EQ(bound, int(settingKeys().size())); // every key has its place in the records
    EXPECT_TRUE(ini.Keep_Settings_in_system_Registry);
}

// The parameter is passed to the store's constructor: true opens the registry store, false the ini
// store. The folders are a member, so each test gets new ones before its body opens a store.
class BothStores : public ::testing::TestWithParam<bool> {
protected:
    TempSettingsFolders folders;
};

// The lambda replaces the numeric suffix in the test names, so a failure reads as
// EveryKeyRoundTrips/Registry instead of ending in an index.
INSTANTIATE_TEST_SUITE_P(Settings, BothStores, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Registry" : "IniFile"; });

TEST_P(BothStores, AnEmptyStoreGivesEveryDefault)
{
    const SettingsStore store(GetParam());
    // Opening a store must not create its file. It also shows that the reads below start from
    // nothing.
    EXPECT_FALSE(QFile::exists(store.fileName()));
    for (const SettingKey& k : settingKeys())
        EXPECT_EQ(store.read(k), settingDefault(k)) << k.section << "/" << k.key;
}

TEST_P(BothStores, EveryKeyRoundTrips)
{
    {
        // The writing store lives in its own block and is gone before the next one opens, so the
        // second store can know the values only from the flushed file.
        SettingsStore store(GetParam());
        // otherValue is called again for the comparison, so it has to give the same result for a
        // key each time, and one within the key's limits, since a clamped value would not match.
        for (const SettingKey& k : settingKeys())
            store.write(k, otherValue(k));
        ASSERT_TRUE(store.flush());
    }
    const SettingsStore store(GetParam());
    for (const SettingKey& k : settingKeys())
        EXPECT_EQ(store.read(k), otherValue(k)) << k.section << "/" << k.key;
}

TEST_P(BothStores, EveryRecordMemberRoundTrips)
{
    TIni ini;
    TAppInfo app;
    // All members are changed before the first save, so that the records are complete when they
    // are written and can serve as the reference afterwards.
    for (const SettingKey& k : settingKeys())
        changeMember(k, ini, app);
    {
        SettingsStore store(GetParam());
        for (const SettingKey& k : settingKeys())
            EXPECT_EQ(store.save(k, ini, app), k.hasMember());
        ASSERT_TRUE(store.flush());
    }
    const SettingsStore store(GetParam());
    // Fresh records hold the defaults, so a member that load fails to fill differs from its
    // changed counterpart and is reported.
    TIni loadedIni;
    TAppInfo loadedApp;
    for (const SettingKey& k : settingKeys()) {
        EXPECT_EQ(store.load(k, loadedIni, loadedApp), k.hasMember());
        EXPECT_EQ(memberValue(k, loadedIni, loadedApp), memberValue(k, ini, app)) << k.section << "/" << k.key;
    }
}

TEST_P(BothStores, TheTwoStoresAreSeparateFiles)
{
    SettingsStore store(GetParam());
    store.StoreWriteString("Settings", "LanguageFile", "polski.slg");
    ASSERT_TRUE(store.flush());
    // The opposite store is opened under the same folders. Getting the fallback "none" shows that
    // the flushed value did not reach its file.
    EXPECT_EQ(SettingsStore(!GetParam()).StoreReadString("Settings", "LanguageFile", "none"), "none");
    // The registry store is a file as well, kept in the configuration folder, while the ini store
    // lies beside the program.
    EXPECT_EQ(store.fileName(), GetParam() ? folders.configHome() + "/tavimor/registry.ini"
                                           : folders.programDir() + "/tavimor.ini");
}

TEST_P(BothStores, WrittenFilesHoldNoControlCharacters)
{
    SettingsStore store(GetParam());
    // Each control character becomes one blank and none is dropped: "\r\t" and "\x01\x7F" give two
    // blanks each, which makes "/films/a b  c  .avi" below.
    store.StoreWriteString("LastMovie", "Filename", "/films/a\nb\r\tc\x01\x7F.avi");
    store.StoreWriteString("Reopen", "Filename1", "[Settings]\nFirstStart=1");
    ASSERT_TRUE(store.flush());
    QByteArray bytes = TestFiles::readBytes(store.fileName());
    // Line ends are taken out as whole pairs. A lone carriage return or line feed stays in and
    // fails the loop below.
    bytes.replace("\r\n", "");
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 text, would be
    // negative and count as less than 0x20.
    for (char c : bytes)
        EXPECT_FALSE((unsigned char)c < 0x20 || c == 0x7F) << int(c);
    const SettingsStore again(GetParam());
    EXPECT_TRUE(again.StoreReadBool("Settings", "FirstStart", true)); // no injected key
    EXPECT_EQ(again.StoreReadString("LastMovie", "Filename", ""), "/films/a b  c  .avi");
}

TEST_P(BothStores, FailedFlushIsReported)
{
    // The store's folder cannot be created: a file stands where it should be.
    ASSERT_TRUE(TestFiles::writeBytes(folders.configHome() + "/tavimor", "x"));
    // With the program folder missing, the ini store falls back to the configuration folder too,
    // so both parameters run into the same blocking file.
    ProgramPaths::setExecutableDirForTesting(folders.path("missing"));
    SettingsStore store(GetParam());
    store.StoreWriteInteger("Settings", "OSDDelay", 900);
    QString error;
    EXPECT_FALSE(store.flush(&error));
    EXPECT_FALSE(error.isEmpty());
    // The failed flush must leave the file that stands in the way as it was.
    EXPECT_EQ(TestFiles::readBytes(folders.configHome() + "/tavimor"), "x");
}

// One line of a store and what it must read as. The text goes into the file unquoted, so blanks
// around a value are part of the case.
struct BadValueCase {
    const char* section;
    const char* key;
    const char* stored;
    QVariant expected;
};

TEST(SettingsStore, BadAndOutOfRangeValuesReadSafely)
{
    // Three outcomes are told apart. Text that does not parse gives the default: "12abc" reads as
    // 1500. A number outside the limits moves to the nearest bound for some keys: Volume 50 reads
    // as 0. Other keys go back to their default instead: MaxLineLen 0 reads as 40, and
    // PlCharsInStandard 12 as 1, not as the bound 11.
    const BadValueCase cases[] = {
        {"Settings", "OSDDelay", "12abc", 1500},         // no integer: default
        {"Settings", "OSDDelay", "0x1F", 31},            // hexadecimal
        {"Settings", "OSDDelay", "$1F", 31},             // hexadecimal, Pascal style
        {"Settings", "OSDDelay", "0x", 1500},            // "0x" needs a digit
        {"Settings", "OSDDelay", "99999999999", 1500},   // beyond 32 bits
        {"Settings", "TrayIcon", "9", 9},                // an unknown mode is kept
        {"Settings", "FontSizeProgress", "2", 8},        // clamped to 8..20
        {"Settings", "Volume", "50", 0},                 // clamped to -100..0
        {"Window", "WindowState", "7", 2},
        {"Settings", "MaxLineLen", "0", 40},             // text operations: below 1 is the default
        {"Settings", "MaxLineLen", "-5", 40},
        {"Settings", "MaxLineLen", "1", 1},
        {"Settings", "MaxSublinesCount", "-5", 3},
        {"Settings", "SublinesLimitCount", "0", 3},
        {"Settings", "PlCharsInStandard", "12", 1},      // standards 0 to 11
        {"Settings", "PlCharsOutStandard", "-1", 0},
        {"Settings", "PlCharsOutStandard", "11", 11},
        {"Settings", "Zoom", "2147483647", 150},        // the bounds of its slider
        {"Settings", "SubtitlesWidth", "-2147483648", 50},
        {"Window", "Left", "-2147483648", -32768},      // geometry sums never overflow
        {"Window", "Width", "2147483647", 32767},
        {"Fonts", "Size", "2147483647", 99},
        {"Statistics", "MovieCount", "2147483647", 2147483646}, // one more still fits
        {"Statistics", "MovieCount", "-5", 0},
        {"Settings", "AutoPlayMovie", "0", false},
        {"Settings", "AutoPlayMovie", "5", true},        // any integer but 0
        {"Settings", "AutoPlayMovie", "0x0", false},
        {"Settings", "AutoPlayMovie", "yes", true},      // no integer: default
        {"Settings", "VideoPlayingSpeed", "1.25", 1.25},
        {"Settings", "VideoPlayingSpeed", "2,5", 1.0},   // "," is no decimal separator here
        {"Settings", "VideoPlayingSpeed", "", 1.0},
        {"Settings", "VideoPlayingSpeed", "inf", 1.0},
        {"Settings", "VideoPlayingSpeed", "fast", 1.0},
        {"ToolBar", "Theme", "  Dark  ", "Dark"},
        {"ToolBar", "Theme", "", ""},                    // present but empty is a value
    };
    TempSettingsFolders folders;
    for (const BadValueCase& c : cases) {
        // The file is written anew for each row, so it holds a single key and nothing from the row
        // before.
        writeStore(SettingsStore::registryFilePath(),
                   QByteArray("[") + c.section + "]\n" + c.key + "=" + c.stored + "\n");
        // The key is dereferenced below, so a misspelt name in the table of cases has to end the
        // test here.
        const SettingKey* key = findSettingKey(c.section, c.key);
        ASSERT_TRUE(key) << c.key;
        EXPECT_EQ(SettingsStore(true).read(*key), c.expected)
            << c.key << "=" << c.stored;
        // A store of the same text in memory reads the same, through the named reads too.
        const SettingsStore inMemory(true, QString::fromUtf8(QByteArray("[") + c.section + "]\n" + c.key + "="
                                                              + c.stored + "\n"));
        EXPECT_EQ(inMemory.read(*key), c.expected) << c.key << "=" << c.stored;
        // The named read receives only a default, yet it must respect the limits: Volume=50 gives
        // 0 here as well. So it has to find the key's entry by section and name.
        if (key->type == SettingType::Integer) {
            EXPECT_EQ(inMemory.StoreReadInteger(c.section, c.key, int(key->number)), c.expected.toInt()) << c.key;
        }
        // A flag keeps its default in number too, with 0 for false and anything else for true.
        if (key->type == SettingType::Flag) {
            EXPECT_EQ(inMemory.StoreReadBool(c.section, c.key, key->number != 0), c.expected.toBool()) << c.key;
        }
    }
}

TEST(SettingsStore, FlagsAreWrittenAsZeroOrOne)
{
    TempSettingsFolders folders;
    // 5 is a valid true, but saving the loaded flag must turn it into "1", so a hand-edited value
    // is normalised by the first save.
    writeStore(SettingsStore::registryFilePath(), "[Settings]\nAutoPlayMovie=5\n");
    TIni ini;
    TAppInfo app;
    SettingsStore store(true);
    const SettingKey& key = *findSettingKey(u"Settings", u"AutoPlayMovie");
    store.load(key, ini, app);
    EXPECT_TRUE(ini.AutoPlayMovie);
    store.save(key, ini, app);
    EXPECT_EQ(store.StoreReadString("Settings", "AutoPlayMovie", ""), "1");
    // A whole number is written without a decimal part.
    store.StoreWriteFloat("Settings", "VideoPlayingSpeed", 3.0);
    EXPECT_EQ(store.StoreReadString("Settings", "VideoPlayingSpeed", ""), "3");
}

TEST(SettingsStore, MembersKeepTheirDefaultsForValuesTheyCannotHold)
{
    TempSettingsFolders folders;
    // 1e300 is a valid double but far beyond the range of a float, which the member is; stored
    // unchecked it would not be a finite ratio.
    writeStore(SettingsStore::registryFilePath(), "[Settings]\nMovieHeightRatio=1e300\n"
                                                  "[Statistics]\nExecuteCount=abc\n");
    TIni ini;
    TAppInfo app;
    // Preset to something that is neither the default nor the stored text, so that "0" afterwards
    // proves load wrote the default rather than leaving the member alone.
    app.ExecuteCount = "x";
    SettingsStore store(true);
    store.load(*findSettingKey(u"Settings", u"MovieHeightRatio"), ini, app);
    store.load(*findSettingKey(u"Statistics", u"ExecuteCount"), ini, app);
    EXPECT_EQ(ini.MovieHeightRatio, 1.0f);
    EXPECT_EQ(app.ExecuteCount, "0");
    // The same rule in the other direction: text that is no number is saved as "0". The read below
    // needs no flush, as the store answers from its own contents.
    app.ExecuteCount = "no number";
    store.save(*findSettingKey(u"Statistics", u"ExecuteCount"), ini, app);
    EXPECT_EQ(store.StoreReadString("Statistics", "ExecuteCount", ""), "0");
}

TEST(SettingsStore, AssociationListReadsAsStoredWithDefaultsForTheFirstEntries)
{
    // Count sets how many indexes are looked at, from 0. A missing entry gets a default at indexes
    // 0 to 2 and is skipped after that; a blank one is dropped. With Count=6, index 1 is blank and
    // 4 is missing, leaving four entries. With Count=2000000000, indexes 0 and 2 fall back to
    // "ogm" and "rmvb", 1999999999 is the last one read and 2000000000 is ignored. An entry of
    // nothing but control characters and blanks also counts as blank.
    const struct {
        const char* stored;
        QStringList expected;
    } cases[] = {
        {"", {"ogm", "asx", "rmvb"}},
        {"[Association]\nCount=1\n", {"ogm"}},
        {"[Association]\nCount=0\n0=mkv\n", {}},
        {"[Association]\nCount=6\n0=mkv\n1=   \n2=webm\n3=mp4\n5=flv\n", {"mkv", "webm", "mp4", "flv"}},
        {"[Association]\nCount=5\n3=mkv\n", {"ogm", "asx", "rmvb", "mkv"}},
        {"[Association]\nCount=2000000000\n1=mkv\n1999999999=webm\n2000000000=no\n", {"ogm", "mkv", "rmvb", "webm"}},
        {"[Association]\nCount=-3\n", {}},
        {"[Association]\nCount=3\n0=\x0f\x01 \x02\n1=\x01\"\"\n", {"\x01\"\"", "rmvb"}},
    };
    TempSettingsFolders folders;
    for (const auto& c : cases) {
        writeStore(SettingsStore::registryFilePath(), c.stored);
        TIni ini;
        TAppInfo app;
        // The stale entry must be gone in every row, also where the result is empty: load replaces
        // the list and never appends to it.
        ini.Association = {"stale"};
        // The Count key stands for the whole list; loading it reads the numbered entries as well.
        SettingsStore(true).load(*findSettingKey(u"Association", u"Count"), ini, app);
        EXPECT_EQ(ini.Association, c.expected) << c.stored;
    }
}

// An entry that would be written as blanks is no entry: a list read, saved and read again
// is the same list with the same count.
TEST(SettingsStore, AssociationListIsTheSameAfterASave)
{
    const QByteArray stored[] = {
        QByteArray::fromBase64("W1NldA1bQXNzdA1bQXNzb2NpYXRpb24Nc3NTDTA9DwAA"),
        "[Association]\nCount=4\n0=\x01\"mkv\"\x01\n1=\x02\n2=\x03webm\n",
    };
    const SettingKey& count = *findSettingKey(u"Association", u"Count");
    for (const QByteArray& text : stored) {
        // This store is built from text and never flushed, so the test needs no temporary folder.
        SettingsStore store(true, QString::fromUtf8(text));
        TIni ini;
        TAppInfo app;
        store.load(count, ini, app);
        store.save(count, ini, app);
        // The first save may drop entries, so the count to hold on to is the one read after it. In
        // the second text, index 1 is blank and index 3 is missing, which leaves two entries of
        // four.
        const QVariant firstCount = store.read(count);
        TIni again;
        store.load(count, again, app);
        store.save(count, again, app);
        EXPECT_EQ(store.read(count), firstCount) << text.toStdString();
        EXPECT_EQ(again.Association.size(), ini.Association.size()) << text.toStdString();
        // Saving may turn control characters into blanks, so the first and second lists are
        // compared by size alone. From the second load on, the entries themselves must stay the
        // same.
        TIni third;
        store.load(count, third, app);
        EXPECT_EQ(third.Association, again.Association) << text.toStdString();
    }
}

TEST(SettingsStore, ErasingASectionRemovesOnlyIt)
{
    TempSettingsFolders folders;
    // One section name begins with the other, so erasing by a prefix match would take both. The
    // section to keep also comes second, so the erasing has to stop at its header.
    writeStore(SettingsStore::registryFilePath(), "[PlayLista_Contains]\nCount=2\np0=a\np1=b\n[PlayLista]\nShow=0\n");
    SettingsStore store(true);
    store.StoreEraseSection("Missing");
    // Written in lower case on purpose: section names match without regard to case. Erasing the
    // missing section before it must change nothing.
    store.StoreEraseSection("playlista_contains");
    ASSERT_TRUE(store.flush());
    const SettingsStore again(true);
    EXPECT_EQ(again.StoreReadString("PlayLista_Contains", "p0", "none"), "none");
    // The fallback is true, so false can come only from the surviving Show=0 line.
    EXPECT_FALSE(again.StoreReadBool("PlayLista", "Show", true));
}

TEST(SettingsStore, StoreChoiceIsReadFromTheProgramsIniFile)
{
    // Only a 0 under START_SETTINGS selects the ini store. No file, another number, a word or the
    // key in another section all leave the registry store chosen.
    const struct {
        const char* stored; // nullptr: no file
        bool registry;
    } cases[] = {
        {nullptr, true},
        {"[START_SETTINGS]\nKeep_Settings_in_system_Registry=0\n", false},
        {"[START_SETTINGS]\nKeep_Settings_in_system_Registry=1\n", true},
        {"[START_SETTINGS]\nKeep_Settings_in_system_Registry=2\n", true},
        {"[START_SETTINGS]\nKeep_Settings_in_system_Registry=off\n", true},
        {"[Settings]\nKeep_Settings_in_system_Registry=0\n", true},
    };
    TempSettingsFolders folders;
    for (const auto& c : cases) {
        // Removed before each row, so that the row without a file does not depend on being the
        // first.
        QFile::remove(SettingsStore::iniFilePath());
        if (c.stored)
            writeStore(SettingsStore::iniFilePath(), c.stored);
        EXPECT_EQ(SettingsStore::readStoreChoice(), c.registry) << (c.stored ? c.stored : "no file");
    }
}

TEST(SettingsStore, ProgramsIniFileMovesToTheConfigFolderWhenTheProgramFolderIsNotWritable)
{
    TempSettingsFolders folders;
    EXPECT_EQ(SettingsStore::iniFilePath(), folders.programDir() + "/tavimor.ini");
    ProgramPaths::setExecutableDirForTesting(folders.path("no-such-folder"));
    EXPECT_EQ(SettingsStore::iniFilePath(), folders.configHome() + "/tavimor/tavimor.ini");
    writeStore(SettingsStore::iniFilePath(), "[START_SETTINGS]\nKeep_Settings_in_system_Registry=0\n");
    // The choice is read from the moved path as well; looking beside the program would find no
    // file and answer true.
    EXPECT_FALSE(SettingsStore::readStoreChoice());
    EXPECT_FALSE(SettingsStore(false).isRegistry());
}

TEST(SettingsStore, ChangingTheStoreChoiceWritesOnlyWhatItMust)
{
    TempSettingsFolders folders;
    const QString ini = SettingsStore::iniFilePath();
    // The first argument is the current choice, the second the new one. When they are equal
    // nothing is written, so the ini file is not created for a choice that is the default anyway.
    ASSERT_TRUE(SettingsStore::writeStoreChoice(true, true));
    EXPECT_FALSE(QFile::exists(ini));

    ASSERT_TRUE(SettingsStore::writeStoreChoice(true, false));
    EXPECT_FALSE(SettingsStore::readStoreChoice());

    SettingsStore store(false);
    store.StoreWriteInteger("Settings", "OSDDelay", 700);
    ASSERT_TRUE(store.flush());
    // Going back to the registry store changes the choice in the ini file but leaves its settings
    // there, so 700 can still be read from it.
    ASSERT_TRUE(SettingsStore::writeStoreChoice(false, true));
    EXPECT_TRUE(SettingsStore::readStoreChoice());
    EXPECT_EQ(SettingsStore(false).StoreReadInteger("Settings", "OSDDelay", 0), 700);
    EXPECT_FALSE(QFile::exists(SettingsStore::registryFilePath())); // nothing copied
}

TEST(SettingsStore, IniStoreKeepsStoreChoiceAndUnknownKeys)
{
    TempSettingsFolders folders;
    writeStore(SettingsStore::iniFilePath(),
               "[START_SETTINGS]\nKeep_Settings_in_system_Registry=0\n[Plugins]\nFoo=bar\n");
    SettingsStore store(false);
    // Writing one key must carry over the rest of the file: the section with the store choice,
    // which decides the store at the next start, and sections the key table does not know.
    store.StoreWriteInteger("Settings", "OSDDelay", 700);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(SettingsStore::readStoreChoice());
    EXPECT_EQ(SettingsStore(false).StoreReadString("Plugins", "Foo", ""), "bar");
}

} // namespace
