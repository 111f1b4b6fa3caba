// The keyboard shortcut tables and the one function that reads them.
#include "mainwindow/keydispatch.h"

#include "platform/virtualkeys.h"

#include <span>

namespace {

// Modifier sets of the tables: Shift, Ctrl and Alt; other modifiers are not looked at.
enum : unsigned { None = 0, S = 1, C = 2, A = 4, AnyModifiers = 8 };

unsigned modifierSet(Qt::KeyboardModifiers shift)
{
    unsigned set = None;
    if (shift & Qt::ShiftModifier)
        set |= S;
    if (shift & Qt::ControlModifier)
        set |= C;
    if (shift & Qt::AltModifier)
        set |= A;
    return set;
}

struct Chord {
    int key = 0;
    unsigned modifiers = None;
};

using Condition = bool (*)(const KeyConditions&);
using ChordOf = Chord (*)(const KeyConditions&);

// A row: the key, or the key the state chooses, the condition under which its command
// runs, and whether it ends the dispatch when it matches.
struct KeyRow {
    Chord chord;
    ChordOf chordOf = nullptr;
    Condition condition = nullptr;
    const char* command; // the registry row it runs
    bool ends = true;
};

bool matches(const KeyRow& row, int key, unsigned modifiers, const KeyConditions& state)
{
    const Chord chord = row.chordOf ? row.chordOf(state) : row.chord;
    return chord.key == key && (chord.modifiers == AnyModifiers || chord.modifiers == modifiers);
}

bool notEditorOrFullScreen(const KeyConditions& s)
{
    return !s.editorShown || s.fullScreen;
}

bool loaded(const KeyConditions& s)
{
    return s.movieLoaded;
}

// Keys of every mode. Except where a row says it ends the dispatch, the later steps see the
// same key (the editor's own key table leaves out the keys these rows take).
const KeyRow everyModeRows[] = {
    // The measurement takes its key, "/" of the main keyboard or of the keypad (the one its
    // item shows) with Ctrl: a dialog it opens must not see the key again once it closes.
    {.chord = {Vk::Oem2, C}, .condition = [](const KeyConditions& s) { return s.measureDelayEnabled; },
     .command = "TBXZmierzopnienielinii1", .ends = true},
    {.chord = {Vk::Divide, C}, .condition = [](const KeyConditions& s) { return s.measureDelayEnabled; },
     .command = "TBXZmierzopnienielinii1", .ends = true},
    {.chord = {Vk::Letter('L'), C}, .condition = [](const KeyConditions& s) { return s.pausePlayEnabled; },
     .command = "TBXPauzaOdtwarzaj1", .ends = false},
    {.chord = {Vk::Space, None},
     .condition = [](const KeyConditions& s) {
         return s.playerPlayEnabled && !s.playerPauseEnabled && (!s.editorEnabled || s.movieLoaded);
     },
     .command = "KeyReopenLastMovie", .ends = true},
    {.chord = {Vk::Letter('F'), None}, .condition = notEditorOrFullScreen, .command = "TBXWczytajnastpnyplikzkatalogu1",
     .ends = false},
    {.chord = {Vk::Letter('F'), S}, .condition = notEditorOrFullScreen, .command = "TBXWczytajnastpnyplikzkatalogu2",
     .ends = false},
    {.chord = {Vk::Letter('R'), None}, .condition = notEditorOrFullScreen, .command = "KeyToggleRepeat",
     .ends = false},
    {.chord = {Vk::Escape, None}, .condition = [](const KeyConditions& s) { return s.compactMode != 0 && !s.fullScreen; },
     .command = "KeyNormalView", .ends = false},
    {.chord = {Vk::Home, None}, .condition = [](const KeyConditions& s) { return s.editorShown; },
     .command = "KeyCaretToSubtitleText", .ends = false},
    {.chord = {Vk::Escape, None}, .condition = [](const KeyConditions& s) { return s.tracking && !s.fullScreen; },
     .command = "KeyTrackingOff", .ends = false},
    {.chord = {Vk::F(8), None}, .command = "TBXMenuMediaPlayera1", .ends = false},
    {.chord = {Vk::Right, A}, .condition = loaded, .command = "KeyUserForward", .ends = false},
    {.chord = {Vk::Left, A}, .condition = [](const KeyConditions& s) { return s.movieLoaded && s.positionAboveZero; },
     .command = "KeyUserBackward", .ends = false},
    // The speed keys sit beside the editor's keys while it is on.
    {.chord = {}, .chordOf = [](const KeyConditions& s) { return s.editorEnabled ? Chord{Vk::Oem1, C} : Chord{Vk::Left, S}; },
     .condition = loaded, .command = "KeyRateDown", .ends = false},
    {.chord = {}, .chordOf = [](const KeyConditions& s) { return s.editorEnabled ? Chord{Vk::Oem7, C} : Chord{Vk::Right, S}; },
     .condition = loaded, .command = "KeyRateUp", .ends = false},
    {.chord = {}, .chordOf = [](const KeyConditions& s) { return s.editorEnabled ? Chord{Vk::Oem1, C | S} : Chord{Vk::Down, S}; },
     .condition = loaded, .command = "KeyRateNormal", .ends = false},
    {.chord = {Vk::Letter('G'), None}, .condition = [](const KeyConditions& s) { return !s.editorEnabled; },
     .command = "KeyClock", .ends = false},
};

// Keys with the editor disabled or in full screen.
const KeyRow playerRows[] = {
    {.chord = {Vk::Oem3, None}, .command = "KeyExit"},
    {.chord = {Vk::F(4), A}, .command = "KeyExit"},
    {.chord = {Vk::Prior, None}, .command = "KeyVolumeUp"},
    {.chord = {Vk::Next, None}, .command = "KeyVolumeDown"},
    {.chord = {Vk::Back, None}, .command = "KeyToggleMute"},
    {.chord = {Vk::Letter('T'), None}, .command = "KeyNextTimeDisplayLayout"},
};

bool panelVisible(const KeyConditions& s)
{
    return s.controlPanelVisible;
}

bool panelHidden(const KeyConditions& s)
{
    return !s.controlPanelVisible;
}

// Full-screen keys. (PageUp and PageDown change the volume here too, which the rows above
// already did.)
const KeyRow fullScreenRows[] = {
    {.chord = {Vk::Escape, None}, .condition = panelVisible, .command = "KeyCloseControlPanel"},
    {.chord = {Vk::Escape, None}, .condition = panelHidden, .command = "KeyLeaveFullScreen"},
    {.chord = {Vk::Letter('A'), None}, .condition = panelVisible, .command = "KeyToggleSliderPanel"},
    {.chord = {Vk::Letter('C'), AnyModifiers}, .condition = panelVisible, .command = "KeyCloseControlPanel"},
    {.chord = {Vk::Letter('C'), AnyModifiers}, .condition = panelHidden, .command = "KeyShowControlPanel"},
};

// Movie keys: the first row that matches acts. A row whose item is disabled still takes
// its key.
const KeyRow movieRows[] = {
    {.chord = {Vk::F(9), None}, .condition = [](const KeyConditions& s) { return s.videoPropertiesEnabled; },
     .command = "TBXWlasciwosciplikuwideo1"},
    {.chord = {Vk::Space, None}, .command = "TBXPauzaOdtwarzaj1"},
    {.chord = {Vk::Letter('N'), None}, .command = "TBXWywietlajnapisy1"},
    {.chord = {Vk::Letter('M'), None}, .command = "TBXPrzezroczystenapisy1"},
    {.chord = {Vk::Letter('D'), None}, .command = "KeyToggleFolderPlayback"},
    {.chord = {Vk::Delete, C}, .command = "TBXUsuaktualnieodtwarzanyfilm1"},
    {.chord = {Vk::Letter('K'), None}, .condition = [](const KeyConditions& s) { return s.jumpToEnabled; },
     .command = "TBXSkokdowybranejklatkifilmu1"},
    {.chord = {Vk::Letter('Z'), None}, .condition = [](const KeyConditions& s) { return s.chaptersEnabled; },
     .command = "TBXRozdzialy1"},
    {.chord = {Vk::Letter('Z'), S}, .command = "TBXDodajRozdzial1"},
    {.chord = {Vk::Return, None}, .command = "KeySecondForward"},
    {.chord = {Vk::Oem6, C}, .command = "TBXSkokdoprzoduo50klatek1"},
    {.chord = {Vk::Right, None}, .command = "TBXSkokdoprzoduo50klatek1"},
    {.chord = {Vk::Oem4, C}, .command = "TBXSkokwsteczo50klatek1"},
    {.chord = {Vk::Left, None}, .command = "TBXSkokwsteczo50klatek1"},
    {.chord = {Vk::Right, C}, .command = "KeyFrameForward"},
    {.chord = {Vk::OemPeriod, None}, .command = "KeyFrameForward"},
    {.chord = {Vk::Left, C}, .command = "KeyFrameBack"},
    {.chord = {Vk::OemComma, None}, .command = "KeyFrameBack"},
    {.chord = {Vk::Up, None}, .command = "KeyMinuteForward"},
    {.chord = {Vk::Down, None}, .command = "KeyMinuteBack"},
    {.chord = {Vk::Oem4, C | S}, .command = "TBXSkokdopocztkufilmu1"},
    {.chord = {Vk::Home, None}, .command = "TBXSkokdopocztkufilmu1"},
    {.chord = {Vk::Oem6, C | S}, .command = "TBXSkoknakoniecfilmu1"},
    {.chord = {Vk::End, None}, .command = "TBXSkoknakoniecfilmu1"},
    {.chord = {Vk::OemPlus, None}, .command = "KeyZoomIn"},
    {.chord = {Vk::Add, None}, .command = "KeyZoomIn"},
    {.chord = {Vk::OemMinus, None}, .command = "KeyZoomOut"},
    {.chord = {Vk::Subtract, None}, .command = "KeyZoomOut"},
    {.chord = {Vk::Prior, C}, .command = "KeyFontBigger"},
    {.chord = {Vk::Next, C}, .command = "KeyFontSmaller"},
    {.chord = {Vk::Prior, C | A}, .command = "KeySubtitlesWider"},
    {.chord = {Vk::Next, C | A}, .command = "KeySubtitlesNarrower"},
    {.chord = {Vk::Prior, A}, .command = "KeySubtitlesUp"},
    {.chord = {Vk::Next, A}, .command = "KeySubtitlesDown"},
    {.chord = {Vk::Up, A}, .command = "KeyMovieUp"},
    {.chord = {Vk::Down, A}, .command = "KeyMovieDown"},
    {.chord = {Vk::Left, C | A}, .command = "KeyMovieLeft"},
    {.chord = {Vk::Right, C | A}, .command = "KeyMovieRight"},
    {.chord = {Vk::Up, C}, .command = "KeyTallerPicture"},
    {.chord = {Vk::Down, C}, .command = "KeyFlatterPicture"},
    {.chord = {Vk::Letter('S'), None}, .command = "KeyTogglePowerOffAfterMovie"},
    {.chord = {Vk::Letter('W'), None}, .command = "KeyShutdownTimer"},
};

// Runs the rows of one step. Returns true when the dispatch ends: a row that ends it
// matched, or a row consumed the key.
bool runStep(std::span<const KeyRow> rows, int& key, unsigned modifiers, const KeyConditions& state,
             KeyCommandRunner& commands)
{
    for (const KeyRow& row : rows) {
        if (!matches(row, key, modifiers, state))
            continue;
        const bool acts = !row.condition || row.condition(state);
        if (row.ends) {
            // A row that ends the dispatch takes its key when its condition holds; else
            // the next rows, which may hold the same key, look at it.
            if (acts) {
                key = 0;
                commands.run(row.command);
                return true;
            }
            continue;
        }
        if (acts)
            commands.run(row.command);
    }
    return false;
}

// A movie-table row ends the dispatch as soon as its key matches; its condition (an item
// that may be disabled) only says whether it acts.
void runMovieStep(int& key, unsigned modifiers, const KeyConditions& state, KeyCommandRunner& commands)
{
    for (const KeyRow& row : movieRows) {
        if (!matches(row, key, modifiers, state))
            continue;
        key = 0;
        if (!row.condition || row.condition(state))
            commands.run(row.command);
        return;
    }
}

struct KeypadRow {
    int key;
    const char* command;
};

void runKeypadRows(std::span<const KeypadRow> rows, int& key, KeyCommandRunner& commands)
{
    for (const KeypadRow& row : rows)
        if (row.key == key) {
            key = 0;
            commands.run(row.command);
            return;
        }
}

} // namespace

