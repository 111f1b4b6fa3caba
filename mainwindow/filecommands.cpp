// Subtitle file commands of the main window: opening the document, saving it with
// backups and the movie-information line, auto-save and closing.
#include "mainwindow/filecommands.h"

#include "engine/enginehost.h"
#include "engine/moviedesc.h"
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "engine/textformat.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formopentext.h"
#include "mainwindow/filedialogs.h"
#include "mainwindow/globals.h"
#include "mainwindow/importexportcommands.h"
#include "mainwindow/modalscope.h"
#include "mainwindow/moviesession.h"
#include "mainwindow/movieinfo.h"
#include "mainwindow/recentfiles.h"
#include "mainwindow/recoverycopies.h"
#include "mainwindow/subtitlecandidates.h"
#include "mainwindow/subtitledocument.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/subtitlefiles.h"
#include "mainwindow/waitcursor.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"
#include "settings/systemhelpers.h"
#include "settings/statistics.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QScopedValueRollback>
#include <optional>
#include <utility>

namespace {

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QFileDialog* makeFileDialog(QWidget& owner, const char* name, const QString& title, const FileDialogTypes& types)
{
    auto* dialog = new QFileDialog(&owner, title);
    dialog->setObjectName(QLatin1String(name));
    dialog->setNameFilters(types());
    dialog->setDefaultSuffix(DefaultSubtitleExtension());
    FollowLanguageAndTyping(*dialog, types);
    return dialog;
}

} // namespace

FileCommands::FileCommands(const CommandContext& context, FileWindow& window, RecentFiles& recent, QLabel& fileName,
                           QLabel& fileSize)
    : m_context(context), m_window(window), m_recent(recent), m_fileName(fileName), m_fileSize(fileSize)
{
    Open = makeFileDialog(context.window, "Open", QStringLiteral("Otwórz plik z napisami"), OpenDialogTypes);
    Open->setFileMode(QFileDialog::ExistingFile);
    Open->setAcceptMode(QFileDialog::AcceptOpen);
    Save = makeFileDialog(context.window, "Save", QString(), SaveDialogTypes);
    Save->setAcceptMode(QFileDialog::AcceptSave);
    Save->setFileMode(QFileDialog::AnyFile);
    Save->setOption(QFileDialog::DontConfirmOverwrite); // the program asks itself
    Save->setDefaultSuffix(QString());                   // the type chosen gives it (ChosenSaveFile)
}

int FileCommands::ask(int text, int caption, int flags)
{
    return m_context.app.MessageBox(LangStr[text], LangStr[caption], flags);
}

void FileCommands::tellEncodingChange()
{
    const std::optional<EncodingChange> change = std::exchange(m_context.document.EncodingChanged, std::nullopt);
    if (change)
        TellEncodingChange(*change, m_context.document.FileName, "FileEncodingChanged");
}

void FileCommands::TellEncodingChange(const EncodingChange& change, const QString& path, const char* textKey)
{
    const QString& character = change.firstCharacter;
    const QString code =
        character.isEmpty() ? QString()
                            : QStringLiteral("U+%1").arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
    const QString text = MainWindowText(textKey, m_context.settings.LanguageFile)
                             .arg(QDir::toNativeSeparators(path), change.from, character, code, change.to);
    m_context.app.MessageBox(text, LangStr[LangId::CaptionInformation], MsgBox::IconInformation);
}

void FileCommands::SetOpenSubsTicked(bool ticked)
{
    m_window.item(QStringLiteral("TBXTBOpenSubs"))->setChecked(ticked);
    if (FormControlPanel)
        if (auto* item = FormControlPanel->findChild<QAction*>(QStringLiteral("TBXTBOpenSubs")))
            item->setChecked(ticked);
}

void FileCommands::TickOpenSubsFromFile()
{
    SetOpenSubsTicked(isFile(m_context.document.FileName));
}

void FileCommands::ShowModifiedState()
{
    const bool modified = m_context.editor.modified();
    m_fileName.setStyleSheet(modified ? QStringLiteral("color: rgb(255, 0, 0)") : QString());
    m_window.refreshCommands();
}

