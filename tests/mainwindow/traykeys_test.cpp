// The running program's tray icon, minimising and activation with the pause marks, and
// the keys and wheel as they reach the window and the editor.
#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/virtualkeys.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "support/movietestwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Starts the whole program on fake platform parts, so a test can fire the hot key, click the tray
// icon or change the active window and then read the recorded effects.
class TrayAndKeys : public MovieWindowTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be ready before the program is started on top of it.
        MovieWindowTest::SetUp();
        startProgram();
    }
    void open(const QString& name = u"clip.avi"_s, const FakeMovie& description = FakeMovie{})
    {
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(name, description), false, false, true, false, 0));
    }
    void play()
    {
        open();
        player().Play();
        ASSERT_EQ(player().PlayState(), PlayerPlayState::Playing);
    }
    // HandleHotKey takes the key by reference and sets it to 0 when it has used it. The changed
    // value is returned, so a test can tell a handled key from one passed on.
    int press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        FormTavimor->Keys->HandleHotKey(key, modifiers);
        return key;
    }
    // A key pressed in the editor, as the window delivers it.
    void typeInEditor(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {})
    {
        // The editor can take the focus for key input when its window is the active one, so
        // activation comes first.
        QApplication::setActiveWindow(FormTavimor);
        FormTavimor->SynEdit->setFocus();
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        // sendEvent delivers at once and takes no ownership, which is why the event can live on
        // the stack.
        QApplication::sendEvent(FormTavimor->SynEdit, &event);
    }
    FakeTrayIcon& tray() { return platform.trayIcon; }
};

// In mode 1 an ordinary minimise leaves the tray alone, while the hot key hides the taskbar entry
// and shows the icon instead. Restoring has to undo both.
TEST_F(TrayAndKeys, TrayIconOneShowsOnlyWhenTheHotKeyMinimised)
{
    ini().TrayIcon = 1;
    FormTavimor->showMinimized();
    EXPECT_FALSE(tray().shown);
    FormTavimor->showNormal();

    // The hot key is a toggle that depends on the active window: pressed while the program is
    // active it minimises, and with no active window of its own it restores.
    platform.windows.active = FormTavimor;
    platform.hotKey.trigger(TFormTavimor::HotKeyId);
    EXPECT_TRUE(FormTavimor->isMinimized());
    EXPECT_TRUE(tray().shown);
    EXPECT_TRUE(tray().taskbarHidden);

    platform.windows.active = nullptr;
    platform.hotKey.trigger(TFormTavimor::HotKeyId);
    EXPECT_FALSE(FormTavimor->isMinimized());
    EXPECT_FALSE(tray().shown);
    EXPECT_FALSE(tray().taskbarHidden);
    EXPECT_FALSE(FormTavimor->System->MinimizedByHotKey);
    EXPECT_TRUE(platform.windows.calls.contains(u"activate FormTavimor"_s));
}

// In mode 3 the icon stays and the taskbar entry remains hidden through both the minimise and the
// restore.
TEST_F(TrayAndKeys, TrayIconThreeClickMinimisesAndRestoresWithoutTaskbarEntry)
{
    ini().TrayIcon = 3;
    FormTavimor->System->AddTrayIcon();
    // Drops the calls made while the icon was added, so the last check sees just those caused by
    // the clicks.
    tray().calls.clear();
    tray().click(TrayIcon::Click::Left);
    EXPECT_TRUE(FormTavimor->isMinimized());
    tray().click(TrayIcon::Click::Double);
    EXPECT_FALSE(FormTavimor->isMinimized());
    EXPECT_TRUE(tray().shown);
    EXPECT_TRUE(tray().taskbarHidden);
    EXPECT_FALSE(tray().calls.contains(u"taskbar FormTavimor shown"_s));
}

