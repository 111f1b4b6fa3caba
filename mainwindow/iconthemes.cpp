// Icon sets: the built-in drawings and external icon themes.
#include "mainwindow/iconthemes.h"

#include "platform/core/inifile.h"
#include "platform/core/programpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Supplies the four looks of each icon group, either from SVG drawings compiled into the program
// or from bitmap strips in a theme folder. IconThemes::icons makes the choice: it finds the
// theme's file by name, loads it into the slot of the group and falls back to the built-in set
// when any step fails. The built-in path draws one strip and derives the other three looks from
// it, while a theme must bring all four; both end in cutStrip. The resource function stands
// outside the unnamed namespace because Q_INIT_RESOURCE cannot be used inside one, and it must run
// before a drawing is opened.
static void initBuiltInIconResources()
{
    // The strips live in the main-window library; a static library needs this once.
    Q_INIT_RESOURCE(builtinicons);
}

namespace {

// The order is shared with IconThemeEntry::bitmaps and with the lists in LoadIconThemeGroup;
// change them together.
const char* const bitmapKeys[4] = {"icons", "iconsDisabled", "iconsChecked", "iconsHot"};

int groupIndex(IconGroup group)
{
    // The enumeration's order is also the index into the built-in sets and into the arrays of
    // IconThemes.
    return static_cast<int>(group);
}

// Cuts a strip into icons of a size, making the mask colour transparent.
QList<QPixmap> cutStrip(const QImage& strip, QSize size, std::optional<QRgb> mask)
{
    QList<QPixmap> icons;
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    // Only whole icons are cut: a strip 50 wide with icons of 16 gives three, and the last 2
    // columns are dropped. The width must be above 0, or the loop would not advance.
    for (int x = 0; x + size.width() <= argb.width(); x += size.width()) {
        QImage icon = argb.copy(x, 0, size.width(), size.height());
        if (mask) {
            // Alpha is left out of the comparison, so a half-transparent pixel of the mask colour
            // is cleared as well.
            for (int y = 0; y < icon.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
                for (int i = 0; i < icon.width(); ++i)
                    if ((line[i] & 0xFFFFFF) == (*mask & 0xFFFFFF))
                        line[i] = 0;
            }
        }
        icons << QPixmap::fromImage(icon);
    }
    return icons;
}

// The looks the built-in set derives from its drawings.
QImage greyed(const QImage& normal)
{
    QImage out = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Halving and adding 100 flattens the contrast: black becomes 100 and white 227.
            // Opaque alpha 255 falls to 102.
            const int grey = qGray(line[x]) / 2 + 100;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    return out;
}

QImage brightened(const QImage& normal)
{
    // Each colour channel gains 40 and stops at 255; without the limit 230 would become 270 and
    // wrap to 14, since qRgba keeps only the low byte.
    QImage out = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = qRgba(std::min(255, qRed(line[x]) + 40), std::min(255, qGreen(line[x]) + 40),
                            std::min(255, qBlue(line[x]) + 40), qAlpha(line[x]));
    }
    return out;
}

