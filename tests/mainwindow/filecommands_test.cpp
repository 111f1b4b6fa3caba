// The subtitle file commands of the main window: opening with the format codes, the
// save question, saving in the file's own encoding with backups and the information
// line, auto-save, Close and the history menu.
#include "engine/ssaline.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formopentext.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/movieinfo.h"
#include "mainwindow/recentfiles.h"
#include "mainwindow/recoverycopies.h"
#include "mainwindow/subtitlecandidates.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/core/cp1250.h"
#include "platform/core/textfile.h"
#include "settings/tappinfo.h"
#include "support/fakecrashresumeentry.h"
#include "support/fakeplatform.h"
#include "support/filedialogchoice.h"
#include "support/fullfolder.h"
#include "support/modalanswer.h"
#include "support/movietestwindow.h"
#include "support/otheruser.h"
#include "support/readonlyfolder.h"
#include "support/tempdir.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <sys/stat.h>

namespace {

using namespace Qt::StringLiterals;

// Answers the next message box with a button; its text goes into *texts.
void answerBox(QMessageBox::StandardButton button, QStringList* texts = nullptr,
               std::function<void()> then = nullptr)
{
    AnswerNextModal<QMessageBox>([=](QMessageBox* box) {
        if (texts)
            texts->append(box->text());
        if (then)
            then();
        box->button(button)->click();
    });
}

// Cancels the frame-rate question of a conversion, when one comes.
void cancelFrameRateQuestion()
{
    AnswerNextModal<TFormPytanie09OkreslFPS>([](TFormPytanie09OkreslFPS* dialog) { dialog->Button2Click(); });
}

// Answers the next file dialog: chooses the path, or cancels for an empty one.
void answerFileDialog(const QString& path)
{
    AnswerNextModal<QFileDialog>([=](QFileDialog* dialog) {
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        ChooseInFileDialog(dialog, path);
    });
}

const QStringList SsaText{
    "[Script Info]",
    "ScriptType: v4.00",
    "",
    "[V4 Styles]",
    "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, BackColour, Bold, "
    "Italic, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, AlphaLevel, Encoding",
    "Style: Default,Arial,20,16777215,65535,65535,0,-1,0,1,3,0,2,30,30,30,0,0",
    "",
    "[Events]",
    "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text",
    "Dialogue: Marked=0,0:00:05.00,0:00:07.00,Default,,0000,0000,0000,,Hello",
};

class FileCommands : public ::testing::Test {
protected:
    FileCommands()
    {
        form = std::make_unique<TFormTavimor>();
        LangStr.clear();
        LangStr[LangId::LabelDefaultFileName] = "Napisy.txt";
        LangStr[LangId::TxtFileModify] = "save?";
        LangStr[LangId::TxtFileOpenError] = "cannot open";
        LangStr[LangId::SRTOpening] = "convert %a?";
        LangStr[LangId::FileWriteError] = "cannot write";
        LangStr[LangId::MsgClearHistory] = "clear?";
        form->Ini.AttachMovieInfo = false;
        form->Ini.SubtitlesFolder.clear();
        form->Files->MarkSubtitlesSaved();
    }
    ~FileCommands() override { form->SynEdit->setModified(false); }

    QString put(const QString& name, const QByteArray& bytes)
    {
        const QString path = tmp.path() + "/" + name;
        EXPECT_TRUE(TestFiles::writeBytes(path, bytes));
        return path;
    }
    // Opens a file as the recent items do: error box, no versions, conversion unasked.
    void open(const QString& path) { form->Files->OpenSubtitleFile(path, false, true, false, true); }
    void edit(const QString& line)
    {
        form->SynEdit->setCaret({1, form->SynEdit->lineCount()});
        form->SynEdit->moveToLineEnd();
        form->SynEdit->insertText("\n" + line);
    }

