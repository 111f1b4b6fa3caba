// The player control's events as the main window handles them, the end of a movie, the
// focus hand-back, and the main window's side of the player window.
#include "mainwindow/playerevents.h"

#include "language/langstr.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/maintimer.h"
#include "mainwindow/moviewindows.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/screensaver.h"
#include "platform/services.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "playback/playerevents.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>
#include <QTimer>
#include <exception>

namespace {

// Colour of the play, pause and stop messages (red in the low byte).
constexpr TColor PlayStateColor = 0x00FFFF;

} // namespace

// --- The main window's handlers --------------------------------------------------------

void TFormTavimor::createPlayerEvents()
{
    // Events() dereferences this host when it builds its object, so the host has to exist before
    // the first call there.
    m_playerHost = std::make_unique<MainWindowPlayerHost>(*this);

}

PlayerHost* TFormTavimor::PlayerWindowHost() const
{
    return m_playerHost.get();
}

PlayerEvents& TFormTavimor::Events()
{
    // Built at the first call, because the media player control of FormMP must exist by then;
    // later calls return the same object, still bound to that control.
    if (!m_playerEvents)
        m_playerEvents = std::make_unique<PlayerEvents>(*m_playerHost, *FormMP->MediaPlayerNew1);
    return *m_playerEvents;
}

void TFormTavimor::PlayerEndOfStream()
{
    Events().PlayerEndOfStream();
}

void TFormTavimor::PlayerPlayStateChange(int newState)
{
    if (Life.Closing)
        return;
    try {
        // Runs ahead of the range test, so a state outside Stopped to Playing still refreshes the
        // position and restarts the subtitle hold.
        PlayerPositionChange(0, 0);
        // newState indexes the states table below, so nothing outside its three rows may pass.
        if (newState < PlayerPlayState::Stopped || newState > PlayerPlayState::Playing)
            return;
        Platform().screenSaver->inhibit();
        const bool tracking = Action(QStringLiteral("TBXSledzenieNapisow1"))->isChecked();
        // A pause made by the picture transform is not announced.
        const bool announce = newState == PlayerPlayState::Stopped || !TimerZoom || !TimerZoom->isActive();
        // The rows stand in the numeric order of the states; a reordered row would show the wrong
        // message and check the wrong button.
        const struct {
            int message;
            const char* item;
        } states[] = {{LangId::MsgStop, "TBXItemStop"}, {LangId::MsgPause, "TBXItemPause"},
                      {LangId::MsgPlay, "TBXItemPlay"}};
        // Speech follows the movie: a pause can be resumed, while a stop ends it.
        switch (newState) {
        case PlayerPlayState::Stopped: Speaker->SpeechStop(); break;
        case PlayerPlayState::Paused: Speaker->SpeechPause(); break;
        default: Speaker->SpeechResume(); break;
        }
        if (announce)
            FormMessage->ShowInfo(LangStr[states[newState].message], PlayStateColor, 0);
        for (MovieWindow window : {MovieWindow::ControlPanel, MovieWindow::Player})
            Movies->Windows().setControlChecked(window, QLatin1String(states[newState].item), true);
        // Without subtitle tracking the editor keeps its read-only state and its selection.
        if (!tracking)
            return;
        // The text is locked only while the movie plays; pausing or stopping opens it for editing
        // again.
        SynEdit->setReadOnly(newState == PlayerPlayState::Playing);
        if (newState == PlayerPlayState::Paused) {
            QTextCursor cursor = SynEdit->textCursor();
            // Setting the position also moves the anchor, which drops the selection: with
            // characters 120 to 145 selected, the caret ends at 120. textCursor() returns a copy,
            // so the editor changes only once it is set back.
            cursor.setPosition(cursor.selectionStart());
            SynEdit->setTextCursor(cursor);
        }
    } catch (const std::exception&) {
        // A failing step leaves the rest undone; playback goes on.
    }
}

void TFormTavimor::PlayerPositionChange(double, double)
{
    if (Life.Closing)
        return;
    // The scheduler holds still, then searches again.
    TimerNowyTekst->stop();
    // Each change begins the full hold anew, so in a quick run of jumps the timer fires only after
    // the last one.
    TimerNowyTekst->start();
    // The position is read from the player, not from the two arguments, which is why the state
    // handler can pass zeros; without a player it shows 0.
    Movies->ShowPlaybackPosition(Player ? Player->CurrentPosition() : 0.0);
}

void TFormTavimor::PlayerKeyDown(QObject*, int key, Qt::KeyboardModifiers shift)
{
    if (isEnabled() && isVisible())
        setFocus();
    // The key goes straight to the subtitle window's handler instead of the event queue, so an
    // event on the stack is enough.
    QKeyEvent event(QEvent::KeyPress, key, shift);
    FormNapis1->FormKeyDown(&event);
    // Read after the key is handled, so a key that switches full screen is judged by the new
    // state.
    if (!Screen.FullScreen)
        Views->FocusSubtitleEditor();
}

