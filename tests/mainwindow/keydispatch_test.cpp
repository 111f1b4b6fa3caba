// The key tables: a key with its modifiers in a state of the program chooses commands.
#include "mainwindow/keydispatch.h"
#include "mainwindow/actiontable.h"
#include "platform/virtualkeys.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records the names of the registry rows the tables choose.
struct RecordingKeyCommands final : KeyCommandRunner {
    // Nothing is executed here, only the name is noted. emplace_back builds a std::string from the
    // view, so the record stays valid after the caller's characters are gone.
    void run(std::string_view command) override { ran.emplace_back(command); }
    // Kept in the order of the calls and with repeats, so a comparison with an expected list also
    // fails on a swapped or doubled command.
    std::vector<std::string> ran;
};

// States of the program the cases start from.
KeyConditions editorMode() // the editor on, windowed, a movie loaded
{
    // fullScreen, dialogOpen, compactMode and tracking are not set here: the cases take them from
    // the defaults of KeyConditions, and the other states are built on this one, so a change here
    // reaches nearly every case.
    KeyConditions s;
    s.editorShown = s.editorEnabled = true;
    // Two separate conditions: a movie can be loaded and still stand at its start. The case of
    // Alt+Left at the start clears positionAboveZero alone and expects no command.
    s.movieLoaded = s.positionAboveZero = true;
    // A disabled item does not mean the same for every key. Without measureDelayEnabled, Ctrl+/
    // chooses nothing and the key stays Vk::Oem2; without videoPropertiesEnabled, F9 chooses
    // nothing either, yet the key becomes 0.
    s.measureDelayEnabled = s.pausePlayEnabled = s.videoPropertiesEnabled = s.jumpToEnabled = s.chaptersEnabled = true;
    s.playerPauseEnabled = true; // playing
    return s;
}
// Derived from editorMode, so the two differ in the editor flags alone and a pair of cases shows
// what the editor changes: keypad + gives TBXOdtwarzajfilmodklatki1 there and KeyZoomIn here.
KeyConditions playerMode() // the editor off, windowed, a movie loaded
{
    KeyConditions s = editorMode();
    s.editorShown = s.editorEnabled = false;
    return s;
}
// The editor flags stay on, so these cases also show which of the two wins. R toggles repeat
// although the editor is shown, keypad 0 inserts no time, and Home chooses both the editor's
// command and the movie's. The panel matters too: Esc chooses KeyCloseControlPanel with it and
// KeyLeaveFullScreen without it.
KeyConditions fullScreen(bool panelVisible)
{
    KeyConditions s = editorMode();
    s.fullScreen = true;
    s.controlPanelVisible = panelVisible;
    return s;
}
// Works on a copy of whichever mode it is given and leaves that mode's editor, full-screen and
// panel flags alone, so it can wrap any of the states above.
KeyConditions withoutMovie(KeyConditions s)
{
    s.movieLoaded = s.positionAboveZero = false;
    // The items that need a movie go off together with it; leaving one on would describe a state
    // in which a movie command is enabled with nothing loaded.
    s.measureDelayEnabled = s.pausePlayEnabled = s.videoPropertiesEnabled = s.jumpToEnabled = s.chaptersEnabled = false;
    // Play and pause change places compared with editorMode. In this state with the editor off,
    // keypad 2 is still expected to choose TBXPauzaOdtwarzaj1, though pausePlayEnabled is off, and
    // Space to choose KeyReopenLastMovie.
    s.playerPlayEnabled = true; // the last movie can be played again
    s.playerPauseEnabled = false;
    return s;
}
// Lets a case alter one or two conditions inside its own initializer. The change has to take its
// argument by reference, as the auto& lambdas do: one taking it by value would compile and change
// only its own copy.
template <class F>
KeyConditions with(KeyConditions s, F change)
{
    change(s);
    return s;
}

