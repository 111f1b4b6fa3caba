// A movie in two parts played to its real end with libmpv in the running program, in each
// shipped language: the next part opens and the subtitles of both parts are split for it.
// What the user changed in the text is never dropped without an answer, and the playlist
// marks the part that plays.
#include "language/langstr.h"
#include "mainwindow/filecommands.h"
#include "mainwindow/fullscreen.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/core/inifile.h"
#include "platform/core/textfile.h"
#include "playback/formplaylista.h"
#include "settings/tappinfo.h"
#include "support/filedialogchoice.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"
#include "support/windowmanager.h"
#include "support/x11windows.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int WaitMs = 30000;

// Subtitles of both parts (three seconds each at 25 frames a second) in windows-1250 with
// CRLF, as an older editor wrote them: the first three lines belong to the first part.
const QByteArray BothParts = "{5}{20}Napis 1 \xB3\r\n{25}{40}Napis 2\r\n{45}{60}Napis 3\r\n{80}{95}Napis 4\r\n"
                             "{100}{115}Napis 5\r\n{120}{135}Napis 6\r\n{140}{150}Napis 7\r\n";
const QStringList WholeText{u"{5}{20}Napis 1 ł"_s, u"{25}{40}Napis 2"_s,    u"{45}{60}Napis 3"_s,
                            u"{80}{95}Napis 4"_s,   u"{100}{115}Napis 5"_s, u"{120}{135}Napis 6"_s,
                            u"{140}{150}Napis 7"_s};
const QString Edit = u" EDYCJA"_s;

class NextPartX11 : public MovieWindowTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        const QString language = QString::fromLatin1(GetParam());
        QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/") + language,
                    programDir() + QStringLiteral("/language/") + language);
        storeSettings("[Settings]\nFirstStart=0\nLanguageFile=" + language.toLatin1()
                      + "\n[Window]\nWidth=800\nHeight=600\n");
        // The parts differ in picture size and file size, as real parts may.
        const QString first = TestMovies::make(u"part3s"_s, 3, 160, 120, 25, false, u"mp4"_s);
        const QString second = TestMovies::make(u"part3s-b"_s, 3, 176, 144, 25, false, u"mp4"_s);
        ASSERT_FALSE(first.isEmpty() || second.isEmpty()) << "ffmpeg could not make the clips";
        QDir().mkpath(moviePath(QString()));
        ASSERT_TRUE(QFile::copy(first, firstPart()));
        ASSERT_TRUE(QFile::copy(second, secondPart()));
        startPlayingOnScreen();
    }
    void TearDown() override
    {
        if (AppInfo)
            AppInfo->PluginMode = false;
        if (FormTavimor)
            FormTavimor->SynEdit->setModified(false);
        MovieWindowTest::TearDown();
    }

    // The question is stacked and placed as on a user's desktop.
    const RunningWindowManager windowManager;

    QString firstPart() const { return moviePath(u"dwa.cd1.mp4"_s); }
    QString secondPart() const { return moviePath(u"dwa.cd2.mp4"_s); }
    QString subtitles() const { return moviePath(u"dwa.cd1.txt"_s); }
    QString backup() const { return moviePath(u"dwa.cd1.001.bak"_s); }
    QString languageText(const char* key) const
    {
        return IniFile(programDir() + QStringLiteral("/language/") + QString::fromLatin1(GetParam()))
            .readString(u"FormTavimor"_s, QString::fromLatin1(key));
    }

    // File > Open movie file..., the first part chosen among all files (the subtitles come
    // with it by themselves when they are there).
    void openFirstPartFromTheMenu()
    {
        AnswerNextModal<QFileDialog>([this](QFileDialog* dialog) {
            dialog->selectNameFilter(dialog->nameFilters().constLast()); // all files
            dialog->setDirectory(moviePath(QString()));
            ChooseInFileDialog(dialog, firstPart());
        });
        FormTavimor->Action("TBXOtwrzplikwideo1")->trigger();
        ASSERT_TRUE(WaitUntil([this] { return player().FileName() == firstPart(); }, WaitMs));
    }
};

struct EndCase {
    const char* name;
    bool untitled = false;          // no subtitle file: the text was typed in
    bool firstPartOnly = false;     // the file holds the first part's subtitles alone
    bool edit = true;               // line 1 changed before the end
    bool editSecondPart = false;    // line 4, the second part's first, changed too
    QMessageBox::StandardButton answer = QMessageBox::NoButton; // to the question; none: not asked
    bool embedded = false;          // message boxes answer nothing at once
    bool fullScreen = false;
    bool listHoldsNextPart = false; // the playlist holds the second part alone
    // What follows: the file holds the whole edited text; the editor keeps it whole.
    bool fileWritten = false;
    bool keptWhole = false;
};

