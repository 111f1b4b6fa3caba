// Status-bar panels, toolbars from the action table, icon themes and their files.
#include "language/langstr.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/iconthemes.h"
#include "mainwindow/toolbars.h"
#include "platform/core/inifile.h"
#include "platform/core/programpaths.h"
#include "playback/formcontrolpanel.h"
#include "playback/kvtrackbar.h"
#include "settings/tini.h"
#include "support/mainwindowstart.h"
#include "support/tempdir.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <climits>
#include <gtest/gtest.h>

namespace {

// --- Status panels ---------------------------------------------------------------------

struct PanelCase {
    // Stored scale in percent. A full width of 105 at 50 gives 105 * 50 / 100 = 52.5, cut to 52,
    // and at 150 it gives 157.
    int width;
    bool frame, mpl2, time;
    // One width per status panel, in panel order. The frame flag governs index 0, the MPL2 flag
    // index 1 and the time flag indexes 2, 3 and 5 to 8; a cleared flag turns its widths into 0.
    // Index 4 is -1 in all the cases, whatever the flags and the scale.
    std::array<int, 9> expected;
};

// Pins the rounding and the clamping of the panel widths. Results are cut down, not rounded, so 93
// at scale 50 must give 46 and not 47; a change to rounding would break several rows here.
TEST(StatusPanels, WidthsFollowTheFlagsAndTheScale)
{
    const PanelCase cases[] = {
        {50, true, true, true, {52, 46, 38, 38, -1, 27, 17, 27, 25}},
        {100, true, false, true, {105, 0, 76, 76, -1, 55, 35, 55, 50}},
        {100, true, true, false, {105, 93, 0, 0, -1, 0, 0, 0, 0}},
        {100, false, true, false, {0, 93, 0, 0, -1, 0, 0, 0, 0}},
        {150, true, true, true, {157, 139, 114, 114, -1, 82, 52, 82, 75}},
        {0, true, true, true, {0, 0, 0, 0, -1, 0, 0, 0, 0}},
        // Stored scales at the ends of the number range: widths a widget can take.
        {INT_MAX, true, true, true, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, -1,
                                     QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}},
        {INT_MIN, true, true, true, {0, 0, 0, 0, -1, 0, 0, 0, 0}},
    };
    for (const PanelCase& c : cases) {
        // A fresh TIni for each row keeps flags of the row before from leaking into this one.
        TIni ini;
        ini.StatusBarWidth = c.width;
        ini.ShowFrameStatus = c.frame;
        ini.ShowMPL2Status = c.mpl2;
        ini.ShowTimeStatus = c.time;
        EXPECT_EQ(StatusPanelWidths(ini), c.expected) << "width " << c.width;
    }
}

// The large minimum needs both a first argument of 0 and a true second argument. Modes 1 and 2
// give the small size even with the editor flag set.
TEST(StatusPanels, MinimumSizeIsSmallWithoutTheEditorOrInACompactView)
{
    EXPECT_EQ(MainWindowMinimumSize(0, true), QSize(380, 340));
    EXPECT_EQ(MainWindowMinimumSize(0, false), QSize(210, 150));
    EXPECT_EQ(MainWindowMinimumSize(1, true), QSize(210, 150));
    EXPECT_EQ(MainWindowMinimumSize(2, true), QSize(210, 150));
}

// Dock numbers 0 and 1 both lie in the top area, so the area alone cannot tell them apart.
// DockArea is given the raw stored number and has to cope with 5 and -1 itself, without
// ValidDockIndex being called first.
TEST(Docks, NumbersOutsideOneToFourGiveTheMenuDock)
{
    const struct {
        int stored;
        int valid;
        Qt::ToolBarArea area;
    } cases[] = {{0, 0, Qt::TopToolBarArea},    {1, 1, Qt::TopToolBarArea},  {2, 2, Qt::LeftToolBarArea},
                 {3, 3, Qt::RightToolBarArea},  {4, 4, Qt::BottomToolBarArea}, {5, 0, Qt::TopToolBarArea},
                 {-1, 0, Qt::TopToolBarArea}};
    for (const auto& c : cases) {
        EXPECT_EQ(ValidDockIndex(c.stored), c.valid) << c.stored;
        EXPECT_EQ(DockArea(c.stored), c.area) << c.stored;
    }
}

// --- Theme files ----------------------------------------------------------------------------