    ScopedFakePlatform platform;
    ScopedFakeCrashResumeEntry crashEntry;
    QTemporaryDir tmp;
    std::unique_ptr<TFormTavimor> form;
};

TEST_F(FileCommands, OpeningSetsTheCodesOfTheExtension)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool convertWithoutAsking;
        int subtitleFormat; // both codes
        int defaultFormat;
        QStringList boxes; // questions shown
    } cases[] = {
        {"a.txt", "{1}{25}x\r\n", true, 1, 3, {}},
        {"a.TXT", "00:00:01:x\n", true, 1, 1, {}},
        {"a.sub", "[1][25]x\n", true, 0, 4, {}},
        {"a.ssa", SsaText.join("\r\n").toUtf8(), true, 5, 5, {}},
        {"a.ass", SsaText.join("\n").toUtf8(), true, 5, 5, {}}, // the newer SubStation Alpha files
        // The SubRip time line reads as a time line; the conversion, asked for a frame
        // rate while no movie gives one, is cancelled there (the test answers Cancel).
        {"a.srt", "1\n00:00:01,000 --> 00:00:02,000\nx\n", true, 99, 1, {}},
        {"b.srt", "1\n00:00:01,000 --> 00:00:02,000\nx\n", false, 99, 1, {"convert SubRip (SRT)?"}},
        {"b.smi", "<SAMI></SAMI>\n", false, 98, 2, {"convert SAMI (SMI)?"}},
        {"none.txt", "no subtitle here\n", true, 1, 2, {}}, // keeps the previous default
    };
    for (const auto& c : cases) {
        form->Document.DefaultFormat = 2;
        const QString path = put(c.name, c.bytes);
        QStringList boxes;
        if (!c.boxes.isEmpty())
            answerBox(QMessageBox::No, &boxes);
        else if (QByteArray(c.name).endsWith(".srt"))
            cancelFrameRateQuestion();
        form->Files->OpenSubtitleFile(path, false, true, false, c.convertWithoutAsking);
        EXPECT_EQ(form->Document.Format, c.subtitleFormat) << c.name;
        EXPECT_EQ(form->Document.LoadedFormat, c.subtitleFormat) << c.name;
        EXPECT_EQ(form->Document.DefaultFormat, c.defaultFormat) << c.name;
        EXPECT_EQ(boxes, c.boxes) << c.name;
        EXPECT_EQ(form->LabelFileName->text(), path) << c.name;
        EXPECT_EQ(form->Ini.LastMovieSubtitleFilename, path) << c.name;
        EXPECT_EQ(form->Ini.ReopenSubtitles[0], path) << c.name;
        EXPECT_TRUE(form->Action("TBXTBOpenSubs")->isChecked()) << c.name;
        EXPECT_FALSE(form->SynEdit->modified()) << c.name;
        EXPECT_FALSE(form->Action("TBXZapisz1")->isEnabled()) << c.name;
    }
    EXPECT_EQ(AppInfo->SubtitleCount, 9);
}

TEST_F(FileCommands, WithoutAMovieOpeningSubtitlesLeavesNoFrameRateShown)
{
    const QString path = put("a.txt", "{25}{50}a\n");
    const struct {
        const char* name;
        bool modified; // the open asks to save first, answered No
    } cases[] = {{"unmodified", false}, {"modified", true}};
    for (const auto& c : cases) {
        form->Movies->SetFrameRate(23.976); // chosen by hand, no movie
        ASSERT_EQ(form->StatusPanel(8)->text(), "23.976fps") << c.name;
        if (c.modified) {
            edit("{75}{100}b");
            answerBox(QMessageBox::No);
            ASSERT_TRUE(form->Files->QuerySaveSubtitles()) << c.name;
            EXPECT_EQ(form->StatusPanel(8)->text(), "") << c.name;
            form->Movies->SetFrameRate(23.976);
        }
        open(path);
        EXPECT_EQ(form->Movie.Fps, 0) << c.name;
        EXPECT_EQ(AppInfo->Fps, 0) << c.name;
        EXPECT_EQ(form->StatusPanel(8)->text(), "") << c.name;
        EXPECT_EQ(form->StatusPanel(8)->styleSheet(), "") << c.name;
    }
}

TEST_F(FileCommands, FailedOpenLeavesTheDocument)
{
    const QString path = put("a.ssa", SsaText.join("\n").toUtf8());
    open(path);
    edit("Dialogue: Marked=0,0:00:09.00,0:00:10.00,Default,,0000,0000,0000,,More");
    const QStringList lines = form->SynEdit->lines();
    QStringList boxes;
    answerBox(QMessageBox::Ok, &boxes);
    // A file that opens but cannot be read.
    form->Files->OpenSubtitleFile("/proc/self/mem", false, true, false, false);
    // The message names the file after the text of the table.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(u"cannot open")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(u"/proc/self/mem")) << boxes[0].toStdString();
    EXPECT_EQ(form->SynEdit->lines(), lines);
    EXPECT_TRUE(form->SynEdit->modified());
    EXPECT_EQ(form->Document.Format, 5);
    EXPECT_EQ(form->LabelFileName->text(), path);
    EXPECT_TRUE(form->Action("TBXTBOpenSubs")->isChecked());
}

// A version the user picks is reported when it cannot be read, even where an opening
// that finds its file alone stays quiet (a movie's own subtitles).
TEST_F(FileCommands, AVersionPickedInTheChooserThatCannotBeReadIsReported)
{
    put("film.txt", "{1}{2}a\n");
    const QString big = put("film.pl.txt", "{1}{2}b\n");
    ASSERT_TRUE(QFile::resize(big, TextFile::MaxSubtitleFileBytes + 1)); // sparse: nothing is written
    form->Ini.CheckForOtherSub = true;
    form->Ini.AutoOpenSubtitleAnyFile = false;
    const QStringList lines = form->SynEdit->lines();
    QStringList boxes;
    AnswerNextModal<TFormOpenText>([&](TFormOpenText* chooser) {
        for (int row = 0; row < chooser->ListViewFiles->topLevelItemCount(); ++row)
            if (chooser->ListViewFiles->topLevelItem(row)->text(1) == "film.pl.txt")
                chooser->ListViewFiles->setCurrentItem(chooser->ListViewFiles->topLevelItem(row));
        answerBox(QMessageBox::Ok, &boxes);
        chooser->Button1->click();
    });
    form->Files->OpenSubtitleFile(tmp.path() + "/film.txt", true, false, false, true);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(u"cannot open")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(big)) << boxes[0].toStdString();
    EXPECT_EQ(form->SynEdit->lines(), lines);
}

