// Subtitle file commands of the main window: opening the document, saving it with
// backups and the movie-information line, auto-save, New, Close and Exit.
#include "mainwindow/delaymeasurement.h"
#include "mainwindow/formtavimor.h"

#include "engine/endtimes.h"
#include "engine/moviedesc.h"
#include "engine/ssaheader.h"
#include "engine/ssaline.h"
#include "engine/subtitleformats.h"
#include "engine/subtitleline.h"
#include "language/applylanguage.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formopentext.h"
#include "mainwindow/globals.h"
#include "mainwindow/modalscope.h"
#include "mainwindow/movieinfo.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/subtitlefiles.h"
#include "mainwindow/waitcursor.h"
#include "playback/dockingengine.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"
#include "settings/systemhelpers.h"
#include "settings/statistics.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <optional>

namespace {

int ask(int text, int caption, int flags)
{
    return AppInfo->MessageBox(LangStr[text], LangStr[caption], flags);
}

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

bool TFormTavimor::isMovieLoaded() const
{
    return Player && Player->OpenState() != 0;
}

bool TFormTavimor::ShowSubtitlesOnLoad() const
{
    const bool readAloudOnly = Ini.DontShowSubsWhenSubsReader && Ini.isSpeakActive && Speech.Connected();
    return Ini.AutoShowSubtitles && !readAloudOnly;
}

QString TFormTavimor::untitledName() const
{
    const QString& name = LangStr[LangId::LabelDefaultFileName];
    return name.isEmpty() ? QStringLiteral("Napisy.txt") : name;
}

void TFormTavimor::setOpenSubsTicked(bool ticked)
{
    Action(QStringLiteral("TBXTBOpenSubs"))->setChecked(ticked);
    if (FormControlPanel)
        if (auto* item = FormControlPanel->findChild<QAction*>(QStringLiteral("TBXTBOpenSubs")))
            item->setChecked(ticked);
}

void TFormTavimor::tickOpenSubsFromFile()
{
    setOpenSubsTicked(isFile(Document.FileName));
}

void TFormTavimor::showModifiedState()
{
    const bool modified = SynEdit->modified();
    LabelFileName->setStyleSheet(modified ? QStringLiteral("color: rgb(255, 0, 0)") : QString());
    UpdateActionStates();
}

void TFormTavimor::MarkSubtitlesSaved()
{
    SynEdit->setModified(false);
    LabelFileName->setText(Document.DisplayName(untitledName()));
    LabelFileSize->setText(u'(' + TAppInfo::FormatSize(double(TAppInfo::FileSize(Document.FileName)), false) + u')');
    showModifiedState();
}

bool TFormTavimor::HasMatchingSubtitles(const QString& moviePath)
{
    SubtitleCandidateFinder finder;
    finder.WideSearch = Ini.AutoOpenSubtitleAnyFile;
    finder.AllowChoice = Ini.CheckForOtherSub;
    finder.FindSubtitleFiles(moviePath, Ini.SubtitlesFolder, false);
    return finder.Found.count() > 0;
}

void TFormTavimor::OpenSubtitleFile(const QString& path, bool checkOtherVersions, bool reportLoadError,
                                    bool looseSearch, bool convertWithoutAsking)
{
    QString file = path;
    const bool offerVersions = checkOtherVersions && Ini.CheckForOtherSub;
    // A file the user picked from the versions is reported when it cannot be read, however
    // the opening began.
    bool picked = false;
    if (!isFile(file) || offerVersions) {
        TFormOpenText chooser(FormMP);
        chooser.WideSearch = Ini.AutoOpenSubtitleAnyFile;
        chooser.ApplyFormLanguage(Ini.LanguageFile);
        const bool wasPlaying = Player && Player->PlayState() == 2;
        chooser.PauseMovie = [this] {
            if (isMovieLoaded())
                Player->Pause();
        };
        file = chooser.FillFileList(file, offerVersions, looseSearch, Ini.SubtitlesFolder);
        picked = chooser.UserChose;
        if (wasPlaying)
            Player->Play();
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
        tickOpenSubsFromFile();
        return;
    }

    Document.TextRead(format);
    if (SubtitleDisplayOn())
        Wywietlajnapisy1Click();
    ResyncSubtitles = true;
    SynEdit->setText(std::move(text));

    if (!isMovieLoaded() && PanelTxtVideoOver->isHidden()) {
        ShowEditorLayout(true, true);
        UpdateZoomCommands();
    }
    AppInfo->SubtitleCount = CountedOnce(AppInfo->SubtitleCount);
    if (!PanelTxtVideoOver->isHidden())
        Skokdoliniizaktualnklatkfilmu1Click();

    Document.FileName = QFileInfo(file).absoluteFilePath();
    LabelFileName->setText(Document.FileName);
    AddRecentSubtitleFile(Document.FileName);

    if (ShowSubtitlesOnLoad() && isMovieLoaded() && !SubtitleDisplayOn())
        Wywietlajnapisy1Click();

    MarkSubtitlesSaved();
    Ini.LastMovieSubtitleFilename = Document.FileName;

    // The scan comes before the format detection, so that the Dialogue lines of a
    // SubStation Alpha text count as its first subtitle.
    ScanSsaStyles(Engine, *SynEdit, FormatCodeOfExtension(Document.FileName) != FormatSsa);
    // The default line format follows the first subtitle of the text.
    int index = 0;
    int code = 0;
    double start = 0, end = 0;
    QString subtitle;
    int lineFormat = Document.DefaultFormat;
    if (FindNextSubtitle(Engine, *SynEdit, Movie.Fps, index, start, end, subtitle, 30) == 1 &&
        ParseSubtitleLine(Engine, SynEdit->line(index - 1), Movie.Fps, code, start, end, subtitle) == 1 &&
        code != FormatNone)
        lineFormat = code;
    SetDefaultFormat(lineFormat);

    Movies->DropFrameRateWithoutMovie();
    FocusSubtitleEditor();
    wait.reset();

    const int fileFormat = Document.TakeFormatOfExtension();
    if (fileFormat == FormatSubRip || fileFormat == FormatSami) {
        const QString item = fileFormat == FormatSubRip ? ItemCaption("TBXSRTSubRippImport", "SubRipp (SRT)")
                                                        : ItemCaption("TBXSMISAMIImport", "SAMI (SMI)");
        QString offer = LangStr[LangId::SRTOpening];
        const qsizetype at = offer.indexOf(QLatin1String("%a"));
        if (at >= 0)
            offer.replace(at, 2, item);
        if (convertWithoutAsking) {
            ConvertSubtitleFormat(nullptr, true, true);
            MarkSubtitlesSaved();
        } else if (AppInfo->MessageBox(offer, LangStr[LangId::CaptionQuestion], MsgBox::IconQuestion | MsgBox::YesNo) ==
                   MsgBox::IdYes) {
            ConvertSubtitleFormat(nullptr, true, true);
        }
    }

    setOpenSubsTicked(true);
    AppInfo->TotalSubtitlesSize += double(TAppInfo::FileSize(Document.FileName));
    SynEditChange();
}

void TFormTavimor::ReportUnreadableSubtitleFile(const QString& path, TextFile::ReadProblem problem)
{
    AppInfo->MessageBox(LangStr[LangId::TxtFileOpenError] + QStringLiteral("\\n") + path + QStringLiteral("\\n") +
                            ReadProblemText(problem, Ini.LanguageFile),
                        LangStr[LangId::CaptionError], MsgBox::IconError);
}

bool TFormTavimor::QuerySaveSubtitles()
{
    tickOpenSubsFromFile();
    if (Terminating || !SynEdit->modified()) {
        setOpenSubsTicked(false);
        return true;
    }
    const int answer = ask(LangId::TxtFileModify, LangId::CaptionQuestion, MsgBox::IconQuestion | MsgBox::YesNoCancel);
    // Unsaved text is never dropped: a save that did not happen keeps the document.
    if (answer == MsgBox::IdCancel || (answer == MsgBox::IdYes && !Zapisz1Click())) {
        tickOpenSubsFromFile();
        return false;
    }
    Movies->DropFrameRateWithoutMovie();
    ScanSsaStyles(Engine, *SynEdit, true);
    SynEditStatusChange();
    Document.ForgetRetiming();
    setOpenSubsTicked(false);
    return true;
}

void TFormTavimor::Open1Click()
{
    ModalScope modal;
    if (QuerySaveSubtitles()) {
        tickOpenSubsFromFile();
        const QString remembered = Open->directory().absolutePath();
        if (isFile(Document.FileName))
            Open->setDirectory(QFileInfo(Document.FileName).absolutePath());
        else if (isMovieLoaded())
            Open->setDirectory(QFileInfo(Player->FileName()).absolutePath());
        else
            Open->setDirectory(QStringLiteral("."));
        if (Open->exec() == QDialog::Accepted && !Open->selectedFiles().isEmpty()) {
            OpenSubtitleFile(Open->selectedFiles().constFirst(), false, true, false, false);
        } else {
            Open->setDirectory(remembered);
            tickOpenSubsFromFile();
        }
    }
    update();
}

void TFormTavimor::SpeedButtonOpenMouseUp(Qt::MouseButton button)
{
    if (button != Qt::RightButton || !QuerySaveSubtitles())
        return;
    const QString movie = Player ? Player->FileName() : QString();
    if (!movie.isEmpty())
        OpenSubtitleFile(RemoveFileExtension(movie) + u'.' + DefaultSubtitleExtension(), true, false, true, true);
}

bool TFormTavimor::Zapisz1Click()
{
    if (Document.SaveNeedsName())
        return ZapiszJako1Click();
    BackupSubtitleFile();
    bool savedElsewhere = false;
    if (!WriteSubtitleFile(false, &savedElsewhere))
        return savedElsewhere;
    ScanSsaStyles(Engine, *SynEdit, true);
    MarkSubtitlesSaved();
    return true;
}

bool TFormTavimor::ZapiszJako1Click()
{
    QString folder = Document.FileName.isEmpty() ? QString() : QFileInfo(Document.FileName).absolutePath();
    if (!SubtitleFolderExists(folder))
        folder = isMovieLoaded() ? QFileInfo(Player->FileName()).absolutePath() : QString();
    Save->setDirectory(folder);
    const QString base = isMovieLoaded() ? QFileInfo(Player->FileName()).fileName()
                                       : Document.DisplayName(untitledName());
    return SaveSubtitlesAs(RemoveFileExtension(base) + u'.' + DefaultSubtitleExtension());
}

bool TFormTavimor::SaveSubtitlesAs(const QString& proposedName)
{
    // The type of the text's own format where Save offers it, else the first.
    const FileFormat* own = SaveFormatOf(Document.Format);
    Save->selectNameFilter(Save->nameFilters().value(own ? own->savePlace : 0));
    Save->setDefaultSuffix(own ? own->extensions.constFirst() : DefaultSubtitleExtension());
    Save->selectFile(RemoveFileExtension(proposedName));

    ModalScope modal;
    if (Save->exec() != QDialog::Accepted || Save->selectedFiles().isEmpty()) {
        ScanSsaStyles(Engine, *SynEdit, true);
        return false;
    }
    const QString chosen = Save->selectedFiles().constFirst();
    if (QFileInfo::exists(chosen) &&
        ask(LangId::FileExists, LangId::CaptionQuestion, MsgBox::IconQuestion | MsgBox::YesNoCancel) != MsgBox::IdYes)
        return false;
    if (Ini.AttachMovieInfo)
        InsertMovieInfoLine();
    if (!Document.WriteAs(chosen, SynEdit->lines())) {
        ask(LangId::FileSubstituteError, LangId::CaptionError, MsgBox::IconError);
        return false;
    }
    MarkSubtitlesSaved();
    ScanSsaStyles(Engine, *SynEdit, true);
    return true;
}

bool TFormTavimor::WriteSubtitleFile(bool quiet, bool* savedElsewhere)
{
    if (Ini.AttachMovieInfo)
        InsertMovieInfoLine();
    if (Document.Write(SynEdit->lines()))
        return true;
    if (quiet)
        return false;
    QString message = LangStr[LangId::FileWriteError];
    if (SubtitleFolderExists(Ini.SubtitlesFolder))
        message += QStringLiteral("\n\n") + LangStr[LangId::FileWriteErrorSubDir];
    AppInfo->MessageBox(message, LangStr[LangId::CaptionInformation], MsgBox::IconInformation);
    Save->setDirectory(Ini.SubtitlesFolder);
    const bool saved =
        SaveSubtitlesAs(QDir(Ini.SubtitlesFolder).filePath(QFileInfo(Document.FileName).fileName()));
    if (savedElsewhere)
        *savedElsewhere = saved;
    return false;
}

void TFormTavimor::BackupSubtitleFile()
{
    Document.BackUp(Ini);
}

void TFormTavimor::BuildMovieInfo()
{
    const QString signature = MovieInfoSignature(
        GetFileVersionText(QCoreApplication::applicationFilePath(), false, false, false, true));
    if (isMovieLoaded()) {
        Movie.Desc = DescribeMovie(Player->FileName(), Player->SourceWidth(), Player->SourceHeight(), Movie.Fps);
        Document.MovieInfoLine = MovieInfoText(&Movie.Desc, Movie.Fps, signature);
    } else {
        Document.MovieInfoLine = MovieInfoText(nullptr, Movie.Fps, signature);
    }
}

void TFormTavimor::InsertMovieInfoLine()
{
    if (Document.MovieInfoLine.isEmpty())
        BuildMovieInfo();
    int target = 0;
    if (Document.Format == FormatSsa) {
        // Above the first Dialogue line as the text stands now; none, no information line.
        ScanSsaStyles(Engine, *SynEdit, true);
        target = Engine.Ssa.FirstDialogueLine;
        if (target < 0)
            return;
    }
    ::InsertMovieInfoLine(Engine, *SynEdit, target, Movie.Fps, Document.MovieInfoLine);
}

bool TFormTavimor::BackgroundWritesAllowed() const
{
    return AppInfo->ModalCount == 0 && !QApplication::activeModalWidget() && !BulkOperationRunning
           && DocumentCommandsRunning == 0;
}

void TFormTavimor::TimerAutoSaveTimer()
{
    // Never an untitled text, never a converted text into the file of its old format, and
    // never behind a dialog or a command that is changing the text (the next tick tries
    // again).
    if (!SynEdit->modified() || Document.SaveNeedsName() || !BackgroundWritesAllowed())
        return;
    BackupSubtitleFile();
    if (WriteSubtitleFile(true))
        MarkSubtitlesSaved();
}

void TFormTavimor::Nowy1Click()
{
    Zamknijplikznapisami1Click();
}

void TFormTavimor::Zamknijplikznapisami1Click()
{
    if (!QuerySaveSubtitles())
        return;
    BuildMovieInfo();
    SetSubtitleTracking(false);
    Ini.LastMovieSubtitleFilename.clear();
    Document.Clear();
    SynEdit->setLines({});
    MarkSubtitlesSaved();
}

void TFormTavimor::Exit1Click()
{
    if (Screen.FullScreen) {
        RestoreSavedDisplayMode(); // the mode full screen changed, whatever the monitor now
        if (DockingEngine)
            DockingEngine->MoveOrigin(0, 0);
    }
    close();
}

// --- Seams: commands that other parts of the program build --------------------------

bool TFormTavimor::SubtitleDisplayOn() const
{
    return Action(QStringLiteral("TBXWywietlajnapisy1"))->isChecked();
}
