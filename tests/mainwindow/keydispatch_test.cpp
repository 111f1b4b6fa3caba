// The key tables: a key with its modifiers in a state of the program chooses commands.
#include "mainwindow/keydispatch.h"
#include "platform/virtualkeys.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using K = KeyCommand;

struct RecordingKeyCommands final : KeyCommands {
    void run(KeyCommand command) override { ran.push_back(command); }
    std::vector<KeyCommand> ran;
};

// States of the program the cases start from.
KeyConditions editorMode() // the editor on, windowed, a movie loaded
{
    KeyConditions s;
    s.editorShown = s.editorEnabled = true;
    s.movieLoaded = s.positionAboveZero = true;
    s.measureDelayEnabled = s.pausePlayEnabled = s.videoPropertiesEnabled = s.jumpToEnabled = s.chaptersEnabled = true;
    s.playerPauseEnabled = true; // playing
    return s;
}
KeyConditions playerMode() // the editor off, windowed, a movie loaded
{
    KeyConditions s = editorMode();
    s.editorShown = s.editorEnabled = false;
    return s;
}
KeyConditions fullScreen(bool panelVisible)
{
    KeyConditions s = editorMode();
    s.fullScreen = true;
    s.controlPanelVisible = panelVisible;
    return s;
}
KeyConditions withoutMovie(KeyConditions s)
{
    s.movieLoaded = s.positionAboveZero = false;
    s.measureDelayEnabled = s.pausePlayEnabled = s.videoPropertiesEnabled = s.jumpToEnabled = s.chaptersEnabled = false;
    s.playerPlayEnabled = true; // the last movie can be played again
    s.playerPauseEnabled = false;
    return s;
}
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

struct Case {
    const char* what;
    KeyConditions state;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::vector<KeyCommand> expected;
    int keyAfter; // 0: consumed
};

class KeyTables : public ::testing::TestWithParam<Case> {};

TEST_P(KeyTables, ChooseTheCommandsOfTheKey)
{
    const Case& c = GetParam();
    RecordingKeyCommands commands;
    int key = c.key;
    bool swallowed = false;
    DispatchHotKey(key, c.modifiers, c.state, commands, swallowed);
    EXPECT_EQ(commands.ran, c.expected) << c.what;
    EXPECT_EQ(key, c.keyAfter) << c.what;
}

