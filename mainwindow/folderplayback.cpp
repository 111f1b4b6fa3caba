// Folder playback: walking through the playlist or the movie's folder, continuing with
// the folder's next file, and deleting the playing file.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "playback/moviefiles.h"
#include "settings/tappinfo.h"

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
    StepToNeighbourFile(true);
}

void TFormTavimor::Wczytajnastpnyplikzkatalogu2Click()
{
    StepToNeighbourFile(false);
}

void TFormTavimor::ShowFileToPlay(const QString& path)
{
    StatusPanel(4)->setText(path);
    StatusPanel(5)->setText(TAppInfo::FormatSize(double(TAppInfo::FileSize(path)), true));
}

void TFormTavimor::StepToNeighbourFile(bool forward)
{
    TFormPlayLista& list = *FormPlayLista;
    const QString remembered = Player->FileName();
    if (list.HasSeveralItems()) {
        if (isMovieLoaded()) {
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
            EnablePlayCommands(true);
        return;
    }
    if (isMovieLoaded()) {
        const bool continueFolder = continueFolderChecked();
        FormControlPanel->SetContinueFile(true);
        Events().OpenNeighbourFile(forward);
        list.NewList(Player->FileName());
        FormControlPanel->SetContinueFile(continueFolder);
        refreshVideoWindows();
        return;
    }
    // Without a movie the file after the one shown in the status bar is made the one to
    // play; a search that went round the end takes nothing unless Repeat is on.
    const QString shown = StatusPanel(4)->text();
    if (shown.isEmpty())
        return;
    const FolderStep step = forward ? NextMediaFileInFolder(shown, Ini.FileSortingType)
                                    : PreviousMediaFileInFolder(shown, Ini.FileSortingType);
    if (step.path.isEmpty() || (step.wrapped && !repeatChecked()))
        return;
    list.NewList(step.path);
    ShowFileToPlay(step.path);
    if (step.path != remembered)
        EnablePlayCommands(true);
}

void TFormTavimor::Usuaktualnieodtwarzanyfilm1Click()
{
    const QString file = Player->FileName();
    if (!isMovieLoaded() || file.isEmpty())
        return;
    const int state = Player->PlayState();
    const double second = std::trunc(Player->CurrentPosition());
    const QString name = QFileInfo(file).fileName();

    const QFile::Permissions permissions = QFile::permissions(file);
    const bool readOnly = !(permissions & QFile::WriteOwner);
    QString question;
    if (readOnly)
        question = LangStr[LangId::DeleteMovieRO] + QStringLiteral("\n\n");
    question += LangStr[LangId::DeleteMovie];
    if (AppInfo->MessageBox(question, name, MsgBox::YesNo | MsgBox::DefaultButton2 | MsgBox::IconQuestion)
        != MsgBox::IdYes)
        return;

    // With folder playback the player goes on to the following file first.
    const bool continueFolder = continueFolderChecked();
    if (continueFolder)
        Wczytajnastpnyplikzkatalogu1Click();
    Player->Pause();
    const bool movedOn = Player->FileName() != file && isMovieLoaded();
    if (!movedOn)
        Movies->CloseVideoFile(true);

    // To the user's trash where there is one, else off the disk as the question says.
    QFile::setPermissions(file, permissions | QFile::WriteOwner);
    const bool deleted = QFile::moveToTrash(file) || QFile::remove(file);
    if (deleted) {
        // The folder step above already moved on; the end of the movie would skip a file.
        if (!movedOn)
            PlayerEndOfStream();
        FormPlayLista->RemoveFile(file);
    } else {
        QFile::setPermissions(file, permissions);
        AppInfo->MessageBox(LangStr[LangId::DeleteMovieNA], name, MsgBox::Ok | MsgBox::IconWarning);
        Movies->OpenVideoFile(file, false, true, false, false, 0);
        if (isMovieLoaded())
            Player->SetCurrentPosition(second);
    }

    if (isMovieLoaded()) {
        if (state == PlayerPlayState::Playing) {
            Player->Play();
        } else {
            // The movie opened above would start by itself a moment later.
            if (Movies->AutoPlayTimer)
                Movies->AutoPlayTimer->stop();
            Player->Pause();
        }
    }
}
