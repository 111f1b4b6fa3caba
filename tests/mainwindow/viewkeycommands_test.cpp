// The view and keyboard command objects on a context of their own, without a main window:
// the compact views hide the editor and the normal view brings back only an editor they
// hid; single keys move to Ctrl-based ones while the editor is shown; keys reach the
// command registry through the object unless a modal window is open; the editor's doubled
// row-break key keeps the row's style.
#include "language/langstr.h"
#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/keycommands.h"
#include "mainwindow/viewcommands.h"
#include "platform/virtualkeys.h"
#include "playback/mediaplayernew.h"
#include "tests/support/contextpieces.h"

#include <QAction>
#include <QSplitter>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// Fixture that builds the view commands from plain widgets and callbacks. Members are initialised
// in declaration order, before the constructor's body runs, so `views` stays last: its arguments
// use the actions, the splitter, the editor area and the screen controller. It is therefore also
// destroyed before them.
class ViewsOnOwnContext : public ::testing::Test, protected ContextPieces {
protected:
    ViewsOnOwnContext()
    {
        compact.setCheckable(true);
        minimal.setCheckable(true);
        splitter.addWidget(new QWidget); // the picture
        // The splitter takes ownership of both widgets and deletes them, so `editorArea` must not
        // be deleted here.
        splitter.addWidget(editorArea);
        settings.EditorEnabled = true;
    }
    ViewCommands::WindowServices services()
    {
        // Any name other than the compact item's yields `minimal`, so a lookup with a wrong name
        // would not show up as a null pointer. Only the tracking service records its calls; the
        // others do nothing.
        return {.item = [this](const QString& name) { return name == u"TBXKompaktowy1"_s ? &compact : &minimal; },
                .caretToMovieTime = [] {},
                .stopSubtitleTracking = [this] { ++trackingStops; },
                .enableEditorCommands = [](bool) {},
                .updateActionStates = [] {},
                .windowResized = [] {},
                .refitPicture = [] {},
                .enableMovieCommands = [] {},
                .layoutVideoWindow = [] {},
                .updateZoomCommands = [] {}};
    }

    QAction compact{u"compact"_s};
    QAction minimal{u"minimal"_s};
    QSplitter splitter;
    QWidget* editorArea = new QWidget;
    FullScreenController screen;
    int trackingStops = 0;
    ViewCommands views{context, services(), *editorArea, splitter, screen};
};

TEST_F(ViewsOnOwnContext, TheNormalViewBringsBackOnlyAnEditorACompactViewHid)
{
    // The rows run on one fixture and build on each other, so their order matters. The third row
    // gets the editor back because a compact view hid it; the sixth does not, because the fourth
    // had already hidden it by hand. The last row asks for mode 2 in full screen and expects mode
    // 0 to remain.
    const struct {
        const char* step;
        int mode;       // -1: the editor hidden by its own command
        bool fullScreen;
        int modeAfter;
        bool editorShown;
    } steps[] = {
        {"compact", 1, false, 1, false},
        {"minimal", 2, false, 2, false},
        {"normal: the editor again", 0, false, 0, true},
        {"editor hidden by hand", -1, false, 0, false},
        {"compact", 1, false, 1, false},
        {"normal: the editor stays hidden", 0, false, 0, false},
        {"full screen keeps the view", 2, true, 0, false},
    };
    for (const auto& s : steps) {
        screen.FullScreen = s.fullScreen;
        // The -1 is only this table's marker and never reaches SetCompactMode.
        if (s.mode < 0)
            views.ShowEditorLayout(false, true);
        else
            views.SetCompactMode(s.mode);
        EXPECT_EQ(settings.CompactMode, s.modeAfter) << s.step;
        EXPECT_EQ(views.EditorShown(), s.editorShown) << s.step;
        EXPECT_EQ(settings.EditorEnabled, s.editorShown) << s.step;
        EXPECT_EQ(editor.isEnabled(), s.editorShown) << s.step;
        // In mode 0 both items must be unchecked, so each is compared with its own mode number.
        EXPECT_EQ(compact.isChecked(), s.modeAfter == 1) << s.step;
        EXPECT_EQ(minimal.isChecked(), s.modeAfter == 2) << s.step;
    }
    EXPECT_GT(trackingStops, 0); // hiding the editor for a compact view ends tracking
}

