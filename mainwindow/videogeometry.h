#pragma once
// The arithmetic of the picture and window geometry, free of widgets: the scale that fits
// the movie into the player window, the picture's rectangle for a zoom, stretch and shift,
// the pan-scan zoom, the video panel's share above the editor and the window size that
// shows the picture at a given size. Every size comes out 0 or more, and every division
// by a size, a zoom or a ratio is guarded.

#include <QRect>
#include <QSize>
#include <optional>

// The scale at which a source picture fits a player window whose lower `strip` pixels
// are taken by the control strip: the smaller of the width and height ratios; 1 without
// a picture.
double FitScale(QSize window, int strip, QSize source);

// The zoom slider's value as a factor: (z + 100) / 100, a negative z counting half
// (rounded toward zero): -150 gives 0.25, 150 gives 2.5.
double ZoomFactor(int zoom);

struct PictureTransform {
    int zoom = 0;             // -150..150
    double heightRatio = 1.0; // vertical stretch
    int elevation = 0;        // up, in half pixels of the fitted picture
    int horizontal = 0;       // right, likewise
};

// The picture's rectangle in the player window: sized by the fit scale, the zoom and the
// stretch, centred above the strip and moved by the shift and the elevation.
QRect PictureRect(const PictureTransform& transform, QSize window, int strip, QSize source);

// The zoom at which the picture fills `percent` of the player window: of its width when
// the window is at least as wide as the stretched picture (cut at top and bottom), else of
// its height. Nothing when the picture, the window or the stretch has no size. Not clamped
// (the zoom slider clamps).
std::optional<int> PanScanZoom(double percent, const PictureTransform& transform, QSize window, QSize source,
                               double fit);

// The height of the video panel above the editor: `wanted` pixels, at least 100, leaving at
// least 100 below the splitter; never negative.
int VideoPanelHeight(int wanted, int area, int splitter);

// The height the share of the video panel in the area asks for (at least 100 and leaving
// 100 below the splitter).
int VideoPanelHeightForRatio(double ratio, int area, int splitter);

// The new size of the window's client area (normal view) that shows a picture of the
// given size: the picture plus what lies around the video panel now, plus the control
// strip, which the panel holds.
QSize ClientSizeForPicture(QSize picture, QSize client, QSize videoPanel, int videoPanelStrip);
