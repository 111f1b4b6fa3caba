// The File menu's commands that combine subtitle files with the document: appending
// another file at the end, splitting the subtitles of a one-part movie file at the
// movie's end, and merging the next part at the movie's position.
#include "mainwindow/combinecommands.h"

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
#include "mainwindow/bulkoperation.h"
#include "mainwindow/delaymeasurement.h"
#include "mainwindow/dialogs/formpytanie20selectfirstline.h"
#include "mainwindow/filecommands.h"
#include "mainwindow/globals.h"
#include "mainwindow/modalscope.h"
#include "mainwindow/movieinfo.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/subtitlecandidates.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/mediaplayernew.h"
#include "playback/moviefiles.h"
#include "platform/core/textfile.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace {

// Whether the file holds these lines of a text as they are: the first `headerEnd` at its
// start and those from `from` on at its end.
bool FileHoldsLines(const QString& path, const QStringList& text, int headerEnd, int from)
{
    QString content;
    TextFormat format;
    if (path.isEmpty() || !TextFile::read(path, content, format, nullptr, TextFile::MaxSubtitleFileBytes))
        return false;
    const QStringList file = TextFile::splitLines(content);
    const qsizetype tail = text.size() - from;
    return file.size() >= headerEnd + tail && file.mid(0, headerEnd) == text.mid(0, headerEnd)
           && file.mid(file.size() - tail) == text.mid(from);
}

} // namespace

CombineCommands::CombineCommands(const CommandContext& context, FileWindow& window, FileCommands& files)
    : m_context(context), m_window(window), m_files(files)
{
}

QString CombineCommands::chooseFile(const QString& titleSuffix)
{
    const SubtitleDocument& document = m_context.document;
    if (QFileInfo(document.FileName).isFile())
        m_files.Open->setDirectory(QFileInfo(document.FileName).absolutePath());
    else if (m_window.movieLoaded())
        m_files.Open->setDirectory(QFileInfo(m_window.player()->FileName()).absolutePath());
    else
        m_files.Open->setDirectory(QString());
    const QString title = m_files.Open->windowTitle();
    m_files.Open->setWindowTitle(title + titleSuffix);
    QString chosen;
    if (m_files.Open->exec() == QDialog::Accepted && !m_files.Open->selectedFiles().isEmpty())
        chosen = m_files.Open->selectedFiles().constFirst();
    m_files.Open->setWindowTitle(title);
    return chosen;
}

bool CombineCommands::readFile(const QString& path, QStringList& lines)
{
    QString text;
    TextFormat format;
    TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    if (!TextFile::read(path, text, format, nullptr, TextFile::MaxSubtitleFileBytes, &problem)) {
        m_files.ReportUnreadableSubtitleFile(path, problem);
        return false;
    }
    if (const ForeignFormat* foreign = ForeignFormatOf(text)) {
        m_files.ReportForeignSubtitleFile(path, *foreign);
        return false;
    }
    lines = TextFile::splitLines(text);
    return true;
}

void CombineCommands::AppendFile()
{
    SubtitleEditor& editor = m_context.editor;
    DocumentCommandScope running(m_context.document.CommandsRunning);
    const QString path = chooseFile(QString());
    QStringList lines;
    if (path.isEmpty() || !readFile(path, lines))
        return;
    const int count = editor.lineCount();
    BulkOperationScope scope(m_window.bulkFrame());
    AppendLines(editor, lines);
    SetEditorCaret(editor, count, 0);
    editor.setTopLine(count - 2);
    editor.ensureCaretVisible();
    scope.Cancel(); // one undo step removes the whole appended file
}

bool CombineCommands::SplitSubtitlesAtTime(double duration, const QString& moviePath, bool fromNextPart)
{
    SubtitleEditor& editor = m_context.editor;
    SubtitleDocument& document = m_context.document;
    DocumentCommandScope running(m_context.document.CommandsRunning);
    if (!m_window.ensureFrameRate())
        return false;
    // Dialogue lines are read by the fields of the header the text holds now.
    m_files.ReadDocumentFormat();
    int splitLine = SplitLineAtDuration(m_context.engine, editor, m_context.movie.Fps, duration);
    if (splitLine >= editor.lineCount() - 3)
        return false;
    // The next part leaves the first part unwritten, as its file holds it already; what
    // the user changed is written first, or given up, only on the user's answer.
    bool unwritten = false;
    if (fromNextPart && editor.modified()) {
        if (!m_files.QuerySaveBeforeNextPartSplit(moviePath))
            return false; // the whole text stays, as it is
        // The save may have put the movie-information line on top.
        m_files.ReadDocumentFormat();
        splitLine = SplitLineAtDuration(m_context.engine, editor, m_context.movie.Fps, duration);
        if (splitLine >= editor.lineCount() - 3)
            return false;
        unwritten = editor.modified(); // split without saving: only the first part's changes go
    }

    const QStringList whole = editor.lines();
    const int format = document.Format;
    const TextFormat textFormat = document.FileTextFormat;
    // A SubStation Alpha text keeps its header (everything before the first Dialogue line)
    // in both parts.
    int headerEnd = 0;
    if (format == FormatSsa)
        headerEnd = qBound(0, m_context.engine.Ssa.FirstDialogueLine, splitLine);
    // The part that follows keeps the changes no file holds, and is marked changed for them.
    const bool followingChanged = unwritten && !FileHoldsLines(document.FileName, whole, headerEnd, splitLine);

    {
        BulkOperationScope scope(m_window.bulkFrame());
        DeleteLineRun(editor, splitLine, editor.lineCount());
        scope.Cancel();
    }
    if (fromNextPart) {
        m_files.MarkSubtitlesSaved(); // the first part is not written
    } else {
        if (!document.FileName.isEmpty())
            m_files.Save->setDirectory(QFileInfo(document.FileName).absolutePath());
        // The first part is not the file it came from: unsaved, it is a new text, so that
        // neither a later Save nor auto-save puts it over the whole file.
        if (!m_files.SaveSubtitlesAs(RemoveFileExtension(moviePath) + u'.' + DefaultSubtitleExtension())) {
            m_files.ForgetFileName();
        }
    }
    m_files.CloseSubtitles();
    if (editor.modified())
        return false; // the save question was cancelled: the first part stays

    editor.setLines(whole);
    document.Format = format;
    document.FileTextFormat = textFormat;
    {
        BulkOperationScope scope(m_window.bulkFrame());
        DeleteLineRun(editor, headerEnd, splitLine);
        scope.Cancel();
    }
    m_files.ReadDocumentFormat();
    m_window.shiftAllTimes(-duration);
    if (followingChanged) {
        editor.setModified(true);
        m_files.ShowModifiedState();
    } else if (fromNextPart) {
        m_files.MarkSubtitlesSaved();
    }
    return true;
}

