// The hand-over between copies without a main window: what a list from another process
// asks of the window, and the lists that wait for the start.
#include "engine/enginehost.h"
#include "engine/subtitleformats.h"
#include "mainwindow/commandline.h"
#include "mainwindow/hostlink.h"
#include "mainwindow/instances.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/instancechannel.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"
#include "settings/settingsstore.h"
#include "support/fakeplatform.h"
#include "support/modalanswer.h"
#include "support/tempdir.h"
#include "support/tempsettings.h"
#include "support/waituntil.h"
#include "tests/support/contextpieces.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Records what the object asks of the window; opening a movie always works.
class RecordingWindow final : public InstancesWindow {
public:
    explicit RecordingWindow(QStringList& calls)
        : calls_(calls)
    {
    }
    bool QuerySaveSubtitles() override { return record(u"query"_s), true; }
    void OpenSubtitleFile(const QString& path, bool askRate) override
    {
        record(u"subtitles "_s + path + (askRate ? u" at a rate asked"_s : QString()));
    }
    void KeepTextAsSubtitles() override { record(u"text kept"_s); }
    void ReportForeignFile(const QString& path, const ForeignFormat& format) override
    {
        record(u"not read "_s + path + u' ' + QLatin1String(format.name));
    }
    bool OpenMovie(const QString& path, bool, bool, bool, double) override { return record(u"movie "_s + path), true; }
    void MovieNotOpened() override { record(u"not opened"_s); }
    bool MovieLoaded() const override { return false; }
    void StartAutoPlay() override { record(u"autoplay"_s); }
    void StartAutoFullScreen() override { record(u"full screen"_s); }
    void ReportOpenFailureToHost() override { record(u"report to host"_s); }
    void FilesWaitForDialog() override { record(u"waits for a dialog"_s); }
    void RestoreIfMinimized() override { record(u"restore if minimized"_s); }
    void RestoreAndActivate() override { record(u"restore and activate"_s); }
    void RetargetHost(qint64 window) override { record(u"host "_s + QString::number(window)); }

private:
    void record(const QString& call) const { calls_.append(call); }
    QStringList& calls_;
};

class InstancesTest : public ::testing::Test, protected ContextPieces {
protected:
    InstancesTest()
        : copies(context, host,
                 std::make_unique<RecordingWindow>(calls))
    {
        copies.StartDone = true;
    }

    ScopedFakePlatform platform;
    HostLink host;
    QStringList calls;
    Instances copies;
};

} // namespace

TEST_F(InstancesTest, AListFromAnotherProcessAsksTheWindowInTurn)
{
    const QString file = u"/nowhere/a.txt"_s; // unreadable: nothing is opened, no box in embedded mode
    const struct {
        const char* name;
        bool embedded;
        int modal;
        qint64 tag;
        QByteArray payload;
        QStringList calls;
        bool fromCommandLine;
    } cases[] = {
        {"hand-over", false, 0, InstanceMessage::HandOverTag, EncodeArgumentList({}),
         {u"restore and activate"_s}, true},
        {"a new host for an embedded copy", true, 0, InstanceMessage::HandOverTag,
         EncodeArgumentList({u"--plugin"_s, u"4242"_s}), {u"restore and activate"_s, u"host 4242"_s}, false},
        // A start of the other kind is not for the copy (the channel hands over none):
        // the window is neither shown nor asked anything.
        {"a host's list to a copy of its own", false, 0, InstanceMessage::HandOverTag,
         EncodeArgumentList({u"--plugin"_s, u"4242"_s}), {}, false},
        {"paths to an embedded copy", true, 0, InstanceMessage::HandOverTag, EncodeArgumentList({file}), {}, false},
        {"the host's files", true, 0, InstanceMessage::HostFilesTag, file.toUtf8(),
         {u"restore if minimized"_s, u"report to host"_s}, false},
        {"another message", false, 0, 7, EncodeArgumentList({file}), {}, false},
    };
    for (const auto& c : cases) {
        calls.clear();
        host.PluginMode = c.embedded;
        app.ModalCount = c.modal;
        movie.OpenedFromCommandLine = false;
        copies.TakeOrQueue(c.tag, c.payload);
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(movie.OpenedFromCommandLine, c.fromCommandLine) << c.name;
        EXPECT_TRUE(copies.QueuedHandOvers.isEmpty()) << c.name;
    }
}

