#pragma once
// Skins: a bitmap from the folder "skins" of the program data, tiled with a brightness
// shift of its own for each use as the background of the player window's control strip,
// the control panel and the playlist, and as the track of every image slider.

#include <QImage>
#include <QSize>
#include <QString>
#include <array>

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
