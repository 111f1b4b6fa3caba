// Loading and saving all settings through the records: round trips of every key, the
// save classes, the window bounds, the stored playlist, embedded mode and what a
// hand-written store may hold.
#include "settings/settingsio.h"
#include "settings/settingsstore.h"
#include "support/otheruser.h"
#include "support/readonlyfolder.h"
#include "support/tempdir.h"
#include "support/tempsettings.h"
#include "support/settingvalues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Every member changed, with the values that the loader takes exactly as stored: plain
// file names, a normal window, and the version the saver writes.
void changeEveryMember(TIni& ini, TAppInfo& app)
{
    // The loop must run first, because the lines after it replace some of its values with ones
    // that survive loading unchanged.
    for (const SettingKey& k : settingKeys())
        changeMember(k, ini, app);
    ini.LanguageFile = QStringLiteral("polski.slg");
    ini.ExternalIconTheme = QStringLiteral("Nuvola blue");
    ini.SkinFileName = QStringLiteral("Blue skin.bmp");
    // The window's bounds are stored only in state 0. With any other state the changed bounds
    // would not be written, and the round trip would fail for them.
    ini.WindowState = 0;
    app.BuildVersion = ini.LastTavimorVersion;
}

// The keys a save wrote into an empty store, as "section/key".
QSet<QString> writtenKeys()
{
    // Opens the file anew, so the keys come from what is on disk and not from anything a save
    // still holds in memory.
    const IniFile file(SettingsStore::registryFilePath());
    QSet<QString> keys;
    for (const QString& section : file.sections())
        for (const QString& key : file.keys(section))
            keys.insert(section + u'/' + key);
    return keys;
}

// Builds the expected keys from the same table that the other tests walk, so a key added to
// settingKeys is expected by its class without a change here. Numbered entries, such as those of
// the playlist, are not in the table and are added by the caller.
QSet<QString> keysOfClasses(std::initializer_list<SaveClass> classes)
{
    QSet<QString> keys;
    for (const SettingKey& k : settingKeys())
        if (std::find(classes.begin(), classes.end(), k.saved) != classes.end())
            keys.insert(QLatin1String(k.section) + u'/' + QLatin1String(k.key));
    return keys;
}

TEST(SettingsIo, EveryKeyWithANonDefaultValueComesBackInTheNextRun)
{
    TempSettingsFolders folders;
    TIni ini;
    TAppInfo app;
    changeEveryMember(ini, app);
    // Saving all and video together, and not from the options dialog, covers each save class that
    // the next test names, AllMenuOnly included. Otherwise some changed members would never reach
    // the store.
    ASSERT_TRUE(SaveSettings(ini, app, true, true, false));

    // New objects hold none of the changed values, so whatever matches below must have come
    // through the store.
    TIni loaded;
    TAppInfo loadedApp;
    LoadSettings(loaded, loadedApp);
    for (const SettingKey& k : settingKeys()) {
        if (k.saved == SaveClass::AlwaysNeverRead)
            continue;
        QVariant expected = memberValue(k, ini, app);
        // Loading adds one to the stored count, so a stored 41 is expected back as 42. The member
        // is text, hence the way through int and back.
        if (qstrcmp(k.key, "ExecuteCount") == 0)
            expected = QString::number(expected.toString().toInt() + 1); // this run counts
        EXPECT_EQ(memberValue(k, loaded, loadedApp), expected) << k.section << "/" << k.key;
    }
    // Written, never read.
    EXPECT_EQ(loaded.LastApplicationDir, QString());
    EXPECT_EQ(IniFile(SettingsStore::registryFilePath()).readString("Settings", "LastApplicationDir"),
              ini.LastApplicationDir);
}

TEST(SettingsIo, EachSaveWritesItsClassesOnly)
{
    // The three flags choose the classes. The two rows with saveAll differ only in fromOptions: a
    // save from the options dialog leaves out the AllMenuOnly keys. The classes Always and
    // AlwaysNeverRead are in each row.
    const struct {
        const char* name;
        bool saveAll, saveVideo, fromOptions;
        std::initializer_list<SaveClass> classes;
    } cases[] = {
        {"state of the run", false, false, false, {SaveClass::Always, SaveClass::AlwaysNeverRead}},
        {"video", false, true, false,
         {SaveClass::Always, SaveClass::AlwaysNeverRead, SaveClass::Video, SaveClass::AllAndVideo}},
        {"all from the options", true, false, true,
         {SaveClass::Always, SaveClass::AlwaysNeverRead, SaveClass::All, SaveClass::AllAndVideo}},
        {"all from the menu", true, false, false,
         {SaveClass::Always, SaveClass::AlwaysNeverRead, SaveClass::All, SaveClass::AllAndVideo,
          SaveClass::AllMenuOnly}},
    };
    for (const auto& c : cases) {
        // Folders of its own for each case: keys that an earlier, wider save wrote would otherwise
        // stay in the store and count as written by this one.
        TempSettingsFolders folders;
        TIni ini;
        TAppInfo app;
        ini.PlayListaContains = {"/films/a.avi", "/films/b.avi"};
        ini.Association = {"mkv"};
        ASSERT_TRUE(SaveSettings(ini, app, c.saveAll, c.saveVideo, c.fromOptions)) << c.name;
        QSet<QString> expected = keysOfClasses(c.classes);
        // The playlist's entries go out with each kind of save, the associations only with
        // saveAll. Comparing whole sets finds a key too many as well as a key too few.
        expected << "PlayLista_Contains/p0" << "PlayLista_Contains/p1";
        if (c.saveAll)
            expected << "Association/0";
        EXPECT_EQ(writtenKeys(), expected) << c.name;
    }
    // The nine video settings.
    EXPECT_EQ(keysOfClasses({SaveClass::Video, SaveClass::AllAndVideo}).size(), 9);
}

