// The command line's options and paths, and arguments handed over by later copies.
#include "engine/subtitleformats.h"
#include "language/langstr.h"
#include "mainwindow/commandline.h"
#include "mainwindow/instances.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/filetypes.h"
#include "platform/instancechannel.h"
#include "playback/formplaylista.h"
#include "settings/tappinfo.h"
#include "support/desktopcommand.h"
#include "support/fakecrashresumeentry.h"
#include "support/fakeplatform.h"
#include "support/mainwindowstart.h"
#include "support/modalanswer.h"
#include "support/movietestwindow.h"
#include "support/tempdir.h"
#include "support/waituntil.h"

#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

using namespace Qt::StringLiterals;

TEST(CommandLine, QtNeverSeesTheHostsArguments)
{
    const struct {
        QStringList args;
        QStringList forQt;
    } cases[] = {
        {{u"tavimor"_s, u"--plugin"_s, u"4194310"_s, u"10"_s}, {u"tavimor"_s, u"10"_s}},
        {{u"tavimor"_s, u"--plugin"_s}, {u"tavimor"_s}},
        {{u"tavimor"_s, u"a.avi"_s, u"--plugin"_s}, {u"tavimor"_s, u"a.avi"_s, u"--plugin"_s}},
        {{u"tavimor"_s, u"--Plugin"_s, u"1"_s}, {u"tavimor"_s, u"--Plugin"_s, u"1"_s}},
        {{u"tavimor"_s}, {u"tavimor"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArgumentsForQt(c.args), c.forQt) << c.args.join(u' ').toStdString();
}

TEST(CommandLine, OptionsSubtitlesAndPlaylist)
{
    auto plan = [](bool autoplay, bool fullScreen, bool startGiven, double start, QString badStart,
                   QStringList subtitles, QStringList playlist, QStringList laterSubtitles = {}) {
        return ArgumentPlan{autoplay, fullScreen, startGiven, start, badStart, subtitles, playlist, laterSubtitles};
    };
    const struct {
        QStringList args;
        ArgumentPlan plan;
    } cases[] = {
        {{}, plan(false, false, false, 0, {}, {}, {})},
        {{u"--autoplay"_s, u"--FullScreen"_s}, plan(true, true, false, 0, {}, {}, {})},
        {{u"--STARTAT:61,5"_s}, plan(false, false, true, 61.5, {}, {}, {})},
        {{u"--startat=95.5"_s, u"f.avi"_s}, plan(false, false, true, 95.5, {}, {}, {u"f.avi"_s})},
        // A bad value is reported, and the rest still counts.
        {{u"--STARTATX"_s, u"f.avi"_s, u"--AUTOPLAY"_s}, plan(true, false, false, 0, u"--STARTATX"_s, {}, {u"f.avi"_s})},
        {{u"--STARTAT=abc"_s}, plan(false, false, false, 0, u"--STARTAT=abc"_s, {}, {})},
        {{u"film.avi"_s, u"film.txt"_s}, plan(false, false, false, 0, {}, {u"film.txt"_s}, {u"film.avi"_s})},
        {{u"a.SRT"_s, u"b.ssa"_s, u"c.sub"_s, u"d.smi"_s, u"e.TXT"_s},
         plan(false, false, false, 0, {}, {u"a.SRT"_s, u"b.ssa"_s, u"c.sub"_s, u"d.smi"_s, u"e.TXT"_s}, {})},
        {{u"list.lzp"_s, u"extra.avi"_s, u"/films"_s}, plan(false, false, false, 0, {}, {}, {u"list.lzp"_s, u"extra.avi"_s, u"/films"_s})},
        {{u"--AUTOPLAYX"_s}, plan(false, false, false, 0, {}, {}, {u"--AUTOPLAYX"_s})}, // not an option
        // Subtitles named after the second movie are a later movie's.
        {{u"a.txt"_s, u"a.avi"_s, u"peer.srt"_s, u"b.avi"_s, u"b.srt"_s, u"c.avi"_s, u"c.sub"_s},
         plan(false, false, false, 0, {}, {u"a.txt"_s, u"peer.srt"_s}, {u"a.avi"_s, u"b.avi"_s, u"c.avi"_s},
              {u"b.srt"_s, u"c.sub"_s})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadArguments(c.args), c.plan) << c.args.join(' ').toStdString();
}

class HandOver : public ::testing::Test {
protected:
    HandOver()
    {
        form = std::make_unique<TFormTavimor>();
        LangStr.clear();
        LangStr[LangId::LabelDefaultFileName] = "Napisy.txt";
        LangStr[LangId::TxtFileModify] = "save?";
        LangStr[LangId::IncorrectVal] = "bad value";
        form->Ini.AttachMovieInfo = false;
        form->Ini.SubtitlesFolder.clear();
        form->Files->MarkSubtitlesSaved();
        form->Copies->StartDone = true;
        first = put("first.txt", "{1}{2}first\n");
        second = put("second.txt", "{1}{2}second\n");
    }
    ~HandOver() override { form->SynEdit->setModified(false); }

    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = tmp.path() + "/" + name;
        EXPECT_TRUE(TestFiles::writeBytes(path, bytes));
        return path;
    }
    void handOver(const QStringList& args)
    {
        form->WMCopyData(InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag, EncodeArgumentList(args));
    }
    void answerBox(QMessageBox::StandardButton button, QStringList* texts = nullptr)
    {
        AnswerNextModal<QMessageBox>([=](QMessageBox* box) {
            if (texts)
                texts->append(box->text());
            box->button(button)->click();
        });
    }
    QString shown() const { return form->LabelFileName->text(); }

    ScopedFakePlatform platform;
    FakeCrashResumeEntry crashEntry;
    QTemporaryDir tmp;
    std::unique_ptr<TFormTavimor> form;
    QString first, second;
};

TEST_F(HandOver, ArgumentsOpenTheSubtitles)
{
    handOver({first});
    EXPECT_EQ(shown(), first);
    EXPECT_TRUE(form->Movie.OpenedFromCommandLine);
}

TEST(CommandLine, HandedOverPathsAreMadeAbsoluteWhereTheCopyStarted)
{
    const struct {
        QStringList args;
        QStringList handed;
    } cases[] = {
        {{u"film.avi"_s, u"../b/c*.srt"_s, u"/x/./y.avi"_s}, {u"/home/u/film.avi"_s, u"/home/b/c*.srt"_s, u"/x/y.avi"_s}},
        {{u"--autoplay"_s, u"--STARTAT=5"_s, u"--other"_s, QString()}, {u"--autoplay"_s, u"--STARTAT=5"_s, u"/home/u/--other"_s, QString()}},
        {{u"--plugin"_s, u"42"_s, u"10"_s}, {u"--plugin"_s, u"42"_s, u"10"_s}}, // a host's list, not paths
    };
    for (const auto& c : cases)
        EXPECT_EQ(AbsoluteArguments(c.args, u"/home/u"_s), c.handed) << c.args.join(u' ').toStdString();
}

TEST_F(HandOver, ArrivalsDuringTheStartOrAnotherOneWaitForIt)
{
    const struct {
        const char* name;
        bool* waiting;          // set while the lists arrive
        bool second;            // the list handed over last opens the second file
    } cases[] = {{"start", &form->Copies->StartDone, true}, {"busy", &form->Copies->CopyDataBusy, false}};
    for (const auto& c : cases) {
        const bool normal = *c.waiting;
        *c.waiting = !normal;
        handOver({c.second ? first : second});
        handOver({c.second ? second : first});
        EXPECT_EQ(form->Copies->QueuedHandOvers.size(), 2) << c.name;
        EXPECT_NE(shown(), c.second ? second : first) << c.name;
        *c.waiting = normal;
        form->Copies->RunQueuedHandOvers();
        EXPECT_EQ(shown(), c.second ? second : first) << c.name; // both taken, in their order
        EXPECT_TRUE(form->Copies->QueuedHandOvers.isEmpty()) << c.name;
    }
}

TEST_F(HandOver, APathWithAStarArrivesWhole)
{
    const QString starred = put("a*b.txt", "{1}{2}star\n");
    handOver({starred});
    EXPECT_EQ(shown(), starred);
}

TEST_F(HandOver, UnsavedTextIsAskedForFirst)
{
    const struct {
        const char* name;
        QMessageBox::StandardButton answer;
        bool replaced;
    } cases[] = {{"Cancel", QMessageBox::Cancel, false}, {"No", QMessageBox::No, true}};
    for (const auto& c : cases) {
        form->Files->OpenSubtitleFile(first, false, true, false, true);
        form->SynEdit->insertText("x");
        QStringList boxes;
        answerBox(c.answer, &boxes);
        handOver({second});
        EXPECT_EQ(boxes, QStringList{"save?"}) << c.name;
        EXPECT_EQ(shown(), c.replaced ? second : first) << c.name;
        EXPECT_EQ(form->SynEdit->modified(), !c.replaced) << c.name;
        form->SynEdit->setModified(false);
    }
}

TEST_F(HandOver, DroppedSubtitlesAskToo)
{
    form->Files->OpenSubtitleFile(first, false, true, false, true);
    form->SynEdit->insertText("x");
    answerBox(QMessageBox::Cancel);
    form->WMDropFiles({second});
    EXPECT_EQ(shown(), first);
    EXPECT_FALSE(form->Movie.OpenedFromCommandLine);
}

TEST_F(HandOver, HostListsAreNeverPathsOfACopyOfItsOwn)
{
    handOver({u"--plugin"_s, u"4242"_s, first});
    EXPECT_EQ(shown(), "Napisy.txt");
    EXPECT_EQ(form->Host.Window, 0);
}

// Files handed over while a dialog is open are kept, and open in their order once it is
// closed.
TEST_F(HandOver, OpenDialogKeepsTheArgumentsAndTheHostsListUntilItIsClosed)
{
    AppInfo->ModalCount = 1;
    handOver({first});
    form->WMCopyData(0, InstanceMessage::HostFilesTag, second.toUtf8());
    EXPECT_EQ(shown(), "Napisy.txt");
    EXPECT_EQ(form->Copies->QueuedHandOvers.size(), 2);
    AppInfo->ModalCount = 0;
    ASSERT_TRUE(WaitUntil([&] { return form->Copies->QueuedHandOvers.isEmpty(); }));
    EXPECT_EQ(shown(), second);
    EXPECT_TRUE(form->Movie.OpenedFromCommandLine);
}

TEST_F(HandOver, BadStartIsReportedAndTheRestGoesOn)
{
    QStringList boxes;
    answerBox(QMessageBox::Ok, &boxes);
    handOver({u"--STARTAT=soon"_s, first});
    EXPECT_EQ(boxes, QStringList{"bad value\n\n--STARTAT=soon"});
    EXPECT_EQ(shown(), first);
}

// Every extension the file formats read (the open dialog's) is a subtitle file on every way
// files reach the program: its command line, a later start's hand-over, a drop, and the
// desktop opening the file through the program's association (its entry's command).
TEST_F(MainWindowStart, EveryExtensionTheFormatsReadOpensAsSubtitlesOnEveryWay)
{
    const QString program = QStringLiteral("/opt/tavimor/tavimor");
    const auto restore = qScopeGuard([] { SetCommandLine(QCoreApplication::arguments()); });
    const struct {
        const char* name;
        std::function<QStringList(const QString&)> startArguments;
        std::function<void(const QString&)> thenTake; // once the start is done
    } ways[] = {
        {"command line", [](const QString& file) { return QStringList{file}; }, {}},
        {"hand-over", {},
         [](const QString& file) {
             FormTavimor->WMCopyData(InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag,
                                     EncodeArgumentList({file}));
         }},
        {"drop", {}, [](const QString& file) { FormTavimor->WMDropFiles({file}); }},
        {"association",
         [&](const QString& file) {
             return DesktopLaunchArguments(XdgFileTypeRegistry::execLine(program), file).mid(1);
         },
         {}},
    };
    // What the opening asks (the frame rate of a converted import, the warnings of a
    // SubStation Alpha file without its header) is cancelled.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    cancel.start(10);
    QStringList files;
    for (const FileFormat& format : FileFormats())
        for (const QString& extension : format.extensions) {
            files << root.filePath(QStringLiteral("film.") + extension);
            ASSERT_TRUE(TestFiles::writeBytes(files.constLast(), "{1}{50}text\r\n"));
        }
    for (const auto& way : ways) {
        for (const QString& file : files) {
            const std::string name = way.name + (" " + QFileInfo(file).fileName().toStdString());
            // A start of its own for every file the start takes; one for all the others.
            if (way.startArguments || !FormTavimor) {
                DestroyLongLivedForms();
                SetCommandLine(QStringList{program} + (way.startArguments ? way.startArguments(file) : QStringList()));
                start();
                ASSERT_TRUE(WaitUntil([] { return FormTavimor->Copies->StartDone; })) << name;
            }
            if (way.thenTake)
                way.thenTake(file);
            EXPECT_EQ(FormTavimor->LabelFileName->text(), file) << name;
            EXPECT_EQ(FormPlayLista->Count(), 0) << name;
            EXPECT_FALSE(FormTavimor->isMovieLoaded()) << name;
        }
        DestroyLongLivedForms();
    }
}

// A recorder's answer: a box with the button is answered with it.
std::function<bool(QDialog*)> pressing(QMessageBox::StandardButton button)
{
    return [button](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box || !box->button(button))
            return false;
        box->button(button)->click();
        return true;
    };
}

// The program started with the scripted player engine.
class NamedFiles : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startProgram());
    }
    SubtitleEditor& editor() const { return *FormTavimor->SynEdit; }
    QString put(const QString& name, const QByteArray& bytes) const
    {
        const QString path = root.filePath(name);
        EXPECT_TRUE(TestFiles::writeBytes(path, bytes));
        return path;
    }
};