TEST(IconThemeFile, SectionsAreReadWithTheirDefaults)
{
    IniFile file;
    // The green and blue values lie outside a byte on purpose, and the quoted name holds a space,
    // so that the reader's wrapping and its removal of quotes are both exercised. iconsChecked and
    // iconsHot are left out of [icons] to show their defaults.
    file.setText(QStringLiteral("[icons]\niconsWidth=16\niconsHeight=15\nBckGrndColorR=255\nBckGrndColorG=300\n"
                                "BckGrndColorB=-1\nicons=normal.bmp\niconsDisabled=\"dis abled.bmp\"\n"
                                "[navigator icons]\niconsHot=hot.bmp\n"));
    const IconThemeEntry main = ReadIconThemeEntry(file, IconThemeSection(IconGroup::Main));
    EXPECT_EQ(main.width, 16);
    EXPECT_EQ(main.height, 15);
    // Each component modulo 256, red in the low byte.
    EXPECT_EQ(main.maskColour, 0xFFu | (44u << 8) | (255u << 16));
    EXPECT_EQ(main.bitmaps[0], "normal.bmp");
    // The quotes are dropped while the space between them stays.
    EXPECT_EQ(main.bitmaps[1], "dis abled.bmp");
    EXPECT_EQ(main.bitmaps[2], "");
    EXPECT_EQ(main.bitmaps[3], "");
    // This section holds a single key. Width 0 and mask 0 show that nothing is inherited from
    // [icons], where the width is 16.
    const IconThemeEntry navigator = ReadIconThemeEntry(file, IconThemeSection(IconGroup::Navigator));
    EXPECT_EQ(navigator.width, 0);
    EXPECT_EQ(navigator.maskColour, 0u);
    // The key iconsHot lands at index 3, whatever other keys are absent; the slots are fixed, not
    // filled in reading order.
    EXPECT_EQ(navigator.bitmaps[3], "hot.bmp");
    // The text has no such section at all; reading it yields an empty name rather than an error.
    const IconThemeEntry playlist = ReadIconThemeEntry(file, IconThemeSection(IconGroup::Playlist));
    EXPECT_EQ(playlist.bitmaps[0], "");
}

// Bitmap names come out of a theme's text file, so they are resolved against the theme folder and
// refused when they lead out of it. A refusal is an empty path. The files named in the table do
// not exist, so acceptance depends on the path and not on the file being there.
TEST(IconThemeFile, BitmapPathsStayInsideTheThemeFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("theme"));
    QDir().mkpath(folder + QStringLiteral("/sub"));
    // Backslashes count as separators too. In "sub/../../a.bmp" the first ".." returns to the
    // theme folder and the second leaves it, so the start of a name does not decide the case.
    const struct {
        const char* relative;
        bool inside;
    } cases[] = {
        {"a.bmp", true},          {"sub/a.bmp", true},        {"sub\\a.bmp", true},  {"./a.bmp", true},
        {"../a.bmp", false},      {"..\\a.bmp", false},       {"sub/../../a.bmp", false},
        {"/etc/passwd", false},   {"", false},                {"..", false},
    };
    for (const auto& c : cases) {
        const QString path = PathInsideFolder(folder, QString::fromUtf8(c.relative));
        EXPECT_EQ(!path.isEmpty(), c.inside) << c.relative;
        if (c.inside) {
            // The slash at the end of the prefix matters: without it a sibling folder whose name
            // merely begins with "theme" would pass as well.
            EXPECT_TRUE(path.startsWith(QDir(folder).absolutePath() + u'/')) << c.relative;
        }
    }
    // A link inside the folder that points out of it is refused too.
    ASSERT_TRUE(TestFiles::writeBytes(dir.filePath(QStringLiteral("outside.bmp")), "x"));
    // The target is written first, so the link leads to a real file outside the folder.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("outside.bmp")), folder + QStringLiteral("/link.bmp")));
    // As text the path stays inside the folder, so the refusal requires the link to be followed
    // before the comparison.
    EXPECT_TRUE(PathInsideFolder(folder, QStringLiteral("link.bmp")).isEmpty());
}

// A strip of `count` icons of 4 x 3, icon i filled with the colour (i * 40, 0, 0) and its
// top-left pixel in the mask colour (magenta).
void writeStrip(const QString& path, int count)
{
    // The icons lie side by side, so 20 of them make a strip 80 pixels wide and 3 high.
    QImage strip(4 * count, 3, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        // From icon 7 on the red value passes 255 and qRgb keeps its low byte: 7 * 40 = 280
        // becomes 24. Tests that compare colours should use an icon below 7.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                strip.setPixel(i * 4 + x, y, qRgb(i * 40, 0, 0));
        // Set after the fill, which would otherwise paint over this pixel.
        strip.setPixel(i * 4, 0, qRgb(255, 0, 255));
    }
    // QImage::save does not create folders, so the theme folder has to exist before the strip is
    // written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A failed ASSERT leaves this helper but not the test that called it; the test goes on with
    // the failure recorded.
    ASSERT_TRUE(strip.save(path, "BMP"));
}

