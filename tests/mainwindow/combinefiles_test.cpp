// The File menu's import and export of SubRip and SAMI files and the commands that
// combine subtitle files (append, split at the movie's end, merge the next part), run on
// small documents through the started program with the scripted player: the text, the
// files and the undo steps afterwards, and that every failure leaves both as they were;
// the names the save dialogs of these commands and of Save As propose and take.
#include "engine/memoryeditor.h"
#include "engine/sami.h"
#include "engine/subtitleline.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/combinefiles.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "mainwindow/dialogs/formpytanie01konwert.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/dialogs/formpytanie18samiconvert.h"
#include "mainwindow/dialogs/formpytanie19samiexport.h"
#include "mainwindow/dialogs/formpytanie20selectfirstline.h"
#include "mainwindow/globals.h"
#include "mainwindow/movieinfo.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"
#include "support/conversioncommand.h"
#include "support/filedialogchoice.h"
#include "support/movietestwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTextDocument>
#include <sys/stat.h>

namespace {

using namespace Qt::StringLiterals;

const QString SrtText = QStringLiteral("1\n00:00:01,000 --> 00:00:02,500\nZażółć gęślą\njaźń\n\n"
                                       "2\n00:00:04,000 --> 00:00:05,000\nDzień dobry\n");
const QString SamiText = QStringLiteral(
    "<SAMI>\n<HEAD>\n<TITLE>Film</TITLE>\n<STYLE TYPE=\"text/css\">\n<!--\n"
    ".PLPC {Name: Polski; lang: pl-PL;}\n-->\n</STYLE>\n</HEAD>\n<BODY>\n"
    "<SYNC Start=1000><P Class=PLPC>Zażółć gęślą<br>jaźń\n<SYNC Start=2500><P Class=PLPC>&nbsp;\n"
    "<SYNC Start=4000><P Class=PLPC>Dzień dobry\n<SYNC Start=5000><P Class=PLPC>&nbsp;\n</BODY>\n</SAMI>");
const QStringList ImportedSrt{"[10][25]Zażółć gęślą|jaźń", "[40][50]Dzień dobry"};
// The SAMI reader joins a subtitle's text lines with a blank, also the last one.
const QStringList ImportedSami{"[10][25]Zażółć gęślą|jaźń ", "[40][50]Dzień dobry "};

TextFormat encoding(TextFormat::Encoding kind, bool bom)
{
    TextFormat format;
    format.encoding = kind;
    format.bom = bom;
    return format;
}

// Answers the next file dialog: chooses the path, or cancels for an empty one.
void answerFileDialog(const QString& path)
{
    AnswerNextModal<QFileDialog>([=](QFileDialog* dialog) {
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QFileInfo(path).absolutePath());
        ChooseInFileDialog(dialog, path);
    });
}

// Answers the next message box with a button; its text goes into *texts.
void answerBox(QMessageBox::StandardButton button, QStringList* texts = nullptr, std::function<void()> then = nullptr)
{
    AnswerNextModal<QMessageBox>([=](QMessageBox* box) {
        if (texts)
            texts->append(box->text());
        if (then)
            then();
        box->button(button)->click();
    });
}

class CombineFiles : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
        w = FormTavimor;
        w->Ini.AttachMovieInfo = false;
        w->Movies->SetFrameRate(25);
        w->Document.Retimed = false;
    }
    void TearDown() override
    {
        w->SynEdit->setModified(false);
        MovieWindowTest::TearDown();
    }
    QString file(const QString& name) const { return root.filePath(QStringLiteral("files/") + name); }
    QString put(const QString& name, const QString& text, const TextFormat& format = TextFormat::newText())
    {
        const QString path = file(name);
        TestFiles::writeBytes(path, TextFile::encode(text, format));
        return path;
    }
    // A document as loaded from a file: no undo history, not modified.
    void load(const QStringList& lines, const QString& fileName = QString(), int format = FormatMicroDvd)
    {
        w->SynEdit->setLines(lines);
        w->SynEdit->document()->clearUndoRedoStacks();
        w->Document.FileName = fileName;
        w->Document.Format = format;
        w->Files->MarkSubtitlesSaved();
    }
    int undoSteps()
    {
        int steps = 0;
        for (; w->SynEdit->document()->isUndoAvailable() && steps < 100; ++steps)
            w->SynEdit->undo();
        return steps;
    }
    // A movie of the length, open and paused at the position.
    void openMovie(double seconds, double position = 0, const QString& name = QStringLiteral("film.avi"))
    {
        FakeMovie m;
        m.duration = seconds;
        const QString path = movie(name, m);
        ASSERT_TRUE(w->Movies->OpenVideoFile(path, false, false, true, false, 0));
        w->Movies->SetFrameRate(25);
        player().Pause();
        player().SetCurrentPosition(position);
    }
    bool import(int format, const QString& path)
    {
        answerFileDialog(path);
        AnswerNextModal<TFormPytanie01Konwert>([](TFormPytanie01Konwert* d) {
            d->RadioButton4->setChecked(true); // MPL2
            d->Button1Click();
        });
        AnswerNextModal<TFormPytanie18SAMIconvert>([](TFormPytanie18SAMIconvert* d) { d->Button1Click(); });
        return w->ImportExport->ImportSubtitleFile(format);
    }
    // The program's language file of that name, copied beside it, in use.
    QString useLanguage(const char* fileName)
    {
        const QString language = QString::fromLatin1(fileName);
        QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/") + language,
                    programDir() + QStringLiteral("/language/") + language);
        w->Ini.LanguageFile = language;
        return language;
    }
    // Exports to the path, with the SAMI window's values as it shows them; the text of a
    // message box answered with OK goes into boxes.
    bool exportTo(int format, const QString& path, QStringList& boxes)
    {
        answerFileDialog(path);
        AnswerNextModal<TFormPytanie19SAMIExport>([](TFormPytanie19SAMIExport* d) { d->Button1Click(); });
        answerBox(QMessageBox::Ok, &boxes);
        const bool exported = w->ImportExport->ExportSubtitleFile(format);
        ForgetModalAnswers();
        return exported;
    }

    TFormTavimor* w = nullptr;
};

