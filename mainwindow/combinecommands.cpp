// The File menu's commands that combine subtitle files with the document: appending
// another file at the end, splitting the subtitles of a one-part movie file at the
// movie's end, and merging the next part at the movie's position.
#include "mainwindow/formtavimor.h"

#include "engine/endtimes.h"
#include "engine/enginehost.h"
#include "engine/memoryeditor.h"
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "engine/timing.h"
#include "language/langstr.h"
#include "mainwindow/combinefiles.h"
#include "mainwindow/delaymeasurement.h"
#include "mainwindow/dialogs/formpytanie20selectfirstline.h"
#include "mainwindow/globals.h"
#include "mainwindow/modalscope.h"
#include "mainwindow/movieinfo.h"
#include "mainwindow/subtitlecandidates.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/mediaplayernew.h"
#include "playback/moviefiles.h"
#include "settings/tappinfo.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

QString TFormTavimor::chooseFileToCombine(const QString& titleSuffix)
{
    if (QFileInfo(Document.FileName).isFile())
        Open->setDirectory(QFileInfo(Document.FileName).absolutePath());
    else if (isMovieLoaded())
        Open->setDirectory(QFileInfo(Player->FileName()).absolutePath());
    else
        Open->setDirectory(QString());
    const QString title = Open->windowTitle();
    Open->setWindowTitle(title + titleSuffix);
    QString chosen;
    if (Open->exec() == QDialog::Accepted && !Open->selectedFiles().isEmpty())
        chosen = Open->selectedFiles().constFirst();
    Open->setWindowTitle(title);
    return chosen;
}

bool TFormTavimor::readFileToCombine(const QString& path, QStringList& lines)
{
    QString text;
    TextFormat format;
    TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    if (!TextFile::read(path, text, format, nullptr, TextFile::MaxSubtitleFileBytes, &problem)) {
        ReportUnreadableSubtitleFile(path, problem);
        return false;
    }
    lines = TextFile::splitLines(text);
    return true;
}

void TFormTavimor::Dodajpliknakoniec1Click()
{
    DocumentCommandScope running(DocumentCommandsRunning);
    const QString path = chooseFileToCombine(QString());
    QStringList lines;
    if (path.isEmpty() || !readFileToCombine(path, lines))
        return;
    const int count = SynEdit->lineCount();
    BulkOperationScope scope(BulkFrame());
    AppendLines(*SynEdit, lines);
    SetEditorCaret(*SynEdit, count, 0);
    SynEdit->setTopLine(count - 2);
    SynEdit->ensureCaretVisible();
    scope.Cancel(); // one undo step removes the whole appended file
}

void TFormTavimor::SplitTextFileClick()
{
    if (isMovieLoaded())
        SplitSubtitlesAtTime(Player->Duration(), Player->FileName(), false);
}

void TFormTavimor::SplitSubtitlesAtTime(double duration, const QString& moviePath, bool fromNextPart)
{
    DocumentCommandScope running(DocumentCommandsRunning);
    if (!Rates->EnsureFrameRate())
        return;
    // Dialogue lines are read by the fields the scan finds.
    if (Document.Format == FormatSsa)
        ScanSsaStyles(Engine, *SynEdit, true);
    const int splitLine = SplitLineAtDuration(Engine, *SynEdit, Movie.Fps, duration);
    if (splitLine >= SynEdit->lineCount() - 3)
        return;

    const QStringList whole = SynEdit->lines();
    const int format = Document.Format;
    const TextFormat textFormat = Document.FileTextFormat;
    // A SubStation Alpha text keeps its header (everything before the first Dialogue line)
    // in both parts.
    int headerEnd = 0;
    if (format == FormatSsa)
        headerEnd = qBound(0, Engine.Ssa.FirstDialogueLine, splitLine);

    {
        BulkOperationScope scope(BulkFrame());
        DeleteLineRun(*SynEdit, splitLine, SynEdit->lineCount());
        scope.Cancel();
    }
    if (fromNextPart) {
        MarkSubtitlesSaved(); // the first part is not written
    } else {
        if (!Document.FileName.isEmpty())
            Save->setDirectory(QFileInfo(Document.FileName).absolutePath());
        // The first part is not the file it came from: unsaved, it is a new text, so that
        // neither a later Save nor auto-save puts it over the whole file.
        if (!SaveSubtitlesAs(RemoveFileExtension(moviePath) + u'.' + DefaultSubtitleExtension())) {
            Document.FileName.clear();
            LabelFileName->setText(Document.DisplayName(untitledName()));
        }
    }
    Zamknijplikznapisami1Click();
    if (SynEdit->modified())
        return; // the save question was cancelled: the first part stays

    SynEdit->setLines(whole);
    Document.Format = format;
    Document.FileTextFormat = textFormat;
    {
        BulkOperationScope scope(BulkFrame());
        DeleteLineRun(*SynEdit, headerEnd, splitLine);
        scope.Cancel();
    }
    if (format == FormatSsa)
        ScanSsaStyles(Engine, *SynEdit, true);
    Engine.SubtitleFormat = Document.Format;
    Timing->ShiftSubtitleTimes(-duration, true);
    if (fromNextPart)
        MarkSubtitlesSaved();
}