TEST(SettingsIo, WindowBoundsAreThoseOfTheNormalState)
{
    // Only state 0 replaces the stored bounds. A top of -5000 counts as parked off the screen and
    // is stored as 0, while -2500 is kept as a real position; the left edge stays 120 in both.
    const struct {
        const char* name;
        int state, top;
        const char* storedTop;
        const char* storedLeft;
    } cases[] = {
        {"normal", 0, 130, "130", "120"},
        {"parked off screen", 0, -5000, "0", "120"},
        {"a little above the screen", 0, -2500, "-2500", "120"},
        {"maximized", 2, 130, "77", "66"},
        {"minimized", 1, 130, "77", "66"},
    };
    for (const auto& c : cases) {
        TempSettingsFolders folders;
        // Earlier bounds of 66 and 77 are put in the store first, so that bounds left alone can be
        // told from bounds written: a maximized window must leave these two numbers standing.
        ASSERT_TRUE(TestFiles::writeBytes(SettingsStore::registryFilePath(), "[Window]\nLeft=66\nTop=77\n"));
        TIni ini;
        TAppInfo app;
        ini.WindowState = c.state;
        ini.WindowLeft = 120;
        ini.WindowTop = c.top;
        ASSERT_TRUE(SaveSettings(ini, app, false, false, false));
        const IniFile stored(SettingsStore::registryFilePath());
        EXPECT_EQ(stored.readString("Window", "Top"), c.storedTop) << c.name;
        EXPECT_EQ(stored.readString("Window", "Left"), c.storedLeft) << c.name;
        // The state itself is written in every case, also when the bounds are not.
        EXPECT_EQ(stored.readInteger("Window", "WindowState", -1), c.state) << c.name;
    }
}

TEST(SettingsIo, StoredPlaylistIsWrittenAnewAndReadOnlyAsFarAsItGoes)
{
    TempSettingsFolders folders;
    // Three old entries, so the save of an empty list has something to remove. If it only wrote
    // the new Count, p0 to p2 would stay in the section.
    ASSERT_TRUE(TestFiles::writeBytes(SettingsStore::registryFilePath(),
                                      "[PlayLista_Contains]\nCount=3\np0=/old/a.avi\np1=/old/b.avi\np2=/old/c.avi\n"));
    TIni ini;
    TAppInfo app;
    // -1 means that no entry is selected, and it has to reach the store as it is, not as 0.
    ini.PlayListaSelected = -1;
    ASSERT_TRUE(SaveSettings(ini, app, false, false, false));
    const IniFile stored(SettingsStore::registryFilePath());
    EXPECT_EQ(stored.keys("PlayLista_Contains"), (QStringList{"Count", "Selected"}));
    EXPECT_EQ(stored.readString("PlayLista_Contains", "Count"), "0");
    EXPECT_EQ(stored.readString("PlayLista_Contains", "Selected"), "-1");

    // A huge count costs nothing: only the entries present are read.
    ASSERT_TRUE(TestFiles::writeBytes(SettingsStore::registryFilePath(),
                                      "[PlayLista_Contains]\nCount=2147483647\np0=/f/a.avi\np2=/f/c.avi\n"
                                      "p-1=/f/x.avi\npx=/f/y.avi\nSelected=1\n"));
    TIni loaded;
    LoadSettings(loaded, app);
    // The gap at p1 closes up, so the entry stored as p2 lands at index 1. The names "p-1" and
    // "px" carry no valid number and add nothing.
    EXPECT_EQ(loaded.PlayListaContains, (QStringList{"/f/a.avi", "/f/c.avi"}));
    EXPECT_EQ(loaded.PlayListaSelected, 1);
}