TEST_F(CombineFiles, TheFileMenuHoldsTheCommandsAndTheSubmenus)
{
    for (const char* name : {"TBXDodajpliknakoniec1", "TBXSplitTextFile", "TBXMergeTextFile"})
        EXPECT_TRUE(w->Menu("TBXPlik1")->actions().contains(w->Action(name))) << name;
    EXPECT_EQ(w->Menu("TBXImport1")->actions(),
              (QList<QAction*>{w->Action("TBXSRTSubRippImport"), w->Action("TBXSMISAMIImport")}));
    EXPECT_EQ(w->Menu("TBXExport1")->actions(),
              (QList<QAction*>{w->Action("TBXSRTSubRippExport"), w->Action("TBXSMISAMIExport")}));
    EXPECT_FALSE(w->Action("TBXSplitTextFile")->isEnabled()); // no movie
    EXPECT_FALSE(w->Action("TBXMergeTextFile")->isEnabled());
}

TEST_F(CombineFiles, ImportsInEveryEncodingAndExportsBackInTheSameOne)
{
    const struct {
        const char* name;
        int format;
        const QString* text;
        TextFormat stored;
        const QStringList* imported;
    } cases[] = {
        {"a.srt", FormatSubRip, &SrtText, encoding(TextFormat::Encoding::Utf8, true), &ImportedSrt},
        {"b.srt", FormatSubRip, &SrtText, encoding(TextFormat::Encoding::Legacy, false), &ImportedSrt},
        {"c.srt", FormatSubRip, &SrtText, encoding(TextFormat::Encoding::Utf16LE, true), &ImportedSrt},
        {"a.smi", FormatSami, &SamiText, encoding(TextFormat::Encoding::Utf8, false), &ImportedSami},
        {"b.smi", FormatSami, &SamiText, encoding(TextFormat::Encoding::Legacy, false), &ImportedSami},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load({"{1}{2}old"});
        const QString source = put(QString::fromLatin1(c.name), *c.text, c.stored);
        ASSERT_TRUE(import(c.format, source));
        EXPECT_EQ(w->SynEdit->lines(), *c.imported);
        EXPECT_EQ(w->Document.Format, FormatMpl2);
        EXPECT_EQ(w->Document.LoadedFormat, c.format);
        EXPECT_EQ(w->Document.FileTextFormat.encoding, c.stored.encoding);

        const QString exported = file(QStringLiteral("out-") + QString::fromLatin1(c.name));
        answerFileDialog(exported);
        QString proposedTitle;
        AnswerNextModal<TFormPytanie19SAMIExport>([&](TFormPytanie19SAMIExport* d) {
            proposedTitle = d->EditTitle->text();
            d->Button1Click();
        });
        ASSERT_TRUE(w->ImportExport->ExportSubtitleFile(c.format));
        EXPECT_EQ(w->SynEdit->lines(), *c.imported); // the export leaves the editor alone
        if (c.format == FormatSami) {
            EXPECT_EQ(proposedTitle, QFileInfo(source).completeBaseName());
        }
        QString text;
        TextFormat written;
        ASSERT_TRUE(TextFile::read(exported, text, written));
        EXPECT_EQ(written.encoding, c.stored.encoding);

        // What was exported imports to the same subtitles.
        w->Files->MarkSubtitlesSaved();
        ASSERT_TRUE(import(c.format, exported));
        EXPECT_EQ(w->SynEdit->lines(), ImportedSrt);
    }
}

// An export of a windows-1250 text holding a character that code page lacks is written whole
// as UTF-8, and the user hears of it once, as a save tells it, in the language in use; the
// text's own file keeps its encoding.
TEST_F(CombineFiles, AnExportThatLeavesTheTextsCodePageSaysSoOnce)
{
    const struct {
        const char* name;
        int format;
        const char* language;
    } cases[] = {
        {"a.srt", FormatSubRip, "english.slg"},
        {"b.smi", FormatSami, "polski.slg"},
    };
    const TextFormat cp1250 = encoding(TextFormat::Encoding::Legacy, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString language = useLanguage(c.language);
        const QString raw = MainWindowText("ExportEncodingChanged", language);
        ASSERT_TRUE(raw.contains(u"%5"_s)) << raw.toStdString();
        const QString own = put(QStringLiteral("cp1250.txt"), QStringLiteral("{25}{50}Zażółć"), cp1250);
        load({"{25}{50}Zażółć", "{75}{100}Señor"}, own);
        w->Document.FileTextFormat = cp1250;
        w->Document.LoadedFormat = FormatMicroDvd;

        const QString exported = file(QStringLiteral("out-") + QString::fromLatin1(c.name));
        QFile::remove(exported);
        QStringList boxes;
        ASSERT_TRUE(exportTo(c.format, exported, boxes));
        EXPECT_EQ(boxes, QStringList{QString(raw).replace(u"\\n"_s, u"\n"_s)
                                         .arg(exported, u"windows-1250"_s, u"ñ"_s, u"U+00F1"_s, u"UTF-8"_s)});
        QString text;
        TextFormat written;
        ASSERT_TRUE(TextFile::read(exported, text, written));
        EXPECT_EQ(written.encoding, TextFormat::Encoding::Utf8);
        EXPECT_TRUE(text.contains(u"Zażółć"_s) && text.contains(u"Señor"_s)) << text.toStdString();
        // The text's own file is as it was, and nothing waits to be told of it.
        EXPECT_EQ(w->Document.FileTextFormat.encoding, TextFormat::Encoding::Legacy);
        EXPECT_FALSE(w->Document.EncodingChanged);
        EXPECT_FALSE(w->SynEdit->modified());
    }
}

