#pragma once
// The main window's keyboard: the state the key tables read, the dispatch of a key
// through them to the rows of the command registry, the mouse wheel, the frame steps, the
// window's items' keys against the editor's and the menus', and the editor's own
// row-break keys. The window's key preview hands its controls' keys here.

#include "mainwindow/commandcontext.h"
#include "mainwindow/keydispatch.h"

#include <QPointer>
#include <Qt>
#include <functional>
#include <string_view>

class FullScreenController;
class QAction;
class QKeyEvent;
class QKeySequence;
class QObject;
class QShortcutEvent;
class TMediaPlayerNew;

class KeyCommands {
public:
    // What the keys need of the window beyond the context.
    struct WindowServices {
        std::function<void(std::string_view)> runCommand; // a row of the command registry, as a key runs it
        std::function<QObject*()> menuBar;                // the window's menu bar
    };
    KeyCommands(CommandContext context, WindowServices window, const FullScreenController& screen,
                const QPointer<TMediaPlayerNew>& player);

    // What the key tables read of the program.
    KeyConditions CurrentKeyConditions() const;
    // The dispatch of a key: key is a virtual key (platform/virtualkeys.h), 0 on return
    // when a command consumed it, or the key the keypad layer put in its place.
    void HandleHotKey(int& key, Qt::KeyboardModifiers shift);
    // The same for a key event of a satellite window: accepted when a command consumed it.
    void HandleHotKey(QKeyEvent* event);
    // A turn of the mouse wheel, as the key it stands for.
    void HandleMouseWheel(int delta);
    // One frame forward or back (a movie loaded, the frame rate known).
    void StepFrameForward();
    void StepFrameBack();

    // The last key press was consumed by the keypad layer: its character is dropped.
    bool KeySwallowed = false;

    // The window's item whose keys these are (only an enabled, shown one when usableOnly).
    QAction* WindowItemOfKeys(const QKeySequence& keys, bool usableOnly) const;
    // The key is the shortcut of an enabled item of the window, which then takes it from
    // the editor.
    bool EditorKeyIsWindowShortcut(const QKeyEvent& key) const;
    // The text control's keys the editor's key table leaves out.
    static bool IsForeignEditorKey(const QKeyEvent& key);
    // Refuses the window's keys while a modal window is open and settles a key that is
    // both an item's and a menu title's; true when the shortcut event is taken.
    bool FilterWindowShortcut(QObject* receiver, const QShortcutEvent& shortcut);

    // The editor's own keys: the row-break keys, Home, Insert and the page keys; key
    // becomes 0 when taken.
    void EditorKeyDown(int& key, Qt::KeyboardModifiers shift);
    // Typing "|" twice makes one row break that carries the row's style to the new row.
    void EditorKeyUp(int key);

private:
    bool movieLoaded() const;

    CommandContext m_context;
    WindowServices m_window;
    const FullScreenController& m_screen;
    const QPointer<TMediaPlayerNew>& m_player;
};
