// The real program embedded by the test host: the host drives it over its socket and
// gets its reports.
#include "support/ownuser.h"
#include "support/tempdir.h"
#include "support/testmovies.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(EmbeddingX11, TheTestHostDrivesThePlayerAndGetsItsReports)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString movie = home.filePath("film.avi");
    ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), movie));
    ASSERT_TRUE(TestFiles::writeBytes(home.filePath(".config/tavimor/registry.ini"), "[Settings]\nFirstStart=0\n"));
    const QProcessEnvironment env = OwnUserEnvironment(home);

    QProcess host;
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_testhost"),
               {QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor"), movie});
    ASSERT_TRUE(host.waitForStarted());
    // The host bounds each of its waits; this one only keeps a hung run from hanging.
    ASSERT_TRUE(host.waitForFinished(280000)) << host.readAll().constData();
    const QByteArray log = host.readAll();
    EXPECT_EQ(host.exitCode(), 0) << log.constData();
    EXPECT_TRUE(log.contains("all steps passed")) << log.constData();
}

} // namespace