void FileCommands::MarkSubtitlesSaved()
{
    m_context.editor.setModified(false);
    showFileLabels();
    ShowModifiedState();
}

void FileCommands::markWritten()
{
    MarkSubtitlesSaved();
    m_window.textWritten();
}

void FileCommands::showFileLabels()
{
    const QString& file = m_context.document.FileName;
    m_fileName.setText(m_context.document.DisplayName(UntitledSubtitleName()));
    // The size of the file the text belongs to; an untitled text has none.
    m_fileSize.setText(file.isEmpty() ? QString()
                                      : u'(' + TAppInfo::FormatSize(double(TAppInfo::FileSize(file)), false) + u')');
}

QString FileCommands::ShownFileName() const
{
    return m_fileName.text();
}

void FileCommands::ForgetFileName()
{
    m_context.document.FileName.clear();
    showFileLabels();
}

MovieSubtitles FileCommands::FindMovieSubtitles(const QString& moviePath)
{
    SubtitleCandidateFinder finder;
    finder.WideSearch = m_context.settings.AutoOpenSubtitleAnyFile;
    finder.AllowChoice = m_context.settings.CheckForOtherSub;
    finder.FindSubtitleFiles(moviePath, m_context.settings.SubtitlesFolder, false);
    for (qsizetype i = 0; i < finder.Found.count(); ++i)
        if (m_context.document.IsTextOf(finder.Found.path(i)))
            return MovieSubtitles::Held;
    return finder.Found.count() > 0 ? MovieSubtitles::Found : MovieSubtitles::None;
}

bool FileCommands::OpenInPlaceOfText(const QString& path, const QString& moviePath, bool looseSearch,
                                     ImportRate rate)
{
    if (m_context.document.IsTextOf(path)) {
        KeepTextAsMovieSubtitles();
        return true;
    }
    if (!QuerySaveSubtitles(moviePath))
        return false;
    OpenSubtitleFile(path, false, false, looseSearch, true, rate);
    return true;
}

void FileCommands::KeepTextAsMovieSubtitles()
{
    m_context.settings.LastMovieSubtitleFilename = m_context.document.FileName;
    TickOpenSubsFromFile();
}

void FileCommands::OpenSubtitleFile(const QString& path, bool checkOtherVersions, bool reportLoadError,
                                    bool looseSearch, bool convertWithoutAsking, ImportRate rate)
{
    TIni& ini = m_context.settings;
    SubtitleDocument& document = m_context.document;
    QString file = path;
    const bool offerVersions = checkOtherVersions && ini.CheckForOtherSub;
    // A file the user picked from the versions is reported when it cannot be read, however
    // the opening began.
    bool picked = false;
    if (!isFile(file) || offerVersions) {
        TFormOpenText chooser(FormMP);
        chooser.WideSearch = ini.AutoOpenSubtitleAnyFile;
        chooser.ApplyFormLanguage(ini.LanguageFile);
        TMediaPlayerNew* player = m_window.player();
        const bool wasPlaying = player && player->PlayState() == 2;
        chooser.PauseMovie = [this] {
            if (m_window.movieLoaded())
                m_window.player()->Pause();
        };
        file = chooser.FillFileList(file, offerVersions, looseSearch, ini.SubtitlesFolder);
        picked = chooser.UserChose;
        if (wasPlaying)
            m_window.player()->Play();
    }
    if (file.isEmpty())
        return;

    std::optional<WaitCursor> wait(std::in_place);
    // The text comes in pieces, each let go as the editor takes it in.
    QStringList text;
    TextFormat format;
    TextFile::ReadProblem problem = TextFile::ReadProblem::None;
    if (!TextFile::readPieces(file, text, format, nullptr, TextFile::MaxSubtitleFileBytes, &problem)) {
        // The document stays as it was, and so does what shows it.
        wait.reset();
        if (reportLoadError || picked)
            ReportUnreadableSubtitleFile(file, problem);
        TickOpenSubsFromFile();
        return;
    }

    // A file of a format the program does not read is not taken as lines of none: its
    // lines would be drawn over the picture as they come.
    if (const ForeignFormat* foreign = ForeignFormatOf(text.value(0))) {
        wait.reset();
        ReportForeignSubtitleFile(file, *foreign);
        TickOpenSubsFromFile();
        return;
    }

    takeText(QFileInfo(file).absoluteFilePath(), std::move(text), format);
    wait.reset();

    // A file of an import format (SubRip, SAMI) is offered its conversion, named by its
    // import item.
    document.TakeFormatOfExtension();
    // The file holds its text in the format the text is read as now.
    document.FormatInFile = document.FormatOfText(m_context.engine, m_context.editor, m_context.movie.Fps);
    if (const FileFormat* kind = ImportFormatOf(document.Format)) {
        const QString item = ItemCaption(m_context.window, kind->importItem, kind->itemCaption);
        QString offer = LangStr[LangId::SRTOpening];
        const qsizetype at = offer.indexOf(QLatin1String("%a"));
        if (at >= 0)
            offer.replace(at, 2, item);
        // The rate in use of a movie the file did not come with is not the file's: the
        // user gives it, or the text stays as it was loaded.
        const auto convert = [&] {
            if (rate == ImportRate::InUse || m_context.movie.Fps == 0 || m_window.askOwnFrameRate())
                m_window.convertSubtitleFormat(true, true);
        };
        if (convertWithoutAsking) {
            convert();
            MarkSubtitlesSaved();
        } else if (m_context.app.MessageBox(offer, LangStr[LangId::CaptionQuestion],
                                            MsgBox::IconQuestion | MsgBox::YesNo) == MsgBox::IdYes) {
            convert();
        }
    }

    SetOpenSubsTicked(true);
    m_context.app.TotalSubtitlesSize += double(TAppInfo::FileSize(document.FileName));
    m_window.editorChanged();
}

