#pragma once
// The slider panel: a frameless window of picture, sound and subtitle sliders that floats
// beside the full-screen control panel.

#include <QWidget>

class TKVTrackBar;

class TFormControlPanelControls : public QWidget {
    Q_OBJECT
public:
    explicit TFormControlPanelControls(QWidget* parent = nullptr);

    // Puts the picture and subtitle sliders to stored values.
    void SetSliderPositions(int movieElevation, int fontSize, int movieHeightRatio, int fontElevation,
                            int movieHorizontalPosition, int subtitlesWidth);
    // Puts the zoom slider to a value and applies it.
    void SetZoomPosition(int zoom);

    // The picture and subtitle sliders that a drag on the picture moves; each raises its
    // change event on every set.
    TKVTrackBar* KVTrackBarZoom = nullptr;             // -150..150
    TKVTrackBar* KVTrackBarMovieHeightRatio = nullptr; // vertical stretch in percent, 10..190
    TKVTrackBar* KVTrackBarMovieElevation = nullptr;   // -251..250
    TKVTrackBar* KVTrackBarMovieHorizonPos = nullptr;  // -251..250
    TKVTrackBar* KVTrackBarFont = nullptr;             // font size, 10..72
    TKVTrackBar* KVTrackBarFontElevation = nullptr;    // -350..350
    TKVTrackBar* KVTrackBarSubtitlesWidth = nullptr;   // percent of the width, 50..100
};

extern TFormControlPanelControls* FormControlPanelControls;
