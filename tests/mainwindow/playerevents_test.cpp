// The player control's events as the running program handles them, on the scripted
// engine.
#include "language/langstr.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formcontrolpanel.h"
#include "playback/formplaylista.h"
#include "playback/playerhost.h"
#include "support/filedialogchoice.h"
#include "support/movietestwindow.h"
#include "support/tempdir.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class PlayerEventsInTheProgram : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
    }
    // Opens a movie of ten seconds as the open command does and plays it.
    void play(const QString& name)
    {
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(name), false, false, true, false, 0));
        player().Play();
    }
};

TEST_F(PlayerEventsInTheProgram, PlayStatesCheckTheirItemsKeepTheScreenSaverOffAndFollowTracking)
{
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(u"clip.avi"_s), false, false, true, false, 0));
    FormTavimor->Action("TBXSledzenieNapisow1")->setChecked(true);
    const qsizetype inhibits = platform.screenSaver.calls.count(u"inhibit"_s);
    const struct {
        void (TMediaPlayerNew::*command)();
        QAction* TFormMP::*item;
        bool readOnly;
    } steps[] = {
        {&TMediaPlayerNew::Play, &TFormMP::TBXItemPlay, true},
        {&TMediaPlayerNew::Pause, &TFormMP::TBXItemPause, false},
        {&TMediaPlayerNew::Play, &TFormMP::TBXItemPlay, true},
        {&TMediaPlayerNew::Stop, &TFormMP::TBXItemStop, false},
    };
    for (const auto& s : steps) {
        (player().*s.command)();
        EXPECT_TRUE((FormMP->*s.item)->isChecked()) << (FormMP->*s.item)->objectName().toStdString();
        EXPECT_EQ(FormTavimor->SynEdit->isReadOnly(), s.readOnly);
    }
    EXPECT_EQ(platform.screenSaver.calls.count(u"inhibit"_s), inhibits + qsizetype(std::size(steps)));

    // While the window closes, play states change nothing.
    FormTavimor->Life.Closing = true;
    player().Play();
    EXPECT_TRUE(FormMP->TBXItemStop->isChecked());
    EXPECT_FALSE(FormTavimor->SynEdit->isReadOnly());
}

TEST_F(PlayerEventsInTheProgram, PositionChangeHoldsTheSubtitleScheduler)
{
    play(u"clip.avi"_s);
    FormTavimor->TimerNowyTekst->stop();
    player().SetCurrentPosition(3);
    EXPECT_TRUE(FormTavimor->TimerNowyTekst->isActive());
}

TEST_F(PlayerEventsInTheProgram, RepeatAtTheEndPlaysTheMovieAgainFromTheStart)
{
    FormControlPanel->TBXItemRepeat->setChecked(true);
    play(u"clip.avi"_s);
    engine().advance(11);
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    EXPECT_EQ(player().CurrentPosition(), 0.0);
}

TEST_F(PlayerEventsInTheProgram, FolderContinuationOpensTheNextFileAtTheEnd)
{
    const QString next = movie(u"m.avi"_s);
    FormMP->TBXItemContFile->setChecked(true);
    play(u"k.avi"_s);
    engine().advance(11);
    EXPECT_EQ(player().FileName(), next);
}

TEST_F(PlayerEventsInTheProgram, TheEndOfACommandLineMovieClosesTheProgramWhenAsked)
{
    int closed = 0;
    QObject::connect(FormTavimor, &TFormTavimor::closed, [&closed] { ++closed; });
    ini().AutoCloseProgramAfterMovieEnd = true;
    FormTavimor->Movie.OpenedFromCommandLine = true;
    play(u"clip.avi"_s);
    engine().advance(11);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(FormTavimor->Life.Terminating);
}

TEST_F(PlayerEventsInTheProgram, TheVideoMenuOpensThePlayersOwnMenuWithF8)
{
    QAction* item = FormTavimor->Action("TBXMenuMediaPlayera1");
    EXPECT_TRUE(FormTavimor->Menu("TBXPopupMenuVideo")->actions().contains(item));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(FormMP->Host(), FormTavimor->PlayerWindowHost());
}

// The picture's menu switches the subtitle display; subtitles opened before a movie of
// another name show with it.
TEST_F(PlayerEventsInTheProgram, SubtitlesLoadedBeforeTheMovieShowAndThePictureMenuSwitchesThem)
{
    QAction* display = FormTavimor->Action("TBXWywietlajnapisy1");
    EXPECT_TRUE(FormTavimor->Menu("TBXPopupMenuVideo")->actions().contains(display));
    // Untitled subtitles have no path for the next part to follow.
    EXPECT_TRUE(FormTavimor->PlayerWindowHost()->subtitleFilePath().isEmpty());
    EXPECT_FALSE(FormTavimor->LabelFileName->text().isEmpty());

    const QString subtitles = moviePath(u"napisy.txt"_s);
    TestFiles::writeBytes(subtitles, "{0}{50}First\r\n");
    FormTavimor->Files->OpenSubtitleFile(subtitles, false, false, true, true);
    EXPECT_FALSE(display->isChecked()); // no movie yet
    EXPECT_EQ(FormTavimor->PlayerWindowHost()->subtitleFilePath(), subtitles);
    play(u"film.avi"_s);
    EXPECT_TRUE(display->isChecked());

    for (bool on : {false, true}) {
        display->trigger();
        EXPECT_EQ(display->isChecked(), on);
        EXPECT_EQ(FormTavimor->TimerNapisy->isActive(), on);
    }
}