void FileCommands::takeText(const QString& file, QStringList&& pieces, const TextFormat& format)
{
    SubtitleDocument& document = m_context.document;
    SubtitleEditor& editor = m_context.editor;
    document.TextRead(format);
    if (m_window.subtitleDisplayOn())
        m_window.toggleSubtitleDisplay();
    m_window.textReplaced();
    editor.setText(std::move(pieces));

    m_window.showEditorWithoutMovie();
    m_context.app.SubtitleCount = CountedOnce(m_context.app.SubtitleCount);
    if (m_window.editorShown())
        m_window.caretToMovieTime();

    document.FileName = file;
    if (!file.isEmpty())
        m_recent.AddSubtitleFile(file);

    if (m_window.showSubtitlesOnLoad() && m_window.movieLoaded() && !m_window.subtitleDisplayOn())
        m_window.toggleSubtitleDisplay();

    MarkSubtitlesSaved();
    m_context.settings.LastMovieSubtitleFilename = file;

    // The scan comes before the format detection, so that the Dialogue lines of a
    // SubStation Alpha text count as its first subtitle.
    EngineContext& engine = m_context.engine;
    ScanSsaStyles(engine, editor, FormatCodeOfExtension(file) != FormatSsa);
    // The default line format follows the first subtitle of the text.
    const int lineFormat = FirstSubtitleFormat(engine, editor, m_context.movie.Fps);
    m_window.setDefaultFormat(lineFormat != FormatNone ? lineFormat : document.DefaultFormat);

    m_window.dropFrameRateWithoutMovie();
    m_window.focusEditor();
}

void FileCommands::OpenKeptText(const KeptText& kept)
{
    const WaitCursor wait;
    takeText(kept.file, {TextFile::joinLines(kept.lines)}, kept.fileFormat);
    // The text as it was when it was kept: its formats, and changed since its file.
    SubtitleDocument& document = m_context.document;
    document.Format = kept.format;
    document.LoadedFormat = kept.loadedFormat;
    m_context.editor.setModified(true);
    ShowModifiedState();
    TickOpenSubsFromFile();
    m_window.editorChanged();
}

void FileCommands::ReportUnreadableSubtitleFile(const QString& path, TextFile::ReadProblem problem)
{
    m_context.app.MessageBox(LangStr[LangId::TxtFileOpenError] + QStringLiteral("\\n") + path +
                                 QStringLiteral("\\n") + ReadProblemText(problem, m_context.settings.LanguageFile),
                             LangStr[LangId::CaptionError], MsgBox::IconError);
}