// A SubRip file of another program that begins 6.843 s before the movie, imported at
// 23.976 and saved with the movie information (which goes first, at one frame), exports
// as a player shows it: the information with its three seconds, the subtitle across 0 s
// from 0 s before it, what ends before the movie left out and counted in one message, in
// the language in use.
TEST_F(CombineFiles, AnExportLeavesOutWhatEndsBeforeTheMovieAndKeepsTimeOrder)
{
    const struct {
        int format;
        const char* language;
        QStringList times; // the time lines of the file, in its order
    } cases[] = {
        {FormatSubRip, "english.slg",
         {"00:00:00,000 --> 00:00:01,502", "00:00:00,042 --> 00:00:03,003", "00:00:05,005 --> 00:00:07,508"}},
        {FormatSami, "polski.slg",
         {"<SYNC Start=0>", "<SYNC Start=42>", "<SYNC Start=1502>", "<SYNC Start=3003>", "<SYNC Start=5005>",
          "<SYNC Start=7508>"}},
    };
    const QString peer = put(QStringLiteral("peer.srt"),
                             QStringLiteral("1\n-00:00:06,843 --> -00:00:04,546\nBefore the movie\n\n"
                                            "2\n-00:00:01,001 --> 00:00:01,502\nAcross its start\n\n"
                                            "3\n00:00:05,005 --> 00:00:07,508\nAfter\n"));
    w->Ini.AttachMovieInfo = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = useLanguage(c.language);
        const QString leftOut = MainWindowText("ExportBeforeStartLeftOut", language);
        ASSERT_TRUE(leftOut.contains(u"%2"_s)) << leftOut.toStdString();
        w->Movies->SetFrameRate(23.976);
        answerFileDialog(peer);
        AnswerNextModal<TFormPytanie01Konwert>([](TFormPytanie01Konwert* d) {
            d->RadioButton3->setChecked(true); // MicroDVD
            d->Button1Click();
        });
        ASSERT_TRUE(w->ImportExport->ImportSubtitleFile(FormatSubRip));
        answerFileDialog(file(language + u".txt"_s));
        ASSERT_TRUE(w->ZapiszJako1Click());
        ASSERT_TRUE(w->SynEdit->lines().value(0).startsWith(u"{1}{72}movie info: 23.976fps|"_s))
            << w->SynEdit->lines().join(u'\n').toStdString();

        const QString exported = file(QStringLiteral("out.") + (c.format == FormatSami ? u"smi"_s : u"srt"_s));
        QStringList boxes;
        ASSERT_TRUE(exportTo(c.format, exported, boxes));
        EXPECT_EQ(boxes, QStringList{QString(leftOut).arg(u"1"_s, exported)});
        QString text;
        TextFormat written;
        ASSERT_TRUE(TextFile::read(exported, text, written));
        QStringList times;
        for (const QString& line : text.split(u'\n'))
            if (line.contains(u" --> "_s) || line.contains(u"<SYNC "_s))
                times << line.trimmed();
        EXPECT_EQ(times, c.times);
        EXPECT_FALSE(text.contains(u"Before the movie"_s));
        EXPECT_TRUE(text.contains(u"Across its start"_s) && text.contains(u"movie info: 23.976fps"_s));
    }
}