constexpr auto none = Qt::NoModifier;
constexpr auto shift = Qt::ShiftModifier;
constexpr auto ctrl = Qt::ControlModifier;
constexpr auto alt = Qt::AltModifier;

// An aggregate filled by position in the table below, so the order of the fields is part of every
// row; a new field belongs at the end or all rows have to follow.
struct Case {
    // Printed with each failed check, because the generated tests are told apart by their index
    // only.
    const char* what;
    KeyConditions state;
    int key;
    Qt::KeyboardModifiers modifiers;
    // Empty when no command is chosen, which says nothing about whether the key is consumed.
    std::vector<std::string> expected;
    // Any other value is the key left for further handling, either unchanged or translated: keypad
    // 8 in the editor leaves Vk::Up. It is independent of the commands: Ctrl+L runs one and keeps
    // its key, while F9 with its item disabled runs none and is consumed.
    int keyAfter; // 0: consumed
};

// The instantiated suite is called Keys/KeyTables, so the plain TESTs named KeyTables further down
// are a suite of their own, and a filter for KeyTables.* does not select the table's cases.
class KeyTables : public ::testing::TestWithParam<Case> {};

TEST_P(KeyTables, ChooseTheCommandsOfTheKey)
{
    const Case& c = GetParam();
    RecordingKeyCommands commands;
    // A copy, since DispatchHotKey rewrites the key through its reference and the parameter is
    // const.
    int key = c.key;
    bool swallowed = false;
    DispatchHotKey(key, c.modifiers, c.state, commands, swallowed);
    // Compares the whole list: PageUp in full screen expects a single KeyVolumeUp, so a key
    // handled by two tables in turn would show here as a second entry.
    EXPECT_EQ(commands.ran, c.expected) << c.what;
    EXPECT_EQ(key, c.keyAfter) << c.what;
}