// A list that comes while a dialog (any modal window) is open is kept, the window shown
// to the user, and taken once the dialog is closed, after those that came before it; the
// channel is told meanwhile how much waits, and keeps no more beyond the bound nor while
// the program is closing.
TEST_F(InstancesTest, ListsThatComeWhileADialogIsOpenAreTakenOnceItIsClosed)
{
    host.PluginMode = true;
    app.ModalCount = 1;
    for (const char* window : {"1", "2"})
        copies.TakeOrQueue(InstanceMessage::HandOverTag, EncodeArgumentList({u"--plugin"_s, QLatin1String(window)}));
    EXPECT_EQ(calls, (QStringList{u"waits for a dialog"_s, u"waits for a dialog"_s}));
    EXPECT_EQ(copies.QueuedHandOvers.size(), 2);
    EXPECT_TRUE(platform.instances.keepsHandOvers());
    calls.clear();
    copies.RunQueuedHandOvers(); // still open: they wait on
    EXPECT_TRUE(calls.isEmpty());
    app.ModalCount = 0;
    ASSERT_TRUE(WaitUntil([&] { return copies.QueuedHandOvers.isEmpty(); }));
    EXPECT_EQ(calls, (QStringList{u"restore and activate"_s, u"host 1"_s, u"restore and activate"_s, u"host 2"_s}));

    // What the channel keeps: not beyond the bound, nor while the program is closing.
    app.ModalCount = 1;
    const auto keptWith = [&](qsizetype lists, qsizetype bytes) {
        copies.QueuedHandOvers.clear();
        for (qsizetype n = 0; n < lists; ++n)
            copies.TakeOrQueue(InstanceMessage::HandOverTag, QByteArray(n == 0 ? bytes : 0, 'x'));
        return platform.instances.keepsHandOvers();
    };
    EXPECT_TRUE(keptWith(MostWaitingHandOvers - 1, MostWaitingHandOverBytes - 1));
    EXPECT_FALSE(keptWith(MostWaitingHandOvers, 0));
    EXPECT_FALSE(keptWith(1, MostWaitingHandOverBytes));
    EXPECT_TRUE(keptWith(1, 0));
    copies.KeepHandOvers(false);
    EXPECT_FALSE(platform.instances.keepsHandOvers());
    copies.KeepHandOvers(true);
    EXPECT_TRUE(platform.instances.keepsHandOvers());
    copies.QueuedHandOvers.clear();
    app.ModalCount = 0;
}

TEST_F(InstancesTest, ListsOfTheStartWaitAndAreTakenInTheirOrder)
{
    copies.StartDone = false;
    host.PluginMode = true;
    for (const char* window : {"1", "2"})
        copies.TakeOrQueue(InstanceMessage::HandOverTag, EncodeArgumentList({u"--plugin"_s, QLatin1String(window)}));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(copies.QueuedHandOvers.size(), 2);
    copies.StartDone = true;
    copies.RunQueuedHandOvers();
    EXPECT_EQ(calls, (QStringList{u"restore and activate"_s, u"host 1"_s, u"restore and activate"_s, u"host 2"_s}));
    EXPECT_TRUE(copies.QueuedHandOvers.isEmpty());
}

