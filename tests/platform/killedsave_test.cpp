// A save killed at any moment leaves the old or the new file whole on disk, never a part
// of one: subtitle files with their numbered backups, playlists and the settings store.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <ostream>
#include <random>

namespace {

// Runs a helper process that saves in a loop, kills it after a random wait and reads what the disk
// then holds. The trials of one subject share a temporary folder, so a later trial starts from
// whatever the killed one left. The saved file, and the backups that exist, must match byte for
// byte one of two reference contents found in that folder.
constexpr int Trials = 20;

QByteArray contents(const QString& path)
{
    // An unreadable file gives a marker, not empty bytes; two missing references then compare
    // equal and ASSERT_NE stops the test.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

struct Subject {
    const char* kind;
    const char* file;      // the file saved over and over, in the folder
    const char* reference; // each of the two contents: first and second, or this file under them
    // Entries left out of the initialiser are null, and the check skips them.
    const char* backups[3];
};

void PrintTo(const Subject& subject, std::ostream* out)
{
    *out << subject.kind;
}

class KilledSave : public ::testing::TestWithParam<Subject> {};

TEST_P(KilledSave, LeavesTheOldOrTheNewFileWhole)
{
    const Subject& subject = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> wait(0, 300);

    for (int trial = 0; trial < Trials; ++trial) {
        QProcess loop;
        loop.start(QStringLiteral(TAVIMOR_BINARY_DIR "/tavimor_saveloop"),
                   {QString::fromLatin1(subject.kind), folder.path()});
        ASSERT_TRUE(loop.waitForReadyRead(180000)) << loop.readAllStandardError().constData();
        // The random wait is counted from this output, so the helper's start-up does not use up
        // any of the 0 to 300 ms.
        ASSERT_EQ(loop.readAllStandardOutput().trimmed(), "ready");
        QThread::msleep(wait(random));
        ::kill(pid_t(loop.processId()), SIGKILL);
        // SIGKILL is only sent above; the files are read once the process has ended and can write
        // no more.
        loop.waitForFinished(60000);

        // For the settings this reads first/tavimor/registry.ini; an empty reference reads the
        // file first itself.
        const auto reference = [&](const char* which) {
            const QString name = QLatin1String(which);
            return contents(folder.filePath(*subject.reference ? name + u'/' + QLatin1String(subject.reference) : name));
        };
        const QByteArray first = reference("first");
        const QByteArray second = reference("second");
        ASSERT_NE(first, second);
        const QByteArray left = contents(folder.filePath(QLatin1String(subject.file)));
        EXPECT_TRUE(left == first || left == second) << subject.kind << " trial " << trial << ": " << left.size()
                                                     << " bytes";
        for (const char* backup : subject.backups) {
            if (!backup || !QFile::exists(folder.filePath(QLatin1String(backup))))
                continue;
            const QByteArray kept = contents(folder.filePath(QLatin1String(backup)));
            EXPECT_TRUE(kept == first || kept == second) << backup << " trial " << trial;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, KilledSave,
    ::testing::Values(Subject{"subtitles", "subject", "", {"subject.001.bak", "subject.002.bak", "subject.003.bak"}},
                      Subject{"playlist", "subject", "", {}},
                      Subject{"settings", "config/tavimor/registry.ini", "tavimor/registry.ini", {}}),
    [](const auto& info) { return std::string(info.param.kind); });

} // namespace