TEST_F(FileCommands, SaveKeepsEncodingAndLineBreaksAndBacksUp)
{
    const QString polish = QString::fromUtf8("Zażółć");
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after; // with the line "{5}{6}Zażółć" added
    } cases[] = {
        {"cp1250.txt", "{1}{2}" + Cp1250::encode("ą") + "\r\n",
         "{1}{2}" + Cp1250::encode("ą") + "\r\n{5}{6}" + Cp1250::encode(polish) + "\r\n"},
        {"utf8bom.txt", "\xEF\xBB\xBF{1}{2}a\n", "\xEF\xBB\xBF{1}{2}a\n{5}{6}" + polish.toUtf8() + "\n"},
        // Without any line break a text is written with CRLF.
        {"nofinal.txt", "{1}{2}\xC5\xBC", "{1}{2}\xC5\xBC\r\n{5}{6}" + polish.toUtf8()},
    };
    form->Ini.BackupFileCount = 3;
    for (const auto& c : cases) {
        const QString path = put(c.name, c.before);
        open(path);
        edit("{5}{6}" + polish);
        EXPECT_TRUE(form->Zapisz1Click()) << c.name;
        EXPECT_EQ(TestFiles::readBytes(path), c.after) << c.name;
        EXPECT_EQ(TestFiles::readBytes(RemoveFileExtension(path) + ".001.bak"), c.before) << c.name;
        EXPECT_FALSE(form->SynEdit->modified()) << c.name;
    }
}

// The superuser correcting a user's subtitles, opened directly or through a link: Save
// writes the user's file, which stays his with its permissions, the link stays a link, and
// the backups of his file are his, as private as the file.
TEST_F(FileCommands, ASaveLeavesTheFileAndItsBackupsTheirOwnersOwn)
{
    if (!OtherUser::available())
        GTEST_SKIP() << "only the superuser can make a file of another user";
    const QString path = put("users.txt", "{1}{2}a\r\n");
    const QString link = tmp.path() + "/link to users.txt";
    ASSERT_TRUE(QFile::link(path, link));
    form->Ini.CreateBackupFile = true;
    form->Ini.BackupFileCount = 3;
    const auto ownerAndMode = [](const QString& file) {
        struct stat st {};
        ::stat(QFile::encodeName(file).constData(), &st);
        return std::tuple{st.st_uid, st.st_gid, st.st_mode & 07777};
    };
    const auto users = std::tuple{OtherUser::Id, OtherUser::Group, mode_t(0600)};
    for (const QString& opened : {path, link}) {
        SCOPED_TRACE(opened.toStdString());
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), OtherUser::Id, OtherUser::Group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
        open(opened);
        edit("{3}{4}b");
        EXPECT_TRUE(form->Zapisz1Click());
        EXPECT_TRUE(TestFiles::readBytes(path).endsWith("{3}{4}b\r\n"));
        EXPECT_EQ(ownerAndMode(path), users);
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), path);
        const QString backup = RemoveFileExtension(opened) + ".001.bak";
        ASSERT_TRUE(QFileInfo::exists(backup));
        EXPECT_EQ(ownerAndMode(backup), users);
    }
}

TEST_F(FileCommands, InformationLineAboveTheFirstDialogueLine)
{
    form->Ini.AttachMovieInfo = true;
    const QString path = put("a.ssa", SsaText.join("\r\n").toUtf8());
    open(path);
    edit("Dialogue: Marked=0,0:00:09.00,0:00:10.00,Default,,0000,0000,0000,,More");
    ASSERT_TRUE(form->Zapisz1Click());
    edit("Dialogue: Marked=0,0:00:11.00,0:00:12.00,Default,,0000,0000,0000,,End");
    ASSERT_TRUE(form->Zapisz1Click()); // replaces the line, no second one
    const QStringList saved = QString::fromUtf8(TestFiles::readBytes(path)).split("\r\n");
    ASSERT_GT(saved.size(), 11);
    EXPECT_EQ(saved.mid(0, 9), SsaText.mid(0, 9));
    // Written like the first Dialogue line (its "/" rows become the italic style).
    EXPECT_TRUE(saved[9].startsWith("Dialogue: Marked=0,0:00:01.00,0:00:03.00,")) << saved[9].toStdString();
    EXPECT_TRUE(IsMovieInfoLine(saved[9]));
    EXPECT_EQ(saved[10], SsaText[9]);
    EXPECT_EQ(saved.filter("Tavimor b.").size(), 1);

    // Without any Dialogue line the text is saved without an information line.
    const QStringList header = SsaText.mid(0, 9);
    const QString bare = put("bare.ssa", header.join("\r\n").toUtf8());
    open(bare);
    edit("; note");
    ASSERT_TRUE(form->Zapisz1Click());
    EXPECT_EQ(QString::fromUtf8(TestFiles::readBytes(bare)), (header + QStringList{"; note"}).join("\r\n"));
}

