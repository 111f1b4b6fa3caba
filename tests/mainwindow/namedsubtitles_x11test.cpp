// The running program on an X server with libmpv: a SubRip file named with its movie, on
// the command line of the first start or handed over by a later start while another movie
// plays, is converted at the frame rate of the movie it was named with, without a question.
#include "mainwindow/commandline.h"
#include "mainwindow/instances.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/instancechannel.h"
#include "support/modalanswer.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 30000;

class NamedSubtitlesX11 : public MovieWindowTest {};

TEST_F(NamedSubtitlesX11, ASubRipFileNamedWithItsMovieTakesThatMoviesFrameRate)
{
    const auto restore = qScopeGuard([] { SetCommandLine(QCoreApplication::arguments()); });
    const QString film23 = TestMovies::make(QStringLiteral("named23976"), 2, 160, 120, 24000.0 / 1001, false,
                                            QStringLiteral("mp4"));
    const QString film30 = TestMovies::make(QStringLiteral("named2997"), 2, 160, 120, 30000.0 / 1001, false,
                                            QStringLiteral("mp4"));
    ASSERT_FALSE(film23.isEmpty());
    ASSERT_FALSE(film30.isEmpty());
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

} // namespace