// No section header, so a test can put the same body under any of the three headers, and the
// closing line break lets another header follow directly. The green component is left out and
// reads as 0, which with red and blue at 255 makes the magenta that writeStrip puts in the
// corners.
const char* const completeSection = "iconsWidth=4\niconsHeight=3\nBckGrndColorR=255\nBckGrndColorB=255\n"
                                    "icons=n.bmp\niconsDisabled=d.bmp\niconsChecked=c.bmp\niconsHot=h.bmp\n";

// Gives each test an empty program folder of its own, in which writeTheme builds themes under
// icons/. Theme lookups by name, such as IconThemeExists and ListIconThemes, then see just what
// the test wrote.
class IconThemeFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to run before a theme is looked up by name, since the lookup starts from the program
        // folder.
        ProgramPaths::setExecutableDirForTesting(root.path());
        QDir().mkpath(root.filePath(QStringLiteral("language")));
    }
    // The folder is set through a static call and outlives the fixture object, so it is reset
    // here; later tests would otherwise be pointed at a folder that has been deleted.
    void TearDown() override { ProgramPaths::setExecutableDirForTesting(QString()); }

    // A theme whose four strips exist, with the given theme-file text.
    QString writeTheme(const QString& name, const QByteArray& ini)
    {
        // The theme name becomes the folder name, upper and lower case kept. All four strips are
        // written even when the given text does not mention them, so a load that fails does so
        // because of the text.
        const QString folder = root.filePath(QStringLiteral("icons/") + name);
        for (const char* strip : {"n.bmp", "d.bmp", "c.bmp", "h.bmp"})
            writeStrip(folder + u'/' + QLatin1String(strip), 20);
        const QString file = folder + QStringLiteral("/tavimor_icons.ini");
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a QString.
        EXPECT_TRUE(TestFiles::writeBytes(file, ini));
        return file;
    }

    // Deleted with its contents when the fixture object goes, which is after TearDown.
    QTemporaryDir root;
};

// Follows one theme from its files to the pictures: the 80 pixel strip is cut by the width of 4
// into 20 icons, and the mask colour becomes transparent.
TEST_F(IconThemeFolder, ACompleteSectionFillsTheFourListsWithTheMaskTransparent)
{
    const QString file = writeTheme(QStringLiteral("Blue"), QByteArray("[icons]\n") + completeSection);
    IconSet set;
    // ASSERT, as the lists read below have no defined content after a failed load.
    ASSERT_TRUE(LoadIconThemeGroup(set, file, IconGroup::Main));
    for (const TImageList* list : {&set.normal, &set.disabled, &set.checked, &set.hot}) {
        EXPECT_EQ(list->count(), 20);
        EXPECT_EQ(list->size, QSize(4, 3));
    }
    // Icon 3 covers the strip's columns 12 to 15 and is filled with red 3 * 40 = 120. Its pixel
    // (0, 0) is the magenta corner and (1, 1) is plain fill, so one icon shows both the masking
    // and the right cut.
    const QImage icon = set.normal.image(3).toImage();
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0); // the mask colour
    EXPECT_EQ(icon.pixel(1, 1), qRgb(120, 0, 0));
    EXPECT_TRUE(IconThemeExists(QStringLiteral("blue"))); // names ignore case
    // The list gives the folder's own spelling, although the lookup above ignores case.
    EXPECT_EQ(ListIconThemes(), QStringList{"Blue"});
}