// A disk without room: Save and Save As name the file and the cause the system gave, not
// a guess at a read-only file, and the file on the disk stays as it was.
TEST_F(FileCommands, ASaveWithoutRoomOnTheDiskNamesTheFileAndTheSystemsCause)
{
    LangStr[LangId::FileSubstituteError] = "cannot write the file";
    for (const bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs ? "Save As" : "Save");
        QTemporaryDir dir;
        FullFolder disk(dir.path());
        const QString path = dir.filePath("a.txt");
        ASSERT_TRUE(TestFiles::writeBytes(path, "{1}{2}a\r\n"));
        open(path);
        edit("{3}{4}b");
        const QString target = saveAs ? dir.filePath("b.txt") : path;
        disk.fill();
        ASSERT_TRUE(disk.holds());
        QStringList boxes;
        if (saveAs) {
            answerFileDialog(target);
            answerBox(QMessageBox::Ok, &boxes);
            EXPECT_FALSE(form->ZapiszJako1Click());
        } else {
            answerBox(QMessageBox::Ok, &boxes, [] { answerFileDialog({}); });
            EXPECT_FALSE(form->Zapisz1Click());
        }
        const QString cause = disk.cause();
        disk.release();
        ForgetModalAnswers();
        const QString headline = saveAs ? "cannot write the file" : "cannot write";
        EXPECT_EQ(boxes, QStringList{headline + "\n\n" + target + "\n" + cause});
        EXPECT_TRUE(form->SynEdit->modified());
        form->SynEdit->setModified(false);
        form->Zamknijplikznapisami1Click();
    }
}

TEST_F(FileCommands, SaveQuestionAnswers)
{
    enum Doc { Titled, Untitled, Unwritable };
    const struct {
        const char* name;
        Doc doc;
        QMessageBox::StandardButton answer;
        bool result;
        bool modifiedAfter;
    } cases[] = {
        {"Cancel", Titled, QMessageBox::Cancel, false, true},
        {"No", Titled, QMessageBox::No, true, true},
        {"YesSaves", Titled, QMessageBox::Yes, true, false},
        {"YesSaveAsCancelled", Untitled, QMessageBox::Yes, false, true},
        {"YesSaveFailed", Unwritable, QMessageBox::Yes, false, true},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.path() + "/a.txt";
        TestFiles::writeBytes(path, "{1}{2}a\r\n");
        form->SynEdit->setModified(false);
        form->Zamknijplikznapisami1Click();
        if (c.doc != Untitled)
            open(path);
        edit("{3}{4}b");
        // A folder that cannot be written: the write fails, and the file there stays.
        std::optional<ReadOnlyFolder> readOnly;
        if (c.doc == Unwritable) {
            readOnly.emplace(dir.path());
            ASSERT_TRUE(readOnly->holds()) << c.name;
        }
        QStringList boxes;
        answerBox(c.answer, &boxes, [&] {
            if (c.doc == Untitled)
                answerFileDialog({});
            if (c.doc == Unwritable)
                answerBox(QMessageBox::Ok, &boxes, [] { answerFileDialog({}); });
        });
        EXPECT_EQ(form->Files->QuerySaveSubtitles(), c.result) << c.name;
        EXPECT_EQ(form->SynEdit->modified(), c.modifiedAfter) << c.name;
        EXPECT_EQ(boxes.value(0), "save?") << c.name;
        if (c.doc == Unwritable) {
            // The file and the system's cause follow the headline.
            const QString headline = "cannot write\n\n" + path + "\n";
            EXPECT_TRUE(boxes.value(1).startsWith(headline)) << c.name << boxes.value(1).toStdString();
            EXPECT_GT(boxes.value(1).size(), headline.size()) << c.name;
            EXPECT_EQ(TestFiles::readBytes(path), "{1}{2}a\r\n") << c.name;
        }
        if (c.answer == QMessageBox::Yes && c.result) {
            EXPECT_EQ(TestFiles::readBytes(path), "{1}{2}a\r\n{3}{4}b\r\n") << c.name;
        }
    }
}

