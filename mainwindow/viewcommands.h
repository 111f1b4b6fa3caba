#pragma once
// The views of the main window: the editor area under the picture shown or hidden (while
// it is shown single keys belong to it, so the playback keys and their hints move to
// Ctrl-based ones), the three views (normal, compact and minimal), the user rewind
// captions and the editor's focus.

#include "mainwindow/commandcontext.h"

#include <QString>
#include <functional>

class FullScreenController;
class QAction;
class QSplitter;

class ViewCommands {
public:
    // What the view commands need of the window beyond the context.
    struct WindowServices {
        std::function<QAction*(const QString&)> item;     // an item of the window by its component name
        std::function<void()> caretToMovieTime;           // the caret to the line of the movie time
        std::function<void()> stopSubtitleTracking;       // the caret no longer follows the movie
        std::function<void(bool enable)> enableEditorCommands;
        std::function<void()> updateActionStates;         // the items' conditions read again
        std::function<void()> windowResized;              // the window's own resize handling
        std::function<void()> refitPicture;               // the picture sized again for its panel
        std::function<void()> enableMovieCommands;        // the movie's items follow the open movie
        std::function<void()> layoutVideoWindow;          // the player window placed again
        std::function<void()> updateZoomCommands;         // the window-size items
    };
    // editorArea: the panel of the editor under the picture; splitter: picture above,
    // editor below.
    ViewCommands(CommandContext context, WindowServices window, QWidget& editorArea, QSplitter& splitter,
                 const FullScreenController& screen);

    // The editor area is shown.
    bool EditorShown() const;
    // Shows or hides the editor area (with stopTracking hiding it ends tracking), with the
    // keys and items that follow it.
    void ShowEditorLayout(bool show, bool stopTracking);
    // The view: 0 normal, 1 compact, 2 minimal (not in full screen). Compact and minimal
    // hide the editor; the normal view brings back an editor they hid.
    void SetCompactMode(int mode);
    // The captions of the user forward and backward items, with their seconds.
    void UpdateUserRewindCaptions();
    // The editor takes the focus when it can.
    void FocusSubtitleEditor();

    // The editor was shown when a compact view hid it.
    bool EditorHiddenByCompactView = false;

private:
    QAction* namedItem(const char* name) const;
    // The playback controls' hints and the window's single keys for the editor shown or
    // hidden.
    void applyEditorKeys(bool editorShown);

    CommandContext m_context;
    WindowServices m_window;
    QWidget& m_editorArea;
    QSplitter& m_splitter;
    const FullScreenController& m_screen;
};