// A group loads as a whole or not at all: one missing name, one absent file, one path out of the
// folder or a missing width is enough to fail it.
TEST_F(IconThemeFolder, MissingOrEscapingBitmapsOrNoSizeFail)
{
    const struct {
        const char* name;
        const char* section;
    } cases[] = {
        {"NoHot", "iconsWidth=4\niconsHeight=3\nicons=n.bmp\niconsDisabled=d.bmp\niconsChecked=c.bmp\n"},
        {"Missing", "iconsWidth=4\niconsHeight=3\nicons=n.bmp\niconsDisabled=d.bmp\niconsChecked=c.bmp\n"
                    "iconsHot=gone.bmp\n"},
        {"Escaping", "iconsWidth=4\niconsHeight=3\nicons=../Other/n.bmp\niconsDisabled=d.bmp\niconsChecked=c.bmp\n"
                     "iconsHot=h.bmp\n"},
        {"Absolute", "iconsWidth=4\niconsHeight=3\nicons=/tmp/n.bmp\niconsDisabled=d.bmp\niconsChecked=c.bmp\n"
                     "iconsHot=h.bmp\n"},
        {"NoWidth", "iconsHeight=3\nicons=n.bmp\niconsDisabled=d.bmp\niconsChecked=c.bmp\niconsHot=h.bmp\n"},
    };
    // Other is written first, so that "../Other/n.bmp" in the Escaping case names a picture that
    // exists. That case therefore fails because of its path and not because of a missing file.
    writeTheme(QStringLiteral("Other"), QByteArray("[icons]\n") + completeSection);
    for (const auto& c : cases) {
        const QString file = writeTheme(QString::fromUtf8(c.name), QByteArray("[icons]\n") + c.section);
        IconSet set;
        EXPECT_FALSE(LoadIconThemeGroup(set, file, IconGroup::Main)) << c.name;
    }
    // A strip that is no picture fails, and the list it was loading is left empty.
    const QString folder = root.filePath(QStringLiteral("icons/Broken"));
    ASSERT_TRUE(TestFiles::writeBytes(folder + QStringLiteral("/n.bmp"), "not a bitmap"));
    // The list starts with a picture in it, so finding it empty afterwards proves that the failed
    // load cleared it and did not merely add nothing.
    TImageList list;
    list.images << QPixmap(2, 2);
    EXPECT_FALSE(LoadImageListFromFile(list, 0, 4, 3, folder + QStringLiteral("/n.bmp")));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(IconThemeExists(QStringLiteral("../Other")));
}

// The second argument of icons() chooses between the built-in set (0) and the named theme (1).
// Groups succeed or fall back separately, and loadCount tells a fresh read from a kept result.
TEST_F(IconThemeFolder, EachGroupFallsBackOnItsOwnAndThemesAreNotReloaded)
{
    // [icons] lacks iconsHot: the main group is built in, the other two use the theme.
    writeTheme(QStringLiteral("Half"),
               QByteArray("[icons]\niconsWidth=4\niconsHeight=3\nicons=n.bmp\niconsDisabled=d.bmp\n"
                          "iconsChecked=c.bmp\n[navigator icons]\n") +
                   completeSection + "[playlist icons]\n" + completeSection);
    writeTheme(QStringLiteral("Full"), QByteArray("[icons]\n") + completeSection);
    IconThemes themes;
    // Comparing addresses shows that the fallback hands out the shared built-in set itself and not
    // a copy.
    EXPECT_EQ(&themes.icons(IconGroup::Main, 1, QStringLiteral("Half")), &BuiltInIcons(IconGroup::Main));
    EXPECT_EQ(themes.icons(IconGroup::Navigator, 1, QStringLiteral("Half")).normal.size, QSize(4, 3));
    EXPECT_EQ(themes.icons(IconGroup::Playlist, 1, QStringLiteral("Half")).normal.size, QSize(4, 3));
    // A theme that failed is tried again.
    const int afterFirst = themes.loadCount();
    themes.icons(IconGroup::Main, 1, QStringLiteral("Half"));
    // A failed attempt counts as a load as well, and it is not remembered as a failure. A theme
    // repaired on disk can thus be picked up by the next request.
    EXPECT_EQ(themes.loadCount(), afterFirst + 1);

    // Back to the built-in set and again to the same theme: nothing is read again.
    EXPECT_EQ(themes.icons(IconGroup::Main, 1, QStringLiteral("Full")).normal.size, QSize(4, 3));
    // Taken after Full has loaded, so any growth from here on would be a second read of the same
    // theme.
    const int loaded = themes.loadCount();
    // With 0 the theme name is ignored, and the theme loaded before must survive this detour, as
    // the unchanged count below shows.
    EXPECT_EQ(&themes.icons(IconGroup::Main, 0, QStringLiteral("Full")), &BuiltInIcons(IconGroup::Main));
    EXPECT_EQ(themes.icons(IconGroup::Main, 1, QStringLiteral("Full")).normal.size, QSize(4, 3));
    EXPECT_EQ(themes.loadCount(), loaded);
    // A theme that does not exist gives the built-in set.
    EXPECT_EQ(&themes.icons(IconGroup::Main, 1, QStringLiteral("Nowhere")), &BuiltInIcons(IconGroup::Main));
}