TEST_F(FileCommands, SaveQuestionCancelKeepsDocumentAndTick)
{
    const QString path = put("a.txt", "{1}{2}a\n");
    open(path);
    edit("{3}{4}b");
    answerBox(QMessageBox::Cancel);
    form->Zamknijplikznapisami1Click();
    EXPECT_EQ(form->LabelFileName->text(), path);
    EXPECT_EQ(form->SynEdit->lineCount(), 2);
    EXPECT_TRUE(form->Action("TBXTBOpenSubs")->isChecked());
    EXPECT_EQ(form->Document.Format, 1);

    answerBox(QMessageBox::No);
    form->Zamknijplikznapisami1Click();
    EXPECT_EQ(form->LabelFileName->text(), "Napisy.txt");
    EXPECT_EQ(form->SynEdit->lines(), QStringList{""});
    EXPECT_EQ(form->Document.Format, 0);
    EXPECT_TRUE(form->Ini.LastMovieSubtitleFilename.isEmpty());
}

TEST_F(FileCommands, AutoSaveSkips)
{
    // SsaInTxt, LinesInSsa: a file whose text is not of its extension's format, as it was
    // read, which still fits it.
    enum Doc { Unmodified, Untitled, Converted, Titled, SsaInTxt, LinesInSsa, BehindModal, DuringCommand, DuringBulk };
    const struct {
        const char* name;
        Doc doc;
        bool written;
    } cases[] = {
        {"Unmodified", Unmodified, false},
        {"Untitled", Untitled, false},
        {"ConvertedSubRip", Converted, false},
        {"Titled", Titled, true},
        {"SsaTextInATxtFile", SsaInTxt, true},
        {"MicroDvdLinesInAnSsaFile", LinesInSsa, true},
        {"BehindAModalWindow", BehindModal, false},
        {"DuringADocumentCommand", DuringCommand, false},
        {"DuringABulkOperation", DuringBulk, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path()); // where an untitled name would land
        const QString path = dir.path() + (c.doc == Converted ? "/a.srt" : c.doc == LinesInSsa ? "/a.ssa" : "/a.txt");
        const QByteArray before = c.doc == SsaInTxt
            ? "[Script Info]\n\n[Events]\nFormat: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
              "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,a\n"
            : "{1}{2}a\n";
        TestFiles::writeBytes(path, before);
        form->Zamknijplikznapisami1Click();
        if (c.doc == Converted)
            cancelFrameRateQuestion();
        if (c.doc == LinesInSsa)
            answerBox(QMessageBox::Ok); // the file names no SSA fields
        if (c.doc != Untitled)
            open(path);
        if (c.doc != Unmodified)
            edit("{3}{4}b");
        if (c.doc == Converted)
            form->Document.Format = 3;
        AppInfo->ModalCount += c.doc == BehindModal;
        form->Document.CommandsRunning += c.doc == DuringCommand;
        form->BulkFrame().SetRunning(c.doc == DuringBulk);
        form->TimerAutoSaveTimer();
        AppInfo->ModalCount -= c.doc == BehindModal;
        form->Document.CommandsRunning -= c.doc == DuringCommand;
        form->BulkFrame().SetRunning(false);
        EXPECT_EQ(TestFiles::readBytes(path) != before, c.written) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.written ? 2 : 1) << c.name; // with its backup
        EXPECT_EQ(form->SynEdit->modified(), c.doc != Unmodified && !c.written) << c.name;
        form->SynEdit->setModified(false);
    }
    QDir::setCurrent(tmp.path());
}

// At the end of a movie's part the next part is open when the text of the part that ended
// is saved: its information line describes the part that ended, as it did while that part
// played, also at a later Save or auto-save of a text that stayed whole with that part; a
// save for the movie open describes that one.
TEST_F(FileCommands, TheSaveOfAPartThatEndedDescribesThatPart)
{
    enum Way { NextPartQuestion, SaveQuestion, Save, SaveOfTextKept, AutoSaveOfTextKept };
    const struct {
        const char* name;
        Way way;
        const char* described;
    } cases[] = {
        {"Yes to the next part's question", NextPartQuestion, "160x120"},
        {"Yes to the save question of a part that ended", SaveQuestion, "160x120"},
        {"Save", Save, "176x144"},
        {"Save of a text that stayed with the part that ended", SaveOfTextKept, "160x120"},
        {"auto-save of a text that stayed with the part that ended", AutoSaveOfTextKept, "160x120"},
    };
    form->Ini.AttachMovieInfo = true;
    const QString signature = MovieInfoSignature(u"7"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = put(u"dwa.cd1.txt"_s, "{5}{20}Napis 1\r\n{80}{95}Napis 4\r\n");
        open(path);
        edit(u"{100}{115}Napis 5"_s);
        // The first part described while it played, then the second part opened.
        form->Document.TakeMovieInfoLine(u"/m/dwa.cd1.mp4"_s, u"movie info: AVC1  160x120 25fps 450.0 kB|"_s + signature,
                                         25);
        form->Document.TakeMovieInfoLine(QString(), u"movie info: 25fps|"_s + signature, 25);
        form->Document.TakeMovieInfoLine(u"/m/dwa.cd2.mp4"_s, u"movie info: AVC1  176x144 25fps 449.7 kB|"_s + signature,
                                         25);
        if (c.way == SaveOfTextKept || c.way == AutoSaveOfTextKept)
            form->Document.StayWithMovie(u"/m/dwa.cd1.mp4"_s);
        if (c.way == AutoSaveOfTextKept) {
            form->TimerAutoSaveTimer();
        } else if (c.way == Save || c.way == SaveOfTextKept) {
            EXPECT_TRUE(form->Zapisz1Click());
        } else {
            answerBox(QMessageBox::Yes);
            EXPECT_TRUE(c.way == NextPartQuestion ? form->Files->QuerySaveBeforeNextPartSplit(u"/m/dwa.cd1.mp4"_s)
                                                  : form->Files->QuerySaveSubtitles(u"/m/dwa.cd1.mp4"_s));
        }
        const QStringList saved = QString::fromUtf8(TestFiles::readBytes(path)).split(u"\r\n"_s);
        ASSERT_TRUE(IsMovieInfoLine(saved[0])) << saved[0].toStdString();
        EXPECT_TRUE(saved[0].contains(QLatin1String(c.described))) << saved[0].toStdString();
        EXPECT_EQ(saved.mid(1), (QStringList{u"{5}{20}Napis 1"_s, u"{80}{95}Napis 4"_s, u"{100}{115}Napis 5"_s, {}}));
        form->SynEdit->setModified(false);
    }
}

