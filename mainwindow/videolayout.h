#pragma once
// The picture in the main window: where the player window and the windows over the
// picture lie, the picture's size and place in it (zoom, stretch, shift, pan-scan), the
// pause while the picture is resized, the window sized to the picture, the video/editor
// split, and the subtitle font and place that follow the picture size.

#include "mainwindow/commandcontext.h"

#include <QPointer>
#include <QString>
#include <functional>

class FullScreenController;
class HostLink;
class MovieCommands;
class QLabel;
class QSplitter;
class QTimer;
class SubtitleDisplay;
class TMediaPlayerNew;
class WindowToolbars;

class PictureLayout {
public:
    // What the picture commands need of the window beyond the context.
    struct WindowServices {
        std::function<void()> placeVideoInHost;      // embedded: the player window on the host's rectangle
        std::function<void()> updateActionStates;    // the commands' conditions read again
        std::function<bool()> closing;               // the window closes or hands over
        std::function<bool()> terminating;           // this copy quits
    };
    // The window's parts the picture follows: the video/editor split with the player panel
    // above and the editor area below, the hidden label whose font is the subtitle font,
    // the timer of the resize pause and the main timer.
    struct Parts {
        QSplitter& split;
        QWidget& playerPanel;
        QWidget& editorArea;
        const QLabel& subtitleFont;
        QTimer& zoomTimer;
        QTimer& mainTimer;
    };
    // movies: the split's ratio and the windows the movie shows in.
    PictureLayout(CommandContext context, WindowServices window, Parts parts, const QPointer<TMediaPlayerNew>& player,
                  const FullScreenController& screen, const HostLink& host, MovieCommands& movies,
                  SubtitleDisplay& display, WindowToolbars& toolbars);

    // Places the player window and its overlays; with reapplyTransform the picture too.
    void LayoutVideoWindow(bool reapplyTransform);
    // Sizes and places the picture: zoom, vertical stretch, shift and elevation.
    void ApplyVideoTransform(int zoom, bool showGuides, bool pauseAllowed, double heightRatio);
    // The scale at which the picture fits the player window; 1 without a movie.
    double VideoFitScale() const;
    // Pauses a playing movie while the picture is resized (the option); the zoom timer
    // ends the pause (ZoomPauseOver) 600 ms after the last resize.
    void PauseForZoom();
    void ZoomPauseOver();
    // The next transform is part of a wholesale change of the layout: no pause, no guides,
    // no sample text.
    void QuietNextTransform() { m_transformQuiet = true; }
    // The next transform is such a quiet one (the windows over the picture read it too).
    bool TransformQuiet() const { return m_transformQuiet; }

    // The subtitle font again for a new picture size, and the subtitles' place (with an
    // announcement of the elevation, and a sample text when none shows).
    void RefreshSubtitleFont();
    void RefreshSubtitlePosition(bool announce, bool showSample);

    // The main window's client area shows the picture at this size (in picture pixels).
    void SetVideoWindowSize(int width, int height);
    // The size commands: the picture's size times numerator / denominator (not in full
    // screen, nor minimised or maximised, and only with a movie).
    void SizeToPicture(int numerator, int denominator);
    // The window-size items follow their conditions, and the window's size limits.
    void UpdateZoomCommands();
    // Pan-scan to this percent of the picture's width, announced.
    void ApplyPanScan(double percent);

    // The window was resized or moved, the split between video and editor moved: the
    // split keeps its ratio (or takes the new one) and the picture follows.
    void WindowResized();
    void WindowMoved();
    void SplitMoved();

private:
    bool movieLoaded() const;

    CommandContext m_context;
    WindowServices m_window;
    Parts m_parts;
    const QPointer<TMediaPlayerNew>& m_player;
    const FullScreenController& m_screen;
    const HostLink& m_host;
    MovieCommands& m_movies;
    SubtitleDisplay& m_display;
    WindowToolbars& m_toolbars;
    bool m_transformQuiet = false; // set by QuietNextTransform, cleared by the next transform
    int m_zoomPauseState = -1; // the play state the resize pause remembered
};