void TFormTavimor::PlayerMouseDown(QObject*, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (Screen.FullScreen) {
        // In full screen a click with any button closes an open control panel and hides the
        // playlist with it.
        if (FormControlPanel->isVisible()) {
            FormControlPanel->close();
            FormPlayLista->hide();
        }
        // The idle count starts over even when no panel was open.
        Screen.PanelIdleTicks = 0;
    }
    // A right click in compact mode first leaves that mode, and the player window then still
    // receives the same press.
    if (!Host.PluginMode && !Screen.FullScreen && button == Qt::RightButton && Ini.CompactMode != 0)
        Views->SetCompactMode(0);
    FormMP->MediaPlayerNew1MouseDown(button, shift, x, y);
    FocusMainWindow();
}

void TFormTavimor::PlayerEnter()
{
    FocusMainWindow();
}

void TFormTavimor::MenuMediaPlayera1Click()
{
    FormMP->StartContextMenuTimer();
}

void FocusMainWindow()
{
    // The playlist is handled even when the main window is disabled or hidden and cannot take the
    // focus.
    if (FormPlayLista)
        FormPlayLista->ShowIfEnabled();
    if (FormTavimor && FormTavimor->isEnabled() && FormTavimor->isVisible()) {
        // The player window is raised before the main window takes the focus, so the keyboard ends
        // up with the main window.
        if (FormMP)
            FormMP->raise();
        FormTavimor->setFocus();
    }
}

// --- What the player window reads and calls ----------------------------------------------

bool MainWindowPlayerHost::openedFromCommandLine() const
{
    return main_.Movie.OpenedFromCommandLine;
}

bool MainWindowPlayerHost::continueFolderChecked() const
{
    // Without a player window the answer is no, so playback does not go on to another file of the
    // folder.
    return FormMP && FormMP->TBXItemContFile->isChecked();
}

bool MainWindowPlayerHost::powerOffChecked() const
{
    return main_.Action(QStringLiteral("TBXTBShDown"))->isChecked();
}

QString MainWindowPlayerHost::statusBarMoviePath() const
{
    // The path is the text shown in status panel 4, so whatever changes that panel changes this
    // answer.
    return main_.StatusPanel(4)->text();
}

void MainWindowPlayerHost::playerEndOfStream()
{
    // The end of a movie travels from this host through the main window to the PlayerEvents
    // object, which was itself given this host to ask and call back.
    main_.PlayerEndOfStream();
}

void MainWindowPlayerHost::playerPlayStateChange(int newState)
{
    main_.PlayerPlayStateChange(newState);
}

void MainWindowPlayerHost::playerPositionChange(double oldPosition, double newPosition)
{
    main_.PlayerPositionChange(oldPosition, newPosition);
}

void MainWindowPlayerHost::playerKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift)
{
    main_.PlayerKeyDown(sender, key, shift);
}

void MainWindowPlayerHost::playerMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                           int x, int y)
{
    main_.PlayerMouseDown(sender, button, shift, x, y);
}

void MainWindowPlayerHost::playerEnter()
{
    main_.PlayerEnter();
}

void MainWindowPlayerHost::reopenLastMovie()
{
    // Going through Events() creates the PlayerEvents object if no event has needed it yet.
    main_.Events().ReopenLastMovie();
}

void MainWindowPlayerHost::stepBack()
{
    main_.Wsteczo501Click();
}

void MainWindowPlayerHost::stepForward()
{
    main_.DoPrzodu1Click();
}

void MainWindowPlayerHost::previousFile()
{
    // The handlers for the previous and the next file differ only in their last digit: 2 goes
    // back, 1 goes forward.
    main_.Wczytajnastpnyplikzkatalogu2Click();
}

void MainWindowPlayerHost::nextFile()
{
    main_.Wczytajnastpnyplikzkatalogu1Click();
}

bool MainWindowPlayerHost::openVideoFile(const QString& path, bool searchOtherSubtitles, bool openSubtitles,
                                         bool useMovieSettings, bool useGivenPosition, double position)
{
    return main_.Movies->OpenVideoFile(path, searchOtherSubtitles, openSubtitles, useMovieSettings, useGivenPosition,
                               position);
}

void MainWindowPlayerHost::showEditorLayout(bool show)
{
    main_.Views->ShowEditorLayout(show, true);
}

void MainWindowPlayerHost::shutDownAfterMovie()
{
    main_.Power->ShutDownAfterMovie();
}

void MainWindowPlayerHost::exitProgram()
{
    // Set before the exit handler runs, so everything that handler calls can already see that the
    // program is ending.
    main_.Life.Terminating = true;
    main_.Exit1Click();
}