// A windows-1250 file given a character its code page lacks is written whole as UTF-8, and
// the user hears of it once, in the language in use: at the save he asked for, or, after
// an auto-save (which shows nothing), at his next save or when the text goes.
TEST_F(FileCommands, ASaveThatLeavesTheFilesCodePageSaysSoOnce)
{
    enum Way { Save, SaveAs, AutoSaveThenSave, AutoSaveThenClose };
    const struct {
        const char* name;
        const char* language;
        Way way;
    } cases[] = {
        {"Save", "english.slg", Save},
        {"Save As", "polski.slg", SaveAs},
        {"auto-save, then Save", "polski.slg", AutoSaveThenSave},
        {"auto-save, then Close", "english.slg", AutoSaveThenClose},
    };
    const QByteArray before = Cp1250::encode(u"{25}{100}Zażółć gęślą jaźń.\r\n{125}{150}x\r\n"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->Ini.LanguageFile = QString::fromLatin1(c.language);
        const QString raw = MainWindowText("FileEncodingChanged", form->Ini.LanguageFile);
        ASSERT_TRUE(raw.contains(u"%5"_s)) << raw.toStdString();
        const QString path = put(u"cp1250 %1.txt"_s.arg(int(c.way)), before);
        const QString written = c.way == SaveAs ? tmp.filePath(u"as %1.txt"_s.arg(int(c.way))) : path;
        open(path);
        edit(u"{200}{250}Señor"_s);
        QStringList boxes;
        answerBox(QMessageBox::Ok, &boxes);
        if (c.way == Save) {
            EXPECT_TRUE(form->Zapisz1Click());
        } else if (c.way == SaveAs) {
            answerFileDialog(written);
            EXPECT_TRUE(form->ZapiszJako1Click());
        } else {
            form->TimerAutoSaveTimer();
            EXPECT_FALSE(form->SynEdit->modified());
            EXPECT_TRUE(boxes.isEmpty()); // nothing shown while the user types
            if (c.way == AutoSaveThenSave) {
                edit(u"{300}{350}y"_s);
                EXPECT_TRUE(form->Zapisz1Click());
            } else {
                form->Zamknijplikznapisami1Click();
            }
        }
        const QString expected = QString(raw).replace(u"\\n"_s, u"\n"_s)
                                     .arg(written, u"windows-1250"_s, u"ñ"_s, u"U+00F1"_s, u"UTF-8"_s);
        EXPECT_EQ(boxes, QStringList{expected});
        // Every character kept, the line breaks as they were.
        EXPECT_TRUE(TestFiles::readBytes(written).startsWith(u"{25}{100}Zażółć gęślą jaźń.\r\n"_s.toUtf8()));
        EXPECT_TRUE(TestFiles::readBytes(written).contains(u"\r\n{200}{250}Señor\r\n"_s.toUtf8()));

        // The file's later saves tell nothing new.
        boxes.clear();
        answerBox(QMessageBox::Ok, &boxes);
        if (c.way != AutoSaveThenClose) {
            edit(u"{400}{450}z"_s);
            EXPECT_TRUE(form->Zapisz1Click());
            form->Zamknijplikznapisami1Click();
        }
        ForgetModalAnswers();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    }
}

