// Walking through the movie's folder and deleting the playing file, in the started
// program on the scripted engine, with a folder of generated clips.
#include "language/langstr.h"
#include "playback/formcontrolpanel.h"
#include "playback/formplaylista.h"
#include "support/movietestwindow.h"
#include "support/readonlyfolder.h"
#include "support/testmovies.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class FolderPlayback : public MovieWindowTest {
protected:
    void SetUp() override
    {
        // The trash goes with the home folder into the test's own folder.
        MovieWindowTest::SetUp();
        oldHome = qgetenv("HOME");
        oldData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", root.filePath(u"home"_s).toUtf8());
        qputenv("XDG_DATA_HOME", root.filePath(u"home/data"_s).toUtf8());
        QDir().mkpath(root.filePath(u"home/data"_s));
        startProgram();
        const QString clip = TestMovies::clip10s();
        ASSERT_FALSE(clip.isEmpty());
        QDir().mkpath(moviePath({}));
        for (const QString& name : {u"a.avi"_s, u"b.mpg"_s, u"c.avi"_s}) {
            ASSERT_TRUE(QFile::copy(clip, moviePath(name)));
            engine().addMovie(moviePath(name));
        }
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldData);
        MovieWindowTest::TearDown();
    }

    void play(const QString& name)
    {
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(moviePath(name), false, false, true, false, 0));
        FormPlayLista->NewList(moviePath(name));
        player().Play();
    }
    QString playing() const { return QFileInfo(player().FileName()).fileName(); }
    QString trashed(const QString& name) const { return root.filePath(u"home/data/Trash/files/"_s + name); }
    // Answers the delete question and keeps its text.
    void answer(QMessageBox::StandardButton button)
    {
        AnswerNextModal<QMessageBox>([this, button](QMessageBox* box) {
            question = box->text();
            box->button(button)->click();
        });
    }

    QByteArray oldHome, oldData;
    QString question;
};

TEST_F(FolderPlayback, NextAndPreviousFollowTheChosenOrder)
{
    const struct {
        int order;
        QStringList forward; // the files the next command opens from a.avi
    } cases[] = {
        {1, {u"b.mpg"_s, u"c.avi"_s, u"c.avi"_s}}, // by name; the end without Repeat stays
        {2, {u"c.avi"_s, u"b.mpg"_s, u"b.mpg"_s}}, // by extension
    };
    for (const auto& c : cases) {
        FormTavimor->Playback->SetFileSortOrder(c.order);
        play(u"a.avi"_s);
        for (qsizetype i = 0; i < c.forward.size(); ++i) {
            // At the end the user is told that there is no next file.
            const bool atEnd = i == c.forward.size() - 1;
            question.clear();
            if (atEnd)
                answer(QMessageBox::Ok);
            FormTavimor->Action("TBXWczytajnastpnyplikzkatalogu1")->trigger();
            EXPECT_EQ(playing(), c.forward[i]) << c.order;
            EXPECT_EQ(FormPlayLista->FileNames(), QStringList{player().FileName()});
            EXPECT_EQ(question.startsWith(u"No next movie file was found in the folder "_s), atEnd) << c.order;
        }
        FormTavimor->Action("TBXWczytajnastpnyplikzkatalogu2")->trigger();
        EXPECT_EQ(playing(), c.forward[0]) << c.order;
    }
    // The steps keep the folder-playback choice as it was.
    EXPECT_FALSE(FormMP->TBXItemContFile->isChecked());
}

TEST_F(FolderPlayback, WithoutAMovieNextOnlyPreparesTheFileAndWrapsOnlyWithRepeat)
{
    FormTavimor->Playback->SetFileSortOrder(1);
    FormTavimor->Folder->ShowFileToPlay(moviePath(u"c.avi"_s));
    FormTavimor->Toolbars->EnablePlayCommands(false);
    answer(QMessageBox::Ok); // no next file: the user is told
    FormTavimor->Wczytajnastpnyplikzkatalogu1Click();
    EXPECT_FALSE(question.isEmpty());
    EXPECT_EQ(FormTavimor->StatusPanel(4)->text(), moviePath(u"c.avi"_s));
    EXPECT_FALSE(FormMP->TBXItemPlay->isEnabled());

    FormControlPanel->TBXItemRepeat->setChecked(true);
    FormTavimor->Wczytajnastpnyplikzkatalogu1Click();
    EXPECT_EQ(FormTavimor->StatusPanel(4)->text(), moviePath(u"a.avi"_s));
    EXPECT_TRUE(FormMP->TBXItemPlay->isEnabled());
    EXPECT_FALSE(FormTavimor->isMovieLoaded());
}