// What a SAMI player shows of an exported file of one class, SYNC by SYNC: the time in
// milliseconds and the paragraph's text as the program reads it (rows joined by "|",
// italics between "/"), nothing for &nbsp;.
QStringList samiShows(const QString& sami)
{
    static const QRegularExpression sync(u"<SYNC Start=(\\d+)>\\s*<P Class=[^>]*>([^\\n]*)"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList shows;
    for (const QRegularExpressionMatch& m : sync.globalMatch(sami))
        shows << m.captured(1) + u' ' + StripSamiCodes(SamiTagsToMarks(m.captured(2).trimmed())).trimmed();
    return shows;
}

// Subtitles that start together each keep their own end in the exports: only a later start
// cuts an end back, so no block of the SubRip export lasts no time, and a SAMI player
// shows every subtitle from its start to its end, those on screen together in one
// paragraph (with the hide time as an empty line or without it), italics kept.
TEST_F(CombineFiles, SubtitlesThatStartTogetherKeepTheirOwnEndsInTheExport)
{
    const QStringList ssaHeader{"[Script Info]", "ScriptType: v4.00", "", "[Events]",
                                "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text"};
    const struct {
        const char* name;
        QStringList text;
        int format;
        bool movieInfo; // saved with the movie information first
        QStringList times;
        QStringList shows; // in a SAMI player; %1 is the movie information's text
    } cases[] = {
        {"two.txt", {"{10}{50}First speaker", "{10}{60}Second speaker"}, FormatMicroDvd, false,
         {"00:00:00,400 --> 00:00:02,000", "00:00:00,400 --> 00:00:02,400"},
         {"400 First speaker|Second speaker", "2000 Second speaker", "2400 "}},
        {"three.txt", {"{10}{50}A", "{10}{60}B", "{10}{70}C"}, FormatMicroDvd, false,
         {"00:00:00,400 --> 00:00:02,000", "00:00:00,400 --> 00:00:02,400", "00:00:00,400 --> 00:00:02,800"},
         {"400 A|B|C", "2000 B|C", "2400 C", "2800 "}},
        {"later.txt", {"{10}{50}A", "{10}{60}B", "{10}{70}C", "{30}{80}D"}, FormatMicroDvd, false,
         {"00:00:00,400 --> 00:00:01,200", "00:00:00,400 --> 00:00:01,200", "00:00:00,400 --> 00:00:01,200",
          "00:00:01,200 --> 00:00:03,200"},
         {"400 A|B|C", "1200 D", "3200 "}},
        {"info.txt", {"{1}{50}First"}, FormatMicroDvd, true,
         {"00:00:00,040 --> 00:00:03,000", "00:00:00,040 --> 00:00:02,000"}, {"40 %1|First", "2000 %1", "3000 "}},
        {"info.ssa", ssaHeader + QStringList{"Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,First"},
         FormatSsa, true, {"00:00:01,000 --> 00:00:03,000", "00:00:01,000 --> 00:00:02,000"},
         {"1000 %1|First", "2000 %1", "3000 "}},
        {"italic.txt", {"{10}{50}{y:i}Leaning|on", "{60}{100}/Marked/|plain"}, FormatMicroDvd, false,
         {"00:00:00,400 --> 00:00:02,000", "00:00:02,400 --> 00:00:04,000"},
         {"400 /Leaning/|on", "2000 ", "2400 /Marked/|plain", "4000 "}},
        {"italic.ssa",
         ssaHeader + QStringList{"Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,{\\i1}Slanted{\\i0} plain"},
         FormatSsa, false, {"00:00:01,000 --> 00:00:02,000"}, {"1000 /Slanted/ plain", "2000 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->Ini.AttachMovieInfo = c.movieInfo;
        load(c.text, put(QString::fromLatin1(c.name), c.text.join(u'\n')), c.format);
        QString info;
        if (c.movieInfo) {
            w->SynEdit->setModified(true);
            ASSERT_TRUE(w->Zapisz1Click());
            const QString line = w->SynEdit->lines().value(c.format == FormatSsa ? 5 : 0);
            ASSERT_TRUE(IsMovieInfoLine(line)) << w->SynEdit->lines().join(u'\n').toStdString();
            int code;
            double start, end;
            ASSERT_EQ(ParseSubtitleLine(w->Engine, line, 25, code, start, end, info), 1);
        }
        for (const bool sami : {false, true}) {
            for (const bool hide : {true, false}) {
                if (!sami && !hide)
                    continue;
                SCOPED_TRACE(testing::Message() << (sami ? "SAMI" : "SubRip") << " hide " << hide);
                w->Ini.SAMIExport_HideTimeAsEmptyLine = hide;
                const QString exported = file(QString::fromLatin1(c.name) + (sami ? u".smi"_s : u".srt"_s));
                QFile::remove(exported);
                QStringList boxes;
                ASSERT_TRUE(exportTo(sami ? FormatSami : FormatSubRip, exported, boxes));
                EXPECT_EQ(boxes, QStringList());
                QString text;
                TextFormat written;
                ASSERT_TRUE(TextFile::read(exported, text, written));
                if (sami) {
                    QStringList shows;
                    for (const QString& show : c.shows)
                        if (hide || !show.endsWith(u' ')) // without the hide time a text stays to the next one
                            shows << QString(show).replace(u"%1"_s, info);
                    EXPECT_EQ(samiShows(text), shows) << text.toStdString();
                    continue;
                }
                QStringList times;
                for (const QString& line : text.split(u'\n'))
                    if (line.contains(u" --> "_s))
                        times << line.trimmed();
                EXPECT_EQ(times, c.times) << text.toStdString();
            }
        }
    }
}

TEST_F(CombineFiles, ExportProposesTheDocumentsNameAndTheSectionFieldKeepsCapitals)
{
    load({"{25}{50}A"}, put(QStringLiteral("Film.txt"), QStringLiteral("{25}{50}A")));
    QString proposed;
    AnswerNextModal<QFileDialog>([&](QFileDialog* d) {
        proposed = d->selectedFiles().value(0);
        d->reject();
    });
    EXPECT_FALSE(w->ImportExport->ExportSubtitleFile(FormatSubRip));
    EXPECT_EQ(proposed, file(QStringLiteral("Film.srt")));

    TFormPytanie19SAMIExport dialog;
    dialog.EditSection->setText(QStringLiteral("en-us 1"));
    EXPECT_EQ(dialog.EditSection->text(), QStringLiteral("EN_US__"));
}

// A movie's name holds dots of its own: the save dialogs propose it with the type's
// extension in place of the movie's, and a name typed without the type's extension gets it.
TEST_F(CombineFiles, SaveDialogsProposeTheMoviesNameWithTheTypesExtensionAndAddItToATypedName)
{
    const QStringList text{"{25}{50}A",   "{100}{125}B", "{200}{225}C", "{275}{300}D",
                           "{300}{325}E", "{400}{425}F", "{450}{475}G"};
    // Save As proposes the type of the text's format, read from the text.
    const QStringList ssa{"[Script Info]", "", "[Events]",
                          "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text",
                          "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,A"};
    openMovie(7, 0, QStringLiteral("dwa.cd1.avi")); // the movie ends at 7 s
    const QString movies = QFileInfo(player().FileName()).absolutePath() + u'/';
    const QString subs = file(QString());
    enum Command { SaveAs, Split, Export };
    const struct {
        const char* name;
        Command command;
        int format;
        const char* typed;
        QString proposed;
        QString written;
    } cases[] = {
        {"save as", SaveAs, FormatMicroDvd, "", "dwa.cd1.txt", movies + "dwa.cd1.txt"},
        {"save as, a name typed", SaveAs, FormatMicroDvd, "The.Movie.2019", "dwa.cd1.txt",
         movies + "The.Movie.2019.txt"},
        {"save as, a name typed with the extension", SaveAs, FormatMicroDvd, "Film.CD1.txt", "dwa.cd1.txt",
         movies + "Film.CD1.txt"},
        {"save as, SubStation Alpha", SaveAs, FormatSsa, "Film.CD1", "dwa.cd1.ssa", movies + "Film.CD1.ssa"},
        {"split", Split, FormatMicroDvd, "", "dwa.cd1.txt", movies + "dwa.cd1.txt"},
        {"split, a name typed", Split, FormatMicroDvd, "The.Movie.2019", "dwa.cd1.txt",
         movies + "The.Movie.2019.txt"},
        {"export", Export, FormatMicroDvd, "", "Film.CD1.srt", subs + "Film.CD1.srt"},
        {"export, a name typed", Export, FormatMicroDvd, "The.Movie.2019", "Film.CD1.srt",
         subs + "The.Movie.2019.srt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.format == FormatSsa ? ssa : text,
             c.command == Export ? put(QStringLiteral("Film.CD1.txt"), text.join(u'\n')) : QString(), c.format);
        QString proposed = QStringLiteral("<no dialog>");
        AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
            proposed = FileDialogName(dialog);
            TypeInFileDialog(dialog, QString::fromLatin1(c.typed));
        });
        switch (c.command) {
        case SaveAs:
            w->ZapiszJako1Click();
            EXPECT_EQ(w->Document.FileName, c.written);
            break;
        case Split:
            w->Action("TBXSplitTextFile")->trigger();
            break;
        case Export:
            EXPECT_TRUE(w->ImportExport->ExportSubtitleFile(FormatSubRip));
            break;
        }
        ForgetModalAnswers();
        EXPECT_EQ(proposed, c.proposed);
        EXPECT_TRUE(QFileInfo(c.written).isFile());
        QFile::remove(c.written);
    }
    w->SynEdit->setModified(false);
}

TEST_F(CombineFiles, FailedExportsWriteNothingAndLeaveTheDocument)
{
    const QStringList text{"{25}{50}A", "{75}{100}B"};
    const QString existing = put(QStringLiteral("old.srt"), QStringLiteral("kept"));
    const QByteArray kept = TestFiles::readBytes(existing);
    // The folder of this file goes while the overwrite question is up.
    const QString unwritable = put(QStringLiteral("gone/x.srt"), QStringLiteral("old"));
    enum Step { CancelFile, RefuseOverwrite, CancelSami, WriteFails };
    const struct {
        Step step;
        int format;
        QString target;
        bool errorBox;
    } cases[] = {
        {CancelFile, FormatSubRip, QString(), false},
        {RefuseOverwrite, FormatSubRip, existing, false},
        {CancelSami, FormatSami, file(QStringLiteral("new.smi")), false},
        {WriteFails, FormatSubRip, unwritable, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.step));
        load(text);
        answerFileDialog(c.target);
        QStringList boxes;
        if (c.step == RefuseOverwrite)
            answerBox(QMessageBox::No, &boxes);
        if (c.step == WriteFails) {
            answerBox(QMessageBox::Yes, &boxes, [this] { QDir(file(QStringLiteral("gone"))).removeRecursively(); });
            answerBox(QMessageBox::Ok, &boxes);
        }
        if (c.step == CancelSami)
            AnswerNextModal<TFormPytanie19SAMIExport>([](TFormPytanie19SAMIExport* d) { d->Button2Click(); });
        EXPECT_FALSE(w->ImportExport->ExportSubtitleFile(c.format));
        EXPECT_EQ(boxes.size(), c.step == RefuseOverwrite ? 1 : c.errorBox ? 2 : 0);
        EXPECT_EQ(w->SynEdit->lines(), text);
        EXPECT_FALSE(w->SynEdit->modified());
        EXPECT_EQ(TestFiles::readBytes(existing), kept);
        EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("new.smi"))));
        EXPECT_EQ(AppInfo->ModalCount, 0);
    }
}