// Subtitle files of formats the program does not read (their lines would be drawn over
// the picture as they come) are not taken: the user is told which format the file is in
// and which the program reads, in the language in use, and the text in the editor stays.
TEST_F(FileCommands, AFileOfAFormatNotReadIsNamedAndNotTaken)
{
    enum Way { Open, OpenQuietly, Append };
    const struct {
        const char* name;
        QByteArray bytes;
        const char* format;
        Way way;
        const char* language;
        const char* formatsRead;
    } cases[] = {
        {"a.vtt", "\xEF\xBB\xBFWEBVTT\r\n\r\n00:00:01.000 --> 00:00:02.000\r\nHello\r\n", "WebVTT", Open,
         "english.slg", "MicroDVD, MPL2, 00:00:00, 0:00:00, SubStation Alpha, SubRip (SRT), SAMI (SMI)"},
        {"a.sub",
         "[INFORMATION]\r\n[TITLE]x\r\n[END INFORMATION]\r\n[SUBTITLE]\r\n00:00:06.63,00:00:08.82\r\n64,00:00:06.63\r\n",
         "SubViewer", OpenQuietly, "polski.slg",
         "MicroDVD, MPL2, 00:00:00, 0:00:00, SubStation Alpha, SubRip (SRT), SAMI (SMI)"},
        {"a.lrc", "[ti:A song]\n[00:12.34]The first line\n", "LRC", Append, "english.slg",
         "MicroDVD, MPL2, 00:00:00, 0:00:00, SubStation Alpha, SubRip (SRT), SAMI (SMI)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->Language->ApplyChosenLanguage(QString::fromLatin1(c.language));
        const QString raw = MainWindowText("SubtitleFormatNotRead", form->Ini.LanguageFile);
        ASSERT_TRUE(raw.contains(u"%3"_s)) << raw.toStdString();
        const QString own = put(u"own.txt"_s, "{1}{25}a\r\n");
        open(own);
        edit(u"{30}{40}b"_s);
        const QStringList lines = form->SynEdit->lines();
        const QString path = put(QString::fromLatin1(c.name), c.bytes);
        QStringList boxes;
        answerBox(QMessageBox::Ok, &boxes);
        if (c.way == Append) {
            AnswerNextModal<QFileDialog>([=](QFileDialog* dialog) {
                dialog->selectNameFilter(dialog->nameFilters().constLast()); // all files
                ChooseInFileDialog(dialog, path);
            });
            form->Combine->AppendFile();
        } else {
            form->Files->OpenSubtitleFile(path, false, c.way == Open, false, true);
        }
        const QString expected =
            QString(raw).replace(u"\\n"_s, u"\n"_s).arg(path, QString::fromLatin1(c.format), QString::fromUtf8(c.formatsRead));
        EXPECT_EQ(boxes, QStringList{expected});
        EXPECT_EQ(form->SynEdit->lines(), lines);
        EXPECT_TRUE(form->SynEdit->modified());
        EXPECT_EQ(form->Document.FileName, own);
        EXPECT_EQ(form->LabelFileName->text(), own);
        form->SynEdit->setModified(false);
    }
}

TEST_F(FileCommands, HistoryMenuFollowsTheLists)
{
    QAction* clear = form->Action("TBXWyczyhistorie1");
    EXPECT_FALSE(form->Menu("TBXHistoriaotwieranychplikw1")->isEnabled());
    EXPECT_FALSE(clear->isVisible() || form->Action("TBXN4")->isVisible() || form->Action("TBXN21")->isVisible());

    form->Recent->AddMovie("/m/Tom & Jerry.avi");
    form->Recent->AddSubtitleFile("/s/a.txt");
    EXPECT_EQ(form->Action("TBXreopen1")->text(), "&1 /m/Tom && Jerry.avi");
    EXPECT_EQ(form->Action("TBXreopentxt1")->text(), "&a /s/a.txt");
    EXPECT_TRUE(form->Action("TBXreopen1")->isVisible() && !form->Action("TBXreopen2")->isVisible());
    EXPECT_TRUE(form->Action("TBXN4")->isVisible() && form->Action("TBXN21")->isVisible() && clear->isVisible());
    EXPECT_TRUE(form->Menu("TBXHistoriaotwieranychplikw1")->isEnabled());

    answerBox(QMessageBox::Yes);
    form->Wyczyhistorie1Click();
    EXPECT_EQ(form->Ini.ReopenMovies, RecentList{});
    EXPECT_FALSE(form->Menu("TBXHistoriaotwieranychplikw1")->isEnabled());
}

// The history items share one handler; each opens its own entry.
TEST_F(FileCommands, EachHistoryItemOpensItsOwnEntry)
{
    const QString older = put("older.txt", "{1}{2}a\n");
    const QString newer = put("newer.txt", "{1}{2}b\n");
    form->Recent->AddSubtitleFile(older);
    form->Recent->AddSubtitleFile(newer);
    for (const auto& [item, opened] : {std::pair{"TBXreopentxt2", older}, std::pair{"TBXreopentxt2", newer}}) {
        form->Action(QLatin1String(item))->trigger();
        EXPECT_EQ(form->LabelFileName->text(), opened);
    }
}

TEST_F(FileCommands, RecentItemOfADeletedFileOpensTheOnlyCandidate)
{
    const QString other = put("film.pl.txt", "{1}{2}a\n");
    form->Recent->AddSubtitleFile(tmp.path() + "/film.txt"); // deleted since
    form->Ini.AutoOpenSubtitleAnyFile = false;
    EXPECT_EQ(form->Files->FindMovieSubtitles(tmp.path() + "/film.avi"), MovieSubtitles::Found);
    EXPECT_EQ(form->Files->FindMovieSubtitles(tmp.path() + "/other.avi"), MovieSubtitles::None);
    form->Ini.AutoOpenSubtitleAnyFile = true;
    form->ReopenSubtitles(0);
    EXPECT_EQ(form->LabelFileName->text(), other);
    EXPECT_EQ(form->Ini.ReopenSubtitles[0], other);
}

// A text saved with a 23.976 fps movie, then saved with none open: after the movie was
// closed, opened again without a movie, and taken back from its recovery copy as the next
// start takes it back. Only a movie describes the text anew: each save keeps the line the
// movie's save wrote, with the movie's size, rate and file size and its three seconds at
// that rate, in every line format a save writes.
class SaveWithoutAMovie : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
    }
    // The user's edit at the end of the text, and Save.
    void editAndSave(const QString& line)
    {
        SubtitleEditor& editor = *FormTavimor->SynEdit;
        editor.setCaret({1, editor.lineCount()});
        editor.moveToLineEnd();
        editor.insertText(u'\n' + line);
        ASSERT_TRUE(FormTavimor->Zapisz1Click());
    }
    // The information lines of the file.
    static QStringList infoLinesOf(const QString& path)
    {
        return QString::fromUtf8(TestFiles::readBytes(path)).split(u"\r\n"_s).filter(u"Tavimor b."_s);
    }
};

