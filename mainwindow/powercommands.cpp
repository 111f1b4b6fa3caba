// Switching the computer off after the movie or after a delay: the toggle with its three
// items, the shutdown timer with its three items and its one-minute tick, and the
// countdown that ends in the power action of the kind chosen in the options; and the
// keep-awake tap that keeps the screen saver and power saving away while the program runs.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/dialogs/formshutdown.h"
#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/subtitlefiles.h"
#include "platform/core/textfile.h"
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
// The keep-awake tap's period without key releases in the window.
constexpr int KeepAwakeIntervalMs = 30000;

} // namespace

void TFormTavimor::createPowerOff()
{
    TimerWylaczKompa = makeTimer("TimerWylaczKompa", 60000, &TFormTavimor::TimerWylaczKompaTimer);
    TimerMoveTheMouse = makeTimer("TimerMoveTheMouse", KeepAwakeIntervalMs, &TFormTavimor::TimerMoveTheMouseTimer);
    TimerMoveTheMouse->start();
}

namespace {

// A command's three items: in the Tools menu, on the app toolbar and on the control panel.
QList<QAction*> threeItems(const TFormTavimor& window, const char* menuItem, const char* button,
                           QAction* TFormControlPanel::*panelButton)
{
    QList<QAction*> items{window.Action(QLatin1String(menuItem)), window.Action(QLatin1String(button))};
    if (FormControlPanel)
        items << FormControlPanel->*panelButton;
    return items;
}

} // namespace

QList<QAction*> TFormTavimor::autoTurnOffItems() const
{
    return threeItems(*this, "TBXWyczkomputerposkoczeniufilmu1", "TBXTBShDown", &TFormControlPanel::TBXTBShDown);
}

QList<QAction*> TFormTavimor::shutdownTimerItems() const
{
    return threeItems(*this, "TBXWylacznikCzasowyKompa1", "TBXTBShDownTime", &TFormControlPanel::TBXTBShDownTime);
}

int& TFormTavimor::shutdownTimerMinutes()
{
    static int withoutPanel = 0;
    return FormControlPanel ? FormControlPanel->ShutdownTimerMinutes : withoutPanel;
}

void TFormTavimor::ShowAutoTurnOffState(bool on)
{
    for (QAction* item : autoTurnOffItems())
        item->setChecked(on);
}

void TFormTavimor::Wyczkomputerposkoczeniufilmu1Click()
{
    const bool on = !Action(QStringLiteral("TBXWyczkomputerposkoczeniufilmu1"))->isChecked();
    ShowAutoTurnOffState(on);
    FormMessage->ShowInfo(LangStr[on ? LangId::MsgTurnOffComp : LangId::MsgNotTurnOffComp], AnnounceColour, 0);
}

void TFormTavimor::SpeedButtonShDownClick()
{
    const bool on = !Action(QStringLiteral("TBXWyczkomputerposkoczeniufilmu1"))->isChecked();
    ShowAutoTurnOffState(on);
    if (!on)
        stopShutdownTimer();
    FormMessage->ShowInfo(LangStr[on ? LangId::MsgTurnOffComp : LangId::MsgNotTurnOffComp], AnnounceColour, 0);
}

void TFormTavimor::stopShutdownTimer()
{
    for (QAction* item : shutdownTimerItems())
        item->setChecked(false);
    TimerWylaczKompa->stop();
    shutdownTimerMinutes() = 0;
}

void TFormTavimor::SpeedButtonTimeShDownClick()
{
    WylacznikCzasowyKompa1Click();
}

void TFormTavimor::WylacznikCzasowyKompa1Click()
{
    int& minutes = shutdownTimerMinutes();
    minutes = NextShutdownTimerMinutes(minutes, FormMessage->IsShowing());
    if (minutes > 0) {
        if (!TimerWylaczKompa->isActive()) // a running timer keeps its minute
            TimerWylaczKompa->start();
    } else {
        TimerWylaczKompa->stop();
    }
    const bool toggleOn = Action(QStringLiteral("TBXTBShDown"))->isChecked();
    if (toggleOn != (minutes > 0))
        SpeedButtonShDownClick();
    ShowShutdownTimerState();
}

void TFormTavimor::ShowShutdownTimerState()
{
    const int minutes = shutdownTimerMinutes();
    const QString text = minutes > 0 ? LangStr[LangId::MsgTimerTime] + u' ' + QString::number(minutes) + u' ' +
                                           LangStr[LangId::MsgTimerTimeUnit]
                                     : LangStr[LangId::MsgTimerTime] + QStringLiteral(": ") + LangStr[LangId::MsgTimerTimeOff];
    FormMessage->ShowInfoNow(text, AnnounceColour, 0);
    for (QAction* item : shutdownTimerItems())
        item->setChecked(minutes > 0);
}

void TFormTavimor::TimerWylaczKompaTimer()
{
    int& minutes = shutdownTimerMinutes();
    minutes = std::max(0, minutes - 1);
    if (minutes == 1)
        ShowShutdownTimerState(); // the last minute
    if (minutes == 0) {
        TimerWylaczKompa->stop();
        ShutDownAfterMovie();
    }
}

QString TFormTavimor::WriteRecoveryCopy()
{
    if (!SynEdit->modified())
        return QString();
    const QString path = RecoveryCopyPath(Document.FileName, untitledName(), Ini.SubtitlesFolder);
    if (path.isEmpty() || !Document.WriteCopy(path, SynEdit->lines()))
        return QString();
    return path;
}

void TFormTavimor::ShutDownAfterMovie()
{
    // One countdown at a time: a timer's last tick during a countdown opened by the end
    // of a movie joins it instead of opening a second one.
    if (ShutDownCountdownOpen)
        return;
    ShutDownCountdownOpen = true;
    QPointer<TFormShutDown> dialog = new TFormShutDown(AppInfo);
    dialog->ApplyFormLanguage(Ini.LanguageFile);
    const bool yes = dialog->exec() == TFormShutDown::Yes;
    delete dialog;
    if (yes) {
        // The movie stays where minimising stopped it.
        if (isMovieLoaded() && PausedByMinimize)
            Player->Pause();
        Timer->stop();
        CrashResumeEntry::current().remove();
        Ini.wasFullScreen = false;
        Ini.SystemCrashed = false;
        Settings->SaveSessionSettings();
        const std::uint8_t kind = PowerKindOfShutDown(Ini.KindOfShutDown);
        // Nobody is there to answer a question: unsaved subtitles go to a recovery copy.
        if (kind != PowerKind::MonitorOff)
            WriteRecoveryCopy();
        DoPowerAction(true, kind);
    }
    Timer->start();
    ShowAutoTurnOffState(false);
    stopShutdownTimer();
    ShutDownCountdownOpen = false;
}

void TFormTavimor::RestartKeepAwakeTimer()
{
    TimerMoveTheMouse->start(); // a running timer starts its period again
}

void TFormTavimor::TimerMoveTheMouseTimer()
{
    // Whether or not a movie plays, minimised or in the background alike.
    Platform().keepAwake->tapShift();
}