void FileCommands::ReportForeignSubtitleFile(const QString& path, const ForeignFormat& foreign)
{
    // Those read: the line formats, then the files imported, as their items name them.
    QStringList read;
    for (const LineFormat& format : LineFormats())
        read << LangStr[format.nameEntry];
    for (const FileFormat& format : FileFormats())
        if (format.import)
            read << ItemCaption(m_context.window, format.importItem, format.itemCaption);
    read.removeAll(QString());
    const QString message = MainWindowText("SubtitleFormatNotRead", m_context.settings.LanguageFile)
                                .arg(QDir::toNativeSeparators(path), QString::fromLatin1(foreign.name),
                                     read.join(QStringLiteral(", ")));
    m_context.app.MessageBox(message, LangStr[LangId::CaptionError], MsgBox::IconError);
}

bool FileCommands::QuerySaveSubtitles(const QString& moviePath)
{
    TickOpenSubsFromFile();
    if (m_window.terminating() || !m_context.editor.modified()) {
        // What an auto-save changed is told before the text goes.
        if (!m_window.terminating())
            tellEncodingChange();
        SetOpenSubsTicked(false);
        return true;
    }
    if (AskToSave(moviePath) == SaveAnswer::Kept) {
        TickOpenSubsFromFile();
        return false;
    }
    tellEncodingChange();
    m_window.dropFrameRateWithoutMovie();
    ScanSsaStyles(m_context.engine, m_context.editor, true);
    m_window.editorStatusChanged();
    m_context.document.ForgetRetiming();
    SetOpenSubsTicked(false);
    return true;
}

FileCommands::SaveAnswer FileCommands::AskToSave(const QString& moviePath)
{
    switch (ask(LangId::TxtFileModify, LangId::CaptionQuestion, MsgBox::IconQuestion | MsgBox::YesNoCancel)) {
    // Unsaved text is never dropped: a save that did not happen keeps the document.
    case MsgBox::IdYes: return saveFor(moviePath.isEmpty() ? SubtitlesMovie() : moviePath) ? SaveAnswer::Saved : SaveAnswer::Kept;
    case MsgBox::IdCancel: return SaveAnswer::Kept;
    default: return SaveAnswer::NotWanted;
    }
}

bool FileCommands::QuerySaveBeforeNextPartSplit(const QString& moviePath)
{
    if (!m_context.editor.modified())
        return true;
    if (m_window.terminating())
        return false;
    const QString question = MainWindowText("TxtFileModifyNextPart", m_context.settings.LanguageFile);
    switch (m_context.app.MessageBox(question, LangStr[LangId::CaptionQuestion],
                                     MsgBox::IconQuestion | MsgBox::YesNoCancel)) {
    case MsgBox::IdYes: return saveFor(moviePath);
    case MsgBox::IdNo: return true;
    // Cancelled, closed, or never shown (embedded mode answers nothing): no answer drops
    // what the user typed.
    default: return false;
    }
}

void FileCommands::OpenWithDialog()
{
    TickOpenSubsFromFile();
    const QString remembered = Open->directory().absolutePath();
    if (isFile(m_context.document.FileName))
        Open->setDirectory(QFileInfo(m_context.document.FileName).absolutePath());
    else if (m_window.movieLoaded())
        Open->setDirectory(QFileInfo(m_window.player()->FileName()).absolutePath());
    else
        Open->setDirectory(QStringLiteral("."));
    if (Open->exec() == QDialog::Accepted && !Open->selectedFiles().isEmpty()) {
        OpenSubtitleFile(Open->selectedFiles().constFirst(), false, true, false, false);
    } else {
        Open->setDirectory(remembered);
        TickOpenSubsFromFile();
    }
}

void FileCommands::OpenMovieSubtitles()
{
    if (!QuerySaveSubtitles())
        return;
    const QString movie = m_window.player() ? m_window.player()->FileName() : QString();
    if (!movie.isEmpty())
        OpenSubtitleFile(RemoveFileExtension(movie) + u'.' + DefaultSubtitleExtension(), true, false, true, true);
}

