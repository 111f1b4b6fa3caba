// The file command objects on a context of their own, without a main window: opening a
// file into the editor, its label and the history, the save question, and when the
// program may write on its own.
#include "engine/enginehost.h"
#include "engine/subtitleline.h"
#include "language/langstr.h"
#include "mainwindow/bulkoperation.h"
#include "mainwindow/filecommands.h"
#include "mainwindow/modalscope.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/recentfiles.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"
#include "support/fakeplatform.h"
#include "support/modalanswer.h"
#include "support/tempdir.h"
#include "tests/support/contextpieces.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

// The window as the file commands see it: items made on first use, no player, and a
// record of what the commands asked of it.
class RecordingFileWindow final : public FileWindow {
public:
    explicit RecordingFileWindow(QWidget& owner) : m_owner(owner) {}

    TMediaPlayerNew* player() const override { return nullptr; }
    bool movieLoaded() const override { return false; }
    // operator[] puts a null pointer in the map for a name not asked for before, and the reference
    // lets the new action be stored in that same slot. Later calls with the name give the same
    // action, so a test reads back the state the commands set. The actions belong to m_owner; the
    // map just points to them.
    QAction* item(const QString& name) const override
    {
        QAction*& action = m_items[name];
        if (!action) {
            action = new QAction(&m_owner);
            // An action that is not checkable ignores setChecked, and the check on TBXTBOpenSubs
            // could then not pass.
            action->setCheckable(true);
        }
        return action;
    }
    // One menu answers for every name, so whatever the commands add under different names ends up
    // together.
    QMenu* menu(const QString&) const override { return &m_menu; }
    void refreshCommands() override {}
    bool terminating() const override { return false; }
    // The test sets this through the busy field, which stands in for a running operation.
    bool documentBusy() const override { return busy; }
    void textReplaced() override { ++replaced; }
    void textWritten() override { ++written; }
    bool editorShown() const override { return true; }
    void showEditorWithoutMovie() override {}
    void caretToMovieTime() override {}
    bool subtitleDisplayOn() const override { return false; }
    void toggleSubtitleDisplay() override {}
    bool showSubtitlesOnLoad() const override { return false; }
    void setDefaultFormat(int format) override { defaultFormat = format; }
    void dropFrameRateWithoutMovie() override {}
    void focusEditor() override {}
    void editorChanged() override { ++changed; }
    void editorStatusChanged() override {}
    void stopSubtitleTracking() override {}
    ConversionResult convertSubtitleFormat(bool, bool) override { return ConversionResult::Cancelled; }
    void shiftAllTimes(double) override {}
    bool ensureFrameRate() override { return true; }
    bool askOwnFrameRate() override { return true; }
    // A reference has no null to give back, so an unexpected call throws and fails the test that
    // caused it.
    BulkOperationFrame& bulkFrame() override { throw std::logic_error("no bulk operation in these tests"); }
    bool validateOperationRange(int, int&, bool) override { return true; }
    ProgressSink* progress() override { return nullptr; }

    bool busy = false;
    int replaced = 0;
    int written = 0;
    int changed = 0;
    // Stays -1 until setDefaultFormat is called.
    int defaultFormat = -1;

private:
    QWidget& m_owner;
    mutable std::map<QString, QAction*> m_items;
    mutable QMenu m_menu;
};

// ContextPieces is a base and so is built before the members below, which already need its parent
// and context in their initialisers.
class FileObjects : public ::testing::Test, protected ContextPieces {
protected:
    // LangStr is shared by the whole program, so it is emptied first and then holds the texts set
    // here. The body runs after all members are built, which is why files can be used in it.
    FileObjects()
    {
        LangStr.clear();
        LangStr[LangId::LabelDefaultFileName] = "Untitled.txt";
        LangStr[LangId::TxtFileModify] = "save?";
        LangStr[LangId::TxtFileOpenError] = "cannot open";
        settings.AttachMovieInfo = false;
        settings.CheckForOtherSub = false;
        files.MarkSubtitlesSaved();
    }
    // Answers left waiting and the texts outlive the fixture, so both are cleared before another
    // test can meet them.
    ~FileObjects() override
    {
        ForgetModalAnswers();
        LangStr.clear();
    }

