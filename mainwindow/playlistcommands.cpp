// The main window's playlist commands and what the playlist window asks of the program.
#include "mainwindow/playlistcommands.h"

#include "mainwindow/backgroundwork.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/mainwindowports.h"

#include "playback/dockingengine.h"
#include "playback/formcontrolpanel.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "playback/playlisthost.h"

#include <QAction>

// Answers the playlist window's requests by forwarding them to the main window and to the objects
// it owns or shares. Settings are read live from main_.Ini at each call, so nothing is cached here
// except the pointer position at the start of a drag. A drag runs through beginMove, moveWindow
// and endMove in that order, and the docking engine handles it when one exists. The playlist's
// shown state goes the other way, from the window into the setting and the check marks.
class MainWindowPlaylistHost final : public PlaylistHost, public MainWindowPorts {
public:
    explicit MainWindowPlaylistHost(TFormTavimor& main) : MainWindowPorts(main) {}

    QString languageFile() const override { return main_.Ini.LanguageFile; }
    QStringList extraMovieExtensions() const override { return main_.Ini.Association; }
    bool autoPlayMovie() const override { return main_.Ini.AutoPlayMovie; }
    bool openMovie(const QString& path, bool checkOtherSubtitles, bool openSubtitles, bool startAtBeginning) override
    {
        // With startAtBeginning the final 0 is the position to start from; without it the 0
        // carries no meaning.
        return main_.Movies->OpenVideoFile(path, checkOtherSubtitles, openSubtitles, true, startAtBeginning, 0);
    }
    void play() override
    {
        if (main_.Player)
            main_.Player->Play();
    }
    void refreshPlaybackControls() override { main_.Movies->EnablePlaybackControls(main_.isMovieLoaded()); }
    void addFileWithOpenDialog(QObject* sender) override { main_.Otwrzplikwideo1Click(sender); }
    void runStoppable(const StoppableWork& work) override
    {
        // An embedded copy shows no window of its own beside the picture.
        if (main_.Host.PluginMode)
            RunWhileWindowsPaint(work.work);
        else
            RunStoppable(work.work, work.progress, work.stop, work.caption, work.stopCaption, &main_);
    }

    bool playlistItemChecked() const override { return main_.Action(QStringLiteral("TBXItemPL"))->isChecked(); }
    void setPlaylistShown(bool shown) override
    {
        main_.Ini.PlayListaShow = shown;
        main_.Action(QStringLiteral("TBXItemPL"))->setChecked(shown);
        main_.Action(QStringLiteral("TBXItemPlayLista"))->setChecked(shown);
        // The control panel has its own action of the same name, and the panel may not exist yet.
        if (FormControlPanel)
            if (auto* item = FormControlPanel->findChild<QAction*>(QStringLiteral("TBXItemPlayLista")))
                item->setChecked(shown);
    }

    bool quitProgram() override
    {
        // A refusal here leaves the program running with Terminating still false.
        if (!main_.Files->QuerySaveSubtitles())
            return false;
        // Set before Exit1Click, because that calls close() and whatever runs during closing must
        // already see it.
        main_.Life.Terminating = true;
        main_.Exit1Click();
        return true;
    }
    void tabToMainWindow() override
    {
        // Focus is not pulled to a main window that is hidden, in full screen or disabled.
        if (main_.isVisible() && !main_.Screen.FullScreen && main_.isEnabled()) {
            main_.activateWindow();
            main_.setFocus();
        }
    }

    // The docking engine snaps the window and keeps its place for the mode; before the
    // first showing creates it, the window follows the pointer.
    void beginMove(QWidget*, QPoint down) override
    {
        down_ = down;
        if (DockingEngine)
            DockingEngine->BeginMove(down.x(), down.y());
    }
    void moveWindow(QWidget* window, QPoint pointer, bool resizing) override
    {
        // The pointer is relative to the window, so down_ stays fixed during the drag: grabbed at
        // (10, 5) with the pointer now at (14, 9), the window moves by (4, 4). Resizing has no
        // fallback without the engine.
        if (DockingEngine)
            DockingEngine->MoveWindow(window, pointer.x(), pointer.y(), resizing);
        else if (!resizing)
            window->move(window->pos() + pointer - down_);
    }
    void endMove(QWidget* window) override
    {
        if (DockingEngine)
            DockingEngine->EndMove(window);
    }

private:
    QPoint down_;
};

std::unique_ptr<PlaylistHost> MakePlaylistWindowHost(TFormTavimor& main)
{
    return std::make_unique<MainWindowPlaylistHost>(main);
}

void TFormTavimor::TBXItemPlayListaClick()
{
    if (!FormPlayLista)
        return;
    if (FormPlayLista->isVisible())
        FormPlayLista->close();
    else
        FormPlayLista->show();
}