void FileCommands::ReopenSubtitles(int entry)
{
    if (!m_recent.SubtitleFileShown(entry) || !QuerySaveSubtitles())
        return;
    const QString path = m_context.settings.ReopenSubtitles[entry];
    OpenSubtitleFile(path, false, true, false, true);
}

QString FileCommands::SubtitlesMovie() const
{
    if (!m_context.document.TextMovie.isEmpty())
        return m_context.document.TextMovie;
    if (m_window.movieLoaded())
        return m_window.player()->FileName();
    // A movie closed by another that did not open (a list passing over an entry it cannot
    // play) is still the one the text was made with, and the one its line describes.
    return m_context.document.MovieInfoMovie;
}

bool FileCommands::SaveSubtitles()
{
    return saveFor(SubtitlesMovie());
}

bool FileCommands::saveFor(const QString& moviePath)
{
    // The information line describes the movie the text is saved for: at the end of a
    // movie's part, the part that ended, not the next one already open.
    const QScopedValueRollback<QString> savedFor(m_savedFor, moviePath);
    ReadDocumentFormat();
    if (m_context.document.SaveNeedsName())
        return saveAsNewFor(moviePath);
    m_context.document.BackUp(m_context.settings);
    bool savedElsewhere = false;
    if (!WriteSubtitleFile(false, &savedElsewhere))
        return savedElsewhere;
    ScanSsaStyles(m_context.engine, m_context.editor, true);
    markWritten();
    tellEncodingChange();
    return true;
}

bool FileCommands::SaveSubtitlesAsNew()
{
    return saveAsNewFor(SubtitlesMovie());
}

bool FileCommands::saveAsNewFor(const QString& moviePath)
{
    const SubtitleDocument& document = m_context.document;
    QString folder = document.FileName.isEmpty() ? QString() : QFileInfo(document.FileName).absolutePath();
    const bool movie = !moviePath.isEmpty();
    if (!SubtitleFolderExists(folder))
        folder = movie ? QFileInfo(moviePath).absolutePath() : QString();
    Save->setDirectory(folder);
    const QString base = movie ? QFileInfo(moviePath).fileName() : document.DisplayName(UntitledSubtitleName());
    return SaveSubtitlesAs(RemoveFileExtension(base) + u'.' + DefaultSubtitleExtension());
}

bool FileCommands::SaveSubtitlesAs(const QString& proposedName)
{
    // The type of the text's own format where Save offers it, else the first, and the
    // proposed name with that type's extension in place of its own.
    const FileFormat* own = SaveFormatOf(ReadDocumentFormat());
    Save->selectNameFilter(Save->nameFilters().value(own ? own->savePlace : 0));
    Save->selectFile(RemoveFileExtension(proposedName) + u'.' +
                     (own ? own->extensions.constFirst() : DefaultSubtitleExtension()));

    ModalScope modal;
    const QString chosen = Save->exec() == QDialog::Accepted ? ChosenSaveFile(*Save) : QString();
    if (chosen.isEmpty()) {
        ScanSsaStyles(m_context.engine, m_context.editor, true);
        return false;
    }
    if (QFileInfo::exists(chosen) &&
        ask(LangId::FileExists, LangId::CaptionQuestion, MsgBox::IconQuestion | MsgBox::YesNoCancel) != MsgBox::IdYes)
        return false;
    if (m_context.settings.AttachMovieInfo)
        InsertMovieInfoLine();
    QString cause;
    if (!m_context.document.WriteAs(chosen, m_context.editor.lines(), &cause)) {
        m_context.app.MessageBox(FileNotWrittenText(LangStr[LangId::FileSubstituteError], chosen, cause,
                                                    m_context.settings.LanguageFile),
                                 LangStr[LangId::CaptionError], MsgBox::IconError);
        return false;
    }
    markWritten();
    ScanSsaStyles(m_context.engine, m_context.editor, true);
    tellEncodingChange();
    return true;
}

