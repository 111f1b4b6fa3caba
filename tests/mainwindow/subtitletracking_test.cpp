// Subtitle tracking on a context of its own, without a main window: turning it on brings
// the normal view, the editor and the subtitle display as needed and makes the editor
// read-only; turning it off leaves the caret at the start of the selection.
#include "mainwindow/subtitledisplay.h"
#include "mainwindow/subtitletracking.h"
#include "playback/mediaplayernew.h"
#include "support/qtprinters.h"
#include "tests/support/contextpieces.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class Tracking : public ::testing::Test, protected ContextPieces {
protected:
    Tracking()
    {
        editor.setLines({"{1}{2}a", "{3}{4}b"});
        // An action that is not checkable ignores setChecked, so without these three calls the
        // isChecked checks would fail.
        menuItem.setCheckable(true);
        button.setCheckable(true);
        displayItem.setCheckable(true);
    }

    QAction* item(const QString& name)
    {
        if (name == u"TBXSledzenieNapisow1")
            return &menuItem;
        if (name == u"TBXTBSubTrace")
            return &button;
        if (name == u"TBXWywietlajnapisy1")
            return &displayItem;
        return nullptr;
    }

    // Members are built in the order they are declared, so the actions, player and label stand
    // before the display, and the display before the tracking that refers to it.
    QAction menuItem, button, displayItem;
    QPointer<TMediaPlayerNew> player;
    QLabel fontSample;
    SubtitleDisplay display{context, nullptr, nullptr, player, fontSample,
                            [this](const QString& name) { return item(name); }};
    QStringList calls;
    SubtitleTracking tracking{context, display,
                              SubtitleTracking::WindowServices{
                                  [this](const QString& name) { return item(name); },
                                  [this] { calls << "normal view"; }, [this] { calls << "editor"; },
                                  [this] { calls << "display"; }, [this] { calls << "resync"; },
                                  [this] { calls << "focus"; }}};
};

TEST_F(Tracking, OnBringsWhatIsMissingAndMakesTheEditorReadOnly)
{
    struct Case {
        int compactMode;
        bool editorEnabled;
        bool displayOn;
        QStringList calls;
    };
    // Compact modes 1 and 2 both ask for the normal view and mode 0 does not; the focus comes last
    // in each row.
    const Case cases[] = {
        {1, false, false, {"normal view", "editor", "display", "focus"}},
        {0, true, false, {"display", "focus"}},
        {2, true, true, {"normal view", "focus"}},
        {0, true, true, {"focus"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.join(u',').toStdString());
        // The rows share one fixture and tracking is not turned off between them, so calls left
        // from the row before would be counted again.
        calls.clear();
        settings.CompactMode = c.compactMode;
        settings.EditorEnabled = c.editorEnabled;
        displayItem.setChecked(c.displayOn);
        tracking.SetSubtitleTracking(true);
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(menuItem.isChecked());
        EXPECT_TRUE(button.isChecked());
        EXPECT_TRUE(editor.isReadOnly());
    }
}

TEST_F(Tracking, OffLeavesTheCaretAtTheSelectionStart)
{
    tracking.SetSubtitleTracking(true);
    editor.setSelection({2, 1}, {5, 2});
    calls.clear();
    tracking.SetSubtitleTracking(false);
    EXPECT_EQ(calls, QStringList{"focus"});
    EXPECT_FALSE(menuItem.isChecked());
    EXPECT_FALSE(button.isChecked());
    EXPECT_FALSE(editor.isReadOnly());
    EXPECT_EQ(editor.caret(), (EditorPos{2, 1}));
    EXPECT_FALSE(editor.textCursor().hasSelection());
}

} // namespace
