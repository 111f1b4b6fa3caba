#pragma once
// The editor area around the subtitle editor: the file-name bar above it and the status
// labels under it (the caret's place in its subtitle, the subtitle's show time and reading
// speed), what an edit changes besides the text (the items' states, the Save items, a new
// subtitle search when the number of lines changed) and the colours of the editor's lines
// by the highlighting settings. It is made with the window's layout, before the rest of
// the window exists, so it takes the editor, the engine, the movie and the settings
// themselves rather than a command context.

#include <functional>
#include <optional>

class MovieSession;
class QBoxLayout;
class QLabel;
class QWidget;
class SubtitleEditor;
struct EngineContext;
struct LineColours;
struct TIni;

class EditorPanels {
public:
    // What the editor area needs of the window.
    struct WindowServices {
        std::function<bool()> operationRunning;   // a bulk operation runs: labels and colours wait
        std::function<void()> updateActionStates; // the items' conditions read again
        std::function<void()> showModifiedState;  // the Save items and the file label's colour
        std::function<void()> requestResync;      // the subtitle display searches the lines again
        // The window's handlers the editor's events go to: an edit, the caret moved, the
        // colours of a line (from 1) asked while painting it.
        std::function<void()> editorChanged;
        std::function<void()> caretMoved;
        std::function<std::optional<LineColours>(int line)> lineColours;
    };
    EditorPanels(SubtitleEditor& editor, const EngineContext& engine, const MovieSession& movie,
                 const TIni& settings, WindowServices window);

    // Puts the file-name bar (with fileName on it), the editor and the status labels into
    // editorLayout, top to bottom, and hands the editor's events to the window's handlers.
    void Build(QBoxLayout& editorLayout, QLabel& fileName);
    // The status labels read the caret again (nothing while a bulk operation runs).
    void ShowStatus();
    // The editor's text changed (nothing while a bulk operation runs).
    void EditorChanged();
    // The colours of editor line `line` (from 1); none while a bulk operation runs.
    std::optional<LineColours> LineColoursOf(int line) const;

    // --- Components, made by Build -------------------------------------------------------
    QWidget* PanelTitle = nullptr;       // the file-name bar above the editor
    QWidget* PanelText_Info = nullptr;   // the status labels under the editor
    QLabel* LabelTextInfoLX = nullptr;   // caret position in the subtitle text
    QLabel* LabelTextInfoLXC = nullptr;  // text length
    QLabel* LabelTextInfoSLC = nullptr;  // number of rows
    QLabel* LabelTextInfoSLX = nullptr;  // caret position in the row
    QLabel* LabelTextInfoSLXC = nullptr; // row length
    QLabel* LabelTextInfoSLN = nullptr;  // row number
    QLabel* LabelTextInfoST = nullptr;   // show time
    QLabel* LabelTextInfoST50 = nullptr; // show time per 50 characters
    QLabel* LabelTextInfoX = nullptr;    // caret column
    QLabel* LabelTextInfoY = nullptr;    // caret line
    QLabel* LabelTextInfoYC = nullptr;   // line count

private:
    SubtitleEditor& m_editor;
    const EngineContext& m_engine;
    const MovieSession& m_movie;
    const TIni& m_settings;
    WindowServices m_window;
    int m_lastLineCount = 0; // the line count the last change saw
};
