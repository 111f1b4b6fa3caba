#pragma once
// What a command object of the main window works with. A file of commands is an object
// that keeps this context and the state of its own commands: it reaches the subtitle
// document, the editor, the open movie, the settings, the engine and the message boxes
// through it, and nothing else of the window. What one object needs beyond that (the
// bulk-operation frame, the frame-rate guard, another command object) it takes in its
// constructor, so that the dependency shows where the object is made.
//
// The window makes the context once its editor exists (`TFormTavimor::Context()`); the
// references stay valid as long as the window.

class QWidget;
class MovieSession;
class SubtitleDocument;
class SubtitleEditor;
struct EngineContext;
struct TAppInfo;
struct TIni;

struct CommandContext {
    QWidget& window;            // the parent of the commands' dialogs
    SubtitleDocument& document; // the subtitle file and its formats
    SubtitleEditor& editor;     // the editor's lines
    MovieSession& movie;        // the open movie and its frame rate
    TIni& settings;             // the settings record
    EngineContext& engine;      // the subtitle engine's options and what it keeps
    TAppInfo& app;              // the program's run state and its message boxes
};
