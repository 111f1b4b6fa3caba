// Folder playback: walking through the playlist or the movie's folder, continuing with
// the folder's next file, and deleting the playing file.
#include "mainwindow/folderplayback.h"

#include "mainwindow/formtavimor.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/movieloaded.h"

#include "language/fileproblem.h"
#include "language/langstr.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "playback/moviedisplays.h"
#include "playback/playerevents.h"
#include "playback/moviefiles.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <cmath>

namespace {

constexpr int PlaylistTries = 3;
constexpr TColor SelectedFileColour = 0x8000; // green

bool continueFolderChecked()
{
    return FormMP && FormMP->TBXItemContFile->isChecked();
}

bool repeatChecked()
{
    return FormControlPanel && FormControlPanel->TBXItemRepeat->isChecked();
}

void refreshVideoWindows()
{
    FormMP->update();
    FormMP->PanelVideo->update();
}

} // namespace

void TFormTavimor::OdtwarzajFilmyWKataloguClick()
{
    FormControlPanel->SetContinueFile(!continueFolderChecked());
}

void TFormTavimor::Wczytajnastpnyplikzkatalogu1Click()
{
    Folder->StepToNeighbourFile(true);
}

void TFormTavimor::Wczytajnastpnyplikzkatalogu2Click()
{
    Folder->StepToNeighbourFile(false);
}

void TFormTavimor::Usuaktualnieodtwarzanyfilm1Click()
{
    Folder->DeletePlayingMovie();
}

FolderCommands::FolderCommands(const CommandContext& context, QPointer<TMediaPlayerNew>& player, MovieCommands& movies,
                               WindowServices services)
    : ctx_(context)
    , player_(player)
    , movies_(movies)
    , services_(std::move(services))
{
}

bool FolderCommands::movieLoaded() const
{
    return MovieLoaded(player_);
}

void FolderCommands::ShowFileToPlay(const QString& path)
{
    services_.statusPanel(4)->setText(path);
    services_.statusPanel(5)->setText(TAppInfo::FormatSize(double(TAppInfo::FileSize(path)), true));
}

void FolderCommands::StepToNeighbourFile(bool forward, bool tellNone)
{
    TFormPlayLista& list = *FormPlayLista;
    const QString remembered = player_->FileName();
    if (list.HasSeveralItems()) {
        if (movieLoaded()) {
            // An entry that does not open is passed over by the next try.
            for (int i = 0; i < PlaylistTries; ++i)
                if (forward ? list.PlayNext() : list.PlayPrevious())
                    break;
            return;
        }
        // Without a movie only the selection moves; Play opens it.
        forward ? list.SelectNext() : list.SelectPrevious();
        const QString selected = list.GetCurrentFileName();
        ShowFileToPlay(selected);
        FormMessage->ShowInfo(QFileInfo(selected).fileName(), SelectedFileColour, 0);
        if (selected != remembered && QFileInfo(selected).isFile())
            services_.enablePlayCommands(true);
        return;
    }
    if (movieLoaded()) {
        const bool continueFolder = continueFolderChecked();
        FormControlPanel->SetContinueFile(true);
        const bool found = services_.events().OpenNeighbourFile(forward);
        list.NewList(player_->FileName());
        FormControlPanel->SetContinueFile(continueFolder);
        refreshVideoWindows();
        if (!found && tellNone)
            tellNoNeighbourFile(player_->FileName(), forward);
        return;
    }
    // Without a movie the file after the one shown in the status bar is made the one to
    // play; a search that went round the end takes nothing unless Repeat is on.
    const QString shown = services_.statusPanel(4)->text();
    if (shown.isEmpty())
        return;
    const QStringList& extra = ctx_.settings.Association;
    const FolderStep step = forward ? NextMediaFileInFolder(shown, ctx_.settings.FileSortingType, extra)
                                    : PreviousMediaFileInFolder(shown, ctx_.settings.FileSortingType, extra);
    if (step.path.isEmpty() || (step.wrapped && !repeatChecked())) {
        if (tellNone)
            tellNoNeighbourFile(shown, forward);
        return;
    }
    list.NewList(step.path);
    ShowFileToPlay(step.path);
    if (step.path != remembered)
        services_.enablePlayCommands(true);
}

void FolderCommands::tellNoNeighbourFile(const QString& path, bool forward)
{
    const QString language = ctx_.settings.LanguageFile;
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    ctx_.app.MessageBox(MainWindowText(forward ? "FolderNoNextFile" : "FolderNoPreviousFile", language).arg(folder)
                            + QStringLiteral("\\n") + MovieTypesAdvice(ctx_.settings.Association, language),
                        LangStr[LangId::CaptionInformation], MsgBox::Ok | MsgBox::IconInformation);
}

void FolderCommands::DeletePlayingMovie()
{
    const QString file = player_->FileName();
    if (!movieLoaded() || file.isEmpty())
        return;
    const int state = player_->PlayState();
    const double second = std::trunc(player_->CurrentPosition());
    const QString name = QFileInfo(file).fileName();

    const QFile::Permissions permissions = QFile::permissions(file);
    const bool readOnly = !(permissions & QFile::WriteOwner);
    QString question;
    if (readOnly)
        question = LangStr[LangId::DeleteMovieRO] + QStringLiteral("\n\n");
    question += LangStr[LangId::DeleteMovie];
    if (ctx_.app.MessageBox(question, name, MsgBox::YesNo | MsgBox::DefaultButton2 | MsgBox::IconQuestion)
        != MsgBox::IdYes)
        return;

    // With folder playback the player goes on to the following file first.
    const bool continueFolder = continueFolderChecked();
    if (continueFolder)
        StepToNeighbourFile(true, false); // the deletion goes on without a following file
    player_->Pause();
    const bool movedOn = player_->FileName() != file && movieLoaded();
    if (!movedOn)
        movies_.CloseVideoFile(true);

    // To the user's trash where there is one, else off the disk as the question says.
    QFile::setPermissions(file, permissions | QFile::WriteOwner);
    const bool deleted = QFile::moveToTrash(file) || QFile::remove(file);
    if (deleted) {
        // The folder step above already moved on; the end of the movie would skip a file.
        if (!movedOn)
            services_.endOfStream();
        FormPlayLista->RemoveFile(file);
        // Nothing plays on: the status bar and Play no longer offer the deleted file.
        if (!movieLoaded())
            movies_.ShowFileToPlayWithoutMovie();
    } else {
        QFile::setPermissions(file, permissions);
        ctx_.app.MessageBox(LangStr[LangId::DeleteMovieNA], name, MsgBox::Ok | MsgBox::IconWarning);
        movies_.OpenVideoFile(file, false, true, false, false, 0);
        if (movieLoaded())
            player_->SetCurrentPosition(second);
    }

    if (movieLoaded()) {
        if (state == PlayerPlayState::Playing) {
            player_->Play();
        } else {
            // The movie opened above would start by itself a moment later.
            if (movies_.AutoPlayTimer)
                movies_.AutoPlayTimer->stop();
            player_->Pause();
        }
    }
}