TEST(SettingsIo, EmbeddedModeWritesNothing)
{
    TempSettingsFolders folders;
    // A value different from the 900 set below, so that even a save of this one key would change
    // the bytes compared.
    const QByteArray before = "[Settings]\nOSDDelay=700\n";
    ASSERT_TRUE(TestFiles::writeBytes(SettingsStore::registryFilePath(), before));
    TIni ini;
    TAppInfo app;
    app.PluginMode = true;
    ini.OSDDelay = 900;
    // Writing nothing in embedded mode counts as success, so the caller has no failure to report.
    EXPECT_TRUE(SaveSettings(ini, app, true, true, false));
    SaveSessionSettings(ini, app);
    EXPECT_EQ(TestFiles::readBytes(SettingsStore::registryFilePath()), before);
    // With this choice off, the session's settings belong in tavimor.ini instead of the registry
    // file. The second call shows that embedded mode does not create that file either.
    ini.Keep_Settings_in_system_Registry = false;
    SaveSessionSettings(ini, app);
    EXPECT_FALSE(QFile::exists(SettingsStore::iniFilePath()));
}

// A store written by hand: values out of their range, codes that mean nothing, huge
// numbers and names that would leave their folders.
TEST(SettingsIo, HandWrittenStoreLoadsSafely)
{
    TempSettingsFolders folders;
    ASSERT_TRUE(TestFiles::writeBytes(SettingsStore::registryFilePath(),
                                      "[Settings]\nDefaultSubtitlesFormat=9\nDelaySubtitleOn=0\n"
                                      "TimePosOnFullScreenMode=-3\nTimePosOnWindowedMode=2147483647\n"
                                      "FontSizeProgress=99\nLanguageFile=../../etc/passwd\nEditorFontSize=2147483647\n"
                                      "[Window]\nWindowState=-1\nWidth=2147483647\n"
                                      "[Fonts]\nSize=0\nCharset=99999\n"
                                      "[ToolBar_Pos]\nTBFilesDock=7\nTBEditorDock=-1\n"
                                      "[ToolBar]\nExternalIconTheme=/usr/share/icons\n"
                                      "[DockedWindows]\nPlayListaFS_DockedTo=9\nCTRLPanelCtrlFS_DockedTo=-2147483648\n"
                                      "[Association]\nCount=2147483647\n3=mkv\n"
                                      "[Skin]\nSkinFileName=C:\\Program Files\\Tavimor\\Skins\\Blue.bmp\n"
                                      "[TrackerWidth]\nSettingsTracker=2147483647\nVideoSeekTracker=-7\n"
                                      "[Statistics]\nExecuteCount=2147483647\n"));
    TIni ini;
    TAppInfo app;
    LoadSettings(ini, app);
    // Numbers past an end of their range take that end, as the progress font does with 99 becoming
    // 20. Codes without a meaning, such as dock 7 or window state -1, become 0.
    EXPECT_EQ(ini.DefaultSubtitlesFormat, 3);
    EXPECT_EQ(ini.DelaySubtitleOn, 1);
    EXPECT_EQ(ini.TimePosOnFullScreenMode, 0);
    EXPECT_EQ(ini.TimePosOnWindowedMode, 4);
    EXPECT_EQ(ini.FontSizeProgress, 20);
    // A name with folders in it is dropped whole, not cut down to its last part:
    // "../../etc/passwd" loads as empty, not as "passwd".
    EXPECT_EQ(ini.LanguageFile, QString());
    EXPECT_EQ(ini.EditorFontSize, 22);
    EXPECT_EQ(ini.WindowState, 0);
    EXPECT_EQ(ini.WindowWidth, 32767);
    EXPECT_EQ(ini.FontsSize, 4);
    EXPECT_EQ(ini.FontsCharset, 255);
    EXPECT_EQ(ini.TBFilesDock, 0);
    EXPECT_EQ(ini.TBEditorDock, 0);
    EXPECT_EQ(ini.ExternalIconTheme, QString());
    EXPECT_EQ(ini.DockedWindows.PlayListaFS.Dock.DockedTo, 0);
    EXPECT_EQ(ini.DockedWindows.CTRLPanelCtrlFS.Dock.DockedTo, 0);
    // Only entry 3 is in the store. The places 0 to 2 are filled with ogm, asx and rmvb, and the
    // huge Count adds nothing after the last stored entry.
    EXPECT_EQ(ini.Association, (QStringList{"ogm", "asx", "rmvb", "mkv"}));
    // The full path is cut to its file name only because the folder directly above it is the skins
    // folder; StoredFileNamesStayInsideTheirFolders lists the forms accepted and refused.
    EXPECT_EQ(ini.SkinFileName, "Blue.bmp");
    EXPECT_EQ(ini.SettingsTracker, 40);
    EXPECT_EQ(ini.VideoSeekTracker, 5);
    // The count stops at the largest int. Adding one for this run, as loading otherwise does,
    // would overflow.
    EXPECT_EQ(app.ExecuteCount, "2147483647");
}