const Case cases[] = {
    // The modal gate.
    {"a dialog stops every key", with(playerMode(), [](auto& s) { s.dialogOpen = true; }), Vk::Space, none, {},
     Vk::Space},
    // The keypad layer.
    {"keypad 2 plays without a movie", withoutMovie(playerMode()), Vk::Numpad(2), none, {K::PausePlay}, 0},
    {"keypad 3 seeks with a movie", playerMode(), Vk::Numpad(3), none, {K::FiveSecondsForward}, 0},
    {"keypad 4 steps a frame back", editorMode(), Vk::Numpad(4), none, {K::FrameBack}, 0},
    {"keypad 0 inserts the start time in the editor", editorMode(), Vk::Numpad(0), none, {K::InsertStartTime}, 0},
    {"keypad 0 is no command in full screen", fullScreen(false), Vk::Numpad(0), none, {}, Vk::Numpad(0)},
    {"keypad decimal inserts the end time", editorMode(), Vk::Decimal, none, {K::InsertEndTime}, 0},
    {"keypad / toggles tracking", editorMode(), Vk::Divide, none, {K::ToggleTracking}, 0},
    {"keypad * opens the jump-to dialog", editorMode(), Vk::Multiply, none, {K::JumpToDialog}, 0},
    {"keypad - finds the line of the movie time", editorMode(), Vk::Subtract, none, {K::CaretToMovieTime}, 0},
    {"keypad + plays from the caret line in the editor", editorMode(), Vk::Add, none, {K::PlayFromCaretLine}, 0},
    {"keypad + zooms without the editor", playerMode(), Vk::Add, none, {K::ZoomIn}, 0},
    {"keypad 8 becomes Up in the editor", editorMode(), Vk::Numpad(8), none, {}, Vk::Up},
    {"keypad 7 becomes Left in the editor", editorMode(), Vk::Numpad(7), none, {}, Vk::Left},
    {"keypad 8 types without a movie", withoutMovie(editorMode()), Vk::Numpad(8), none, {}, Vk::Numpad(8)},
    {"keypad keys with a modifier skip the layer", editorMode(), Vk::Numpad(2), ctrl, {}, Vk::Numpad(2)},
    // Keys of every mode.
    {"Ctrl+/ measures the delay and takes the key", editorMode(), Vk::Oem2, ctrl, {K::MeasureDelay}, 0},
    {"Ctrl+/ needs its item", with(editorMode(), [](auto& s) { s.measureDelayEnabled = false; }), Vk::Oem2, ctrl, {},
     Vk::Oem2},
    {"Ctrl+L pauses", editorMode(), Vk::Letter('L'), ctrl, {K::PausePlay}, Vk::Letter('L')},
    {"Space reopens the last movie without the editor", withoutMovie(playerMode()), Vk::Space, none,
     {K::ReopenLastMovie}, 0},
    {"Space types a blank in the editor without a movie", withoutMovie(editorMode()), Vk::Space, none, {}, Vk::Space},
    {"Space pauses a playing movie", playerMode(), Vk::Space, none, {K::PausePlay}, 0},
    {"F opens the next file without the editor", playerMode(), Vk::Letter('F'), none, {K::NextFolderFile},
     Vk::Letter('F')},
    {"Shift+F opens the previous file", playerMode(), Vk::Letter('F'), shift, {K::PreviousFolderFile},
     Vk::Letter('F')},
    {"F types in the editor", editorMode(), Vk::Letter('F'), none, {}, Vk::Letter('F')},
    {"R toggles repeat in full screen", fullScreen(false), Vk::Letter('R'), none, {K::ToggleRepeat}, Vk::Letter('R')},
    {"Esc leaves the compact view and tracking",
     with(editorMode(), [](auto& s) { s.compactMode = 1, s.tracking = true; }), Vk::Escape, none,
     {K::NormalView, K::TrackingOff}, Vk::Escape},
    {"Home in the editor goes to the subtitle text", editorMode(), Vk::Home, none, {K::CaretToSubtitleText}, Vk::Home},
    {"Home in full screen also goes to the movie's start", fullScreen(false), Vk::Home, none,
     {K::CaretToSubtitleText, K::MovieStart}, 0},
    {"F8 opens the player's menu", editorMode(), Vk::F(8), none, {K::PlayerContextMenu}, Vk::F(8)},
    {"Alt+Right skips the user's step", editorMode(), Vk::Right, alt, {K::UserForward}, Vk::Right},
    {"Alt+Left at the start does nothing", with(editorMode(), [](auto& s) { s.positionAboveZero = false; }), Vk::Left,
     alt, {}, Vk::Left},
    {"Alt+Left skips back", editorMode(), Vk::Left, alt, {K::UserBackward}, Vk::Left},
    {"Ctrl+; slows down with the editor", editorMode(), Vk::Oem1, ctrl, {K::RateDown}, Vk::Oem1},
    {"Ctrl+' speeds up with the editor", editorMode(), Vk::Oem7, ctrl, {K::RateUp}, Vk::Oem7},
    {"Shift+Ctrl+; resets the rate with the editor", editorMode(), Vk::Oem1, ctrl | shift, {K::RateNormal}, Vk::Oem1},
    {"Shift+Left slows down without the editor", playerMode(), Vk::Left, shift, {K::RateDown}, Vk::Left},
    {"Shift+Right is a plain key in the editor", editorMode(), Vk::Right, shift, {}, Vk::Right},
    {"Shift+Down resets the rate without the editor", playerMode(), Vk::Down, shift, {K::RateNormal}, Vk::Down},
    {"G shows the clock without the editor", playerMode(), Vk::Letter('G'), none, {K::Clock}, Vk::Letter('G')},
    // Keys with the editor off or in full screen.
    {"the grave key quits", playerMode(), Vk::Oem3, none, {K::Exit}, 0},
    {"the grave key types in the editor", editorMode(), Vk::Oem3, none, {}, Vk::Oem3},
    {"Alt+F4 quits in full screen", fullScreen(true), Vk::F(4), alt, {K::Exit}, 0},
    {"PageUp raises the volume once in full screen", fullScreen(false), Vk::Prior, none, {K::VolumeUp}, 0},
    {"PageDown lowers the volume without a movie", withoutMovie(playerMode()), Vk::Next, none, {K::VolumeDown}, 0},
    {"Backspace mutes", playerMode(), Vk::Back, none, {K::ToggleMute}, 0},
    {"T changes the time display", playerMode(), Vk::Letter('T'), none, {K::NextTimeDisplayLayout}, 0},
    // Full-screen keys.
    {"Esc closes a shown control panel", fullScreen(true), Vk::Escape, none, {K::CloseControlPanel}, 0},
    {"Esc leaves full screen", fullScreen(false), Vk::Escape, none, {K::LeaveFullScreen}, 0},
    {"A toggles the sliders of a shown panel", fullScreen(true), Vk::Letter('A'), none, {K::ToggleSliderPanel}, 0},
    {"C with any modifier shows the panel", fullScreen(false), Vk::Letter('C'), ctrl | alt, {K::ShowControlPanel}, 0},
    {"C closes a shown panel", fullScreen(true), Vk::Letter('C'), none, {K::CloseControlPanel}, 0},
    {"A without a panel and a movie does nothing", withoutMovie(fullScreen(false)), Vk::Letter('A'), none, {},
     Vk::Letter('A')},
    // Movie keys.
    {"no movie, no movie keys", withoutMovie(playerMode()), Vk::Right, none, {}, Vk::Right},
    {"F9 with its item disabled takes the key",
     with(playerMode(), [](auto& s) { s.videoPropertiesEnabled = false; }), Vk::F(9), none, {}, 0},
    {"F9 shows the properties", playerMode(), Vk::F(9), none, {K::VideoFileProperties}, 0},
    {"N toggles subtitles", playerMode(), Vk::Letter('N'), none, {K::ToggleSubtitles}, 0},
    {"M toggles transparency", playerMode(), Vk::Letter('M'), none, {K::ToggleTransparentSubtitles}, 0},
    {"D toggles folder playback", playerMode(), Vk::Letter('D'), none, {K::ToggleFolderPlayback}, 0},
    {"Ctrl+Delete deletes the playing file", playerMode(), Vk::Delete, ctrl, {K::DeletePlayingFile}, 0},
    {"K opens the jump-to dialog", playerMode(), Vk::Letter('K'), none, {K::JumpToDialog}, 0},
    {"Z opens the chapters", playerMode(), Vk::Letter('Z'), none, {K::Chapters}, 0},
    {"Shift+Z adds a chapter", playerMode(), Vk::Letter('Z'), shift, {K::AddChapter}, 0},
    {"Enter seeks a second", playerMode(), Vk::Return, none, {K::SecondForward}, 0},
    {"Ctrl+] seeks 5 s", playerMode(), Vk::Oem6, ctrl, {K::FiveSecondsForward}, 0},
    {"Right seeks 5 s", fullScreen(false), Vk::Right, none, {K::FiveSecondsForward}, 0},
    {"Left seeks 5 s back", playerMode(), Vk::Left, none, {K::FiveSecondsBack}, 0},
    {"Ctrl+Right steps a frame", playerMode(), Vk::Right, ctrl, {K::FrameForward}, 0},
    {"the period key steps a frame", playerMode(), Vk::OemPeriod, none, {K::FrameForward}, 0},
    {"the comma key steps a frame back", playerMode(), Vk::OemComma, none, {K::FrameBack}, 0},
    {"Up seeks a minute", playerMode(), Vk::Up, none, {K::MinuteForward}, 0},
    {"Down seeks a minute back", playerMode(), Vk::Down, none, {K::MinuteBack}, 0},
    {"Shift+Ctrl+[ goes to the start", playerMode(), Vk::Oem4, ctrl | shift, {K::MovieStart}, 0},
    {"End goes to the end", playerMode(), Vk::End, none, {K::MovieEnd}, 0},
    {"= zooms in", playerMode(), Vk::OemPlus, none, {K::ZoomIn}, 0},
    {"- zooms out", playerMode(), Vk::OemMinus, none, {K::ZoomOut}, 0},
    {"Ctrl+PageUp enlarges the font", playerMode(), Vk::Prior, ctrl, {K::FontBigger}, 0},
    {"Ctrl+PageDown shrinks the font", playerMode(), Vk::Next, ctrl, {K::FontSmaller}, 0},
    {"Ctrl+Alt+PageUp widens the subtitles", playerMode(), Vk::Prior, ctrl | alt, {K::SubtitlesWider}, 0},
    {"Ctrl+Alt+PageDown narrows the subtitles", playerMode(), Vk::Next, ctrl | alt, {K::SubtitlesNarrower}, 0},
    {"Alt+PageUp lifts the subtitles", playerMode(), Vk::Prior, alt, {K::SubtitlesUp}, 0},
    {"Alt+PageDown lowers the subtitles", playerMode(), Vk::Next, alt, {K::SubtitlesDown}, 0},
    {"Alt+Up lifts the picture", playerMode(), Vk::Up, alt, {K::MovieUp}, 0},
    {"Alt+Down lowers the picture", playerMode(), Vk::Down, alt, {K::MovieDown}, 0},
    {"Ctrl+Alt+Left moves the picture left", playerMode(), Vk::Left, ctrl | alt, {K::MovieLeft}, 0},
    {"Ctrl+Alt+Right moves the picture right", playerMode(), Vk::Right, ctrl | alt, {K::MovieRight}, 0},
    {"Ctrl+Up stretches the picture", playerMode(), Vk::Up, ctrl, {K::TallerPicture}, 0},
    {"Ctrl+Down flattens the picture", playerMode(), Vk::Down, ctrl, {K::FlatterPicture}, 0},
    {"S toggles power-off after the movie", playerMode(), Vk::Letter('S'), none, {K::TogglePowerOffAfterMovie}, 0},
    {"W opens the shutdown timer", playerMode(), Vk::Letter('W'), none, {K::ShutdownTimer}, 0},
    {"an unknown key stays", playerMode(), Vk::Letter('Q'), none, {}, Vk::Letter('Q')},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyTables, ::testing::ValuesIn(cases));

TEST(KeyTables, KeypadLayerMarksTheKeySwallowed)
{
    RecordingKeyCommands commands;
    bool swallowed = false;
    int key = Vk::Numpad(2);
    HandleKeypadKey(key, withoutMovie(playerMode()), commands, swallowed);
    EXPECT_TRUE(swallowed);
    key = Vk::Numpad(8);
    HandleKeypadKey(key, editorMode(), commands, swallowed);
    EXPECT_FALSE(swallowed);
    EXPECT_EQ(key, Vk::Up);
}

TEST(KeyTables, WheelTurnsArePageKeys)
{
    EXPECT_EQ(WheelKey(120), Vk::Prior);
    EXPECT_EQ(WheelKey(-1), Vk::Next);
    EXPECT_EQ(WheelKey(0), 0);
}

} // namespace