TEST_F(SaveWithoutAMovie, KeepsTheInformationLineTheTextHolds)
{
    const struct {
        const char* name;
        const char* file;
        QStringList lines;
        QString edit;
        const char* infoLineStart; // as the save with the movie wrote it
    } cases[] = {
        {"MicroDVD", "film.txt", {u"{100}{150}Napis 1"_s}, u"{400}{450}Poprawka"_s, "{1}{72}movie info: "},
        {"MPL2", "film.txt", {u"[40][60]Napis 1"_s}, u"[80][90]Poprawka"_s, "[1][30]movie info: "},
        {"hours of two digits", "film.txt", {u"00:00:05:Napis 1"_s}, u"00:00:09:Poprawka"_s, "00:00:01:movie info: "},
        {"hours of one digit", "film.txt", {u"0:00:05:Napis 1"_s}, u"0:00:09:Poprawka"_s, "0:00:01:movie info: "},
        {"SubStation Alpha", "film.ssa", SsaText,
         u"Dialogue: Marked=0,0:00:09.00,0:00:10.00,Default,,0000,0000,0000,,Poprawka"_s,
         "Dialogue: Marked=0,0:00:01.00,0:00:03.00,"},
    };
    ini().AttachMovieInfo = true;
    const QString film = movie(u"film.avi"_s, FakeMovie{.size = {640, 360}, .frameRate = 24000.0 / 1001});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = moviePath(QLatin1String(c.file));
        ASSERT_TRUE(TestFiles::writeBytes(path, (c.lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8()));
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(film, false, false, false, false, 0));
        FormTavimor->Files->OpenSubtitleFile(path, false, true, false, true);
        editAndSave(c.edit);
        const QStringList written = infoLinesOf(path);
        ASSERT_EQ(written.size(), 1);
        ASSERT_TRUE(written[0].startsWith(QLatin1String(c.infoLineStart))) << written[0].toStdString();
        ASSERT_TRUE(written[0].contains(u"640x360 23.976fps"_s)) << written[0].toStdString();

        FormTavimor->Zamknijplikwideo1Click();
        editAndSave(c.edit);
        EXPECT_EQ(infoLinesOf(path), written) << "after the movie was closed";

        FormTavimor->Zamknijplikznapisami1Click();
        FormTavimor->Files->OpenSubtitleFile(path, false, true, false, true);
        editAndSave(c.edit);
        EXPECT_EQ(infoLinesOf(path), written) << "opened without a movie";

        FormTavimor->SynEdit->insertText(u"\n"_s + c.edit);
        ASSERT_TRUE(FormTavimor->Recovery->Update(FormTavimor->Document, *FormTavimor->SynEdit));
        const std::optional<KeptText> kept = RecoveryFile::read(FormTavimor->Recovery->OwnPath());
        ASSERT_TRUE(kept.has_value());
        FormTavimor->Recovery->Drop();
        FormTavimor->SynEdit->setModified(false);
        FormTavimor->Zamknijplikznapisami1Click();
        FormTavimor->Files->OpenKeptText(*kept);
        editAndSave(c.edit);
        EXPECT_EQ(infoLinesOf(path), written) << "taken back from its recovery copy";
        EXPECT_TRUE(TestFiles::readBytes(path).endsWith((c.edit + u"\r\n"_s + c.edit + u"\r\n"_s).toUtf8()));
        FormTavimor->Zamknijplikznapisami1Click();
    }
}

} // namespace
