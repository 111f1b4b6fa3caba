#pragma once
// Skins: a bitmap from the folder "skins" of the program data, tiled with a brightness
// shift of its own for each use as the background of the player window's control strip,
// the control panel and the playlist, and as the track of every image slider.

#include "mainwindow/commandcontext.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>

class TKVTrackBar;
class WindowToolbars;

// The skin backgrounds: windowed background, windowed track, full-screen background,
// full-screen track.
enum class SkinPicture { WindowBackground = 0, WindowTrack = 1, FullScreenBackground = 2, FullScreenTrack = 3 };

// The picture as 24-bit colour with every colour byte moved by 130 - value, kept within
// 0..255: 130 leaves it as it is, smaller values brighten it, larger ones darken it.
QImage ShiftBrightness(const QImage& image, int value);
// The source repeated from the top-left corner over a picture of the given size (partial
// tiles at the right and bottom are cut off).
QImage TileImage(const QImage& source, int height, int width);
// How many tiles of a width a row of a width is drawn with.
int TileCount(int tileWidth, int width);
// The size of each skin picture: 1600 wide; the backgrounds as high as their windows plus
// a margin, the tracks 14.
QSize SkinPictureSize(SkinPicture picture, int controlStripHeight, int controlPanelHeight);

// The folder of the skins.
QString SkinsFolder();
// The skin a stored name stands for: "without", empty, a missing file or a path outside
// the skins folder give an empty path (no skin).
QString ResolveSkinPath(const QString& stored);
// The skins folder's bitmaps ("*.bmp", ignoring case), sorted.
QStringList ListSkins();
// The whole-number text of a thumb width as the dialog reads it (not a number: 0).
int ReadTrackerWidth(const QString& text);

// The thirteen image sliders of the player window, the control panel and the slider
// panel; the first two are the seek sliders.
QList<TKVTrackBar*> ImageSliders();
// The thumb pictures of every image slider.
void SetTrackerPictures(const QPixmap& normal, const QPixmap& disabled, const QPixmap& hot, const QPixmap& pressed);
// The thumb widths of the two seek sliders and of the setting sliders.
void SetTrackerWidths(int seek, int other);

// The skin in use and the skin dialog: the four tiled pictures of the skin, put on the
// windows with the slider thumbs of the icon theme.
class SkinCommands {
public:
    // toolbars: the icon theme whose thumbs the sliders wear and which is applied again
    // with the skin behind the docks.
    SkinCommands(CommandContext context, WindowToolbars& toolbars);

    // The skin of the settings with the icon theme's thumbs.
    void ApplySkin();
    // Applies the thumbs and the skin of a path; "without", an empty path or a missing
    // file means no skin. A skin outside the skins folder is refused (no skin); a bitmap
    // that cannot be read is reported and changes nothing more.
    void ApplySkin(const QPixmap& normal, const QPixmap& disabled, const QString& path, const QPixmap& hot,
                   const QPixmap& pressed);
    // The skin dialog: the skin, its brightness, the thumb widths and the skin on the
    // menus; Cancel puts back what was in effect.
    void ChooseSkin();

    // The skin's pictures, as SkinPicture numbers them; none without a skin.
    std::array<QPixmap, 4> Backgrounds;

private:
    CommandContext m_context;
    WindowToolbars& m_toolbars;
};