void TFormTavimor::MergeTextFileClick()
{
    DocumentCommandScope running(DocumentCommandsRunning);
    if (!Rates->EnsureFrameRate())
        return;
    const double rate = Movie.Fps > 0 ? Movie.Fps : 25;

    // The start of the last subtitle; a start of 0 may be a placeholder, so once more
    // from where the search ended.
    int index = SynEdit->lineCount();
    double lastStart = 0, end = 0;
    QString text;
    FindPreviousSubtitle(Engine, *SynEdit, rate, index, lastStart, end, text, 10);
    if (lastStart == 0)
        FindPreviousSubtitle(Engine, *SynEdit, rate, index, lastStart, end, text, 10);

    // The second part begins at the movie's position: paused after the last subtitle, or
    // anywhere once the subtitles were re-timed.
    const double position = isMovieLoaded() ? Player->CurrentPosition() : 0;
    const bool paused = isMovieLoaded() && Player->PlayState() == 1;
    if (!((paused && position > lastStart) || (position > 0 && Document.Retimed))) {
        AppInfo->MessageBox(LangStr[LangId::MergeSubsInfo], LangStr[LangId::CaptionInformation],
                            MsgBox::IconInformation);
        return;
    }

    QString secondFile = FindNextVolumeFile(Document.FileName, false, false);
    if (secondFile.isEmpty())
        secondFile =
            chooseFileToCombine(QStringLiteral(" (") + LangStr[LangId::MergeSubsInfoNPart] + QStringLiteral(")"));
    // The second file is read before anything changes: one that cannot be read changes
    // nothing.
    QStringList secondPart;
    if (secondFile.isEmpty() || !readFileToCombine(secondFile, secondPart))
        return;

    TFormPytanie20SelectFirstLine dialog(this);
    dialog.ApplyFormLanguage(Ini.LanguageFile);
    dialog.Fill(secondPart, Document.Retimed);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const int chosen = qMax(0, dialog.SelectedLine());

    // The second part is prepared apart and joins the document as one undo step.
    MemoryEditor added(secondPart);
    if (Document.Retimed && !dialog.IgnoreRetiming()) {
        const RetimeAnchors& anchors = Document.LastRetimeAnchors;
        if (Document.RetimedByTwoPoints)
            RetimeLinear(Engine, added, Movie.Fps, 0, added.lineCount(), anchors.startMovie, anchors.endMovie,
                         anchors.startSubtitle, anchors.endSubtitle, this);
        else
            ChangeSubtitlesFps(Engine, added, Document.LastFpsChange.source, Document.LastFpsChange.target, 0,
                               added.lineCount(), this);
    }
    int from = chosen;
    double start = 0;
    if (FindNextSubtitle(Engine, added, rate, from, start, end, text, 10) == 1)
        ShiftSubtitles(Engine, added, Movie.Fps, position - start, true, true, 0, added.lineCount(), this, true);

    int target = 0;
    if (Document.Format == FormatSsa) {
        ScanSsaStyles(Engine, added, true);
        target = qMax(0, Engine.Ssa.FirstDialogueLine);
    }
    if (IsMovieInfoLine(added.line(target)))
        DeleteEditorLine(added, target);

    const QStringList firstPart = SynEdit->lines();
    int emptyLine = 0;
    const QString joined = JoinedText(firstPart, added.lines(), &emptyLine);
    {
        BulkOperationScope scope(BulkFrame());
        SynEdit->setCaret({1, SynEdit->lineCount()});
        SynEdit->moveToLineEnd();
        SynEdit->insertText(joined);
        scope.Cancel();
    }
    if (Document.Format == FormatSsa)
        ScanSsaStyles(Engine, *SynEdit, true);
    SetEditorCaret(*SynEdit, emptyLine, 0);
    SynEdit->setTopLine(emptyLine + 1 - 3);
    SynEdit->ensureCaretVisible();
}