// A file that holds nothing the import can read (WebVTT imported, MicroDVD lines under
// ".srt", a SAMI class without subtitles), opened or imported: the warning says so, and the
// editor keeps the file's text as it was loaded, unmodified, with its name, its format and
// no undo step. (A file that bears the marks of WebVTT is not opened at all.)
TEST_F(CombineFiles, AnImportThatFindsNothingKeepsTheLoadedTextAsItWas)
{
    const QString webVtt = QStringLiteral("WEBVTT\n\n00:01.000 --> 00:04.000\nDzień dobry\n");
    const QString microDvd = QStringLiteral("{25}{100}Dzień dobry\n{125}{150}jaźń\n");
    const QString emptySami = QStringLiteral("<SAMI>\n<HEAD>\n<STYLE TYPE=\"text/css\">\n<!--\n"
                                             ".PLPC {Name: Polski; lang: pl-PL;}\n-->\n</STYLE>\n</HEAD>\n<BODY>\n"
                                             "<SYNC Start=1000><P Class=PLPC>&nbsp;\n</BODY>\n</SAMI>");
    enum How { Import, OpenAsked, OpenQuietly };
    const struct {
        const char* name;
        How how;
        int format;
        const char* file;
        QString text;
        int warning;
    } cases[] = {
        {"WebVTT imported", Import, FormatSubRip, "talk.srt", webVtt, LangId::SrtNoTimeLine},
        {"MicroDVD imported", Import, FormatSubRip, "lines.srt", microDvd, LangId::SrtNoTimeLine},
        {"SAMI imported", Import, FormatSami, "empty.smi", emptySami, LangId::SamiNothingImported},
        {"MicroDVD opened, converted when asked", OpenAsked, FormatSubRip, "asked.srt", microDvd,
         LangId::SrtNoTimeLine},
        {"MicroDVD opened, converted without a question", OpenQuietly, FormatSubRip, "quiet.srt", microDvd,
         LangId::SrtNoTimeLine},
    };
    // Opened without a movie, a text asks for the frame rate of its conversion.
    const auto answerFrameRate = [] {
        AnswerNextModal<TFormPytanie09OkreslFPS>([](TFormPytanie09OkreslFPS* dialog) { dialog->Button1Click(); });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->Movies->SetFrameRate(25);
        load({"{1}{2}old"}, put(QStringLiteral("old.txt"), QStringLiteral("{1}{2}old")));
        const QString path = put(QString::fromLatin1(c.file), c.text);
        QStringList boxes;
        switch (c.how) {
        case Import:
            answerBox(QMessageBox::Ok, &boxes);
            EXPECT_FALSE(import(c.format, path));
            break;
        case OpenAsked:
            answerBox(QMessageBox::Yes, &boxes);
            answerFrameRate();
            answerBox(QMessageBox::Ok, &boxes);
            w->Files->OpenSubtitleFile(path, false, true, false, false);
            break;
        case OpenQuietly:
            answerFrameRate();
            answerBox(QMessageBox::Ok, &boxes);
            w->Files->OpenSubtitleFile(path, false, false, false, true);
            break;
        }
        ForgetModalAnswers();
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_EQ(boxes.constLast(), LangStr[c.warning]);
        EXPECT_EQ(w->SynEdit->lines(), TextFile::splitLines(c.text));
        EXPECT_FALSE(w->SynEdit->modified());
        EXPECT_FALSE(w->SynEdit->document()->isUndoAvailable());
        EXPECT_EQ(w->Document.FileName, QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(w->LabelFileName->text(), QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(w->Document.Format, c.format);
        EXPECT_EQ(w->Document.LoadedFormat, c.format);
    }
}

TEST_F(CombineFiles, CancelledConversionRemovesTheImportedText)
{
    load({"{1}{2}old"}, file(QStringLiteral("old.txt")));
    answerFileDialog(put(QStringLiteral("x.srt"), SrtText));
    AnswerNextModal<TFormPytanie01Konwert>([](TFormPytanie01Konwert* d) { d->Button2Click(); });
    EXPECT_FALSE(w->ImportExport->ImportSubtitleFile(FormatSubRip));
    EXPECT_EQ(w->SynEdit->lines(), QStringList{""});
    EXPECT_TRUE(w->Document.FileName.isEmpty());
    EXPECT_FALSE(w->SynEdit->modified());
}

TEST_F(CombineFiles, AppendingAddsTheFileAndAnEmptyLineAsOneUndoStep)
{
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("{%1}{%2}L%1").arg(i * 25).arg(i * 25 + 10);
    load(ten);
    answerFileDialog(put(QStringLiteral("more.txt"), QStringLiteral("{300}{310}A\n{320}{330}B\n{340}{350}C")));
    w->Dodajpliknakoniec1Click();
    EXPECT_EQ(w->SynEdit->lines(), ten + QStringList({"{300}{310}A", "{320}{330}B", "{340}{350}C", ""}));
    EXPECT_EQ(w->SynEdit->caret(), (EditorPos{1, 11}));
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(w->SynEdit->lines(), ten);
}

TEST_F(CombineFiles, SplittingSavesTheFirstPartAndKeepsTheRestShiftedAsTheNewText)
{
    const QStringList plain{"{25}{50}A", "{100}{125}B", "{200}{225}C", "{275}{300}D",
                            "{300}{325}E", "{400}{425}F", "{450}{475}G"};
    QStringList ssaHeader{"[Script Info]", "ScriptType: v4.00", "", "[Events]",
                          "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text"};
    QStringList ssa = ssaHeader;
    for (int i = 0; i < 7; ++i)
        ssa << QStringLiteral("Dialogue: Marked=0,0:00:%1.00,0:00:%2.00,Default,,0000,0000,0000,,S%3")
                   .arg(2 * i + 1, 2, 10, QChar(u'0'))
                   .arg(2 * i + 2, 2, 10, QChar(u'0'))
                   .arg(i);
    const struct {
        const char* name;
        QStringList text;
        int format;
        QStringList firstPart;
        QStringList secondPart;
    } cases[] = {
        {"plain.txt", plain, FormatMicroDvd, plain.mid(0, 2),
         {"{25}{50}C", "{100}{125}D", "{125}{150}E", "{225}{250}F", "{275}{300}G"}},
        {"film.ssa", ssa, FormatSsa, ssa.mid(0, 8),
         ssaHeader + QStringList{"Dialogue: Marked=0,0:00:00.00,0:00:01.00,Default,,0000,0000,0000,,S3",
                                 "Dialogue: Marked=0,0:00:02.00,0:00:03.00,Default,,0000,0000,0000,,S4",
                                 "Dialogue: Marked=0,0:00:04.00,0:00:05.00,Default,,0000,0000,0000,,S5",
                                 "Dialogue: Marked=0,0:00:06.00,0:00:07.00,Default,,0000,0000,0000,,S6"}},
    };
    openMovie(7); // the movie ends at 7 s
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.text, put(QString::fromLatin1(c.name), c.text.join(u'\n')), c.format);
        const QString firstFile = file(QStringLiteral("part1.") + QFileInfo(QString::fromLatin1(c.name)).suffix());
        answerFileDialog(firstFile);
        w->Action("TBXSplitTextFile")->trigger();
        QString saved;
        TextFormat format;
        ASSERT_TRUE(TextFile::read(firstFile, saved, format));
        EXPECT_EQ(TextFile::splitLines(saved), c.firstPart);
        EXPECT_EQ(w->SynEdit->lines(), c.secondPart);
        EXPECT_TRUE(w->Document.FileName.isEmpty());
        EXPECT_EQ(w->Document.Format, c.format);
        EXPECT_TRUE(w->SynEdit->modified());
    }
}