void CombineCommands::MergeNextPart()
{
    SubtitleEditor& editor = m_context.editor;
    const SubtitleDocument& document = m_context.document;
    DocumentCommandScope running(m_context.document.CommandsRunning);
    if (!m_window.ensureFrameRate())
        return;
    const double rate = m_context.movie.Fps > 0 ? m_context.movie.Fps : 25;
    // Whether the next part is read as SubStation Alpha text follows this text as it stands.
    const int format = m_files.ReadDocumentFormat();

    // The start of the last subtitle; a start of 0 may be a placeholder, so once more
    // from where the search ended.
    int index = editor.lineCount();
    double lastStart = 0, end = 0;
    QString text;
    FindPreviousSubtitle(m_context.engine, editor, rate, index, lastStart, end, text, 10);
    if (lastStart == 0)
        FindPreviousSubtitle(m_context.engine, editor, rate, index, lastStart, end, text, 10);

    // The second part begins at the movie's position: paused after the last subtitle, or
    // anywhere once the subtitles were re-timed.
    const double position = m_window.movieLoaded() ? m_window.player()->CurrentPosition() : 0;
    const bool paused = m_window.movieLoaded() && m_window.player()->PlayState() == 1;
    if (!((paused && position > lastStart) || (position > 0 && document.Retimed))) {
        m_context.app.MessageBox(LangStr[LangId::MergeSubsInfo], LangStr[LangId::CaptionInformation],
                            MsgBox::IconInformation);
        return;
    }

    QString secondFile = FindNextVolumeFile(document.FileName, false, false);
    if (secondFile.isEmpty())
        secondFile =
            chooseFile(QStringLiteral(" (") + LangStr[LangId::MergeSubsInfoNPart] + QStringLiteral(")"));
    // The second file is read before anything changes: one that cannot be read changes
    // nothing.
    QStringList secondPart;
    if (secondFile.isEmpty() || !readFile(secondFile, secondPart))
        return;

    TFormPytanie20SelectFirstLine dialog(&m_context.window);
    dialog.ApplyFormLanguage(m_context.settings.LanguageFile);
    dialog.Fill(secondPart, document.Retimed);
    if (dialog.ShowModal() != ModalResult::Ok)
        return;
    const int chosen = qMax(0, dialog.SelectedLine());

    // The second part is prepared apart and joins the document as one undo step.
    MemoryEditor added(secondPart);
    if (document.Retimed && !dialog.IgnoreRetiming()) {
        const RetimeAnchors& anchors = document.LastRetimeAnchors;
        if (document.RetimedByTwoPoints)
            RetimeLinear(m_context.engine, added, m_context.movie.Fps, 0, added.lineCount(), anchors.startMovie, anchors.endMovie,
                         anchors.startSubtitle, anchors.endSubtitle, m_window.progress());
        else
            ChangeSubtitlesFps(m_context.engine, added, document.LastFpsChange.source, document.LastFpsChange.target, 0,
                               added.lineCount(), m_window.progress());
    }
    int from = chosen;
    double start = 0;
    if (FindNextSubtitle(m_context.engine, added, rate, from, start, end, text, 10) == 1)
        ShiftSubtitles(m_context.engine, added, m_context.movie.Fps, position - start, true, true, 0, added.lineCount(), m_window.progress(), true);

    int target = 0;
    if (format == FormatSsa) {
        ScanSsaStyles(m_context.engine, added, true);
        target = qMax(0, m_context.engine.Ssa.FirstDialogueLine);
    }
    if (IsMovieInfoLine(added.line(target)))
        DeleteEditorLine(added, target);

    const QStringList firstPart = editor.lines();
    int emptyLine = 0;
    const QString joined = JoinedText(firstPart, added.lines(), &emptyLine);
    {
        BulkOperationScope scope(m_window.bulkFrame());
        editor.setCaret({1, editor.lineCount()});
        editor.moveToLineEnd();
        editor.insertText(joined);
        scope.Cancel();
    }
    m_files.ReadDocumentFormat();
    SetEditorCaret(editor, emptyLine, 0);
    editor.setTopLine(emptyLine + 1 - 3);
    editor.ensureCaretVisible();
}