// The four looks of a group must have equal counts, because one picture index is used with all of
// them. Adding an icon means drawing it in each look and raising the count here.
TEST(BuiltInIcons, EveryGroupHasItsDrawnIconsInFourLooks)
{
    const struct {
        IconGroup group;
        int count;
    } groups[] = {{IconGroup::Main, 28}, {IconGroup::Navigator, 11}, {IconGroup::Playlist, 6}};
    for (const auto& g : groups) {
        const IconSet& set = BuiltInIcons(g.group);
        EXPECT_EQ(BuiltInIconCount(g.group), g.count);
        for (const TImageList* list : {&set.normal, &set.disabled, &set.checked, &set.hot}) {
            EXPECT_EQ(list->count(), g.count);
            EXPECT_EQ(list->size, QSize(16, 16));
        }
    }
    // The slider thumb is drawn (not an empty picture).
    const QImage thumb = BuiltInIcons(IconGroup::Main).normal.image(MainIcon::SliderThumb).toImage();
    // Pixel (8, 8) is at the middle of a 16 x 16 icon, where a drawn thumb has to cover the
    // background.
    EXPECT_GT(qAlpha(thumb.pixel(8, 8)), 0);
}

// Guards the table against an index past the end of its group. The playlist group has 6 icons, for
// example, so 5 is its highest valid index.
TEST(ItemImages, EveryPictureIndexExistsInTheBuiltInSet)
{
    for (const ItemImage& item : ItemImages())
        EXPECT_LT(item.index, BuiltInIconCount(item.group)) << item.name;
}

// --- The main window's toolbars ---------------------------------------------------------

class MainWindowToolbars : public MainWindowStart {};

// Checks the order of the buttons as well as their presence, since the name lists are compared as
// sequences.
TEST_F(MainWindowToolbars, TheFourToolbarsHoldTheirButtonsFromTheTable)
{
    // FormTavimor and the other forms are used after this call; settings that startup has to read
    // must be stored before it.
    start();
    const struct {
        const char* toolbar;
        QStringList buttons;
    } expected[] = {
        {"TBXToolbarFiles", {"TBXTBOpenVideo", "TBXTBOpenSubs", "TBXTBNew", "TBXTBSave", "TBXTBOpenSubsWWW"}},
        {"TBXToolbarEditor",
         {"TBXTBShowEditor", "TBXTBFind", "TBXTBDefaultFormat", "TBXTBSubTrace", "TBXTBConvertSubs", "TBXTBAddTime",
          "TBXTBShowTime"}},
        {"TBXToolbarMovie",
         {"TBXTBChapters", "TBXItemTransparentSubs", "TBXTBShowSubs", "TBXTBStayOnTop", "TBXTBFullScreen",
          "TBXItemPlayLista"}},
        {"TBXToolbarApp", {"TBXTBConfig", "TBXTBShDown", "TBXTBShDownTime", "TBXTBClose"}},
    };
    // The order is files, editor, movie, program, and the tests below index the list by it.
    const QList<QToolBar*> bars = FormTavimor->Toolbars->MainToolbars();
    // ASSERT, because the loop indexes four entries and would run past the end of a shorter list.
    ASSERT_EQ(bars.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bars[i]->objectName(), expected[i].toolbar);
        QStringList names;
        for (QAction* a : bars[i]->actions())
            names << a->objectName();
        EXPECT_EQ(names, expected[i].buttons);
        for (QAction* a : bars[i]->actions())
            EXPECT_FALSE(a->icon().isNull()) << qPrintable(a->objectName());
    }
    // Menu_DefaultFormat is off by default; the others show.
    EXPECT_FALSE(FormTavimor->Action(QStringLiteral("TBXTBDefaultFormat"))->isVisible());
    EXPECT_TRUE(FormTavimor->Action(QStringLiteral("TBXTBFind"))->isVisible());
    // Default places: files, movie and program on top, the editor on the left.
    EXPECT_EQ(FormTavimor->toolBarArea(bars[0]), Qt::TopToolBarArea);
    EXPECT_EQ(FormTavimor->toolBarArea(bars[1]), Qt::LeftToolBarArea);
    // Dock 2 is the number that stands for the left area, so both views of the same place agree.
    EXPECT_EQ(FormTavimor->Toolbars->GetDockIndex(bars[1]), 2);
    // The slider thumbs come from the icon set.
    EXPECT_FALSE(FormTavimor->Toolbars->ImgTrackerPic.isNull());
    EXPECT_FALSE(FormMP->KVTrackBarTrack->getTrackerPic().isNull());
}