// A step that finds no next (previous) movie file of a known type says so, with a movie and
// without one: the folder, the types looked for (the user's extra ones too) and where
// another is added. Once the user's types hold the folder's other file, the step opens it.
TEST_F(FolderPlayback, NoNeighbourFileOfAKnownTypeIsTold)
{
    const QString folder = moviePath(u"solo"_s);
    QDir().mkpath(folder);
    for (const QString& name : {u"x.avi"_s, u"y.mkv"_s}) {
        ASSERT_TRUE(QFile::copy(moviePath(u"a.avi"_s), folder + u'/' + name));
        engine().addMovie(folder + u'/' + name);
    }
    const auto told = [&](const char* which) {
        return u"No %1 movie file was found in the folder "_s.arg(QLatin1String(which)) + folder
               + u".\nThe types looked for: asf, avi, ivf, m1v, mov, mp2, mp2v, mpa, mpe, mpeg, mpg, mpv2, ogm, qt, "
                 "wmv, divx, vob, ac3, mid, mp3, ra, wav, wma, asx, rmvb.\nOther types can be added in Tools > "
                 "Options > Associations > Extra."_s;
    };
    play(u"solo/x.avi"_s);
    answer(QMessageBox::Ok);
    FormTavimor->Action("TBXWczytajnastpnyplikzkatalogu1")->trigger();
    EXPECT_EQ(question, told("next"));
    EXPECT_EQ(playing(), u"x.avi"_s);

    FormTavimor->Movies->CloseVideoFile(true);
    FormTavimor->Folder->ShowFileToPlay(folder + u"/x.avi"_s);
    question.clear();
    answer(QMessageBox::Ok);
    FormTavimor->Wczytajnastpnyplikzkatalogu2Click();
    EXPECT_EQ(question, told("previous"));
    EXPECT_EQ(FormTavimor->StatusPanel(4)->text(), folder + u"/x.avi"_s);

    ini().Association << u"mkv"_s;
    play(u"solo/x.avi"_s);
    FormTavimor->Action("TBXWczytajnastpnyplikzkatalogu1")->trigger();
    EXPECT_EQ(playing(), u"y.mkv"_s);
}

TEST_F(FolderPlayback, TheMenuItemSwitchesFolderPlaybackOnEveryWindow)
{
    play(u"a.avi"_s); // the item waits for a movie
    QAction* item = FormTavimor->Action("TBXOdtwarzajWszystkieFilmyWKatalogu");
    for (bool on : {true, false}) {
        item->trigger();
        EXPECT_EQ(item->isChecked(), on);
        EXPECT_EQ(FormMP->TBXItemContFile->isChecked(), on);
        EXPECT_EQ(FormControlPanel->TBXItemContFile->isChecked(), on);
    }
}

// Deleting goes on to the following file once and takes out only the deleted entry.
TEST_F(FolderPlayback, DeletingMovesOnOnceToTheFollowingFile)
{
    FormTavimor->Playback->SetFileSortOrder(1);
    FormMP->TBXItemContFile->setChecked(true);

    // Folder playback alone: a.avi goes, b.mpg plays.
    play(u"a.avi"_s);
    answer(QMessageBox::Yes);
    FormTavimor->Action("TBXUsuaktualnieodtwarzanyfilm1")->trigger();
    EXPECT_EQ(question, LangStr[LangId::DeleteMovie]);
    EXPECT_FALSE(QFile::exists(moviePath(u"a.avi"_s)));
    EXPECT_TRUE(QFile::exists(trashed(u"a.avi"_s)));
    EXPECT_EQ(playing(), u"b.mpg"_s);
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);

    // A playlist: the entry after the deleted one plays and only the deleted entry goes.
    TestFiles::writeBytes(moviePath(u"d.avi"_s), "movie");
    engine().addMovie(moviePath(u"d.avi"_s));
    FormPlayLista->NewList(moviePath(u"b.mpg"_s));
    FormPlayLista->AddFiles({moviePath(u"c.avi"_s), moviePath(u"d.avi"_s)});
    FormPlayLista->SelectItem(0);
    answer(QMessageBox::Yes);
    FormTavimor->Usuaktualnieodtwarzanyfilm1Click();
    EXPECT_EQ(playing(), u"c.avi"_s);
    EXPECT_EQ(FormPlayLista->FileNames(), (QStringList{moviePath(u"c.avi"_s), moviePath(u"d.avi"_s)}));
    EXPECT_TRUE(QFile::exists(moviePath(u"c.avi"_s)));
    EXPECT_TRUE(QFile::exists(moviePath(u"d.avi"_s)));
}

TEST_F(FolderPlayback, AReadOnlyFileIsNamedAsSuchAndNoKeepsIt)
{
    const QString file = moviePath(u"c.avi"_s);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser);
    play(u"c.avi"_s);
    player().Pause();
    player().SetCurrentPosition(4.6);

    answer(QMessageBox::No);
    FormTavimor->Usuaktualnieodtwarzanyfilm1Click();
    EXPECT_EQ(question, LangStr[LangId::DeleteMovieRO] + u"\n\n"_s + LangStr[LangId::DeleteMovie]);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(player().FileName(), file);

    // Paused, without folder playback: the movie closes after the deletion and nothing
    // plays on.
    answer(QMessageBox::Yes);
    FormTavimor->Usuaktualnieodtwarzanyfilm1Click();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(FormTavimor->isMovieLoaded());
}