QImage framed(const QImage& normal, QSize size)
{
    QImage out(normal.size(), QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it is cleared before anything is painted on it.
    out.fill(Qt::transparent);
    QPainter p(&out);
    for (int x = 0; x < out.width(); x += size.width()) {
        p.setPen(QColor(0x2a, 0x6f, 0xd6));
        p.setBrush(QColor(0xcf, 0xe2, 0xfb));
        // The one-pixel outline reaches one pixel beyond the given size, hence the -1: for icons
        // of 16 it covers columns 0 to 15 and stays out of the next icon. The icons are painted
        // afterwards, over the frames.
        p.drawRect(x, 0, size.width() - 1, size.height() - 1);
    }
    p.drawImage(0, 0, normal);
    return out;
}

IconSet renderBuiltIn(const QString& resource)
{
    initBuiltInIconResources();
    QSvgRenderer svg(resource);
    const QSize size(16, 16);
    const QSize whole = svg.isValid() ? svg.defaultSize() : QSize();
    // A drawing that cannot be read leaves one transparent 16x16 cell, so the set then holds a
    // single blank icon in each look.
    QImage strip(whole.isEmpty() ? size : whole, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    if (svg.isValid()) {
        QPainter p(&strip);
        svg.render(&p);
    } else {
        qWarning("The built-in icons %s cannot be drawn", qPrintable(resource));
    }
    IconSet set;
    const auto fill = [&size](TImageList& list, const QImage& image) {
        list.size = size;
        // No mask colour is needed, as the rendered strip already has its own transparency.
        list.images = cutStrip(image, size, std::nullopt);
    };
    fill(set.normal, strip);
    fill(set.disabled, greyed(strip));
    fill(set.checked, framed(strip, size));
    fill(set.hot, brightened(strip));
    return set;
}

} // namespace

void TImageList::clear()
{
    images.clear();
}

QString IconThemeSection(IconGroup group)
{
    switch (group) {
    case IconGroup::Main: return QStringLiteral("icons");
    case IconGroup::Navigator: return QStringLiteral("navigator icons");
    case IconGroup::Playlist: return QStringLiteral("playlist icons");
    }
    return QString();
}

IconThemeEntry ReadIconThemeEntry(const IniFile& file, const QString& section)
{
    IconThemeEntry entry;
    // A missing size reads as 0, which LoadImageListFromFile refuses, so the group falls back to
    // the built-in set.
    entry.width = file.readInteger(section, QStringLiteral("iconsWidth"), 0);
    entry.height = file.readInteger(section, QStringLiteral("iconsHeight"), 0);
    // Each component modulo 256, as a colour number with red in the low byte.
    const auto component = [&](const char* key) {
        return quint32(file.readInteger(section, QLatin1String(key), 0)) & 0xFF;
    };
    // Components 1, 2 and 3 give 0x030201.
    entry.maskColour = component("BckGrndColorR") | component("BckGrndColorG") << 8 | component("BckGrndColorB") << 16;
    for (int i = 0; i < 4; ++i)
        entry.bitmaps[i] = file.readString(section, QLatin1String(bitmapKeys[i]));
    return entry;
}

QString PathInsideFolder(const QString& folder, const QString& relative)
{
    // Backslashes are converted first, so that the checks below see "..\" as a step out of the
    // folder on every platform.
    const QString rel = QString(relative).replace(u'\\', u'/');
    if (rel.isEmpty() || QDir::isAbsolutePath(rel))
        return QString();
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString full = QDir::cleanPath(base + u'/' + rel);
    // The slash in the comparison matters: from /icons/blue, "../blue2/a.png" cleans to
    // /icons/blue2/a.png, which begins with the folder's name but lies outside it.
    if (!full.startsWith(base + u'/'))
        return QString();
    // A link inside the folder must not lead out of it either.
    const QString realBase = QFileInfo(base).canonicalFilePath();
    // The canonical path of a file that does not exist is empty; such a path passes here and fails
    // later, when the bitmap is loaded.
    const QString realFull = QFileInfo(full).canonicalFilePath();
    if (!realFull.isEmpty() && !realBase.isEmpty() && !realFull.startsWith(realBase + u'/'))
        return QString();
    return full;
}

bool LoadImageListFromFile(TImageList& list, quint32 maskColour, int width, int height, const QString& path)
{
    if (width <= 0 || height <= 0 || path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    list.clear();
    list.size = QSize(width, height);
    const QImage strip(path);
    if (strip.isNull() || strip.width() < width || strip.height() < height)
        return false;
    // The theme's number has red in the low byte while QRgb has blue there, so the components are
    // taken apart and reassembled.
    const QRgb mask = qRgb(maskColour & 0xFF, (maskColour >> 8) & 0xFF, (maskColour >> 16) & 0xFF);
    list.images = cutStrip(strip, list.size, mask);
    return true;
}

bool LoadIconThemeGroup(IconSet& set, const QString& iniPath, IconGroup group)
{
    if (!QFileInfo(iniPath).isFile())
        return false;
    const IconThemeEntry entry = ReadIconThemeEntry(IniFile(iniPath), IconThemeSection(group));
    const QString folder = QFileInfo(iniPath).absolutePath();
    TImageList* lists[4] = {&set.normal, &set.disabled, &set.checked, &set.hot};
    for (int i = 0; i < 4; ++i) {
        const QString path = PathInsideFolder(folder, entry.bitmaps[i]);
        // An empty result means either that no bitmap was named or that its path was refused; only
        // the second is worth a warning.
        if (path.isEmpty()) {
            if (!entry.bitmaps[i].isEmpty())
                qWarning("Icon theme %s: the bitmap \"%s\" lies outside the theme folder", qPrintable(iniPath),
                         qPrintable(entry.bitmaps[i]));
            return false;
        }
        // Lists filled before a failure keep their new icons, so after false the set may mix two
        // themes and must not be shown.
        if (!LoadImageListFromFile(*lists[i], entry.maskColour, entry.width, entry.height, path))
            return false;
    }
    return true;
}

QString IconThemesFolder()
{
    return ProgramPaths::dataDir() + QStringLiteral("/icons");
}

QString IconThemeFile(const QString& name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return QString();
    const QDir icons(IconThemesFolder());
    // Comparing against the listed folders finds the name in any letter case, even on a
    // case-sensitive file system.
    const QStringList folders = icons.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders)
        if (folder.compare(name, Qt::CaseInsensitive) == 0) {
            const QString file =
                ProgramPaths::findFileIgnoringCase(icons.filePath(folder), QLatin1String(IconThemeFileName));
            // A matching folder without a theme file does not end the search, as another may
            // differ from it only in case.
            if (!file.isEmpty())
                return file;
        }
    return QString();
}

bool IconThemeExists(const QString& name)
{
    return !IconThemeFile(name).isEmpty();
}

QStringList ListIconThemes()
{
    QStringList names;
    const QStringList folders = QDir(IconThemesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders)
        if (IconThemeExists(folder))
            names << folder;
    return names;
}

const IconSet& BuiltInIcons(IconGroup group)
{
    // All three groups are rendered at the first call for any of them. Pixmaps need the GUI
    // application object, so that call must come after it is created. The order follows IconGroup.
    static const std::array<IconSet, 3> sets = {
        renderBuiltIn(QStringLiteral(":/icons/main.svg")),
        renderBuiltIn(QStringLiteral(":/icons/navigator.svg")),
        renderBuiltIn(QStringLiteral(":/icons/playlist.svg")),
    };
    return sets[groupIndex(group)];
}

int BuiltInIconCount(IconGroup group)
{
    return BuiltInIcons(group).normal.count();
}

const IconSet& IconThemes::icons(IconGroup group, int iconsTheme, const QString& themeName)
{
    const int g = groupIndex(group);
    // The theme's file is looked up at every call, so a theme removed from disk gives way to the
    // built-in set even if it was loaded.
    if (iconsTheme != 1 || !IconThemeExists(themeName))
        return BuiltInIcons(group);
    if (m_loaded[g] != themeName) {
        ++m_loadCount;
        // The name is forgotten before loading because a failed load may already have overwritten
        // part of the set. Were it kept, a later request for the earlier theme would match and
        // return that mixture.
        m_loaded[g].clear();
        if (!LoadIconThemeGroup(m_external[g], IconThemeFile(themeName), group))
            return BuiltInIcons(group);
        m_loaded[g] = themeName;
    }
    // The reference is to the group's slot, so loading another theme for the group changes the
    // icons behind it.
    return m_external[g];
}