// One call to ApplyIconTheme must bring the switcher, the menu bar and all four toolbars to the
// same theme.
TEST_F(MainWindowToolbars, TheThemeSwitcherDressesTheMenuBarAndTheToolbars)
{
    start();
    ASSERT_NE(FormTavimor->Toolbars->TBXSwitcher1, nullptr);
    EXPECT_EQ(FormTavimor->Toolbars->TBXSwitcher1->objectName(), QStringLiteral("TBXSwitcher1"));
    // Mixes known names, a lower-case spelling and a name no theme has. The switcher keeps the
    // name exactly as it was set, even the unknown one.
    for (const char* theme : {"OfficeXP", "stripes", "Default", "Unknown"}) {
        SCOPED_TRACE(theme);
        FormTavimor->Ini.Theme = QLatin1String(theme);
        // Changing Ini.Theme alone changes nothing on screen; this call carries the setting over
        // to the widgets.
        FormTavimor->Toolbars->ApplyIconTheme();
        const QString look = ToolbarThemeStyleSheet(QLatin1String(theme));
        EXPECT_EQ(FormTavimor->Toolbars->TBXSwitcher1->theme(), QLatin1String(theme));
        EXPECT_EQ(FormTavimor->menuBar()->styleSheet(), look);
        for (QToolBar* bar : FormTavimor->Toolbars->MainToolbars())
            EXPECT_EQ(bar->styleSheet(), look);
    }
    EXPECT_NE(ToolbarThemeStyleSheet(QStringLiteral("OfficeXP")), ToolbarThemeStyleSheet(QStringLiteral("Stripes")));
    EXPECT_TRUE(ToolbarThemeStyleSheet(QStringLiteral("Default")).isEmpty());
}