// The list, folder playback or the user moves on to the next movie, whose own subtitles
// ask about the edited text first: Yes writes the text of the movie that played, described
// as that movie (its codec, picture size, rate and file size, three seconds at its rate),
// and an untitled text is proposed under that movie's name in its folder.
TEST_F(PlayerEventsInTheProgram, TheTextSavedForTheNextMoviesSubtitlesDescribesTheMovieThatPlayed)
{
    enum Step { ListAtTheEnd, PastABrokenEntry, FolderAtTheEnd, NextFile, PreviousFile, DoubleClick };
    const struct {
        const char* name;
        Step step;
        bool untitled;
    } cases[] = {
        {"the list at the movie's end", ListAtTheEnd, false},
        {"the list at the movie's end, an untitled text", ListAtTheEnd, true},
        {"the list at the movie's end, past an entry that does not open", PastABrokenEntry, false},
        {"folder playback at the movie's end", FolderAtTheEnd, false},
        {"next file", NextFile, false},
        {"previous file", PreviousFile, false},
        {"a double-click in the playlist", DoubleClick, true},
    };
    // Movies of two sizes, rates and codecs, each with its subtitles beside it.
    const auto aviWithTag = [this](const QString& name, const char* tag, int bytes, const FakeMovie& description) {
        QByteArray content(bytes, '\0');
        content.replace(112, 4, tag);
        const QString path = moviePath(name);
        TestFiles::writeBytes(path, content);
        engine().addMovie(path, description);
        return path;
    };
    const QString a = aviWithTag(u"a.avi"_s, "XVID", 1024, FakeMovie{.size = {320, 240}, .frameRate = 25});
    const QString b = aviWithTag(u"b.avi"_s, "H264", 3 * 1024, FakeMovie{.size = {640, 360}, .frameRate = 29.97});
    const QString aText = moviePath(u"a.txt"_s);
    const QString bText = moviePath(u"b.txt"_s);
    const QString saved = moviePath(u"saved.txt"_s);
    ini().AttachMovieInfo = true;
    ini().CheckForOtherSub = false;
    ini().FileSortingType = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFiles::writeBytes(aText, "{25}{50}Napis a\r\n");
        TestFiles::writeBytes(bText, "{30}{60}Napis b\r\n");
        QFile::remove(saved);
        FormMP->TBXItemContFile->setChecked(c.step == FolderAtTheEnd);
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(a, false, false, true, false, 0));
        if (c.step == FolderAtTheEnd)
            FormPlayLista->NewList(a);
        else if (c.step == PreviousFile)
            ASSERT_TRUE(FormPlayLista->ReplaceList({b, a}));
        else if (c.step == PastABrokenEntry)
            ASSERT_TRUE(FormPlayLista->ReplaceList({a, brokenFile(u"broken.avi"_s), b}));
        else
            ASSERT_TRUE(FormPlayLista->ReplaceList({a, b}));
        FormPlayLista->SelectItem(c.step == PreviousFile ? 1 : 0);
        if (c.untitled) {
            FormTavimor->Files->CloseSubtitles();
            FormTavimor->SynEdit->setLines({u"{25}{50}Napis a"_s});
        } else {
            FormTavimor->Files->OpenSubtitleFile(aText, false, false, false, true);
        }
        // The user's edit.
        FormTavimor->SynEdit->setLines(FormTavimor->SynEdit->lines() << u"{100}{125}Poprawka"_s);
        FormTavimor->SynEdit->setModified(true);
        player().Play();

        // Yes to the question (OK to the box of an entry that does not open), and the name
        // the save dialog proposes for an untitled text taken as it is.
        QString proposed;
        ModalRecorder modals([&](QDialog* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
                return true;
            }
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (files && proposed.isEmpty()) {
                proposed = files->selectedFiles().value(0);
                ChooseInFileDialog(files, saved);
            }
            return files != nullptr;
        });
        switch (c.step) {
        case ListAtTheEnd:
        case PastABrokenEntry:
        case FolderAtTheEnd: engine().advance(11); break;
        case NextFile: FormTavimor->Action("TBXWczytajnastpnyplikzkatalogu1")->trigger(); break;
        case PreviousFile: FormTavimor->Action("TBXWczytajnastpnyplikzkatalogu2")->trigger(); break;
        case DoubleClick:
            FormPlayLista->SelectItem(1);
            FormPlayLista->ListViewPLDblClick();
            break;
        }

        EXPECT_EQ(player().FileName(), b);
        EXPECT_EQ(modals.shown.count(LangStr[LangId::TxtFileModify]), 1);
        EXPECT_EQ(FormTavimor->Document.FileName, bText);
        EXPECT_EQ(proposed, c.untitled ? aText : QString());
        const QByteArray file = TestFiles::readBytes(c.untitled ? saved : aText);
        const QStringList written = QString::fromUtf8(file).split(u"\r\n"_s);
        ASSERT_EQ(written.size(), 4) << file.toStdString();
        // Three seconds at 25 frames a second: frame 75.
        EXPECT_TRUE(written[0].startsWith(u"{1}{75}movie info: XVID  320x240 25.0fps 1.0 kB|"_s)) << file.toStdString();
        EXPECT_EQ(written.mid(1), (QStringList{u"{25}{50}Napis a"_s, u"{100}{125}Poprawka"_s, {}}));
    }
}

} // namespace
