// Switching the computer off after the movie or after a delay, and the keep-awake tap
// (see powercommands.h); the window's handlers of their items and timers.
#include "mainwindow/movieloaded.h"
#include "mainwindow/powercommands.h"

#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/dialogs/formshutdown.h"
#include "platform/crashresumeentry.h"
#include "platform/keepawake.h"
#include "platform/services.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/mediaplayernew.h"
#include "settings/poweractions.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int AnnounceColour = 0xFFFF00;

} // namespace

PowerCommands::PowerCommands(CommandContext context, WindowServices window, QTimer& shutdownMinute,
                             QTimer& keepAwake, QTimer& mainTimer, const QPointer<TMediaPlayerNew>& player,
                             const SystemCommands& system)
    : m_context(context)
    , m_window(std::move(window))
    , m_shutdownMinute(shutdownMinute)
    , m_keepAwake(keepAwake)
    , m_mainTimer(mainTimer)
    , m_player(player)
    , m_system(system)
{
}

// A command's three items: in the Tools menu, on the app toolbar and on the control panel.
QList<QAction*> PowerCommands::threeItems(const char* menuItem, const char* button, QAction* panelButton) const
{
    QList<QAction*> items{m_window.item(QLatin1String(menuItem)), m_window.item(QLatin1String(button))};
    if (panelButton)
        items << panelButton;
    return items;
}

QList<QAction*> PowerCommands::autoTurnOffItems() const
{
    return threeItems("TBXWyczkomputerposkoczeniufilmu1", "TBXTBShDown",
                      FormControlPanel ? FormControlPanel->TBXTBShDown : nullptr);
}

QList<QAction*> PowerCommands::shutdownTimerItems() const
{
    return threeItems("TBXWylacznikCzasowyKompa1", "TBXTBShDownTime",
                      FormControlPanel ? FormControlPanel->TBXTBShDownTime : nullptr);
}

int& PowerCommands::shutdownTimerMinutes()
{
    return FormControlPanel ? FormControlPanel->ShutdownTimerMinutes : m_minutesWithoutPanel;
}

void PowerCommands::ShowAutoTurnOffState(bool on)
{
    for (QAction* item : autoTurnOffItems())
        item->setChecked(on);
}

void PowerCommands::ToggleAutoTurnOff(bool stopsTimer)
{
    const bool on = !m_window.item(QStringLiteral("TBXWyczkomputerposkoczeniufilmu1"))->isChecked();
    ShowAutoTurnOffState(on);
    if (!on && stopsTimer)
        stopShutdownTimer();
    FormMessage->ShowInfo(LangStr[on ? LangId::MsgTurnOffComp : LangId::MsgNotTurnOffComp], AnnounceColour, 0);
}

void PowerCommands::stopShutdownTimer()
{
    for (QAction* item : shutdownTimerItems())
        item->setChecked(false);
    m_shutdownMinute.stop();
    shutdownTimerMinutes() = 0;
}

void PowerCommands::StepShutdownTimer()
{
    int& minutes = shutdownTimerMinutes();
    minutes = NextShutdownTimerMinutes(minutes, FormMessage->IsShowing());
    if (minutes > 0) {
        if (!m_shutdownMinute.isActive()) // a running timer keeps its minute
            m_shutdownMinute.start();
    } else {
        m_shutdownMinute.stop();
    }
    const bool toggleOn = m_window.item(QStringLiteral("TBXTBShDown"))->isChecked();
    if (toggleOn != (minutes > 0))
        ToggleAutoTurnOff(true);
    ShowShutdownTimerState();
}

void PowerCommands::ShowShutdownTimerState()
{
    const int minutes = shutdownTimerMinutes();
    const QString text = minutes > 0 ? LangStr[LangId::MsgTimerTime] + u' ' + QString::number(minutes) + u' ' +
                                           LangStr[LangId::MsgTimerTimeUnit]
                                     : LangStr[LangId::MsgTimerTime] + QStringLiteral(": ") + LangStr[LangId::MsgTimerTimeOff];
    FormMessage->ShowInfoNow(text, AnnounceColour, 0);
    for (QAction* item : shutdownTimerItems())
        item->setChecked(minutes > 0);
}

void PowerCommands::ShutdownMinutePassed()
{
    int& minutes = shutdownTimerMinutes();
    minutes = std::max(0, minutes - 1);
    if (minutes == 1)
        ShowShutdownTimerState(); // the last minute
    if (minutes == 0) {
        m_shutdownMinute.stop();
        ShutDownAfterMovie();
    }
}

void PowerCommands::ShutDownAfterMovie()
{
    // One countdown at a time: a timer's last tick during a countdown opened by the end
    // of a movie joins it instead of opening a second one.
    if (m_countdownOpen)
        return;
    m_countdownOpen = true;
    TIni& ini = m_context.settings;
    QPointer<TFormShutDown> dialog = new TFormShutDown(&m_context.app);
    dialog->ApplyFormLanguage(ini.LanguageFile);
    const bool yes = dialog->exec() == TFormShutDown::Yes;
    delete dialog;
    if (yes) {
        // The movie stays where minimising stopped it.
        if (MovieLoaded(m_player) && m_system.PausedByMinimize)
            m_player->Pause();
        m_mainTimer.stop();
        CrashResumeEntry::current().remove();
        ini.wasFullScreen = false;
        ini.SystemCrashed = false;
        const std::uint8_t kind = PowerKindOfShutDown(ini.KindOfShutDown);
        // Nobody is there to answer a question: unsaved subtitles go to a recovery copy,
        // first, before anything else the end writes.
        if (kind != PowerKind::MonitorOff)
            m_window.keepChangedText();
        m_window.saveSession();
        DoPowerAction(true, kind);
    }
    m_mainTimer.start();
    ShowAutoTurnOffState(false);
    stopShutdownTimer();
    m_countdownOpen = false;
}

void PowerCommands::RestartKeepAwakeTimer()
{
    m_keepAwake.start(); // a running timer starts its period again
}

// --- The window's handlers -------------------------------------------------------------------

void TFormTavimor::Wyczkomputerposkoczeniufilmu1Click()
{
    Power->ToggleAutoTurnOff(false);
}

void TFormTavimor::SpeedButtonShDownClick()
{
    Power->ToggleAutoTurnOff(true);
}

void TFormTavimor::WylacznikCzasowyKompa1Click()
{
    Power->StepShutdownTimer();
}

void TFormTavimor::SpeedButtonTimeShDownClick()
{
    Power->StepShutdownTimer();
}

void TFormTavimor::TimerWylaczKompaTimer()
{
    Power->ShutdownMinutePassed();
}

void TFormTavimor::TimerMoveTheMouseTimer()
{
    // Whether or not a movie plays, minimised or in the background alike.
    Platform().keepAwake->tapShift();
}