// The movie comes back at the same second in the state it had, also when opening starts
// movies by itself.
TEST_F(FolderPlayback, AFileThatCannotBeDeletedComesBackAtTheSameSecondAndState)
{
    ini().AutoPlayMovie = true;
    for (const int state : {PlayerPlayState::Playing, PlayerPlayState::Paused}) {
        SCOPED_TRACE(state);
        play(u"b.mpg"_s);
        if (state == PlayerPlayState::Paused)
            player().Pause();
        player().SetCurrentPosition(4.6);
        std::optional<ReadOnlyFolder> readOnly(std::in_place, moviePath({}));
        ASSERT_TRUE(readOnly->holds());
        // Yes to the question, then OK to the report that comes after it.
        AnswerNextModal<QMessageBox>([](QMessageBox* box) {
            AnswerNextModal<QMessageBox>([](QMessageBox* report) { report->button(QMessageBox::Ok)->click(); });
            box->button(QMessageBox::Yes)->click();
        });
        FormTavimor->Usuaktualnieodtwarzanyfilm1Click();
        readOnly.reset();
        // An automatic start still waiting comes now.
        if (FormTavimor->Movies->AutoPlayTimer && FormTavimor->Movies->AutoPlayTimer->isActive())
            FormTavimor->AutoPlayTimerTimer();
        EXPECT_TRUE(QFile::exists(moviePath(u"b.mpg"_s)));
        EXPECT_EQ(playing(), u"b.mpg"_s);
        EXPECT_EQ(player().CurrentPosition(), 4.0);
        EXPECT_EQ(player().PlayState(), state);
    }
}

// The only movie of its folder deleted with folder playback and Repeat on: nothing else
// opens, not even from the program's working folder.
TEST_F(FolderPlayback, DeletingTheOnlyMovieOfAFolderOpensNothingElse)
{
    const QString solo = moviePath(u"solo/x.avi"_s);
    QDir().mkpath(moviePath(u"solo"_s));
    ASSERT_TRUE(QFile::copy(moviePath(u"a.avi"_s), solo));
    engine().addMovie(solo);
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(moviePath({})); // a folder of movies the engine would play
    FormMP->TBXItemContFile->setChecked(true);
    FormControlPanel->TBXItemRepeat->setChecked(true);
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(solo, false, false, true, false, 0));
    FormPlayLista->NewList(solo);
    player().Play();

    answer(QMessageBox::Yes);
    FormTavimor->Usuaktualnieodtwarzanyfilm1Click();
    QDir::setCurrent(oldCurrent);
    EXPECT_FALSE(QFile::exists(solo));
    EXPECT_FALSE(FormTavimor->isMovieLoaded()) << qPrintable(player().FileName());
}

// The last file of the folder (folder playback on, Repeat off) or the only entry of the
// playlist deleted: no movie is shown, Play and the commands needing a movie go off.
TEST_F(FolderPlayback, DeletingTheLastFileLeavesNoMovieAndNothingToPlay)
{
    FormTavimor->Playback->SetFileSortOrder(1);
    const struct {
        const char* name;
        bool folderPlayback;
    } cases[] = {{"c.avi", true}, {"b.mpg", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormMP->TBXItemContFile->setChecked(c.folderPlayback);
        play(QLatin1String(c.name));
        answer(QMessageBox::Yes);
        FormTavimor->Usuaktualnieodtwarzanyfilm1Click();
        ASSERT_FALSE(QFile::exists(moviePath(QLatin1String(c.name))));
        EXPECT_FALSE(FormTavimor->isMovieLoaded());
        EXPECT_EQ(FormPlayLista->Count(), 0);
        EXPECT_EQ(FormTavimor->StatusPanel(4)->text(), QString());
        EXPECT_EQ(FormTavimor->StatusPanel(5)->text(), u"N/A"_s);
        for (QAction* item : {FormMP->TBXItemPlay, FormControlPanel->TBXItemPlay,
                              FormTavimor->Action(u"TBXPauzaOdtwarzaj1"_s), FormTavimor->Action(u"TBXPau1"_s),
                              FormTavimor->Action(u"TBXUsuaktualnieodtwarzanyfilm1"_s),
                              FormTavimor->Action(u"TBXRozdzialy1"_s), FormTavimor->Action(u"TBXItemFrameShot"_s)})
            EXPECT_FALSE(item->isEnabled()) << qPrintable(item->objectName());
    }
}

} // namespace