// A save writes every decimal the run left alone as it was stored, in whatever digits
// (single-precision members included, which hold only a near value of "3.1"); a value the
// run changed is written in the fewest digits that read back as it, also for those members.
TEST(SettingsIo, ASaveKeepsTheDigitsOfTheDecimalsItDidNotChange)
{
    // In each row exactly one of the two member pointers is set, and the other is null; the null
    // one decides below how the new value is assigned. The stored texts are forms that a plain
    // conversion would not give back, such as "1e-1" for 0.1 or "2.2999999999999998" for 2.3.
    const struct {
        const char* section;
        const char* key;
        const char* stored;
        float TIni::*single;  // the member, when single-precision
        double TIni::*twice;  // the member, when double-precision
        double changedTo;
        const char* written;
    } cases[] = {
        {"DefaultSubtitleShowTime", "Among50Chars", "3.1", &TIni::Among50Chars, nullptr, 4.7, "4.7"},
        {"DefaultSubtitleShowTime", "AdditionalPlus", "2.2999999999999998", &TIni::AdditionalPlus, nullptr, 0.1, "0.1"},
        {"Settings", "MovieHeightRatio", "0.90000000000000002", &TIni::MovieHeightRatio, nullptr, 1.3, "1.3"},
        {"Settings", "CustomerForward", "0.10000000000000001", nullptr, &TIni::CustomerForward, 0.3, "0.3"},
        {"Settings", "ReactionSpeed", "1e-1", nullptr, &TIni::ReactionSpeed, 1.0 / 3, "0.3333333333333333"},
    };
    TempSettingsFolders folders;
    const QString path = SettingsStore::registryFilePath();
    // The store is written here through IniFile directly, so its folder is made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    IniFile stored(path);
    for (const auto& c : cases)
        stored.writeString(c.section, c.key, c.stored);
    ASSERT_TRUE(stored.save());
    TIni ini;
    TAppInfo app;
    LoadSettings(ini, app);
    // Nothing was changed since loading, so this save must return each stored text digit for
    // digit. Writing the float nearest to 3.1 with the digits of a double would give
    // 3.0999999046325684 instead.
    ASSERT_TRUE(SaveSettings(ini, app, true, true, false));
    for (const auto& c : cases)
        EXPECT_EQ(IniFile(path).readString(c.section, c.key), c.stored) << c.key;

    // The cast to float loses digits of 4.7, and yet "4.7" is expected: the shortest text is
    // sought at the member's own precision. The double 1.0 / 3 needs all sixteen digits to read
    // back as itself.
    for (const auto& c : cases)
        if (c.single)
            ini.*c.single = float(c.changedTo);
        else
            ini.*c.twice = c.changedTo;
    ASSERT_TRUE(SaveSettings(ini, app, true, true, false));
    for (const auto& c : cases)
        EXPECT_EQ(IniFile(path).readString(c.section, c.key), c.written) << c.key;
}

// Every value the options dialog refuses, stored by hand, loads inside the same range:
// below, at and above each end, and garbage.
TEST(SettingsIo, HandEditedValuesLoadInsideTheOptionsDialogsRanges)
{
    // Three rules meet in this table. Ranged numbers go to the nearer end, so a backup count of
    // 2147483647 becomes 999. Texts that are not numbers, and durations that must be above zero
    // but are not, fall back to a fixed value, so a delay of 0 becomes 1500. The status-bar width
    // also falls back when it is too large: 10000 becomes 100, not 9999.
    const struct {
        const char* section;
        const char* key;
        const char* stored;
        QVariant loaded;
    } cases[] = {
        {"Settings", "OSDDelay", "-5", 1500},            // would keep every message on screen
        {"Settings", "OSDDelay", "0", 1500},             // would hide them all
        {"Settings", "OSDDelay", "1", 1},
        {"Settings", "OSDDelay", "2147483647", 2147483647},
        {"Settings", "OSDDelay", "soon", 1500},
        {"Settings", "CustomerBackward", "-2.5", 3.0},  // would skip forward
        {"Settings", "CustomerBackward", "0", 3.0},
        {"Settings", "CustomerBackward", "0.001", 0.001},
        {"Settings", "CustomerBackward", "nan", 3.0},
        {"Settings", "CustomerForward", "-1", 3.0},
        {"Settings", "CustomerForward", "inf", 3.0},
        {"Settings", "CustomerForward", "12.5", 12.5},
        {"DefaultSubtitleShowTime", "Among50Chars", "0", 3.0f},
        {"DefaultSubtitleShowTime", "AdditionalPlus", "-1", 2.0f},
        {"Settings", "FSMessageFontSize", "9", 10},
        {"Settings", "FSMessageFontSize", "10", 10},
        {"Settings", "FSMessageFontSize", "60", 60},
        {"Settings", "FSMessageFontSize", "61", 60},
        {"Settings", "FSMessageFontSize", "big", 18},
        {"Settings", "BackupFileCount", "0", 1},
        {"Settings", "BackupFileCount", "1", 1},
        {"Settings", "BackupFileCount", "999", 999},
        {"Settings", "BackupFileCount", "2147483647", 999},
        {"Settings", "BackupFileCount", "-3", 1},
        {"Fonts", "ScalledFonts_MinSize", "1", 2},
        {"Fonts", "ScalledFonts_MinSize", "50", 50},
        {"Fonts", "ScalledFonts_MinSize", "51", 50},
        {"Fonts", "Size", "3", 4},                       // one range in the dialog and the store
        {"Fonts", "Size", "4", 4},
        {"Fonts", "Size", "99", 99},
        {"Fonts", "Size", "100", 99},
        {"Settings", "EditorFontSize", "5", 6},
        {"Settings", "EditorFontSize", "23", 22},
        {"Settings", "AutoSaveInterval", "0", 1},
        {"Settings", "AutoSaveInterval", "61", 60},
        {"Settings", "HideTimeDifferent", "21", 20},
        {"Settings", "MinLengthToIndividualMovieIniFile", "-1", 0},
        {"Settings", "AutoCloseMaxMovieLenght", "0", 1},
        {"StatusBar", "Width", "0", 100},                // the status-bar panels
        {"StatusBar", "Width", "-40", 100},
        {"StatusBar", "Width", "1", 1},
        {"StatusBar", "Width", "9999", 9999},
        {"StatusBar", "Width", "10000", 100},
        {"StatusBar", "Width", "wide", 100},
        {"Settings", "TrayIcon", "3", 3},
        {"Settings", "TrayIcon", "7", 7},                // a mode this program does not know is kept
        {"Settings", "TrayIcon", "-1", -1},
        {"Settings", "TrayIcon", "tray", 1},
    };
    TempSettingsFolders folders;
    for (const auto& c : cases) {
        // The file is written whole for each case, with a single key in it, so nothing from the
        // case before takes part and one set of folders is enough.
        ASSERT_TRUE(TestFiles::writeBytes(SettingsStore::registryFilePath(),
                                          QByteArray("[") + c.section + "]\n" + c.key + "=" + c.stored + "\n"));
        TIni ini;
        TAppInfo app;
        LoadSettings(ini, app);
        const SettingKey* key = findSettingKey(c.section, c.key);
        // The pointer is used in the next check, so a row with a misspelled section or key must
        // stop the test here.
        ASSERT_TRUE(key) << c.key;
        EXPECT_EQ(memberValue(*key, ini, app), c.loaded) << c.section << "/" << c.key << "=" << c.stored;
        // The dialog's check of a field takes the same range.
        if (c.loaded.typeId() == QMetaType::Int && key->range.limited) {
            EXPECT_TRUE(InSettingRange(settingRange(c.section, c.key), c.loaded.toInt())) << c.key;
        }
    }
}

