#pragma once
// The main window's commands as one registry. Each row is a menu item, toolbar button or
// key-only command: its name (for an item, the QAction's objectName, which the language
// files and the enabling tables find it by), caption, shortcut, whether it is a check
// item, the menu or toolbar it goes in and its position there, the handler it triggers
// (with the row's number, for rows that differ by one) and the conditions under which it
// is enabled. The key tables (keydispatch.cpp) choose rows by name.
//
// To add a command: add a row to the table in actiontable.cpp (in the position the menu
// shows it; positions leave gaps of 10 so later rows fit between) and give it a handler
// of TFormTavimor. Nothing else: the builder makes the action and places it, and
// UpdateActionStates() applies its conditions. A command only keys reach is a row of kind
// Key in keycommands.cpp (TFormTavimor::KeyCommandRows), beside the code it runs, named by
// the key tables' rows. A new menu or toolbar is a row of the container table beside it.
// The window reaches a built action by name with TFormTavimor::Action() and runs any row
// as a key does with TFormTavimor::RunCommand().

#include <QHash>
#include <QString>
#include <span>
#include <string_view>
#include <type_traits>

class QAction;
class QMenu;
class QObject;
class QToolBar;
class QWidget;
class TFormTavimor;

// When a row is enabled: every condition of its mask must hold. A row with no condition
// is left as it is, whatever else enables or disables it.
namespace EnabledWhen {
enum : unsigned {
    Always = 0,
    MovieLoaded = 1 << 0,   // a movie is open in the player
    SubtitlesOpen = 1 << 1, // the editor holds a subtitle file from disk
    NotFullScreen = 1 << 2, // the picture is not full screen
    EditorVisible = 1 << 3, // the editor area is shown
    Modified = 1 << 4,      // the editor's text differs from its file
    SpeechConnected = 1 << 5, // the speech link is open
    EditorHidden = 1 << 6,  // the editor area is hidden
    CanUndo = 1 << 7,       // the editor has a step to undo
    CanRedo = 1 << 8,       // the editor has a step to redo
};
}

// The state the conditions are read from.
struct ActionState {
    bool movieLoaded = false;
    bool subtitlesOpen = false;
    bool fullScreen = false;
    bool editorVisible = true;
    bool modified = false;
    bool speechConnected = false;
    bool canUndo = false;
    bool canRedo = false;
};
bool ConditionsHold(unsigned enabledWhen, const ActionState& state);

// The handler a row triggers, a function without captures written as either
//   [](TFormTavimor& w, QObject* sender) { ... }  sender: the triggered action, or the
//                                                  window for a key (some commands behave
//                                                  differently by the item they were
//                                                  started from)
//   [](TFormTavimor& w, int param) { ... }         param: the row's number, for rows that
//                                                  share one handler
class ActionHandler {
public:
    constexpr ActionHandler() = default;
    template <class F>
        requires std::is_empty_v<F> && std::is_invocable_v<F, TFormTavimor&, QObject*>
    constexpr ActionHandler(F) : m_call([](TFormTavimor& w, QObject* sender, int) { F{}(w, sender); })
    {
    }
    template <class F>
        requires std::is_empty_v<F> && std::is_invocable_v<F, TFormTavimor&, int>
    constexpr ActionHandler(F) : m_call([](TFormTavimor& w, QObject*, int param) { F{}(w, param); })
    {
    }
    explicit operator bool() const { return m_call != nullptr; }
    void operator()(TFormTavimor& window, QObject* sender, int param) const { m_call(window, sender, param); }

private:
    void (*m_call)(TFormTavimor&, QObject*, int) = nullptr;
};

enum class RowKind {
    Item,      // a QAction
    Separator, // a separator line, named so that it can be shown and hidden
    Submenu,   // the container of the same name placed as an item
    Key,       // a command only keys reach: no action, no place, no language text; the
               // key tables give its keys
};

struct ActionRow {
    const char* name;               // component name; for a key-only row, the name the key tables use
    const char* place = nullptr;    // the menu or toolbar it goes in; nullptr: the window only
    int position = 0;               // order within its place
    RowKind kind = RowKind::Item;
    const char* caption = "";
    const char* shortcut = ""; // portable key text ("Ctrl+Shift+O")
    bool checkable = false;
    ActionHandler handler = {};
    int param = 0; // the number a handler written with an int gets
    unsigned enabledWhen = EnabledWhen::Always;
    const char* group = nullptr; // checkable rows of one group name: one checked at a time
    bool hidden = false; // in its menu, after its shown items, but drawn nowhere there and so named to
                         // no assistive tool: only its keys reach it (mainwindow/hiddenmenuitems.h)
    const char* alsoPlace = nullptr; // a second menu that shows the same item, at alsoPosition
    int alsoPosition = 0;
};

enum class ContainerKind {
    MenuBarMenu, // a menu of the main menu bar, in the table's order
    Submenu,     // placed by the row of the same name
    PopupMenu,   // a context menu shown by code
    ToolBar,     // a toolbar of the main window, in the table's order
};

struct ContainerRow {
    const char* name;
    ContainerKind kind;
    const char* caption;
};

// Every row: the table's, then the key-only commands.
std::span<const ActionRow> ActionRows();
std::span<const ContainerRow> ContainerRows();
// The row of a name; nullptr for a name no row has (unnamed separators included).
const ActionRow* FindActionRow(std::string_view name);

// The built actions and containers of one window.
class ActionTable {
public:
    // Makes every container and every row of the tables, places each row in its
    // container by position and connects it to its handler. Every item is also added to
    // the window, so that its keys work while its menu is closed (some items get their
    // keys later, by the editor layout).
    void build(TFormTavimor& window);

    // The action, menu or toolbar of a name; nullptr, with a warning, for a name the
    // tables do not have.
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QToolBar* toolBar(const QString& name) const;

    // Enables every row with conditions as they say.
    void updateStates(const ActionState& state) const;

private:
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, QToolBar*> m_toolBars;
};