// A file in a subtitle format the program does not read, known by its extension or by the
// marks of its text (a first time tag or cue before the start, a SubViewer file without
// its header), is refused with the message that names its format on every way files come:
// it takes no place in the playlist, closes no movie and asks nothing about the text in
// the editor, which stays.
TEST_F(NamedFiles, AFileOfAFormatNotReadIsRefusedOnEveryWayAndChangesNothing)
{
    const QString a = movie(u"a.avi"_s);
    const QString b = movie(u"b.avi"_s);
    FormTavimor->Copies->ProcessArguments({a, b});
    ASSERT_EQ(player().FileName(), a);
    editor().setLines({u"{1}{2}typed"_s});
    editor().setModified(true);
    const struct {
        const char* name;
        QByteArray text;
        const char* format;
    } files[] = {
        {"talk.vtt", "WEBVTT\n\n00:01.000 --> 00:02.000\nHello\n", "WebVTT"},
        {"song.lrc", "[ar:Someone]\n[-00:06.84]I always wanted\n[00:01.20]more\n", "LRC"},
        {"lyrics.txt", "[-00:06.84]I always wanted\r\n[00:01.20]more\r\n", "LRC"},
        {"noheader.sub", "[SUBTITLE]\r\n[COLF]&HFFFFFF,[STYLE]no\r\n00:00:06.63,00:00:08.82\r\nHello\r\n", "SubViewer"},
        {"talk", "WEBVTT\n\n00:01.000 --> 00:02.000\nHello\n", "WebVTT"},
    };
    const struct {
        const char* name;
        std::function<void(const QString&)> take;
    } ways[] = {
        {"command line", [](const QString& file) { FormTavimor->Copies->ProcessArguments({file}); }},
        {"hand-over",
         [](const QString& file) {
             FormTavimor->WMCopyData(InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag,
                                     EncodeArgumentList({file}));
         }},
        {"drop", [](const QString& file) { FormTavimor->WMDropFiles({file}); }},
        {"host's list",
         [](const QString& file) { FormTavimor->WMCopyData(0, InstanceMessage::HostFilesTag, file.toUtf8() + '*'); }},
    };
    ModalRecorder modals;
    for (const auto& file : files) {
        const QString path = put(QString::fromLatin1(file.name), file.text);
        for (const auto& way : ways) {
            const std::string name = way.name + (" " + std::string(file.name));
            modals.shown.clear();
            way.take(path);
            ASSERT_EQ(modals.shown.size(), 1) << name << ": " << modals.shown.join(" | ").toStdString();
            EXPECT_TRUE(modals.shown[0].contains(path)) << name << ": " << modals.shown[0].toStdString();
            EXPECT_TRUE(modals.shown[0].contains(u' ' + QLatin1String(file.format) + u' '))
                << name << ": " << modals.shown[0].toStdString();
            EXPECT_EQ(FormPlayLista->FileNames(), (QStringList{a, b})) << name;
            EXPECT_EQ(player().FileName(), a) << name;
            EXPECT_EQ(editor().lines(), QStringList{u"{1}{2}typed"_s}) << name;
            EXPECT_TRUE(editor().modified()) << name;
        }
    }
    // Named with a movie, the movie's list holds the movie alone.
    editor().setModified(false);
    modals.shown.clear();
    FormTavimor->Copies->ProcessArguments({b, root.filePath(u"talk.vtt"_s)});
    EXPECT_EQ(modals.shown.size(), 1);
    EXPECT_EQ(FormPlayLista->FileNames(), QStringList{b});
    EXPECT_EQ(player().FileName(), b);
}