void HandleKeypadKey(int& key, const KeyConditions& state, KeyCommandRunner& commands, bool& keySwallowed)
{
    keySwallowed = false;
    static constexpr KeypadRow everyMode[] = {{Vk::Numpad(2), "TBXPauzaOdtwarzaj1"}};
    static constexpr KeypadRow withMovie[] = {
        {Vk::Numpad(3), "TBXSkokdoprzoduo50klatek1"},
        {Vk::Numpad(1), "TBXSkokwsteczo50klatek1"},
        {Vk::Numpad(6), "KeyFrameForward"},
        {Vk::Numpad(4), "KeyFrameBack"},
    };
    static constexpr KeypadRow editorKeys[] = {
        {Vk::Numpad(0), "TBXWstawklatkfilmudoliniijakoklatkpoczrkow1"},  {Vk::Decimal, "TBXWstawklatkfilmudoliniijakoklatkkocow1"},
        {Vk::Add, "TBXOdtwarzajfilmodklatki1"},      {Vk::Subtract, "TBXSkokdoliniizaktualnklatkfilmu1"},
        {Vk::Divide, "TBXSledzenieNapisow1"},      {Vk::Multiply, "TBXSkokdowybranejklatkifilmu1"},
    };
    static constexpr struct {
        int from;
        int to;
    } arrows[] = {{Vk::Numpad(7), Vk::Left}, {Vk::Numpad(9), Vk::Right}, {Vk::Numpad(8), Vk::Up}, {Vk::Numpad(5), Vk::Down}};

    const auto finish = [&] { keySwallowed = key == 0; };
    runKeypadRows(everyMode, key, commands);
    if (!state.movieLoaded)
        return finish();
    runKeypadRows(withMovie, key, commands);
    if (!(state.editorEnabled && !state.fullScreen))
        return finish();
    runKeypadRows(editorKeys, key, commands);
    for (const auto& a : arrows)
        if (key == a.from) {
            key = a.to;
            break;
        }
    finish();
}

void DispatchHotKey(int& key, Qt::KeyboardModifiers shift, const KeyConditions& state, KeyCommandRunner& commands,
                    bool& keySwallowed)
{
    if (state.dialogOpen || key == 0)
        return;
    const unsigned modifiers = modifierSet(shift);
    if (modifiers == None) {
        HandleKeypadKey(key, state, commands, keySwallowed);
        if (key == 0)
            return;
    }
    if (runStep(everyModeRows, key, modifiers, state, commands))
        return;
    // With the editor on, outside full screen, the other keys belong to the editor.
    if (state.editorEnabled && !state.fullScreen)
        return;
    if (runStep(playerRows, key, modifiers, state, commands))
        return;
    if (state.fullScreen && runStep(fullScreenRows, key, modifiers, state, commands))
        return;
    if (!state.movieLoaded)
        return;
    runMovieStep(key, modifiers, state, commands);
}

int WheelKey(int delta)
{
    if (delta > 0)
        return Vk::Prior;
    if (delta < 0)
        return Vk::Next;
    return 0;
}