// A mark records that minimising made the pause. Restoring plays when the mark is set and then
// clears it, so a pause made by the user is left as it is.
TEST_F(TrayAndKeys, MinimisingPausesQuietlyAndRestoringResumesOnlyThatPause)
{
    ini().PauseOnMinimize = true;
    play();
    FormTavimor->showMinimized();
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Paused);
    EXPECT_TRUE(FormTavimor->System->PausedByMinimize);
    EXPECT_EQ(FormMessage->EnableCount, 1);
    FormTavimor->showNormal();
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    EXPECT_FALSE(FormTavimor->System->PausedByMinimize);

    // The user pauses: a later restore (a hand-over, a second minimise) never plays.
    player().Pause();
    FormTavimor->AppRestore();
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Paused);
    // The movie is already paused here, so minimising has nothing to pause and must not claim the
    // pause as its own; otherwise the restore would start playback.
    FormTavimor->showMinimized();
    FormTavimor->showNormal();
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Paused);
}

// Works like the minimise pause: the first activation uses up the mark, and the second finds a
// pause of the user's and leaves it.
TEST_F(TrayAndKeys, DeactivationPausesAndActivationResumesOnce)
{
    ini().PauseOnDeactivate = true;
    play();
    FormTavimor->AppDeactivate();
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Paused);
    FormTavimor->AppActivate();
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    player().Pause();
    FormTavimor->AppActivate();
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Paused);

    // Neither on top of the others nor embedded does switching away pause.
    player().Play();
    ini().isStayOnTop = true;
    FormTavimor->AppDeactivate();
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    ini().isStayOnTop = false;
    // Staying on top is switched off again just before, so this case tests plugin mode by itself.
    FormTavimor->Host.PluginMode = true;
    FormTavimor->AppDeactivate();
    FormTavimor->Host.PluginMode = false;
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
}

TEST_F(TrayAndKeys, TrayTipNamesTheMovieAndIsCutToItsLength)
{
    FormTavimor->System->AddTrayIcon();
    EXPECT_EQ(tray().tip, FormTavimor->windowTitle());

    // 200 letters and ".avi" make 204 characters, enough to force the cut.
    const QString name = QString(200, u'a') + u".avi"_s;
    open(name);
    // The tip is refreshed by this call. TrayTip() returns the full text, and the cut applies to
    // what the tray receives, so the two are checked separately.
    FormTavimor->System->AddTrayIcon();
    EXPECT_EQ(tray().tip.size(), TrayIcon::MaxTipLength);
    EXPECT_TRUE(FormTavimor->System->TrayTip().startsWith(FormTavimor->windowTitle() + u"\n  "_s + name + u"\n  - "_s));
    EXPECT_TRUE(FormTavimor->System->TrayTip().contains(u"\n  - 320x240\n  - 25.0fps\n  - "_s));
}

// Steps back 60 seconds and stops at 0: from 150 it lands on 90, from 60 exactly on 0, and from 30
// on 0 rather than -30.
TEST_F(TrayAndKeys, MinuteBackStopsAtTheStart)
{
    ini().EditorEnabled = false;
    open(u"long.avi"_s, FakeMovie{.duration = 300});
    for (double from : {30.0, 60.0, 150.0}) {
        player().SetCurrentPosition(from);
        // A key of 0 shows the press was used up, including where the step is cut short.
        EXPECT_EQ(press(Vk::Down), 0);
        EXPECT_DOUBLE_EQ(player().CurrentPosition(), std::max(from - 60, 0.0)) << from;
    }
}

// Compares with the starting mode and not a fixed number, so it holds for any mode within the
// cycle.
TEST_F(TrayAndKeys, TimeDisplayKeyCyclesBackAfterFivePresses)
{
    ini().EditorEnabled = false;
    const int start = ini().TimePosOnWindowedMode;
    for (int i = 0; i < 5; ++i)
        press(Vk::Letter('T'));
    EXPECT_EQ(ini().TimePosOnWindowedMode, start);
}

TEST_F(TrayAndKeys, WheelOverTheVideoChangesTheVolumeByFive)
{
    ini().EditorEnabled = false;
    open();
    const int before = FormControlPanel->GetVolumePosition();
    // An angle of -120 is one notch of a common wheel, turned towards the user, and lowers the
    // volume by one step of 5.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(FormMP, &wheel);
    EXPECT_EQ(FormControlPanel->GetVolumePosition(), before - 5);
}