TEST_F(CombineFiles, SplittingWithTheQuestionsCancelledKeepsTheFirstPart)
{
    const QStringList text{"{25}{50}A", "{200}{225}B", "{275}{300}C", "{300}{325}D", "{400}{425}E"};
    openMovie(7);
    load(text, put(QStringLiteral("cancel.txt"), text.join(u'\n')));
    const QString original = w->Document.FileName;
    const QByteArray before = TestFiles::readBytes(original);
    // Auto-save ticks while the Save As dialog and the save question are up write nothing.
    AnswerNextModal<QFileDialog>([this](QFileDialog* dialog) {
        w->TimerAutoSaveTimer();
        dialog->reject();
    });
    QStringList questions;
    answerBox(QMessageBox::Cancel, &questions, [this] { w->TimerAutoSaveTimer(); });
    w->Action("TBXSplitTextFile")->trigger();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(w->SynEdit->lines(), QStringList{"{25}{50}A"});
    EXPECT_TRUE(w->SynEdit->modified());
    // The first part alone is a new text: neither auto-save nor Save puts it over the file,
    // and the bar above the editor shows no file size for it.
    EXPECT_TRUE(w->Document.FileName.isEmpty());
    EXPECT_TRUE(w->Document.SaveNeedsName());
    EXPECT_EQ(w->LabelFileName->text(), LangStr[LangId::LabelDefaultFileName]);
    EXPECT_EQ(w->LabelFileSize->text(), QString());
    w->TimerAutoSaveTimer();
    EXPECT_EQ(TestFiles::readBytes(original), before);
    EXPECT_EQ(QDir(QFileInfo(original).absolutePath()).entryList({QStringLiteral("cancel*")}, QDir::Files),
              QStringList{QStringLiteral("cancel.txt")}); // no backup either

    // A movie that ends after the last subtitle leaves nothing to split.
    load(text);
    w->Combine->SplitSubtitlesAtTime(100, player().FileName(), false);
    EXPECT_EQ(w->SynEdit->lines(), text);
    EXPECT_FALSE(w->SynEdit->modified());
}