// The result lists the indexes of toolbars that open a further row, so the first toolbar is not
// listed and an empty list means one row. With 250 available, 100 + 100 = 200 fits but a third
// makes 300, giving {2}. A sum equal to the space, 300 in 300, still fits.
TEST(BreakableToolbars, ToolbarsThatDoNotFitStartNewRows)
{
    const struct {
        std::vector<int> widths;
        int available;
        std::vector<int> starts;
    } cases[] = {
        {{100, 100, 100}, 400, {}},
        {{100, 100, 100}, 300, {}},
        {{100, 100, 100}, 250, {2}},
        {{100, 100, 100}, 150, {1, 2}},
        {{500, 100}, 300, {1}}, // a toolbar wider than the row still takes its own row
        {{}, 100, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolbarRowStarts(c.widths, c.available), c.starts) << c.available;
}

// Uses the real window, where the widths depend on font and style, so the test first forces a
// shortage of space and then checks that it has one.
TEST_F(MainWindowToolbars, BreakableToolbarsWrapAndComeBackToOneRow)
{
    start();
    QList<QToolBar*> top;
    // Hidden toolbars take no room in the row and are left out.
    for (QToolBar* bar : FormTavimor->Toolbars->MainToolbars())
        if (FormTavimor->toolBarArea(bar) == Qt::TopToolBarArea && !bar->isHidden())
            top << bar;
    ASSERT_GE(top.size(), 2);
    FormTavimor->Ini.ToolBarCaptions = true; // wide buttons: the toolbars cannot share a row
    FormTavimor->Toolbars->ApplyIconTheme();
    // Wide enough for the first toolbar with 10 pixels to spare, yet not below the window's
    // minimum, which a resize could not undercut.
    FormTavimor->resize(std::max(FormTavimor->minimumWidth(), top[0]->sizeHint().width() + 10), FormTavimor->height());
    // Without this shortage no wrap would be due and the check for a break would say nothing.
    ASSERT_GT(top[0]->sizeHint().width() + top[1]->sizeHint().width(), FormTavimor->width());
    FormTavimor->Ini.MenuBreackable = true;
    // The setting takes effect when the rows are laid out again, hence a call after each change.
    // The second call must also remove the break that the first one inserted.
    FormTavimor->Toolbars->LayoutToolbarRows();
    EXPECT_TRUE(FormTavimor->toolBarBreak(top[1]));
    FormTavimor->Ini.MenuBreackable = false;
    FormTavimor->Toolbars->LayoutToolbarRows();
    EXPECT_FALSE(FormTavimor->toolBarBreak(top[1]));
}

// The toolbars of a window of their own: the menu dock and the top dock share the top
// area and are still told apart; a toolbar the user drags elsewhere takes that area's dock.
TEST(WindowToolbarsAlone, DocksAreRememberedUntilAToolbarMoves)
{
    QMainWindow window;
    TIni ini;
    QWidget editorArea;
    QHash<QString, QToolBar*> bars;
    for (const ToolbarKeys& keys : MainToolbarKeys()) {
        // The window is the parent and deletes the toolbars, so the hash holds plain pointers
        // without owning them.
        auto* bar = new QToolBar(&window);
        bar->setObjectName(QLatin1String(keys.toolbar));
        bar->addAction(QStringLiteral("x"));
        bars.insert(bar->objectName(), bar);
    }
    // The callbacks and references point at the locals above. These are declared first and so
    // outlive the WindowToolbars object. The label callback returns null for any number, as this
    // window has no status panels.
    WindowToolbars toolbars(window, ini, [&](const QString& name) { return bars.value(name); },
                            [](int) -> QLabel* { return nullptr; }, editorArea);
    const QList<QToolBar*> main = toolbars.MainToolbars();
    ASSERT_EQ(main.size(), 4);
    // The first number of each place is the dock. The last one, 7, is out of range and is read
    // back as dock 0.
    toolbars.PlaceToolbars({ToolbarPlace{1, 0, 0}, {0, 0, 0}, {2, 0, 0}, {7, 0, 0}});
    const int docks[] = {1, 0, 2, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(toolbars.GetDockIndex(main[i]), docks[i]) << i;
    EXPECT_EQ(window.toolBarArea(main[1]), Qt::TopToolBarArea);
    // Adding a toolbar the window already holds moves it, which stands in for a drag. The
    // remembered dock 0 belongs to the top area and no longer fits, so the dock of the right area,
    // 3, is reported.
    window.addToolBar(Qt::RightToolBarArea, main[1]);
    EXPECT_EQ(toolbars.GetDockIndex(main[1]), 3);
    EXPECT_EQ(toolbars.GetDockIndex(nullptr), 0);
}

// Covers the way from the settings file to the window: valid docks, one out of range, and a
// toolbar whose buttons are all switched off.
TEST_F(MainWindowToolbars, StoredPlacesAndHiddenButtonsAreApplied)
{
    // Stored before start() because places and button flags are applied during startup.
    storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\n"
                  "[ToolBar_Pos]\nTBFilesDock=4\nTBEditorDock=9\nTBMovieDock=3\nTBAppDock=0\n"
                  "[ToolBar]\nMenu_OpenVideo=0\nMenu_OpenSub=0\nMenu_New=0\nMenu_Save=0\nMenu_OpenSubWWW=0\n");
    start();
    const QList<QToolBar*> bars = FormTavimor->Toolbars->MainToolbars();
    ASSERT_EQ(bars.size(), 4);
    // The place is applied although the toolbar is hidden, so it would appear there once a button
    // is switched on.
    EXPECT_EQ(FormTavimor->toolBarArea(bars[0]), Qt::BottomToolBarArea);
    EXPECT_EQ(FormTavimor->Toolbars->GetDockIndex(bars[1]), 0); // 9 is no dock: the menu dock
    EXPECT_EQ(FormTavimor->toolBarArea(bars[1]), Qt::TopToolBarArea);
    EXPECT_EQ(FormTavimor->toolBarArea(bars[2]), Qt::RightToolBarArea);
    EXPECT_EQ(FormTavimor->Toolbars->GetDockIndex(bars[3]), 0);
    // Every button of the files toolbar hidden: the toolbar is hidden.
    EXPECT_TRUE(bars[0]->isHidden());
    EXPECT_FALSE(bars[2]->isHidden());
}

// The rows and places the settings hold are those the toolbars take, and the settings to
// be saved read them back from where the toolbars lie; the control panel's toolbars too,
// while the panel has never been shown.
TEST_F(MainWindowToolbars, RowsAndPlacesComeFromTheSettingsAndGoBackToThem)
{
    // Rows need not follow the toolbar order: in the last case the movie toolbar comes first, then
    // program, then files.
    const struct {
        const char* name;
        QByteArray places;
        std::array<int, 3> rows; // files, movie, program (all in the top dock)
        int naviRow, commandRow;
    } cases[] = {
        {"one row", "TBFilesDockRow=0\nTBMovieDockRow=0\nTBAppDockRow=0\nCTRLNaviDockRow=1\nCTRLTBDockRow=0\n",
         {0, 0, 0}, 1, 0},
        {"program below", "TBFilesDockRow=0\nTBMovieDockRow=0\nTBAppDockRow=1\nCTRLNaviDockRow=0\nCTRLTBDockRow=1\n",
         {0, 0, 1}, 0, 1},
        {"a row each", "TBFilesDockRow=2\nTBMovieDockRow=0\nTBAppDockRow=1\nCTRLNaviDockRow=1\nCTRLTBDockRow=0\n",
         {2, 0, 1}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\n[ToolBar_Pos]\nTBFilesDock=1\n"
                      "TBMovieDock=1\nTBAppDock=1\nTBFilesDockPos=0\nTBMovieDockPos=1\nTBAppDockPos=2\n" +
                      c.places);
        start();
        const QList<QToolBar*> all = FormTavimor->Toolbars->MainToolbars();
        // The editor toolbar, index 1, is skipped because the stored text gives it no place in the
        // top dock.
        const QToolBar* bars[] = {all[0], all[2], all[3]};
        // Compares order and not pixels: one toolbar must lie higher than another exactly when its
        // row number is smaller. Equal rows must give equal heights, since neither comparison may
        // then be true.
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                EXPECT_EQ(bars[a]->y() < bars[b]->y(), c.rows[a] < c.rows[b]) << a << " " << b;
        EXPECT_EQ(FormControlPanel->TBXToolbarFSNavigators->y() < FormControlPanel->TBXToolbarFS->y(),
                  c.naviRow < c.commandRow);
        // Read from the live toolbars, so a row lost during layout would show here even if the
        // stored text was right.
        const TIni saved = FormTavimor->Settings->CurrentSettings();
        EXPECT_EQ((std::array<int, 3>{saved.TBFilesDockRow, saved.TBMovieDockRow, saved.TBAppDockRow}), c.rows);
        EXPECT_EQ(saved.CTRLNaviDockRow, c.naviRow);
        EXPECT_EQ(saved.CTRLTBDockRow, c.commandRow);
        // The position along a row is compared where both toolbars share one, as in the first two
        // cases.
        if (c.rows[0] == c.rows[1]) {
            EXPECT_LT(saved.TBFilesDockPos, saved.TBMovieDockPos);
        }
        // The next round starts the program anew with other settings, so this round's forms have
        // to go first.
        DestroyLongLivedForms();
    }
}

TEST_F(MainWindowToolbars, StatusPanelsAndZoomItemsFollowTheSettings)
{
    // At scale 50 the first two panels get 105 * 50 / 100 = 52 and 93 * 50 / 100 = 46 pixels.
    storeSettings("[Settings]\nFirstStart=0\nLanguageFile=english.slg\n"
                  "[StatusBar]\nWidth=50\nShowMPL2Status=1\nShowTimeStatus=0\n");
    start();
    EXPECT_EQ(FormTavimor->StatusPanel(0)->width(), 52);
    EXPECT_EQ(FormTavimor->StatusPanel(1)->width(), 46);
    // These are the panels the time flag governs. Panel 4, the one with width -1, has no flag and
    // stays visible.
    for (int i : {2, 3, 5, 6, 7, 8})
        EXPECT_TRUE(FormTavimor->StatusPanel(i)->isHidden()) << i;
    EXPECT_FALSE(FormTavimor->StatusPanel(4)->isHidden());
    // Without a movie the window-size limits follow the editor.
    FormTavimor->Picture->UpdateZoomCommands();
    // The expected size is worked out from the editor panel's real visibility, so the check holds
    // whether the editor starts shown or hidden.
    EXPECT_EQ(FormTavimor->minimumSize(), MainWindowMinimumSize(0, !FormTavimor->PanelTxtVideoOver->isHidden()));
}

TEST_F(MainWindowToolbars, UserSkipItemsShowTheirStepAndUnit)
{
    start();
    QAction* forward = FormTavimor->Action(QStringLiteral("TBXPrzewinicieuytkownikawprzd1"));
    FormTavimor->Ini.CustomerForward = 2.5;
    // The unit is replaced by a known text so that the caption does not depend on the loaded
    // language; the stem is still taken from the language table.
    LangStr[LangId::SubDelayUnit] = QStringLiteral("s");
    // Captions are not tied to the setting and keep the old step until this call rebuilds them.
    FormTavimor->Views->UpdateUserRewindCaptions();
    EXPECT_EQ(forward->text(), LangStr[LangId::UserForwardStem] + QStringLiteral(" 2.5 s"));
}

} // namespace