TEST_F(TrayAndKeys, HomeGoesToTheSubtitleTextThenToTheLineStart)
{
    ini().EditorEnabled = true;
    SubtitleEditor& editor = *FormTavimor->SynEdit;
    editor.setLines({u"{100}{200}Text"_s});
    // Columns count from 1. The two frame marks fill columns 1 to 10, so the text starts at 11 and
    // column 13 is inside it. Home stops at 11 first and goes to 1 when already there.
    editor.setCaret({.column = 13, .line = 1});
    typeInEditor(Qt::Key_Home, Qt::NoModifier);
    EXPECT_EQ(editor.caret(), (EditorPos{.column = 11, .line = 1}));
    typeInEditor(Qt::Key_Home, Qt::NoModifier);
    EXPECT_EQ(editor.caret(), (EditorPos{.column = 1, .line = 1}));
}

TEST_F(TrayAndKeys, KeypadMovesTheCaretAndKeepsItsDigitsOutOfTheEditor)
{
    ini().EditorEnabled = true;
    open();
    SubtitleEditor& editor = *FormTavimor->SynEdit;
    // Set after the movie is opened, so the caret and text are known whatever opening did to the
    // editor.
    editor.setLines({u"one"_s, u"two"_s});
    editor.setCaret({.column = 2, .line = 2});
    // The event carries the text "8" as a real key press does, so a missed keypad check would type
    // it into the line.
    typeInEditor(Qt::Key_8, Qt::KeypadModifier, u"8"_s);
    EXPECT_EQ(editor.caret().line, 1);
    // Keypad 0 writes the movie time as the caret line's start; its digit is not typed.
    typeInEditor(Qt::Key_0, Qt::KeypadModifier, u"0"_s);
    EXPECT_EQ(editor.lines(), (QStringList{u"{0}{}one"_s, u"two"_s}));
}

TEST_F(TrayAndKeys, RowBreakKeysKeepTheRowStyle)
{
    SubtitleEditor& editor = *FormTavimor->SynEdit;
    editor.setLines({u"{1}{2}{y:i}Ala||ma"_s});
    // Column 17 is just behind the second bar, where the caret stands after typing it: 6
    // characters of frame marks, 5 of style, "Ala" and two bars. The second bar is replaced by a
    // copy of the row's style.
    editor.setCaret({.column = 17, .line = 1});
    FormTavimor->SynEditKeyUp(Vk::Oem5, Qt::ShiftModifier);
    EXPECT_EQ(editor.line(0), u"{1}{2}{y:i}Ala|{y:i}ma"_s);

    // Joining two rows puts a space where the bar was and also removes the second row's style
    // mark, as with the slash in the third case. A line without frame or time marks in front is
    // left to the editor.
    const struct {
        const char* line;
        int column;
        int key;
        const char* expected; // nullptr: a plain key, the line unchanged
    } cases[] = {
        {"{1}{2}Ala|ma", 10, Vk::Delete, "{1}{2}Ala ma"},
        {"{1}{2}Ala|ma", 11, Vk::Back, "{1}{2}Ala ma"},
        {"[1][2]/Ala|/ma", 11, Vk::Delete, "[1][2]/Ala ma"},
        {"Ala|ma", 4, Vk::Delete, nullptr},
        {"Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Ala|ma", 64, Vk::Delete, nullptr},
    };
    for (const auto& c : cases) {
        editor.setLines({QString::fromUtf8(c.line)});
        editor.setCaret({.column = c.column, .line = 1});
        // A copy, since the handler sets the key to 0 once it has joined the rows; an unchanged
        // key tells the editor to act on it as usual.
        int key = c.key;
        FormTavimor->SynEditKeyDown(key, Qt::NoModifier);
        EXPECT_EQ(editor.line(0), QString::fromUtf8(c.expected ? c.expected : c.line)) << c.line;
        EXPECT_EQ(key, c.expected ? 0 : c.key) << c.line;
    }
}

} // namespace