TEST(SettingsIo, StoredFileNamesStayInsideTheirFolders)
{
    // A language file or icon theme must be a bare name, and either kind of slash, a dot name or a
    // control character makes it empty. A skin may carry a path when the folder directly above the
    // name is "skins" in any letter case; in "/home/x/skins/../blue.bmp" that folder is "..", so
    // the result is empty.
    const struct {
        const char* stored;
        const char* plain; // as a language file or icon theme
        const char* skin;
    } cases[] = {
        {"polski.slg", "polski.slg", "polski.slg"},
        {"", "", ""},
        {"..", "", ""},
        {".", "", ""},
        {"/etc/passwd", "", ""},
        {"language/polski.slg", "", ""},
        {"..\\polski.slg", "", ""},
        {"skins/blue.bmp", "", "blue.bmp"},
        {"C:\\Tavimor\\SKINS\\blue.bmp", "", "blue.bmp"},
        {"/home/x/skins/../blue.bmp", "", ""},
        {"skins/..", "", ""},
        {"skins/", "", ""},
        {"a\tb", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlainFileName(QString::fromUtf8(c.stored)), c.plain) << c.stored;
        EXPECT_EQ(SkinName(QString::fromUtf8(c.stored)), c.skin) << c.stored;
    }
}

TEST(SettingsIo, PortableIniFileIsUsedOnlyWhenNobodyElseCanWriteIt)
{
    TempSettingsFolders folders;
    const QString beside = folders.programDir() + "/tavimor.ini";
    // The 0 asks for the ini file instead of the registry file, so readStoreChoice shows whether
    // this file was consulted at all.
    ASSERT_TRUE(TestFiles::writeBytes(beside, "[START_SETTINGS]\nKeep_Settings_in_system_Registry=0\n"));
    QFile file(beside);
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    // Write permission for the group or for others is enough to pass over the file beside the
    // program. The path then moves to the user's configuration folder, and the choice reads as
    // true because the 0 in the file is not taken.
    for (const auto& [permissions, trusted] :
         {std::pair{own, true}, std::pair{own | QFileDevice::WriteGroup, false},
          std::pair{own | QFileDevice::WriteOther, false}}) {
        ASSERT_TRUE(file.setPermissions(permissions));
        EXPECT_EQ(SettingsStore::iniFilePath(), trusted ? beside : folders.configHome() + "/tavimor/tavimor.ini");
        EXPECT_EQ(SettingsStore::readStoreChoice(), !trusted);
    }

    // The program's own saves leave the file writable by its owner only.
    ASSERT_TRUE(file.setPermissions(own));
    SettingsStore store(false);
    store.StoreWriteInteger("Settings", "OSDDelay", 900);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(QFile(beside).permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
    EXPECT_EQ(SettingsStore::iniFilePath(), beside);
}

// --- The store's size and a store that could not be read ----------------------------------

// The program's English texts in the program folder of the temporary settings.
QString withEnglish(const TempSettingsFolders& folders)
{
    // The failure texts compared in later tests are English, so each of those tests copies the
    // English file into its own temporary program folder and uses the returned name as its
    // language.
    QDir().mkpath(folders.programDir() + "/language");
    QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/english.slg"),
                folders.programDir() + "/language/english.slg");
    return QStringLiteral("english.slg");
}

