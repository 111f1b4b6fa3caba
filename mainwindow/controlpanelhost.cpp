// The main window as the full-screen control panel sees it.
#include "mainwindow/controlpanelhost.h"

#include "mainwindow/formtavimor.h"
#include "mainwindow/mainwindowports.h"
#include "playback/controlpanelhost.h"
#include "playback/formmp.h"
#include "playback/mediaplayernew.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// Forwards what the full-screen control panel asks for to the main window: the panel calls the
// ControlPanelHost interface, and each call goes through main_ to the window or to one of its
// parts. Commands arrive as PanelCommand values and end in the window's own handlers, so this
// object keeps no playback state itself. QObject is a base for its lifetime: the owner given to
// the constructor deletes it. The main window must stay alive as long as the panel can call, since
// every method uses main_.
class MainWindowControlPanelHost final : public QObject, public ControlPanelHost, public MainWindowPorts {
public:
    MainWindowControlPanelHost(TFormTavimor& main, QObject* owner)
        : QObject(owner)
        , MainWindowPorts(main)
    {
    }

    // The player window's control, which the main window takes at its first showing.
    TMediaPlayerNew* player() const override
    {
        // Until the main window has taken the player, the control is read straight from the player
        // window; with neither there the result is null.
        if (main_.Player)
            return main_.Player.data();
        return FormMP ? FormMP->MediaPlayerNew1 : nullptr;
    }

    void runCommand(PanelCommand command) override
    {
        TFormTavimor& main = main_;
        // There is no default case, so a value without a case here does nothing.
        switch (command) {
        case PanelCommand::ReopenLastMovie: main.Events().ReopenLastMovie(); break;
        case PanelCommand::StepBack: main.Wsteczo501Click(); break;
        case PanelCommand::StepForward: main.DoPrzodu1Click(); break;
        case PanelCommand::PreviousFile: main.Wczytajnastpnyplikzkatalogu2Click(); break;
        case PanelCommand::NextFile: main.Wczytajnastpnyplikzkatalogu1Click(); break;
        case PanelCommand::OpenVideo: main.Otwrzplikwideo1Click(nullptr); break;
        case PanelCommand::OpenSubtitles: main.Open1Click(); break;
        case PanelCommand::OpenMatchingSubtitles: main.SpeedButtonOpenMouseUp(Qt::RightButton); break;
        case PanelCommand::Playlist: main.TBXItemPlayListaClick(); break;
        case PanelCommand::NextTimeDisplay: {
            // No method is called for this command directly: a plain T key press is built on the
            // stack and handed to the hot-key handler, so changing what T does there changes this
            // command too.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
            main.Keys->HandleHotKey(&key);
            break;
        }
        case PanelCommand::SubtitleDisplay: main.Wywietlajnapisy1Click(); break;
        case PanelCommand::Speech: main.TBXItemSpeakClick(); break;
        case PanelCommand::LeaveFullScreen: main.FullScreen->SetFullScreen(false, false); break;
        case PanelCommand::CloseProgram: main.close(); break; // asks to save modified subtitles first
        case PanelCommand::PowerOffAfterMovie: main.SpeedButtonShDownClick(); break;
        case PanelCommand::ShutdownTimer: main.SpeedButtonTimeShDownClick(); break;
        case PanelCommand::Chapters: main.Rozdzialy1Click(nullptr); break;
        case PanelCommand::AddChapter: main.MovieChapters->AddChapterAtPosition(); break;
        case PanelCommand::TransparentSubtitles: main.Przezroczystenapisy1Click(); break;
        case PanelCommand::GoToPosition: main.Przewidowybranejklatki1Click(); break;
        case PanelCommand::PlayerProperties: main.Wlasciwosciplikuwideo1Click(); break;
        case PanelCommand::PanScan: main.Picture->ApplyPanScan(100); break;
        case PanelCommand::About:
            main.Informacjeoprogramie1Click();
            break;
        }
    }

    void setPlaybackRate(double rate) override { main_.Playback->SetPlaybackRate(true, rate); }
    void showMouseCursor() override { main_.FullScreen->ShowMouseCursor(); }
    void hideMouseCursor() override { main_.FullScreen->HideMouseCursor(); }
};

} // namespace

ControlPanelHost* CreateMainWindowPanelHost(TFormTavimor& main, QObject* owner)
{
    // The parent owns the new object, so the caller must not delete the returned pointer.
    return new MainWindowControlPanelHost(main, owner);
}
