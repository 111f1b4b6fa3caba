#pragma once
// Icon sets of the toolbars, menus and sliders: the built-in set drawn for this program
// and external icon themes read from "icons/<theme>/tavimor_icons.ini" in the program's
// data folder.
//
// A theme file has three sections ([icons], [navigator icons], [playlist icons]), one per
// icon group, each with the icon size, the transparent colour and four bitmap strips
// (normal, disabled, checked, hot) holding the icons side by side in the built-in set's
// index order. A bitmap path is read relative to the theme folder and must stay inside
// it. Whatever is missing or cannot be read gives the built-in set for that group.

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

class IniFile;

// One image list: icons of one size in index order.
struct TImageList {
    QSize size;
    QList<QPixmap> images;

    bool isEmpty() const { return images.isEmpty(); }
    int count() const { return int(images.size()); }
    // The icon of an index; a null pixmap outside the list.
    QPixmap image(int index) const { return images.value(index); }
    void clear();
};

// The four looks of one group; choosing the normal list chooses its three companions.
struct IconSet {
    TImageList normal;
    TImageList disabled;
    TImageList checked;
    TImageList hot;
};

enum class IconGroup { Main, Navigator, Playlist };

// Icons of the main group the program itself relies on.
namespace MainIcon {
enum : int { SliderThumb = 17 };
}

// The theme file's name in a theme folder and the section of a group.
inline constexpr const char* IconThemeFileName = "tavimor_icons.ini";
QString IconThemeSection(IconGroup group);

// One section of a theme file as written.
struct IconThemeEntry {
    int width = 0;
    int height = 0;
    quint32 maskColour = 0;           // red + green * 256 + blue * 65536
    std::array<QString, 4> bitmaps{}; // icons, iconsDisabled, iconsChecked, iconsHot
};
IconThemeEntry ReadIconThemeEntry(const IniFile& file, const QString& section);

// The full path of a relative path inside a folder; empty when it is absolute or leads
// out of the folder (through "..", or a link pointing elsewhere).
QString PathInsideFolder(const QString& folder, const QString& relative);

// Fills a list from a bitmap strip: false, the list untouched, when the file is missing
// or a size is 0; false with the list cleared when the file cannot be read. Pixels of the
// mask colour become transparent.
bool LoadImageListFromFile(TImageList& list, quint32 maskColour, int width, int height, const QString& path);

// Reads a group's section of a theme file into the set: true only when all four strips
// loaded (it stops at the first failure).
bool LoadIconThemeGroup(IconSet& set, const QString& iniPath, IconGroup group);

// The folder "icons" of the program data and the theme file of a theme name (found
// ignoring case; a name with a folder part names no theme); empty when there is none.
QString IconThemesFolder();
QString IconThemeFile(const QString& name);
bool IconThemeExists(const QString& name);
// The names of the sub-folders of "icons" that hold a theme file, sorted.
QStringList ListIconThemes();

// The built-in set of a group, rendered once from the program's own drawings.
const IconSet& BuiltInIcons(IconGroup group);
// The number of icons of each built-in group.
int BuiltInIconCount(IconGroup group);

// The external sets of the three groups, each loaded once per theme name.
class IconThemes {
public:
    // The set a group uses: the external theme when iconsTheme is 1 and the theme loads
    // (a theme already loaded is not read again), else the built-in set. A theme that
    // failed is tried again at the next call.
    const IconSet& icons(IconGroup group, int iconsTheme, const QString& themeName);
    // How many times theme files were read (tests check that nothing is reloaded).
    int loadCount() const { return m_loadCount; }

private:
    std::array<IconSet, 3> m_external;
    std::array<QString, 3> m_loaded; // the theme loaded into each external set
    int m_loadCount = 0;
};