TEST_F(ViewsOnOwnContext, SingleKeysAndTheirHintsAreTheWindowsOnlyWhileTheEditorIsHidden)
{
    LangStr[LangId::ShowSubsHint] = u"Subtitles"_s;
    // The actions are handed to the commands only through their parent and object names, so the
    // names must match exactly. The parent also deletes them.
    auto* showSubtitles = new QAction(&parent);
    showSubtitles->setObjectName(u"TBXTBShowSubs"_s);
    auto* resetPicture = new QAction(&parent);
    resetPicture->setObjectName(u"TBXTrsUsun1"_s);
    auto* previousSubtitle = new QAction(&parent);
    previousSubtitle->setObjectName(u"TBXUstawpoprzedninapis1"_s);
    const struct {
        bool shown;
        QString hint;
        // An empty string makes an empty key sequence: with the editor shown, the reset action
        // must have no shortcut at all.
        QString resetKey;
        QString previousKey;
    } states[] = {
        {false, u"Subtitles (N)"_s, u"0"_s, u"Shift+."_s},
        {true, u"Subtitles (Shift+Ctrl+N)"_s, QString(), u"Ctrl+Shift+."_s},
    };
    // The hidden state comes first, so the second pass also proves that the single keys are
    // replaced.
    for (const auto& s : states) {
        views.ShowEditorLayout(s.shown, false);
        EXPECT_EQ(showSubtitles->toolTip(), s.hint) << s.shown;
        EXPECT_EQ(resetPicture->shortcut(), QKeySequence(s.resetKey)) << s.shown;
        EXPECT_EQ(previousSubtitle->shortcut(), QKeySequence(s.previousKey)) << s.shown;
    }
}

// Fixture whose run callback only notes the command's name in `ran`, so no command is carried out.
// `keys` comes last because it is built from the members above it.
class KeysOnOwnContext : public ::testing::Test, protected ContextPieces {
protected:
    std::vector<std::string> ran;
    FullScreenController screen;
    QPointer<TMediaPlayerNew> player; // no movie
    KeyCommands keys{context,
                     {[this](std::string_view name) { ran.emplace_back(name); }, []() -> QObject* { return nullptr; }},
                     screen, player};
};

TEST_F(KeysOnOwnContext, KeysRunRegistryRowsUnlessAModalWindowIsOpen)
{
    settings.CompactMode = 1; // Escape goes back to the normal view
    for (const int modals : {0, 1}) {
        // Cleared for each pass, since the whole list is compared: exactly one command without a
        // modal window, none with one.
        ran.clear();
        app.ModalCount = modals;
        int key = Vk::Escape;
        keys.HandleHotKey(key, Qt::NoModifier);
        EXPECT_EQ(ran, modals == 0 ? std::vector<std::string>{"KeyNormalView"} : std::vector<std::string>{})
            << modals;
    }
}

TEST_F(KeysOnOwnContext, TypingTheRowBreakTwiceCarriesTheRowStyle)
{
    editor.setLines({u"{1}{2}{y:i}Ala||ma"_s});
    // Caret columns and lines count from 1, while `line(0)` below counts from 0. The tags take 3 +
    // 3 + 5 characters, "Ala" 3 and the bars 2, 16 in all, so column 17 lies just behind the
    // second bar.
    editor.setCaret({.column = 17, .line = 1});
    // Only the key's release is simulated, as the text already holds both bars. The second one
    // gives way to a copy of the row's `{y:i}` tag.
    keys.EditorKeyUp(Vk::Oem5);
    EXPECT_EQ(editor.line(0), u"{1}{2}{y:i}Ala|{y:i}ma"_s);
}

} // namespace