TEST_P(NextPartX11, TheEndOfTheFirstPartSplitsTheSubtitlesOnlyAsTheUserAnswers)
{
    const EndCase cases[] = {
        {.name = "unchanged text: split without a question", .edit = false, .listHoldsNextPart = true},
        {.name = "Yes: the whole text is written, then split", .answer = QMessageBox::Yes, .fileWritten = true},
        {.name = "No: split, the first part's changes given up", .answer = QMessageBox::No},
        {.name = "No with the second part changed: it keeps its change, marked changed",
         .editSecondPart = true, .answer = QMessageBox::No},
        {.name = "Cancel: the whole text stays", .answer = QMessageBox::Cancel, .keptWhole = true},
        {.name = "a text too short to split stays", .firstPartOnly = true, .edit = false, .keptWhole = true},
        {.name = "no answer (embedded mode): the whole text stays", .embedded = true, .keptWhole = true},
        {.name = "full screen: the question shows over the picture", .answer = QMessageBox::Yes,
         .fullScreen = true, .fileWritten = true},
        {.name = "untitled text: Yes offers the first part's name", .untitled = true, .answer = QMessageBox::Yes,
         .fileWritten = true},
    };
    const QString question = languageText("TxtFileModifyNextPart");
    ASSERT_FALSE(question.isEmpty());
    ASSERT_NE(question, QLatin1String(LanguageFileErrorText));
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start: no text, the subtitle file as the older editor left it.
        FormTavimor->SynEdit->setModified(false);
        FormTavimor->Files->CloseSubtitles();
        QFile::remove(backup());
        QFile::remove(subtitles());
        // The first part's three subtitles alone, or the subtitles of both parts.
        const QByteArray stored = c.firstPartOnly ? BothParts.left(BothParts.indexOf("{80}")) : BothParts;
        const QStringList whole = c.firstPartOnly ? WholeText.mid(0, 3) : WholeText;
        if (!c.untitled) {
            ASSERT_TRUE(TestFiles::writeBytes(subtitles(), stored));
        }
        ini().AutoPlayMovie = false;
        openFirstPartFromTheMenu();
        player().Pause();
        if (c.untitled) {
            EXPECT_TRUE(FormTavimor->Document.FileName.isEmpty());
            FormTavimor->SynEdit->setLines(whole);
            FormTavimor->SynEdit->setModified(true);
        } else {
            ASSERT_EQ(FormTavimor->Document.FileName, subtitles());
            ASSERT_EQ(FormTavimor->SynEdit->lines(), whole);
        }
        if (c.listHoldsNextPart) {
            FormPlayLista->ClearList();
            FormPlayLista->AddFile(secondPart());
        }
        EXPECT_EQ(FormPlayLista->GetCurrentFileName(), c.listHoldsNextPart ? QString() : firstPart());

        // Line 1 changed as the user types; the file name above the editor turns red.
        QStringList edited = whole;
        if (c.edit) {
            if (!FormTavimor->Action("TBXPokazujedytor1")->isChecked())
                FormTavimor->Pokazujedytor1Click();
            FormTavimor->SynEdit->setCaret({.column = int(WholeText[0].size()) + 1, .line = 1});
            QTest::keyClicks(FormTavimor->SynEdit, Edit);
            edited[0] += Edit;
            if (c.editSecondPart) {
                FormTavimor->SynEdit->setCaret({.column = int(WholeText[3].size()) + 1, .line = 4});
                QTest::keyClicks(FormTavimor->SynEdit, Edit);
                edited[3] += Edit;
            }
            ASSERT_EQ(FormTavimor->SynEdit->lines(), edited);
            EXPECT_TRUE(FormTavimor->SynEdit->modified());
        }

        QString asked;
        bool askedOverThePicture = false;
        QString proposedName;
        if (c.answer != QMessageBox::NoButton) {
            AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
                asked = box->text();
                if (c.fullScreen) {
                    // The picture is the full-screen main window's.
                    const quint32 window = quint32(FormTavimor->winId());
                    askedOverThePicture =
                        QTest::qWaitForWindowExposed(box)
                        && WaitUntil([&] { return X11Windows::isAbove(quint32(box->winId()), window); })
                        && FormTavimor->geometry().contains(box->frameGeometry());
                }
                box->button(c.answer)->click();
            });
        }
        if (c.untitled) {
            AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
                proposedName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                ChooseInFileDialog(dialog, subtitles());
            });
        }
        if (c.fullScreen) {
            FormTavimor->FullScreen->SetFullScreen(true, false);
            ASSERT_TRUE(FormTavimor->Screen.FullScreen);
        }
        AppInfo->PluginMode = c.embedded;

        // Played to its real end: the second part opens.
        ini().AutoPlayMovie = true;
        player().SetCurrentPosition(player().Duration() - 0.5);
        player().Play();
        ASSERT_TRUE(WaitUntil([&] { return player().FileName() == secondPart() && !QApplication::activeModalWidget(); },
                              WaitMs));
        AppInfo->PluginMode = false;

        const QString expectedQuestion = QString(question).replace(u"\\n"_s, u"\n"_s);
        EXPECT_EQ(asked, c.answer != QMessageBox::NoButton ? expectedQuestion : QString());
        if (c.fullScreen) {
            EXPECT_TRUE(askedOverThePicture);
        }
        if (c.untitled) {
            EXPECT_EQ(proposedName, u"dwa.cd1.txt"_s);
        }

        // The file: the whole edited text written over it (the old one kept as a backup) in
        // its own encoding and line breaks, or left as it was.
        const QByteArray written = TestFiles::readBytes(subtitles());
        if (c.fileWritten) {
            QString text;
            TextFormat format;
            ASSERT_TRUE(TextFile::read(subtitles(), text, format));
            const QStringList lines = TextFile::splitLines(text);
            // Below the movie-information line a save puts on top, which describes the first
            // part, whose file it is.
            EXPECT_EQ(lines.mid(lines.indexOf(edited[0])), edited);
            const QString firstSize = TAppInfo::FormatSize(double(TAppInfo::FileSize(firstPart())), false);
            EXPECT_TRUE(lines.value(0).contains(u" 160x120 "_s) && lines.value(0).contains(u' ' + firstSize + u'|'))
                << lines.value(0).toStdString();
            if (!c.untitled) {
                EXPECT_TRUE(written.contains("Napis 1 \xB3 EDYCJA\r\n")) << written.constData();
                EXPECT_EQ(TestFiles::readBytes(backup()), BothParts);
            }
        } else if (!c.untitled) {
            EXPECT_EQ(written, stored);
            EXPECT_FALSE(QFile::exists(backup()));
        }

        // The editor: the whole text kept, modified and still named after its file, or the
        // second part alone, shifted back by the first part's length, as a new text.
        const QStringList now = FormTavimor->SynEdit->lines();
        if (c.keptWhole) {
            EXPECT_EQ(now, edited);
            EXPECT_EQ(FormTavimor->SynEdit->modified(), c.edit);
            EXPECT_EQ(FormTavimor->Document.FileName, subtitles());
            // The second part plays all the same.
            EXPECT_TRUE(WaitUntil([&] { return player().PlayState() == PlayerPlayState::Playing; }, WaitMs));
            // The text is still the first part's: changed and saved while the second part
            // plays, its file says so in its information line.
            if (!FormTavimor->Action("TBXPokazujedytor1")->isChecked())
                FormTavimor->Pokazujedytor1Click();
            FormTavimor->SynEdit->setCaret({.column = int(edited[0].size()) + 1, .line = 1});
            QTest::keyClicks(FormTavimor->SynEdit, Edit);
            FormTavimor->Action("TBXZapisz1")->trigger();
            EXPECT_FALSE(FormTavimor->SynEdit->modified());
            QString text;
            TextFormat format;
            ASSERT_TRUE(TextFile::read(subtitles(), text, format));
            const QString firstLine = TextFile::splitLines(text).value(0);
            const QString firstSize = TAppInfo::FormatSize(double(TAppInfo::FileSize(firstPart())), false);
            EXPECT_TRUE(firstLine.contains(u" 160x120 "_s) && firstLine.contains(u' ' + firstSize + u'|'))
                << firstLine.toStdString();
        } else {
            ASSERT_EQ(now.size(), 4) << now.join(u'\n').toStdString();
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(now[i].endsWith(u"Napis %1"_s.arg(i + 4) + (i == 0 && c.editSecondPart ? Edit : QString())))
                    << now[i].toStdString();
            EXPECT_TRUE(now[0].startsWith(u"{5}"_s) || now[0].startsWith(u"{4}"_s)) << now[0].toStdString();
            // A change no file holds stays marked changed: File > New asks before it goes.
            EXPECT_EQ(FormTavimor->SynEdit->modified(), c.editSecondPart);
            EXPECT_TRUE(FormTavimor->Document.FileName.isEmpty());
            if (c.editSecondPart) {
                QString newAsked;
                AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
                    newAsked = box->text();
                    box->button(QMessageBox::Cancel)->click();
                });
                FormTavimor->Action("TBXNowy1")->trigger();
                EXPECT_EQ(newAsked, languageText("TxtFileModify"));
                EXPECT_EQ(FormTavimor->SynEdit->lines(), now);
                EXPECT_TRUE(FormTavimor->SynEdit->modified());
            }
        }

        // The playlist marks what plays: the second part's entry, or none when it does not
        // hold the second part.
        EXPECT_EQ(FormPlayLista->GetCurrentFileName(), c.listHoldsNextPart ? secondPart() : QString());
        EXPECT_EQ(FormPlayLista->LabelLP->text(), c.listHoldsNextPart ? u"1/1"_s : u"N/A"_s);

        if (c.fullScreen)
            FormTavimor->FullScreen->SetFullScreen(false, false);
        player().Pause();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NextPartX11, testing::Values("english.slg", "polski.slg"));

} // namespace