// Gives names that differ only by their index, such as "/films/film 0.avi", so a lost or reordered
// entry shows up when lists are compared.
QStringList playlistOf(int entries, const QString& folder)
{
    QStringList list;
    list.reserve(entries);
    for (int i = 0; i < entries; ++i)
        list << folder + QStringLiteral("/film %1.avi").arg(i);
    return list;
}

// However long the playlist, the store keeps only its share of it and stays readable: the
// next run has every other setting and the first entries, as many as the share holds.
TEST(SettingsIo, TheStoredPlaylistKeepsToItsShareAndTheStoreStaysReadable)
{
    // The three lists are one that fits whole, one far too long, and one whose letters take more
    // bytes than characters. The last would pass its share if entries were measured by their
    // length in characters.
    const struct {
        const char* name;
        QStringList playlist;
    } cases[] = {
        {"a short list is kept whole", playlistOf(3, "/films")},
        {"a list larger than the store would be", playlistOf(300000, "/home/someone/Movies/a folder of films")},
        {"letters beyond ASCII count as written", playlistOf(60000, QString::fromUtf8("/filmy/żółć ęą śń łóź ćżń"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempSettingsFolders folders;
        TIni ini;
        TAppInfo app;
        // The volume and the last film stand for the other settings: a playlist that filled the
        // store must not cost the user either of them.
        ini.Volume = -30;
        ini.ReopenMovies[0] = "/films/last.avi";
        ini.PlayListaContains = c.playlist;
        ini.PlayListaSelected = 1;
        ASSERT_TRUE(SaveSettings(ini, app, true, true, false));
        EXPECT_LE(QFileInfo(SettingsStore::registryFilePath()).size(), TextFile::MaxTextFileBytes);

        TIni loaded;
        TAppInfo loadedApp;
        EXPECT_FALSE(LoadSettings(loaded, loadedApp).refused());
        EXPECT_EQ(loaded.Volume, -30);
        EXPECT_EQ(loaded.ReopenMovies[0], "/films/last.avi");
        // What is kept is always an unbroken run from the start of the list, so one number
        // describes it, and the loaded list must equal exactly that many first entries.
        const qsizetype kept = StoredPlaylistLength(c.playlist);
        EXPECT_EQ(loaded.PlayListaContains, c.playlist.mid(0, kept));
        qint64 bytes = 0;
        for (qsizetype n = 0; n < kept; ++n)
            bytes += StoredPlaylistLineBytes(int(n), c.playlist[n]);
        EXPECT_LE(bytes, StoredPlaylistBytes);
        if (kept < c.playlist.size()) {
            // The line after the last one kept must break the limit. Together with the check
            // above, this proves that as many entries are kept as the share can hold, not merely
            // few enough.
            EXPECT_GT(bytes + StoredPlaylistLineBytes(int(kept), c.playlist[kept]), StoredPlaylistBytes);
        }
    }
}

// A store file that the text layer refuses reads as the defaults and says why; a missing
// one is a first start, not a refusal.
TEST(SettingsIo, AStoreThatCannotBeReadIsReportedAndNeverWrittenOver)
{
    // Each case makes something at the store's path by its own function, then goes through the
    // same load and save. All but the missing file must be refused.
    const struct {
        const char* name;
        std::function<void(const QString& path)> make;
        TextFile::ReadProblem problem;
    } cases[] = {
        {"larger than the program reads",
         [](const QString& path) {
             QByteArray bytes = "[Settings]\nVolume=-30\n[PlayLista_Contains]\n";
             // The array's size serves as the key number. It grows with every line, so the keys
             // never repeat, and the loop ends with the first line that passes the limit.
             while (bytes.size() <= TextFile::MaxTextFileBytes)
                 bytes += "p" + QByteArray::number(bytes.size()) + "=/home/someone/Movies/a folder of films/film.avi\n";
             TestFiles::writeBytes(path, bytes);
         },
         TextFile::ReadProblem::TooLarge},
        {"a folder", [](const QString& path) { QDir().mkpath(path); }, TextFile::ReadProblem::Folder},
        {"an endless device", [](const QString& path) { QFile::link("/dev/zero", path); },
         TextFile::ReadProblem::NotRegular},
        {"missing", [](const QString&) {}, TextFile::ReadProblem::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempSettingsFolders folders;
        const QString path = SettingsStore::registryFilePath();
        // The parent folder has to exist before a link or file can be made in it; the missing case
        // gets it too, so there only the file itself is absent.
        QDir().mkpath(QFileInfo(path).absolutePath());
        c.make(path);
        const QFileInfo before(path);

        TIni ini;
        TAppInfo app;
        const StoreReading reading = LoadSettings(ini, app);
        EXPECT_EQ(reading.path, path);
        EXPECT_EQ(reading.problem, c.problem);
        EXPECT_EQ(reading.refused(), c.problem != TextFile::ReadProblem::Missing);
        // The oversized file begins with a valid Volume line, but a refused store gives no values
        // at all, not even those before the limit.
        EXPECT_EQ(ini.Volume, settingDefault(*findSettingKey("Settings", "Volume")).toInt());

        // Set after loading, which would have replaced it, and before the save, whose failure text
        // is in this language.
        ini.LanguageFile = withEnglish(folders);
        SettingsNotSaved failure;
        const bool saved = SaveSettings(ini, app, true, true, false, &failure);
        // With no file there, the save must succeed and create it. The checks of a refusal that
        // follow do not apply.
        if (!reading.refused()) {
            EXPECT_TRUE(saved) << failure.cause.toStdString();
            continue;
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(failure.path, path);
        EXPECT_EQ(failure.cause, "The program could not read this settings file when it started, so it does not write over it.");
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
    }
}

// The choice of the store is written into tavimor.ini, which holds more: one that could not
// be read is left as it is.
TEST(SettingsIo, TheStoreChoiceIsNotWrittenOverAnIniFileThatCannotBeRead)
{
    TempSettingsFolders folders;
    const QString language = withEnglish(folders);
    const QString path = SettingsStore::iniFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes = "[START_SETTINGS]\nKeep_Settings_in_system_Registry=1\n[Settings]\n";
    // This one value is already as long as the limit, so together with the lines before it the
    // file is too large whatever the limit is.
    bytes += "Junk=" + QByteArray(TextFile::MaxTextFileBytes, 'x') + "\n";
    ASSERT_TRUE(TestFiles::writeBytes(path, bytes));
    QString error;
    // No settings are loaded here, so the language for the error text is passed in directly.
    EXPECT_FALSE(SettingsStore::writeStoreChoice(true, false, &error, language));
    // This message carries the path on a line of its own before the cause, whereas
    // SettingsNotSaved keeps the two in separate members.
    EXPECT_EQ(error, path + "\nThe program could not read this settings file when it started, so it does not write over it.");
    EXPECT_EQ(QFileInfo(path).size(), bytes.size());
}

// Whatever else a store holds (here sections of another program), a save never writes a
// store larger than the program reads back.
TEST(SettingsIo, AStoreLargerThanTheProgramReadsIsNotWritten)
{
    TempSettingsFolders folders;
    const QString path = SettingsStore::registryFilePath();
    QByteArray bytes = "[Settings]\nVolume=-30\n[Someone else's]\n";
    // Stops about 1 MiB (1 << 20 bytes) below the limit. A line adds only some 1500 bytes, so the
    // file stays small enough to load but has little room left for a playlist.
    for (int i = 0; bytes.size() < TextFile::MaxTextFileBytes - (1 << 20); ++i)
        bytes += "key" + QByteArray::number(i) + "=" + QByteArray(1500, 'x') + "\n";
    ASSERT_TRUE(TestFiles::writeBytes(path, bytes));
    TIni ini;
    TAppInfo app;
    // The load must succeed, or the save below would fail for the other reason, a store that was
    // never read.
    ASSERT_FALSE(LoadSettings(ini, app).refused());
    ini.LanguageFile = withEnglish(folders);
    // Each entry is at least 49 characters long, so the whole list comes to several million bytes.
    // The share of it that a save keeps no longer fits in the room left.
    ini.PlayListaContains = playlistOf(100000, "/home/someone/Movies/a folder of films");
    SettingsNotSaved failure;
    EXPECT_FALSE(SaveSettings(ini, app, true, true, false, &failure));
    EXPECT_EQ(failure.path, path);
    EXPECT_EQ(failure.cause, "The settings would be larger than the program can read back, so they were not saved.");
    // The refusal has to come before the file is touched, so the old contents are compared byte
    // for byte.
    EXPECT_EQ(TestFiles::readBytes(path), bytes);

    // Without the playlist it fits, and is written with the other program's sections.
    ini.PlayListaContains.clear();
    EXPECT_TRUE(SaveSettings(ini, app, true, true, false, &failure)) << failure.cause.toStdString();
    EXPECT_TRUE(IniFile(path).valueExists("Someone else's", "key0"));
}

// A settings folder in which nothing can be made (on a read-only file system for the
// superuser, without write permission for a user) is told with the system's own cause,
// whether the program's folder is still to be made there or is there already; never as
// a folder that is not there.
TEST(SettingsIo, ASaveIntoAFolderThatCannotBeWrittenIsToldWithTheSystemsCause)
{
    for (const bool folderThere : {false, true}) {
        SCOPED_TRACE(folderThere ? "the settings folder there" : "the settings folder still to be made");
        TempSettingsFolders folders;
        const QString path = SettingsStore::registryFilePath();
        const QString folder = QFileInfo(path).absolutePath();
        if (folderThere) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        // The lock goes on the folder in which the save must first make something new: the
        // program's own folder if it exists, otherwise the configuration folder above it.
        const QString locked = folderThere ? folder : folders.configHome();
        TIni ini;
        TAppInfo app;
        ini.LanguageFile = withEnglish(folders);
        // Comes after everything that prepares the folders, since nothing can be made there from
        // here on. Being declared after the temporary folders, it is also destroyed before them.
        ReadOnlyFolder readOnly(locked);
        ASSERT_TRUE(readOnly.holds());
        // What the system says of anything new in that folder.
        ASSERT_NE(::mkdir(QFile::encodeName(locked + QStringLiteral("/new")).constData(), 0700), 0);
        // errno is read at once, because a later call may overwrite it.
        const QString cause = qt_error_string(errno);
        // "No such file or directory" would mean that the test had locked the wrong place, and the
        // comparison below would then accept the very message that must not appear.
        ASSERT_NE(cause, qt_error_string(ENOENT));

        SettingsNotSaved failure;
        EXPECT_FALSE(SaveSettings(ini, app, true, false, false, &failure));
        EXPECT_EQ(failure.path, path);
        EXPECT_EQ(failure.cause, cause);
    }
}

// A session of the superuser whose settings are a link to a user's store: a save writes the
// user's file, which stays the user's, readable by him alone, and the link stays.
TEST(SettingsIo, ASaveThroughALinkLeavesTheStoreItsOwnersOwn)
{
    // Giving a file to another user with chown needs the superuser's rights, so for anyone else
    // the test is skipped, not failed.
    if (!OtherUser::available())
        GTEST_SKIP() << "only the superuser can make a file of another user";
    TempSettingsFolders folders;
    const QString users = folders.path(QStringLiteral("user/registry.ini"));
    ASSERT_TRUE(TestFiles::writeBytes(users, "[Settings]\nVolume=-30\n"));
    ASSERT_EQ(::chown(QFile::encodeName(users).constData(), OtherUser::Id, OtherUser::Group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(users).constData(), 0600), 0);
    const QString path = SettingsStore::registryFilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    // The store's path is the link and the user's file its target, so both loading and saving have
    // to go through it.
    ASSERT_TRUE(QFile::link(users, path));
    TIni ini;
    TAppInfo app;
    ASSERT_FALSE(LoadSettings(ini, app).refused());
    ini.Volume = -40;
    SettingsNotSaved failure;
    ASSERT_TRUE(SaveSettings(ini, app, true, true, false, &failure)) << failure.cause.toStdString();
    // A save that put a new file in place of the path itself would leave a plain file here and the
    // user's store unchanged.
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), users);
    EXPECT_EQ(IniFile(users).readString("Settings", "Volume"), "-40");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(users).constData(), &st), 0);
    // A replacement file made in this session would belong to the superuser, and the user could
    // then no longer read his own settings. So owner, group and mode are each checked on the
    // target.
    EXPECT_EQ(st.st_uid, OtherUser::Id);
    EXPECT_EQ(st.st_gid, OtherUser::Group);
    // The mask 07777 keeps the permission bits with the set-user, set-group and sticky bits and
    // drops the file type, so an added special bit would fail the check as well.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// A refused store goes aside under a name that says so, never over another file, and
// keeps its contents.
TEST(SettingsIo, ARefusedStoreIsKeptAsideUnderANameOfItsOwn)
{
    TempSettingsFolders folders;
    const QString path = SettingsStore::registryFilePath();
    QStringList kept;
    // Two rounds with the same path: the second store is moved while the first is still there
    // under its aside name, which is when a repeated name would overwrite it.
    for (const QByteArray& contents : {QByteArray("first"), QByteArray("second")}) {
        ASSERT_TRUE(TestFiles::writeBytes(path, contents));
        QString error;
        const QString aside = SettingsStore::keepAside(path, &error);
        ASSERT_FALSE(aside.isEmpty()) << error.toStdString();
        EXPECT_TRUE(QFileInfo(aside).fileName().startsWith("registry.ini.refused-")) << aside.toStdString();
        EXPECT_EQ(TestFiles::readBytes(aside), contents);
        // The store is moved, not copied, which leaves the path free for the next round and, in
        // the program, for a new store.
        EXPECT_FALSE(QFile::exists(path));
        kept << aside;
    }
    EXPECT_NE(kept[0], kept[1]);
    // Read again after the second move, since different names alone do not show that the first
    // file kept its contents.
    EXPECT_EQ(TestFiles::readBytes(kept[0]), "first");

    // Nothing to move: the system's cause.
    QString error;
    // The second round has already moved the file away, so there is none at this path. The empty
    // result marks the failure, and the error text is the system's own.
    EXPECT_EQ(SettingsStore::keepAside(path, &error), QString());
    EXPECT_EQ(error, qt_error_string(ENOENT));
}

} // namespace
