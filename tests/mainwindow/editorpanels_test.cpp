// The editor area's bars on a context of their own, without a main window: the status
// labels follow the caret, an edit asks for a new subtitle search only when the number of
// lines changed, and nothing moves while a bulk operation runs.
#include "engine/editorstatus.h"
#include "mainwindow/editorpanels.h"
#include "tests/support/contextpieces.h"

#include <QBoxLayout>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class EditorPanelsOnOwnContext : public ::testing::Test, protected ContextPieces {
protected:
    EditorPanels::WindowServices services()
    {
        return {.operationRunning = [this] { return operationRunning; },
                .updateActionStates = [] {},
                .showModifiedState = [] {},
                .requestResync = [this] { ++resyncs; },
                .editorChanged = [this] { panels.EditorChanged(); },
                .caretMoved = [this] { panels.ShowStatus(); },
                .lineColours = [this](int line) { return panels.LineColoursOf(line); }};
    }

    bool operationRunning = false;
    int resyncs = 0;
    EditorPanels panels{editor, engine, movie, settings, services()};
};

TEST_F(EditorPanelsOnOwnContext, LabelsFollowTheCaretAndANewLineCountAsksForANewSearch)
{
    auto* layout = new QVBoxLayout(&parent);
    panels.Build(*layout, *new QLabel);
    ASSERT_EQ(layout->count(), 3); // the file-name bar, the editor, the labels
    EXPECT_EQ(layout->itemAt(0)->widget(), panels.PanelTitle);
    EXPECT_EQ(layout->itemAt(1)->widget(), &editor);
    EXPECT_EQ(layout->itemAt(2)->widget(), panels.PanelText_Info);

    movie.Fps = 25;
    editor.setLines({"{0}{25}"_L1 + QString(50, u'a'), u"{100}{125}b"_s});
    editor.setCaret({8, 1});
    EXPECT_EQ(panels.LabelTextInfoYC->text(), u":2"_s);
    EXPECT_EQ(panels.LabelTextInfoX->text(), u"x 8"_s);
    EXPECT_EQ(panels.LabelTextInfoST50->text(), u"t' 1.0s"_s);
    editor.setCaret({1, 2});
    EXPECT_EQ(panels.LabelTextInfoY->text(), u"y 2"_s);

    const int before = resyncs;
    editor.insertText(u"z"_s);
    EXPECT_EQ(resyncs, before);
    editor.insertText(u"\n"_s);
    EXPECT_EQ(resyncs, before + 1);
    EXPECT_EQ(panels.LabelTextInfoYC->text(), u":3"_s);

    operationRunning = true;
    editor.insertText(u"\n"_s);
    EXPECT_EQ(resyncs, before + 1);
    EXPECT_EQ(panels.LabelTextInfoYC->text(), u":3"_s);
    EXPECT_FALSE(panels.LineColoursOf(1));
    operationRunning = false;
    EXPECT_EQ(panels.LineColoursOf(1)->text, ColourReadingGreen); // 50 characters in a second
}

} // namespace