// At the next part, "No" splits without writing: the first part's changes go, and the
// second part keeps its own, marked changed so that nothing drops it without a question.
TEST_F(CombineFiles, TheNextPartSplitWithoutSavingStaysChangedWhileItHoldsChangesNoFileHolds)
{
    const QStringList text{"{25}{50}A", "{100}{125}B", "{200}{225}C", "{275}{300}D",
                           "{300}{325}E", "{400}{425}F", "{450}{475}G"};
    const struct {
        const char* name;
        int line; // the line changed
        bool secondChanged;
    } cases[] = {{"a first part's line", 1, false}, {"a second part's line", 4, true}};
    openMovie(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = put(QStringLiteral("parts.txt"), text.join(u'\n'));
        const QByteArray stored = TestFiles::readBytes(path);
        load(text, path);
        w->SynEdit->replaceLines(c.line, 1, {text[c.line] + u'!'});
        ASSERT_TRUE(w->SynEdit->modified());
        QStringList questions;
        answerBox(QMessageBox::No, &questions);
        ASSERT_TRUE(w->Combine->SplitSubtitlesAtTime(7, player().FileName(), true));
        EXPECT_EQ(questions.size(), 1);
        EXPECT_EQ(w->SynEdit->lines().value(2), c.secondChanged ? u"{125}{150}E!"_s : u"{125}{150}E"_s);
        EXPECT_EQ(w->SynEdit->modified(), c.secondChanged);
        EXPECT_EQ(TestFiles::readBytes(path), stored); // nothing written
    }
}

TEST_F(CombineFiles, MergingPutsTheNextPartAtTheMoviePositionAsOneUndoStep)
{
    const QStringList second{"{25}{50}X", "{100}{125}Y", "{150}{175}Z"};
    const struct {
        QStringList first;
        bool retimed;
        bool ignore;
        QStringList added;
    } cases[] = {
        {{"{25}{50}A", "{75}{100}B"}, false, false, {"", "{175}{200}X", "{250}{275}Y", "{300}{325}Z"}},
        {{"{25}{50}A", "{75}{100}B", " "}, false, false, {"{175}{200}X", "{250}{275}Y", "{300}{325}Z"}},
        // After a change from 25 to 50 frames per second the next part changes the same way.
        {{"{25}{50}A", "{75}{100}B"}, true, false, {"", "{100}{150}X", "{250}{300}Y", "{350}{400}Z"}},
        {{"{25}{50}A", "{75}{100}B"}, true, true, {"", "{175}{200}X", "{250}{275}Y", "{300}{325}Z"}},
    };
    openMovie(100, 10);
    put(QStringLiteral("part2.txt"), second.join(u'\n'));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.size() * 10 + c.retimed * 2 + c.ignore);
        load(c.first, put(QStringLiteral("part1.txt"), c.first.join(u'\n')));
        w->Document.Retimed = c.retimed;
        w->Document.RetimedByTwoPoints = false;
        w->Document.LastFpsChange = {25, 50};
        bool noticeShown = false;
        AnswerNextModal<TFormPytanie20SelectFirstLine>([&](TFormPytanie20SelectFirstLine* d) {
            noticeShown = !d->PanelFPSInfo->isHidden();
            d->CheckBoxIgnore->setChecked(c.ignore);
            d->ListBoxSubs->setCurrentRow(1);
            d->Button1Click();
        });
        w->Action("TBXMergeTextFile")->trigger();
        EXPECT_EQ(noticeShown, c.retimed);
        EXPECT_EQ(w->SynEdit->lines(), c.first + c.added);
        EXPECT_EQ(w->SynEdit->caret().line, 3);
        EXPECT_EQ(w->Document.FileName, file(QStringLiteral("part1.txt")));
        EXPECT_TRUE(w->SynEdit->modified());
        EXPECT_EQ(undoSteps(), 1);
        EXPECT_EQ(w->SynEdit->lines(), c.first);
    }
}

