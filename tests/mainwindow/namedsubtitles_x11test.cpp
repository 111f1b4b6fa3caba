// The running program on an X server with libmpv: a SubRip file named with its movie, on
// the command line of the first start or handed over by a later start while another movie
// plays, is converted at the frame rate of the movie it was named with, without a question.
#include "mainwindow/commandline.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/instances.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/core/inifile.h"
#include "platform/instancechannel.h"
#include "playback/formplaylista.h"
#include "support/modalanswer.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 30000;

// Two-second clips at 23.976 and 29.97 frames a second.
struct Clips {
    QString film23 =
        TestMovies::make(QStringLiteral("named23976"), 2, 160, 120, 24000.0 / 1001, false, QStringLiteral("mp4"));
    QString film30 =
        TestMovies::make(QStringLiteral("named2997"), 2, 160, 120, 30000.0 / 1001, false, QStringLiteral("mp4"));
};

class NamedSubtitlesX11 : public MovieWindowTest {};

TEST_F(NamedSubtitlesX11, ASubRipFileNamedWithItsMovieTakesThatMoviesFrameRate)
{
    const auto restore = qScopeGuard([] { SetCommandLine(QCoreApplication::arguments()); });
    const Clips clips;
    const QString& film23 = clips.film23;
    const QString& film30 = clips.film30;
    ASSERT_FALSE(film23.isEmpty() || film30.isEmpty()) << "ffmpeg could not make the clips";
    // A block past the movies' end: its time, not the movie, decides its frames.
    const QByteArray block = "1\r\n00:00:32,562 --> 00:00:34,000\r\nHello\r\n";
    const QString subtitles23 = root.filePath(QStringLiteral("film23.srt"));
    const QString subtitles30 = root.filePath(QStringLiteral("film30.srt"));
    ASSERT_TRUE(TestFiles::writeBytes(subtitles23, block));
    ASSERT_TRUE(TestFiles::writeBytes(subtitles30, block));

    // A question that comes (the frame rate's, say) is named and cancelled.
    ModalRecorder modals;
    QStringList& asked = modals.shown;

    const struct {
        const char* name;
        QStringList commandLine;     // the first start's files
        QString playing;             // a movie opened before the hand-over
        QStringList handedOver;      // a later start's files
        QString movie;               // the movie named with the subtitles
        double fps;                  // its frame rate
        const char* line;            // the block converted at it
    } cases[] = {
        {"command line", {film23, subtitles23}, {}, {}, film23, 24000.0 / 1001, "{781}{815}Hello"},
        {"hand-over while another movie plays", {}, film23, {film30, subtitles30}, film30, 30000.0 / 1001,
         "{976}{1019}Hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        SetCommandLine(QStringList{QStringLiteral("/opt/tavimor/tavimor")} + c.commandLine);
        playWithSilentMpv();
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (!c.playing.isEmpty()) {
            FormTavimor->Copies->ProcessArguments({c.playing});
            ASSERT_EQ(player().FileName(), c.playing);
            FormTavimor->WMCopyData(InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag,
                                    EncodeArgumentList(c.handedOver));
        }
        ASSERT_EQ(player().FileName(), c.movie);
        EXPECT_NEAR(FormTavimor->Movie.Fps, c.fps, 0.01);
        EXPECT_EQ(FormTavimor->LabelFileName->text(), c.handedOver.isEmpty() ? subtitles23 : subtitles30);
        EXPECT_EQ(FormTavimor->SynEdit->line(0), QString::fromLatin1(c.line));
        EXPECT_EQ(asked, QStringList());
        DestroyLongLivedForms();
    }
}

// Named with a movie that is not there, or after the list's second movie, SubRip
// subtitles handed over while a movie of another rate plays are not converted at that
// movie's rate: the user gives the rate of the missing one, and the later movie's are
// named in one message, in the language in use.
class NamedSubtitlesInLanguageX11 : public MovieWindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(NamedSubtitlesInLanguageX11, SubtitlesOfAnotherMovieNeverTakeTheRateOfTheOnePlaying)
{
    const Clips clips;
    const QString& film23 = clips.film23;
    const QString& film30 = clips.film30;
    ASSERT_FALSE(film23.isEmpty() || film30.isEmpty()) << "ffmpeg could not make the clips";
    const QString first = root.filePath(QStringLiteral("a/film.mp4"));
    const QString second = root.filePath(QStringLiteral("b/film.mp4"));
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("a"))) && QDir().mkpath(root.filePath(QStringLiteral("b"))));
    ASSERT_TRUE(QFile::copy(film23, first) && QFile::copy(film30, second));
    const auto subtitles = [this](const char* name, const char* text) {
        const QString path = root.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(TestFiles::writeBytes(path, QByteArray("1\r\n00:00:32,562 --> 00:00:34,000\r\n") + text + "\r\n"));
        return path;
    };
    const QString missingMovie = root.filePath(QStringLiteral("missing.mp4"));
    const QString missing = subtitles("missing.srt", "Missing");
    const QString peer = subtitles("a/peer.srt", "Peer");
    const QString later = subtitles("b/film.srt", "Later");

    playWithSilentMpv();
    ASSERT_NO_FATAL_FAILURE(startInLanguage(GetParam()));
    const QString language = programDir() + QStringLiteral("/language/") + QString::fromLatin1(GetParam());
    const auto text = [&language](const char* key) {
        return IniFile(language).readString(QStringLiteral("FormTavimor"), QString::fromLatin1(key));
    };
    const QString laterNamed = text("SubtitlesOfLaterMovies").arg(later).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    ASSERT_TRUE(laterNamed.contains(later));

    // The rate question is answered with 25 frames a second; other windows are named and
    // closed.
    ModalRecorder modals([](QDialog* dialog) {
        auto* question = qobject_cast<TFormPytanie09OkreslFPS*>(dialog);
        if (!question)
            return false;
        question->ComboBoxFps->setEditText(QStringLiteral("25"));
        question->Button1Click();
        return true;
    });
    const struct {
        const char* name;
        QStringList handedOver;
        QString movie;        // what plays then
        QString subtitles;    // the text then
        const char* line;     // its first line
        QStringList asked;    // the windows that came, in order
    } cases[] = {
        {"a missing movie", {missingMovie, missing}, film30, missing, "{814}{850}Missing",
         {QStringLiteral("?"), QStringLiteral("TFormPytanie09OkreslFPS")}},
        {"two movies with subtitles each", {first, peer, second, later}, first, peer, "{781}{815}Peer", {laterNamed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormTavimor->Copies->ProcessArguments({film30});
        ASSERT_EQ(player().FileName(), film30);
        FormTavimor->SynEdit->setModified(false);
        modals.shown.clear();
        FormTavimor->WMCopyData(InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag,
                                EncodeArgumentList(c.handedOver));
        EXPECT_EQ(player().FileName(), c.movie);
        EXPECT_EQ(FormTavimor->LabelFileName->text(), c.subtitles);
        EXPECT_EQ(FormTavimor->SynEdit->line(0), QString::fromLatin1(c.line));
        ASSERT_EQ(modals.shown.size(), c.asked.size()) << modals.shown.join(QStringLiteral(" | ")).toStdString();
        for (qsizetype i = 0; i < c.asked.size(); ++i) {
            if (c.asked[i] == QLatin1String("?")) // the files not opened, named with the missing movie
                EXPECT_TRUE(modals.shown[i].contains(missingMovie)) << modals.shown[i].toStdString();
            else
                EXPECT_EQ(modals.shown[i], c.asked[i]);
        }
    }
    EXPECT_EQ(FormPlayLista->FileNames(), (QStringList{first, second}));
    FormTavimor->SynEdit->setModified(false);
}

INSTANTIATE_TEST_SUITE_P(Languages, NamedSubtitlesInLanguageX11, testing::Values("english.slg", "polski.slg"));

} // namespace