// A host's start goes only to an embedded running copy, the user's start only to a copy of
// the user's own; beside a copy of the other kind a start runs on its own.
TEST_F(InstancesTest, AStartIsHandedOnlyToARunningCopyOfItsKind)
{
    const auto restore = qScopeGuard([] { SetCommandLine(QCoreApplication::arguments()); });
    const struct {
        const char* name;
        QStringList args;
        bool runningEmbedded;
        bool handedOver;
    } cases[] = {
        {"a host's start beside a copy of the user's own", {u"tavimor"_s, u"--plugin"_s, u"42"_s}, false, false},
        {"a host's start to an embedded copy", {u"tavimor"_s, u"--plugin"_s, u"42"_s}, true, true},
        {"the user's start to a copy of the user's own", {u"tavimor"_s, u"/films/a.avi"_s}, false, true},
        {"the user's start beside an embedded copy", {u"tavimor"_s, u"/films/a.avi"_s}, true, false},
    };
    for (const auto& c : cases) {
        platform.instances.claimable = false;
        platform.instances.runningCopyAnswers = true;
        platform.instances.runningCopyEmbedded = c.runningEmbedded;
        platform.instances.handedOver.clear();
        copies.HandOverDone = false;
        SetCommandLine(c.args);
        EXPECT_EQ(copies.HandOverToRunningInstance(), c.handedOver) << c.name;
        EXPECT_EQ(copies.HandOverDone, c.handedOver) << c.name;
        EXPECT_EQ(platform.instances.handedOver,
                  c.handedOver ? QList<QStringList>{c.args.mid(1)} : QList<QStringList>{})
            << c.name;
    }
}

// A start whose files are more than one hand-over carries hears why, in the user's
// language: how many files and how large their list is, that smaller parts or a playlist
// file open them; not that the running copy may be closing, which a second try would
// only repeat. A start the running copy does not keep now hears that, and one it did not
// take in while other connections filled it hears that it was busy with them.
TEST_F(InstancesTest, AStartWithMoreFilesThanAHandOverCarriesIsToldWhy)
{
    const auto restore = qScopeGuard([] { SetCommandLine(QCoreApplication::arguments()); });
    TempSettingsFolders folders;
    for (const char* file : {"english.slg", "polski.slg"})
        ASSERT_TRUE(TestFiles::writeBytes(folders.programDir() + u"/language/"_s + QLatin1String(file),
                                          TestFiles::readBytes(TAVIMOR_SOURCE_DIR "/resources/language/"_L1
                                                               + QLatin1String(file))));
    const QStringList tooMany(200, u"/films/"_s + QString(100000, u'a')); // 20 000 000 bytes
    const struct {
        const char* language;
        QStringList args;
        bool crowded; // the running copy holds as many connections as it may
        QStringList told;
    } cases[] = {
        {"english.slg", tooMany, false,
         {u"too large to hand over"_s, u"files: 200, size of the list: 19.0 MB; at most 16.0 MB"_s,
          u"smaller parts"_s, u"\"List > Load playlist\" in the playlist window"_s}},
        {"polski.slg", tooMany, false,
         {u"zbyt duża"_s, u"liczba plików: 200, rozmiar listy: 19.0 MB; naraz można przekazać najwyżej 16.0 MB"_s,
          u"mniejszych częściach"_s, u"„Lista > Wczytaj playlistę” w oknie playlisty"_s}},
        {"english.slg", {u"/films/a.avi"_s}, false, {u"it may be closing"_s, u"/films/a.avi"_s}},
        {"english.slg", {u"/films/a.avi"_s}, true, {u"busy with other connections"_s, u"/films/a.avi"_s}},
        {"polski.slg", {u"/films/a.avi"_s}, true, {u"zajęty innymi połączeniami"_s, u"/films/a.avi"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(TestFiles::writeBytes(SettingsStore::registryFilePath(),
                                          "[Settings]\nLanguageFile="_ba + c.language + "\n"));
        platform.instances.claimable = false;
        platform.instances.runningCopyAnswers = true;
        platform.instances.runningCopyKeeps = false;
        platform.instances.runningCopyCrowded = c.crowded;
        platform.instances.handedOver.clear();
        copies.HandOverNotKept = false;
        SetCommandLine(QStringList{u"tavimor"_s} + c.args);
        QString shown;
        AnswerNextModal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_TRUE(copies.HandOverToRunningInstance());
        EXPECT_TRUE(copies.HandOverNotKept);
        EXPECT_FALSE(copies.HandOverDone);
        EXPECT_TRUE(platform.instances.handedOver.isEmpty());
        for (const QString& part : c.told)
            EXPECT_TRUE(shown.contains(part)) << shown.left(600).toStdString() << "\nlacks " << part.toStdString();
        EXPECT_EQ(shown.contains(u"closing"_s) || shown.contains(u"zamyka"_s), c.args.size() == 1 && !c.crowded)
            << shown.left(600).toStdString();
    }
}