// The same key appears under several states on purpose, as the state decides between command,
// translation and plain typing. Space, for one, is left alone while a dialog is open, chooses
// KeyReopenLastMovie without movie and editor, types a blank in the editor without a movie, and
// pauses a playing movie.
const Case cases[] = {
    // The modal gate.
    {"a dialog stops every key", with(playerMode(), [](auto& s) { s.dialogOpen = true; }), Vk::Space, none, {},
     Vk::Space},
    // The keypad layer.
    {"keypad 2 plays without a movie", withoutMovie(playerMode()), Vk::Numpad(2), none, {"TBXPauzaOdtwarzaj1"}, 0},
    {"keypad 3 seeks with a movie", playerMode(), Vk::Numpad(3), none, {"TBXSkokdoprzoduo50klatek1"}, 0},
    {"keypad 4 steps a frame back", editorMode(), Vk::Numpad(4), none, {"KeyFrameBack"}, 0},
    {"keypad 0 inserts the start time in the editor", editorMode(), Vk::Numpad(0), none, {"TBXWstawklatkfilmudoliniijakoklatkpoczrkow1"}, 0},
    {"keypad 0 is no command in full screen", fullScreen(false), Vk::Numpad(0), none, {}, Vk::Numpad(0)},
    {"keypad decimal inserts the end time", editorMode(), Vk::Decimal, none, {"TBXWstawklatkfilmudoliniijakoklatkkocow1"}, 0},
    {"keypad / toggles tracking", editorMode(), Vk::Divide, none, {"TBXSledzenieNapisow1"}, 0},
    {"keypad * opens the jump-to dialog", editorMode(), Vk::Multiply, none, {"TBXSkokdowybranejklatkifilmu1"}, 0},
    {"keypad - finds the line of the movie time", editorMode(), Vk::Subtract, none, {"TBXSkokdoliniizaktualnklatkfilmu1"}, 0},
    {"keypad + plays from the caret line in the editor", editorMode(), Vk::Add, none, {"TBXOdtwarzajfilmodklatki1"}, 0},
    {"keypad + zooms without the editor", playerMode(), Vk::Add, none, {"KeyZoomIn"}, 0},
    {"keypad 8 becomes Up in the editor", editorMode(), Vk::Numpad(8), none, {}, Vk::Up},
    {"keypad 7 becomes Left in the editor", editorMode(), Vk::Numpad(7), none, {}, Vk::Left},
    {"keypad 8 types without a movie", withoutMovie(editorMode()), Vk::Numpad(8), none, {}, Vk::Numpad(8)},
    {"keypad keys with a modifier skip the layer", editorMode(), Vk::Numpad(2), ctrl, {}, Vk::Numpad(2)},
    // Keys of every mode.
    {"Ctrl+/ measures the delay and takes the key", editorMode(), Vk::Oem2, ctrl, {"TBXZmierzopnienielinii1"}, 0},
    {"Ctrl+/ needs its item", with(editorMode(), [](auto& s) { s.measureDelayEnabled = false; }), Vk::Oem2, ctrl, {},
     Vk::Oem2},
    {"Ctrl+keypad / measures the delay too", editorMode(), Vk::Divide, ctrl, {"TBXZmierzopnienielinii1"}, 0},
    {"Ctrl+keypad / needs its item", with(editorMode(), [](auto& s) { s.measureDelayEnabled = false; }), Vk::Divide,
     ctrl, {}, Vk::Divide},
    {"Ctrl+L pauses", editorMode(), Vk::Letter('L'), ctrl, {"TBXPauzaOdtwarzaj1"}, Vk::Letter('L')},
    {"Space reopens the last movie without the editor", withoutMovie(playerMode()), Vk::Space, none,
     {"KeyReopenLastMovie"}, 0},
    {"Space types a blank in the editor without a movie", withoutMovie(editorMode()), Vk::Space, none, {}, Vk::Space},
    {"Space pauses a playing movie", playerMode(), Vk::Space, none, {"TBXPauzaOdtwarzaj1"}, 0},
    {"F opens the next file without the editor", playerMode(), Vk::Letter('F'), none, {"TBXWczytajnastpnyplikzkatalogu1"},
     Vk::Letter('F')},
    {"Shift+F opens the previous file", playerMode(), Vk::Letter('F'), shift, {"TBXWczytajnastpnyplikzkatalogu2"},
     Vk::Letter('F')},
    {"F types in the editor", editorMode(), Vk::Letter('F'), none, {}, Vk::Letter('F')},
    {"R toggles repeat in full screen", fullScreen(false), Vk::Letter('R'), none, {"KeyToggleRepeat"}, Vk::Letter('R')},
    {"Esc leaves the compact view and tracking",
     with(editorMode(), [](auto& s) { s.compactMode = 1, s.tracking = true; }), Vk::Escape, none,
     {"KeyNormalView", "KeyTrackingOff"}, Vk::Escape},
    {"Home in the editor goes to the subtitle text", editorMode(), Vk::Home, none, {"KeyCaretToSubtitleText"}, Vk::Home},
    {"Home in full screen also goes to the movie's start", fullScreen(false), Vk::Home, none,
     {"KeyCaretToSubtitleText", "TBXSkokdopocztkufilmu1"}, 0},
    {"F8 opens the player's menu", editorMode(), Vk::F(8), none, {"TBXMenuMediaPlayera1"}, Vk::F(8)},
    {"Alt+Right skips the user's step", editorMode(), Vk::Right, alt, {"KeyUserForward"}, Vk::Right},
    {"Alt+Left at the start does nothing", with(editorMode(), [](auto& s) { s.positionAboveZero = false; }), Vk::Left,
     alt, {}, Vk::Left},
    {"Alt+Left skips back", editorMode(), Vk::Left, alt, {"KeyUserBackward"}, Vk::Left},
    {"Ctrl+; slows down with the editor", editorMode(), Vk::Oem1, ctrl, {"KeyRateDown"}, Vk::Oem1},
    {"Ctrl+' speeds up with the editor", editorMode(), Vk::Oem7, ctrl, {"KeyRateUp"}, Vk::Oem7},
    {"Shift+Ctrl+; resets the rate with the editor", editorMode(), Vk::Oem1, ctrl | shift, {"KeyRateNormal"}, Vk::Oem1},
    {"Shift+Left slows down without the editor", playerMode(), Vk::Left, shift, {"KeyRateDown"}, Vk::Left},
    {"Shift+Right is a plain key in the editor", editorMode(), Vk::Right, shift, {}, Vk::Right},
    {"Shift+Down resets the rate without the editor", playerMode(), Vk::Down, shift, {"KeyRateNormal"}, Vk::Down},
    {"G shows the clock without the editor", playerMode(), Vk::Letter('G'), none, {"KeyClock"}, Vk::Letter('G')},
    // Keys with the editor off or in full screen.
    {"the grave key quits", playerMode(), Vk::Oem3, none, {"KeyExit"}, 0},
    {"the grave key types in the editor", editorMode(), Vk::Oem3, none, {}, Vk::Oem3},
    {"Alt+F4 quits in full screen", fullScreen(true), Vk::F(4), alt, {"KeyExit"}, 0},
    {"PageUp raises the volume once in full screen", fullScreen(false), Vk::Prior, none, {"KeyVolumeUp"}, 0},
    {"PageDown lowers the volume without a movie", withoutMovie(playerMode()), Vk::Next, none, {"KeyVolumeDown"}, 0},
    {"Backspace mutes", playerMode(), Vk::Back, none, {"KeyToggleMute"}, 0},
    {"T changes the time display", playerMode(), Vk::Letter('T'), none, {"KeyNextTimeDisplayLayout"}, 0},
    // Full-screen keys.
    {"Esc closes a shown control panel", fullScreen(true), Vk::Escape, none, {"KeyCloseControlPanel"}, 0},
    {"Esc leaves full screen", fullScreen(false), Vk::Escape, none, {"KeyLeaveFullScreen"}, 0},
    {"A toggles the sliders of a shown panel", fullScreen(true), Vk::Letter('A'), none, {"KeyToggleSliderPanel"}, 0},
    {"C with any modifier shows the panel", fullScreen(false), Vk::Letter('C'), ctrl | alt, {"KeyShowControlPanel"}, 0},
    {"C closes a shown panel", fullScreen(true), Vk::Letter('C'), none, {"KeyCloseControlPanel"}, 0},
    {"A without a panel and a movie does nothing", withoutMovie(fullScreen(false)), Vk::Letter('A'), none, {},
     Vk::Letter('A')},
    // Movie keys.
    {"no movie, no movie keys", withoutMovie(playerMode()), Vk::Right, none, {}, Vk::Right},
    {"F9 with its item disabled takes the key",
     with(playerMode(), [](auto& s) { s.videoPropertiesEnabled = false; }), Vk::F(9), none, {}, 0},
    {"F9 shows the properties", playerMode(), Vk::F(9), none, {"TBXWlasciwosciplikuwideo1"}, 0},
    {"N toggles subtitles", playerMode(), Vk::Letter('N'), none, {"TBXWywietlajnapisy1"}, 0},
    {"M toggles transparency", playerMode(), Vk::Letter('M'), none, {"TBXPrzezroczystenapisy1"}, 0},
    {"D toggles folder playback", playerMode(), Vk::Letter('D'), none, {"KeyToggleFolderPlayback"}, 0},
    {"Ctrl+Delete deletes the playing file", playerMode(), Vk::Delete, ctrl, {"TBXUsuaktualnieodtwarzanyfilm1"}, 0},
    {"K opens the jump-to dialog", playerMode(), Vk::Letter('K'), none, {"TBXSkokdowybranejklatkifilmu1"}, 0},
    {"Z opens the chapters", playerMode(), Vk::Letter('Z'), none, {"TBXRozdzialy1"}, 0},
    {"Shift+Z adds a chapter", playerMode(), Vk::Letter('Z'), shift, {"TBXDodajRozdzial1"}, 0},
    {"Enter seeks a second", playerMode(), Vk::Return, none, {"KeySecondForward"}, 0},
    {"Ctrl+] seeks 5 s", playerMode(), Vk::Oem6, ctrl, {"TBXSkokdoprzoduo50klatek1"}, 0},
    {"Right seeks 5 s", fullScreen(false), Vk::Right, none, {"TBXSkokdoprzoduo50klatek1"}, 0},
    {"Left seeks 5 s back", playerMode(), Vk::Left, none, {"TBXSkokwsteczo50klatek1"}, 0},
    {"Ctrl+Right steps a frame", playerMode(), Vk::Right, ctrl, {"KeyFrameForward"}, 0},
    {"the period key steps a frame", playerMode(), Vk::OemPeriod, none, {"KeyFrameForward"}, 0},
    {"the comma key steps a frame back", playerMode(), Vk::OemComma, none, {"KeyFrameBack"}, 0},
    {"Up seeks a minute", playerMode(), Vk::Up, none, {"KeyMinuteForward"}, 0},
    {"Down seeks a minute back", playerMode(), Vk::Down, none, {"KeyMinuteBack"}, 0},
    {"Shift+Ctrl+[ goes to the start", playerMode(), Vk::Oem4, ctrl | shift, {"TBXSkokdopocztkufilmu1"}, 0},
    {"End goes to the end", playerMode(), Vk::End, none, {"TBXSkoknakoniecfilmu1"}, 0},
    {"= zooms in", playerMode(), Vk::OemPlus, none, {"KeyZoomIn"}, 0},
    {"- zooms out", playerMode(), Vk::OemMinus, none, {"KeyZoomOut"}, 0},
    {"Ctrl+PageUp enlarges the font", playerMode(), Vk::Prior, ctrl, {"KeyFontBigger"}, 0},
    {"Ctrl+PageDown shrinks the font", playerMode(), Vk::Next, ctrl, {"KeyFontSmaller"}, 0},
    {"Ctrl+Alt+PageUp widens the subtitles", playerMode(), Vk::Prior, ctrl | alt, {"KeySubtitlesWider"}, 0},
    {"Ctrl+Alt+PageDown narrows the subtitles", playerMode(), Vk::Next, ctrl | alt, {"KeySubtitlesNarrower"}, 0},
    {"Alt+PageUp lifts the subtitles", playerMode(), Vk::Prior, alt, {"KeySubtitlesUp"}, 0},
    {"Alt+PageDown lowers the subtitles", playerMode(), Vk::Next, alt, {"KeySubtitlesDown"}, 0},
    {"Alt+Up lifts the picture", playerMode(), Vk::Up, alt, {"KeyMovieUp"}, 0},
    {"Alt+Down lowers the picture", playerMode(), Vk::Down, alt, {"KeyMovieDown"}, 0},
    {"Ctrl+Alt+Left moves the picture left", playerMode(), Vk::Left, ctrl | alt, {"KeyMovieLeft"}, 0},
    {"Ctrl+Alt+Right moves the picture right", playerMode(), Vk::Right, ctrl | alt, {"KeyMovieRight"}, 0},
    {"Ctrl+Up stretches the picture", playerMode(), Vk::Up, ctrl, {"KeyTallerPicture"}, 0},
    {"Ctrl+Down flattens the picture", playerMode(), Vk::Down, ctrl, {"KeyFlatterPicture"}, 0},
    {"S toggles power-off after the movie", playerMode(), Vk::Letter('S'), none, {"KeyTogglePowerOffAfterMovie"}, 0},
    {"W opens the shutdown timer", playerMode(), Vk::Letter('W'), none, {"KeyShutdownTimer"}, 0},
    {"an unknown key stays", playerMode(), Vk::Letter('Q'), none, {}, Vk::Letter('Q')},
};