bool FileCommands::WriteSubtitleFile(bool quiet, bool* savedElsewhere)
{
    const TIni& ini = m_context.settings;
    if (ini.AttachMovieInfo)
        InsertMovieInfoLine();
    QString cause;
    if (m_context.document.Write(m_context.editor.lines(), &cause))
        return true;
    if (quiet)
        return false;
    // The file and the cause the system gave (a full disk is no read-only file).
    QString message =
        FileNotWrittenText(LangStr[LangId::FileWriteError], m_context.document.FileName, cause, ini.LanguageFile);
    if (SubtitleFolderExists(ini.SubtitlesFolder))
        message += QStringLiteral("\n\n") + LangStr[LangId::FileWriteErrorSubDir];
    m_context.app.MessageBox(message, LangStr[LangId::CaptionInformation], MsgBox::IconInformation);
    Save->setDirectory(ini.SubtitlesFolder);
    const bool saved =
        SaveSubtitlesAs(QDir(ini.SubtitlesFolder).filePath(QFileInfo(m_context.document.FileName).fileName()));
    if (savedElsewhere)
        *savedElsewhere = saved;
    return false;
}

int FileCommands::ReadDocumentFormat()
{
    return m_context.document.ReadFormat(m_context.engine, m_context.editor, m_context.movie.Fps);
}

void FileCommands::BuildMovieInfo()
{
    MovieSession& movie = m_context.movie;
    const QString signature = MovieInfoSignature(
        GetFileVersionText(QCoreApplication::applicationFilePath(), false, false, false, true));
    if (m_window.movieLoaded()) {
        const TMediaPlayerNew& player = *m_window.player();
        movie.Desc = DescribeMovie(player.FileName(), player.SourceWidth(), player.SourceHeight(), movie.Fps);
        m_context.document.TakeMovieInfoLine(player.FileName(), MovieInfoText(&movie.Desc, movie.Fps, signature),
                                             movie.Fps);
    } else {
        m_context.document.TakeMovieInfoLine(QString(), MovieInfoText(nullptr, movie.Fps, signature), 0);
    }
}

void FileCommands::InsertMovieInfoLine()
{
    SubtitleDocument& document = m_context.document;
    if (document.MovieInfoLine.isEmpty())
        BuildMovieInfo();
    int target = 0;
    if (ReadDocumentFormat() == FormatSsa) {
        // Above the first Dialogue line as the text stands now; none, no information line.
        target = m_context.engine.Ssa.FirstDialogueLine;
        if (target < 0)
            return;
    }
    const QString movie = m_savedFor.isEmpty() ? SubtitlesMovie() : m_savedFor;
    // Only a movie describes the text anew. Without one, the line the text holds stays as
    // it is: it names the movie the text was saved with and counts that movie's frames.
    if (movie.isEmpty() && IsMovieInfoLine(m_context.editor.line(target)))
        return;
    const MovieDescription info = document.MovieInfoOf(movie);
    // The text of a movie that is no longer open counts its frames at that movie's rate,
    // not at the one in use.
    const bool otherMovie = !movie.isEmpty() && !(m_window.movieLoaded() && m_window.player()->FileName() == movie);
    ::InsertMovieInfoLine(m_context.engine, m_context.editor, target,
                          otherMovie && info.fps != 0 ? info.fps : m_context.movie.Fps, info.line);
}

bool FileCommands::BackgroundWritesAllowed() const
{
    return m_context.app.ModalCount == 0 && !QApplication::activeModalWidget() && !m_window.documentBusy()
           && m_context.document.CommandsRunning == 0;
}

void FileCommands::AutoSave()
{
    // Never an untitled text, never a converted text into the file of its old format, and
    // never behind a dialog or a command that is changing the text (the next tick tries
    // again).
    if (!m_context.editor.modified() || !BackgroundWritesAllowed())
        return;
    ReadDocumentFormat();
    if (m_context.document.SaveNeedsName())
        return;
    m_context.document.BackUp(m_context.settings);
    if (WriteSubtitleFile(true))
        markWritten();
}

void FileCommands::CloseSubtitles()
{
    if (!QuerySaveSubtitles())
        return;
    BuildMovieInfo();
    m_window.stopSubtitleTracking();
    m_context.settings.LastMovieSubtitleFilename.clear();
    m_context.document.Clear();
    m_context.editor.setLines({});
    MarkSubtitlesSaved();
}