    // EXPECT is used because ASSERT needs a function returning void; after a failed write the
    // failure is recorded and the path is still returned.
    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = tmp.path() + "/" + name;
        EXPECT_TRUE(TestFiles::writeBytes(path, bytes));
        return path;
    }

    ScopedFakePlatform platform;
    QTemporaryDir tmp;
    // The order of these members matters: recent takes window, and files takes window, recent and
    // both labels. Destruction runs the other way, so files goes before the things it refers to.
    RecordingFileWindow window{parent};
    QLabel fileName;
    QLabel fileSize;
    RecentFiles recent{context, window};
    FileCommands files{context, window, recent, fileName, fileSize};
};

TEST_F(FileObjects, OpeningPutsTheFileIntoTheEditorTheLabelAndTheHistory)
{
    // Two subtitles with CRLF line ends; the editor lines are expected without the carriage
    // return.
    const QString path = put("film.txt", "{10}{20}Hello\r\n{30}{40}World\r\n");
    files.OpenSubtitleFile(path, false, true, false, true);

    // At least two, since the closing line break may leave an empty last line. ASSERT stops the
    // test before lines that do not exist are read.
    ASSERT_GE(editor.lineCount(), 2);
    EXPECT_EQ(editor.line(0), "{10}{20}Hello");
    EXPECT_EQ(editor.line(1), "{30}{40}World");
    EXPECT_EQ(document.FileName, QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(fileName.text(), document.FileName);
    // The newest file takes slot 0 of the history, with the same absolute path as the document and
    // the label.
    EXPECT_EQ(settings.ReopenSubtitles[0], document.FileName);
    EXPECT_EQ(settings.LastMovieSubtitleFilename, document.FileName);
    EXPECT_FALSE(editor.modified());
    EXPECT_TRUE(window.item("TBXTBOpenSubs")->isChecked());
    EXPECT_TRUE(window.item("TBXreopentxt1")->isVisible());
    // One opening must report one replacement of the text and one change, not one for each line.
    EXPECT_EQ(window.replaced, 1);
    EXPECT_EQ(window.changed, 1);
    EXPECT_EQ(window.defaultFormat, int(FormatMicroDvd)); // the first subtitle's line format
}

TEST_F(FileObjects, TheSaveQuestionKeepsUnsavedTextUnlessTheUserLetsItGo)
{
    const struct {
        const char* name;
        QMessageBox::StandardButton answer;
        bool result;
    } cases[] = {{"no drops the text", QMessageBox::No, true}, {"cancel keeps it", QMessageBox::Cancel, false}};
    for (const auto& c : cases) {
        editor.setLines({"{1}{2}changed"});
        editor.setModified(true);
        QString asked;
        // The answer has to be set before QuerySaveSubtitles is called, because that call does not
        // return until the box is closed. The lambda may capture by reference, as it runs within
        // this turn of the loop.
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            box->button(c.answer)->click();
        });
        // True means the caller may go on, false that it must stop: No gives true, Cancel gives
        // false.
        EXPECT_EQ(files.QuerySaveSubtitles(), c.result) << c.name;
        EXPECT_EQ(asked, "save?") << c.name;
        EXPECT_EQ(editor.lines(), QStringList{"{1}{2}changed"}) << c.name; // never dropped here
        // Lowers the flag so that the check after the loop runs with nothing modified; no answer
        // is waiting there, so a box would have nobody to close it.
        editor.setModified(false);
    }
    // Nothing modified: no question at all.
    EXPECT_TRUE(files.QuerySaveSubtitles());
}

// Three conditions hold writing back: a busy window, an open modal window and a running document
// command. Each is undone before the next is set, so a failure points to one of them.
TEST_F(FileObjects, BackgroundWritesWaitForCommandsThatChangeTheDocument)
{
    EXPECT_TRUE(files.BackgroundWritesAllowed());
    window.busy = true;
    EXPECT_FALSE(files.BackgroundWritesAllowed());
    window.busy = false;
    // Raises the count by hand, as an open modal window would.
    ++app.ModalCount;
    EXPECT_FALSE(files.BackgroundWritesAllowed());
    --app.ModalCount;
    {
        // The scope needs a name: an unnamed object would end at the semicolon, before the check.
        // It ends at the closing brace, and the last line shows that writing is allowed again.
        const DocumentCommandScope merging(document.CommandsRunning);
        EXPECT_FALSE(files.BackgroundWritesAllowed());
    }
    EXPECT_TRUE(files.BackgroundWritesAllowed());
}

} // namespace
