// The start's offer of what earlier runs kept of changed texts, with the program's own
// windows and the scripted player engine: a text taken back is not opened over by its own
// file coming with a movie (named on the command line, or handed over while the offer is
// up); its copy goes as soon as the text is saved; a copy whose file was saved after it
// was kept says so, and a Return leaves it for later instead of taking it back.
#include "language/langstr.h"
#include "mainwindow/commandline.h"
#include "mainwindow/filecommands.h"
#include "mainwindow/instances.h"
#include "mainwindow/recoverycopies.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/instancechannel.h"
#include "support/modalanswer.h"
#include "support/movietestwindow.h"

#include <QPushButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QByteArray FileText = "{1}{50}file line\r\n";

class KeptAtStart : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        subtitles = root.filePath(u"movies/pl1250.txt"_s);
        ASSERT_TRUE(TestFiles::writeBytes(subtitles, FileText));
    }
    void TearDown() override
    {
        if (FormTavimor)
            FormTavimor->SynEdit->setModified(false);
        SetCommandLine(QCoreApplication::arguments());
        MovieWindowTest::TearDown();
    }

    QString recoveryFolder() const { return root.filePath(u"data/tavimor/recovery"_s); }
    // A copy an earlier run kept of the subtitles at `when`.
    QString keep(const QDateTime& when)
    {
        const QString path = QDir(recoveryFolder()).filePath(u"20240101-100000-7.recovery"_s);
        EXPECT_TRUE(QDir().mkpath(recoveryFolder()));
        EXPECT_TRUE(QFile::setPermissions(recoveryFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EXPECT_TRUE(RecoveryFile::write(path, {subtitles, when, 1, 1, TextFormat::newText(), {u"{1}{50}kept line"_s}}));
        return path;
    }
    // Whether the box is the start's offer of a kept text.
    static bool isOffer(QMessageBox* box) { return box && box->text().contains(u"When the program last ended"_s); }

    SubtitleEditor& editor() const { return *FormTavimor->SynEdit; }
    QString subtitles;
};

// Yes takes the kept text back; the movie named with its file then opens without a
// question about the text and keeps it as it was taken back, changed: named on the command
// line, or handed over by a later start while the offer is up.
TEST_F(KeptAtStart, ATextTakenBackStaysWhenAMovieComesWithItsFile)
{
    for (const bool handOver : {false, true}) {
        SCOPED_TRACE(handOver ? "handed over while the offer is up" : "named on the command line");
        if (FormTavimor) {
            editor().setModified(false);
            DestroyLongLivedForms();
        }
        keep(QDateTime::currentDateTime());
        const QString film = moviePath(u"film.avi"_s);
        ASSERT_TRUE(TestFiles::writeBytes(film, "movie"));
        SetCommandLine(handOver ? QStringList{u"tavimor"_s} : QStringList{u"tavimor"_s, film, subtitles});
        ModalRecorder modals([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!isOffer(box))
                return false;
            engine().addMovie(film, FakeMovie{});
            if (handOver)
                FormTavimor->WMCopyData(InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag,
                                        EncodeArgumentList({film, subtitles}));
            box->button(QMessageBox::Yes)->click();
            return true;
        });
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(WaitUntil([&] { return player().FileName() == film; }));
        EXPECT_EQ(modals.shown.size(), 1) << modals.shown.join(u" | "_s).toStdString();
        EXPECT_EQ(FormTavimor->LabelFileName->text(), subtitles);
        EXPECT_EQ(editor().lines(), QStringList{u"{1}{50}kept line"_s});
        EXPECT_TRUE(editor().modified());
        EXPECT_EQ(TestFiles::readBytes(subtitles), FileText);
    }
}

// A text taken back and then saved leaves no copy behind: a run killed after the save
// offers nothing older than the file at the next start.
TEST_F(KeptAtStart, TheCopyOfATextTakenBackGoesWhenTheTextIsSaved)
{
    const QString copy = keep(QDateTime::currentDateTime());
    AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->defaultButton()->click(); }); // Yes
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_EQ(editor().lines(), QStringList{u"{1}{50}kept line"_s});
    ASSERT_TRUE(QFile::exists(copy));
    editor().setCaret({1, 1});
    editor().moveToLineEnd();
    editor().insertText(u" SAVEDWORK"_s);
    FormTavimor->Action(u"TBXZapisz1"_s)->trigger();
    EXPECT_FALSE(editor().modified());
    EXPECT_TRUE(TestFiles::readBytes(subtitles).contains("{1}{50}kept line SAVEDWORK\r\n"));
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(RecoveryCopies(recoveryFolder()).Left(), QStringList());
}

// A copy whose file was saved after the text was kept (the copy left for later, the file
// opened and saved by hand) is offered as what it is: the box says that the file is newer,
// and its default button (what a Return presses) keeps the copy for later, opening nothing
// and writing nothing.
TEST_F(KeptAtStart, ACopyOlderThanItsFileSaysSoAndAReturnLeavesItForLater)
{
    const QString copy = keep(QDateTime::currentDateTime().addSecs(-3600));
    const QByteArray kept = TestFiles::readBytes(copy);
    QString text;
    QMessageBox::StandardButton pressed = QMessageBox::NoButton;
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        pressed = box->standardButton(box->defaultButton());
        box->defaultButton()->click();
    });
    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_TRUE(text.contains(subtitles)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"The file was saved after that"_s)) << text.toStdString();
    EXPECT_EQ(pressed, QMessageBox::Cancel);
    EXPECT_NE(FormTavimor->LabelFileName->text(), subtitles);
    EXPECT_FALSE(editor().modified());
    EXPECT_EQ(TestFiles::readBytes(copy), kept);
    EXPECT_EQ(TestFiles::readBytes(subtitles), FileText);
}

} // namespace
