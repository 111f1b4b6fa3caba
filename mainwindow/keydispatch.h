#pragma once
// The player's keyboard shortcuts as decision tables: a key (a virtual key, see
// platform/virtualkeys.h) with its Shift, Ctrl and Alt state and the state of the program
// choose the commands to run, each named by its row of the command registry
// (actiontable.h). The main window reads its state into KeyConditions, runs the dispatch
// and carries out the chosen commands (KeyCommandRunner); tests give it a recorder. The
// keypad layer in front gives the numeric keypad its own meaning without modifiers; the
// mouse wheel turns into PageUp and PageDown.

#include <Qt>
#include <string_view>

// What the tables read of the program.
struct KeyConditions {
    bool dialogOpen = false;          // a modal window is open
    bool editorShown = false;         // the show-editor item is checked
    bool editorEnabled = false;       // the setting EditorEnabled
    bool fullScreen = false;
    bool movieLoaded = false;
    bool positionAboveZero = false;   // the movie's position is above 0
    int compactMode = 0;
    bool tracking = false;            // the editor follows the subtitles
    bool controlPanelVisible = false; // the full-screen control panel
    // Items whose state a key follows.
    bool measureDelayEnabled = false; // TBXZmierzopnienielinii1
    bool pausePlayEnabled = false;    // TBXPauzaOdtwarzaj1
    bool playerPlayEnabled = false;   // the player window's Play item
    bool playerPauseEnabled = false;  // the player window's Pause item
    bool videoPropertiesEnabled = false; // TBXWlasciwosciplikuwideo1
    bool jumpToEnabled = false;       // TBXSkokdowybranejklatkifilmu1
    bool chaptersEnabled = false;     // TBXRozdzialy1
};

// The commands the keys run, by the name of their registry row.
class KeyCommandRunner {
public:
    virtual ~KeyCommandRunner() = default;
    virtual void run(std::string_view command) = 0;
};

// The keypad layer, for a key without Shift, Ctrl and Alt: the keypad's keys run their
// commands and are consumed (key becomes 0), or become the arrows they stand for in the
// editor. keySwallowed tells whether the layer consumed the key, so that its character is
// dropped too.
void HandleKeypadKey(int& key, const KeyConditions& state, KeyCommandRunner& commands, bool& keySwallowed);

// The whole dispatch of one key press. A key a command consumes becomes 0, so that the
// focused control does not see it; a key rewritten by the keypad layer goes on as the
// new key. Nothing happens while a dialog is open.
void DispatchHotKey(int& key, Qt::KeyboardModifiers shift, const KeyConditions& state, KeyCommandRunner& commands,
                    bool& keySwallowed);

// The key a wheel turn stands for: PageUp for a positive delta, PageDown for a negative
// one, 0 (nothing) for none.
int WheelKey(int delta);