// After an undo of a conversion to or from SubStation Alpha, Save, split and merge keep,
// copy or pass over a header only where the text holds one now: Save writes the text
// into its file without asking for a name, the information line above the first
// Dialogue line of an SSA text and at the top of another; a split copies the header of an
// SSA text into the part that follows and none into that of another; a merge takes the
// information line out of the next part where it stands in a text of the same format.
TEST_F(CombineFiles, SaveSplitAndMergeAfterAnUndoFollowTheHeaderTheTextHolds)
{
    const QStringList plain{"{25}{50}A", "{100}{125}B", "{200}{225}C", "{275}{300}D",
                            "{300}{325}E", "{400}{425}F", "{450}{475}G"};
    const QStringList ssaHeader{"[Script Info]", "ScriptType: v4.00", "", "[Events]",
                                "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text"};
    const auto dialogue = [](const QString& start, const QString& end, const QString& text) {
        return QStringLiteral("Dialogue: Marked=0,0:00:%1,0:00:%2,Default,,0000,0000,0000,,%3").arg(start, end, text);
    };
    QStringList ssa = ssaHeader;
    for (int i = 0; i < 7; ++i)
        ssa << dialogue(QStringLiteral("%1.00").arg(2 * i + 1, 2, 10, QChar(u'0')),
                        QStringLiteral("%1.00").arg(2 * i + 2, 2, 10, QChar(u'0')), QStringLiteral("S%1").arg(i));
    const QString info = QStringLiteral("movie info|/Tavimor b.1 http://tavimor.example/");
    enum Command { Save, Split, Merge };
    for (const bool fromSsa : {false, true}) {
        for (const Command command : {Save, Split, Merge}) {
            SCOPED_TRACE(QStringLiteral("from SSA %1, command %2").arg(fromSsa).arg(int(command)).toStdString());
            const QString suffix = fromSsa ? QStringLiteral("ssa") : QStringLiteral("txt");
            const QStringList& text = fromSsa ? ssa : plain;
            const int header = fromSsa ? int(ssaHeader.size()) : 0;
            w->SynEdit->setModified(false); // what the last round left asks nothing
            if (command == Split)
                openMovie(7); // the movie ends at 7 s
            else
                openMovie(100, 30); // paused after the last subtitle
            const QString path = put(QStringLiteral("part1.") + suffix, text.join(u'\n'));
            w->Files->OpenSubtitleFile(path, false, true, false, true);
            ConvertWholeText(w, fromSsa ? &TFormPytanie01Konwert::RadioButton3 : &TFormPytanie01Konwert::RadioButton5);
            ASSERT_NE(w->SynEdit->lines(), text);
            w->Cofnij1Click();
            ASSERT_EQ(w->SynEdit->lines(), text);

            if (command == Save) {
                w->Ini.AttachMovieInfo = true;
                bool namedAsked = false;
                AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
                    namedAsked = true;
                    dialog->reject();
                });
                w->Zapisz1Click();
                ForgetModalAnswers();
                w->Ini.AttachMovieInfo = false;
                EXPECT_FALSE(namedAsked);
                QString saved;
                TextFormat format;
                ASSERT_TRUE(TextFile::read(path, saved, format));
                const QStringList lines = TextFile::splitLines(saved);
                EXPECT_EQ(lines.mid(0, header), text.mid(0, header));
                EXPECT_TRUE(IsMovieInfoLine(lines.value(header))) << lines.value(header).toStdString();
                EXPECT_EQ(lines.mid(header + 1), text.mid(header));
            } else if (command == Split) {
                const QString firstFile = file(QStringLiteral("first.") + suffix);
                answerFileDialog(firstFile);
                w->Action("TBXSplitTextFile")->trigger();
                QString saved;
                TextFormat format;
                ASSERT_TRUE(TextFile::read(firstFile, saved, format));
                EXPECT_EQ(TextFile::splitLines(saved), text.mid(0, header + 2 + fromSsa));
                const QStringList following = fromSsa
                    ? ssaHeader + QStringList{dialogue("00.00", "01.00", "S3"), dialogue("02.00", "03.00", "S4"),
                                              dialogue("04.00", "05.00", "S5"), dialogue("06.00", "07.00", "S6")}
                    : QStringList{"{25}{50}C", "{100}{125}D", "{125}{150}E", "{225}{250}F", "{275}{300}G"};
                EXPECT_EQ(w->SynEdit->lines(), following);
            } else {
                // The next part, in the text's format, with its information line first.
                const QStringList next = fromSsa
                    ? ssaHeader + QStringList{dialogue("00.04", "03.00", info), dialogue("04.00", "05.00", "X")}
                    : QStringList{"{1}{75}" + info, "{100}{125}X"};
                put(QStringLiteral("part2.") + suffix, next.join(u'\n'));
                AnswerNextModal<TFormPytanie20SelectFirstLine>([](TFormPytanie20SelectFirstLine* d) { d->Button1Click(); });
                w->Action("TBXMergeTextFile")->trigger();
                const QStringList merged = w->SynEdit->lines();
                EXPECT_EQ(merged.mid(0, text.size()), text);
                EXPECT_EQ(merged.size(), text.size() + next.size()); // an empty line between, the information line out
                EXPECT_TRUE(merged.filter(QStringLiteral("Tavimor b.")).isEmpty());
            }
        }
    }
}

TEST_F(CombineFiles, FailedAppendsAndMergesChangeNothing)
{
    const QStringList text{"{25}{50}A", "{75}{100}B"};
    const QString pipe = file(QStringLiteral("pipe.txt"));
    QDir().mkpath(QFileInfo(pipe).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    enum Step { AppendPipe, MergePipe, MergeWhilePlaying, MergeCancelled };
    openMovie(100, 10);
    for (const Step step : {AppendPipe, MergePipe, MergeWhilePlaying, MergeCancelled}) {
        SCOPED_TRACE(int(step));
        load(text, put(QStringLiteral("alone.txt"), text.join(u'\n')));
        QStringList boxes;
        if (step == MergeWhilePlaying)
            player().Play();
        else
            player().Pause();
        if (step == AppendPipe || step == MergePipe) {
            answerFileDialog(pipe);
            answerBox(QMessageBox::Ok, &boxes);
        } else if (step == MergeWhilePlaying) {
            answerBox(QMessageBox::Ok, &boxes);
        } else {
            answerFileDialog(put(QStringLiteral("other.txt"), QStringLiteral("{1}{2}X")));
            AnswerNextModal<TFormPytanie20SelectFirstLine>([](TFormPytanie20SelectFirstLine* d) { d->Button2Click(); });
        }
        if (step == AppendPipe)
            w->Dodajpliknakoniec1Click();
        else
            w->MergeTextFileClick();
        EXPECT_EQ(boxes.size(), step == MergeCancelled ? 0 : 1);
        if (step == MergeWhilePlaying) {
            EXPECT_EQ(boxes.value(0), LangStr[LangId::MergeSubsInfo]);
        }
        EXPECT_EQ(w->SynEdit->lines(), text);
        EXPECT_FALSE(w->SynEdit->modified());
        EXPECT_EQ(undoSteps(), 0);
    }
    player().Pause();
}

TEST(CombineLines, AppendAndDeleteRunsOnAnEditorWithoutWindow)
{
    MemoryEditor editor({"a", "b", "c", "d"});
    DeleteLineRun(editor, 1, 3);
    EXPECT_EQ(editor.lines(), (QStringList{"a", "d"}));
    DeleteLineRun(editor, 1, 2);
    EXPECT_EQ(editor.lines(), QStringList{"a"});
    AppendLines(editor, {"x"});
    EXPECT_EQ(editor.lines(), (QStringList{"a", "x", ""}));
    DeleteLineRun(editor, 0, 3);
    EXPECT_EQ(editor.lines(), QStringList{""});
}

} // namespace