// The tests are numbered by their place in the table, so a row inserted in the middle shifts the
// numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTables, ::testing::ValuesIn(cases));

// Calls the keypad layer directly, past the dialog gate and the modifiers, which HandleKeypadKey
// does not receive. That keypad 2 with Ctrl skips the layer is therefore checked through
// DispatchHotKey in the table.
TEST(KeyTables, KeypadLayerMarksTheKeySwallowed)
{
    RecordingKeyCommands commands;
    bool swallowed = false;
    int key = Vk::Numpad(2);
    HandleKeypadKey(key, withoutMovie(playerMode()), commands, swallowed);
    EXPECT_TRUE(swallowed);
    key = Vk::Numpad(8);
    // The flag still holds true from the first call, so the check after this one passes only if
    // the layer itself writes false for a key it merely translates. Setting the flag on success
    // alone would not do.
    HandleKeypadKey(key, editorMode(), commands, swallowed);
    EXPECT_FALSE(swallowed);
    EXPECT_EQ(key, Vk::Up);
}

// Whatever a key chooses in whatever state is a row of the command registry that runs.
TEST(KeyTables, EveryChosenCommandIsARowOfTheRegistry)
{
    // Chosen so that the mode-dependent commands come up: the last state, for example, is there
    // for KeyNormalView and KeyTrackingOff, which Esc chooses in the compact view with tracking
    // on. A state with an open dialog would add nothing, as it stops the keys.
    const KeyConditions states[] = {
        editorMode(), playerMode(), fullScreen(true), fullScreen(false), withoutMovie(playerMode()),
        withoutMovie(fullScreen(false)), with(editorMode(), [](auto& s) { s.compactMode = 1, s.tracking = true; }),
    };
    // The eight subsets of Shift, Ctrl and Alt. With 7 states and the key codes 1 to 255 that
    // makes 7 x 255 x 8 = 14280 dispatches.
    const Qt::KeyboardModifiers modifierSets[] = {none, shift, ctrl, alt, ctrl | shift, ctrl | alt, shift | alt,
                                                  ctrl | shift | alt};
    // One recorder for all the dispatches, so the names pile up with many repeats.
    RecordingKeyCommands commands;
    for (const KeyConditions& state : states)
        for (int pressed = 1; pressed < 256; ++pressed)
            for (Qt::KeyboardModifiers modifiers : modifierSets) {
                // Set anew for each modifier set, because the dispatch before may have turned it
                // into 0 or another key.
                int key = pressed;
                bool swallowed = false;
                DispatchHotKey(key, modifiers, state, commands, swallowed);
            }
    // Keeps the loop below from passing on an empty or nearly empty record. It counts commands
    // run, repeats included, not different names.
    EXPECT_GT(commands.ran.size(), 60u);
    for (const std::string& name : commands.ran) {
        const ActionRow* row = FindActionRow(name);
        // Has to stop the test, since the next line reads through the pointer. The missing handler
        // there is only noted, so the remaining names are still looked at.
        ASSERT_NE(row, nullptr) << name;
        // A name can be in the registry and still have nothing to run; both are needed for a key
        // to have an effect.
        EXPECT_TRUE(row->handler) << name;
    }
}

// A turn is given as the page key of its direction, so in the tables it means what that key means:
// Vk::Prior without modifiers raises the volume in full screen, and with Ctrl it enlarges the
// font.
TEST(KeyTables, WheelTurnsArePageKeys)
{
    EXPECT_EQ(WheelKey(120), Vk::Prior);
    // The sign alone decides: the smallest turn down already counts, with no threshold to reach.
    EXPECT_EQ(WheelKey(-1), Vk::Next);
    // No turn gives 0, the same value that stands for a consumed key in the tables, so there is no
    // key left to act on.
    EXPECT_EQ(WheelKey(0), 0);
}

} // namespace