// SubRip subtitles named with a movie that cannot be opened, while another movie stays
// open, are not converted at that movie's frame rate: whatever keeps the named movie from
// opening, the user is asked for the rate (the named movie's is not known), and the text
// takes the one given.
TEST_F(NamedFiles, SubRipNamedWithAMovieNotOpenedIsNotConvertedAtTheRateOfAnother)
{
    FakeMovie playing;
    playing.frameRate = 24000.0 / 1001;
    const QString a = movie(u"a.avi"_s, playing);
    const QString subtitles = put(u"film30.srt"_s, "1\r\n00:00:32,562 --> 00:00:34,000\r\nHello\r\n");
    const QString pipe = root.filePath(u"pipe.mp4"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(root.filePath(u"empty"_s)));
    const struct {
        const char* name;
        QString movie;
    } cases[] = {
        {"a playlist naming a missing movie", put(u"list.lzp"_s, root.filePath(u"gone/film30.avi\r\n"_s).toUtf8())},
        {"a missing movie", root.filePath(u"missing.mp4"_s)},
        {"a pipe", pipe},
        {"a format not read", put(u"talk.vtt"_s, "WEBVTT\n\n00:01.000 --> 00:02.000\nHello\n")},
        {"a folder without movies", root.filePath(u"empty"_s)},
        {"a file the engine refuses", brokenFile(u"broken.avi"_s)},
    };
    QStringList rates; // what the rate question showed as the movie's rate
    ModalRecorder modals([&rates](QDialog* dialog) {
        auto* question = qobject_cast<TFormPytanie09OkreslFPS*>(dialog);
        if (!question)
            return false;
        rates << question->LabelFPS->text();
        question->ComboBoxFps->setEditText(u"29.97"_s);
        question->Button1Click();
        return true;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormTavimor->Copies->ProcessArguments({a});
        ASSERT_EQ(player().FileName(), a);
        // The text of the subtitles, opened by the case before, would stay as it is.
        editor().setModified(false);
        FormTavimor->Files->CloseSubtitles();
        rates.clear();
        FormTavimor->Copies->ProcessArguments({c.movie, subtitles});
        EXPECT_EQ(rates, QStringList{u"N/A"_s});
        EXPECT_EQ(FormTavimor->LabelFileName->text(), subtitles);
        EXPECT_EQ(editor().lines().value(0), u"{976}{1019}Hello"_s); // 29.97 fps, not 23.976's {781}{815}
    }
    editor().setModified(false);
}

// Subtitles belong to the movie named before them: those named after the list's second
// movie are not opened with the first (nor converted at its rate), and one message names
// them. The first movie's own subtitles open with it, at its rate.
TEST_F(NamedFiles, SubtitlesNamedAfterTheListsSecondMovieAreNotOpenedWithTheFirst)
{
    FakeMovie rate25, rate23, rate30;
    rate25.frameRate = 25;
    rate23.frameRate = 24000.0 / 1001;
    rate30.frameRate = 30000.0 / 1001;
    const QString playing = movie(u"playing.avi"_s, rate25);
    const QString first = movie(u"a/film.avi"_s, rate23);
    const QString second = movie(u"b/film.avi"_s, rate30);
    const QString peer = put(u"a/peer.srt"_s, "1\r\n00:00:32,562 --> 00:00:34,000\r\nPeer\r\n");
    const QString later = put(u"b/film.srt"_s, "1\r\n00:00:32,562 --> 00:00:34,000\r\nLater\r\n");
    FormTavimor->Copies->ProcessArguments({playing});
    ASSERT_EQ(player().FileName(), playing);

    ModalRecorder modals;
    FormTavimor->Copies->ProcessArguments({first, peer, second, later});
    EXPECT_EQ(player().FileName(), first);
    EXPECT_EQ(FormPlayLista->FileNames(), (QStringList{first, second}));
    EXPECT_EQ(FormTavimor->LabelFileName->text(), peer);
    EXPECT_EQ(editor().lines().value(0), u"{781}{815}Peer"_s);
    ASSERT_EQ(modals.shown.size(), 1) << modals.shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(modals.shown[0].contains(later)) << modals.shown[0].toStdString();
    EXPECT_FALSE(modals.shown[0].contains(peer)) << modals.shown[0].toStdString();
    editor().setModified(false);
}

// Cancel to the save question of a changed text leaves everything as it was: no movie of
// the list opens, the list and the text stay, and no full screen follows.
TEST_F(NamedFiles, CancelAtTheSaveQuestionLeavesTheMovieTheListAndTheText)
{
    const QString a = movie(u"a.avi"_s);
    const QString other = movie(u"other.mkv"_s);
    const QString otherSubtitles = put(u"other.srt"_s, "1\r\n00:00:01,000 --> 00:00:02,000\r\nOther\r\n");
    FormTavimor->Copies->ProcessArguments({a});
    ASSERT_EQ(player().FileName(), a);
    editor().setLines({u"{1}{2}typed"_s});
    editor().setModified(true);
    ini().AutoFullScreen = true;

    ModalRecorder modals(pressing(QMessageBox::Cancel));
    FormTavimor->WMCopyData(InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag,
                            EncodeArgumentList({other, otherSubtitles, u"--FULLSCREEN"_s}));
    EXPECT_EQ(modals.shown.size(), 1) << modals.shown.join(u" | "_s).toStdString();
    EXPECT_EQ(player().FileName(), a);
    EXPECT_EQ(FormPlayLista->FileNames(), QStringList{a});
    EXPECT_EQ(editor().lines(), QStringList{u"{1}{2}typed"_s});
    EXPECT_TRUE(editor().modified());
    EXPECT_FALSE(FormTavimor->AutoFullScreenTimer && FormTavimor->AutoFullScreenTimer->isActive());
    EXPECT_FALSE(FormTavimor->Screen.FullScreen);
    editor().setModified(false);
}

// A movie opened with the subtitle file the text is of (named with it on the command line or
// by a hand-over, found beside it by its name, or remembered as the last movie's subtitles
// when Play opens that movie again) keeps the text as it stands, changed: nothing is asked,
// nothing read again. Where the text is of another file, the movie's own subtitles replace
// the changed text only after the save question (its No here).
TEST_F(NamedFiles, AMovieOpenedWithTheFileOfTheTextKeepsTheTextAndAnotherFileAsksFirst)
{
    const QString film = movie(u"film.avi"_s);
    const QByteArray filmText = "{100}{200}First line\r\n{300}{400}Second line\r\n";
    const QString own = put(u"movies/film.txt"_s, filmText); // found beside the movie by its name
    const QString other = put(u"other.txt"_s, "{1}{2}Other\r\n");
    FormTavimor->Copies->ProcessArguments({film}); // the movie is the playlist's, and the last one
    ASSERT_EQ(player().FileName(), film);
    const struct {
        const char* name;
        std::function<void()> open;
    } ways[] = {
        {"command line", [&] { FormTavimor->Copies->ProcessArguments({film, own}); }},
        {"hand-over",
         [&] {
             FormTavimor->WMCopyData(InstanceMessage::CopyDataSender, InstanceMessage::HandOverTag,
                                     EncodeArgumentList({film, own}));
         }},
        {"found beside the movie", [&] { FormTavimor->Copies->ProcessArguments({film}); }},
        {"Play on the last movie", [] { FormTavimor->Action(u"TBXPauzaOdtwarzaj1"_s)->trigger(); }},
    };
    ModalRecorder modals(pressing(QMessageBox::No));
    for (const auto& way : ways) {
        for (const QString& textOf : {own, other}) {
            SCOPED_TRACE(way.name + std::string(textOf == own ? ", the text of the movie's file"
                                                              : ", the text of another file"));
            editor().setModified(false);
            FormTavimor->Movies->CloseVideoFile(true);
            FormTavimor->Files->OpenSubtitleFile(textOf, false, true, false, true);
            editor().setCaret({1, editor().lineCount() - 1});
            editor().moveToLineEnd();
            editor().insertText(u" MYEDIT"_s);
            const QStringList edited = editor().lines();
            ini().LastMovieFilename = film;
            ini().LastMovieSubtitleFilename = own;
            modals.shown.clear();

            way.open();
            EXPECT_EQ(player().FileName(), film);
            EXPECT_EQ(FormTavimor->LabelFileName->text(), own);
            if (textOf == own) {
                EXPECT_EQ(modals.shown, QStringList());
                EXPECT_EQ(editor().lines(), edited);
                EXPECT_TRUE(editor().modified());
            } else {
                EXPECT_EQ(modals.shown, QStringList{LangStr[LangId::TxtFileModify]});
                EXPECT_EQ(editor().lines(), (QStringList{u"{100}{200}First line"_s, u"{300}{400}Second line"_s}));
                EXPECT_FALSE(editor().modified());
            }
            EXPECT_EQ(ini().LastMovieSubtitleFilename, own);
            EXPECT_EQ(TestFiles::readBytes(own), filmText);
        }
    }
    editor().setModified(false);
}

// Files dropped on the subtitle editor (a file manager's addresses) open as files dropped
// on the window do; text dropped there is still typed in.
TEST_F(NamedFiles, AFileDroppedOnTheEditorOpensAndTextIsTypedIn)
{
    if (!FormTavimor->Action(u"TBXPokazujedytor1"_s)->isChecked())
        FormTavimor->Pokazujedytor1Click();
    const QString other = put(u"other.txt"_s, "{10}{20}Other\r\n");
    editor().setLines({u"{25}{100}Hello"_s});
    const auto drop = [](QMimeData& data) {
        QWidget* viewport = FormTavimor->SynEdit->viewport();
        const QPoint at(viewport->width() - 5, 5); // past the end of the first line
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        return drop.isAccepted();
    };
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(other)});
    EXPECT_TRUE(drop(files));
    EXPECT_EQ(FormTavimor->LabelFileName->text(), other);
    EXPECT_EQ(editor().lines(), QStringList{u"{10}{20}Other"_s});

    QMimeData text;
    text.setText(u"!"_s);
    EXPECT_TRUE(drop(text));
    EXPECT_EQ(editor().lines(), QStringList{u"{10}{20}Other!"_s});
}

} // namespace
