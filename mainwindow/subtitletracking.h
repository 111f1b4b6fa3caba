#pragma once
// Subtitle tracking: while it is on, the editor is read-only and its caret follows the
// subtitle the movie shows; turning it on brings the normal view with the editor and
// switches the subtitle display on.

#include "mainwindow/commandcontext.h"

#include <QString>
#include <functional>

class QAction;
class SubtitleDisplay;

class SubtitleTracking {
public:
    // What tracking asks of the main window.
    struct WindowServices {
        std::function<QAction*(const QString&)> item; // an item of the window by its component name
        std::function<void()> normalView;             // the compact and minimal views left
        std::function<void()> showEditor;             // the editor area shown
        std::function<void()> toggleDisplay;          // the subtitle display switched over
        std::function<void()> resyncSubtitles;        // the subtitle scheduler searches again
        std::function<void()> focusEditor;            // the editor takes the focus
    };
    SubtitleTracking(CommandContext context, SubtitleDisplay& display, WindowServices window);

    // Checks both tracking items and sets the editor read-only; off leaves the caret at
    // the start of the selection.
    void SetSubtitleTracking(bool on);

private:
    CommandContext m_context;
    SubtitleDisplay& m_display;
    WindowServices m_window;
};
