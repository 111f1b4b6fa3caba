// Reading subtitles aloud (see speechcommands.h); the window's handlers of the speech
// items, the connection timer and the link's opening and closing.
#include "mainwindow/speechcommands.h"

#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/speechlink.h"
#include "mainwindow/subtitledisplay.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/subtitlescheduler.h"
#include "settings/tini.h"

#include <QAction>
#include <QTimer>
#include <QToolBar>

namespace {

// Opens and closes the speech link, passes text to it and keeps the speech items in step with it.
// ConnectSpeechServer makes one attempt per run and is called again by the connection timer while
// the link asks for another. Once the attempts are over, it goes through SetSpeechActive, as
// ToggleSpeech does, so the setting, the subtitle tick and the menu items are brought up to date
// in one place.
constexpr int AnnounceColour = 0xFFFF00;

} // namespace

SpeechCommands::SpeechCommands(CommandContext context, WindowServices window, SpeechLink& link,
                               QTimer* const& connectTimer, QTimer& subtitleTick, SubtitleDisplay& display)
    : m_context(context)
    , m_window(std::move(window))
    , m_link(link)
    , m_connectTimer(connectTimer)
    , m_subtitleTick(subtitleTick)
    , m_display(display)
{
    // No link until the start-up attempt opens one.
    m_window.item(QStringLiteral("TBXItemSpeak_mnu"))->setEnabled(false);
}

void SpeechCommands::ConnectSpeechServer()
{
    if (m_connectTimer)
        m_connectTimer->stop();
    // An open link is given up before each attempt, so there is never an old one beside the new.
    CloseSpeechLink();
    const SpeechLink::Attempt attempt = m_link.Connect();
    if (attempt == SpeechLink::Attempt::Connected)
        m_window.linkChanged(true);
    if (attempt == SpeechLink::Attempt::TryAgain) {
        if (m_connectTimer)
            m_connectTimer->start(); // the second service, a second later
        return;
    }
    // The attempts are over; the timer stays stopped.
    const TIni& ini = m_context.settings;
    // The setting keeps its value; the call is made because the items and the tick also depend on
    // whether the link is now open.
    SetSpeechActive(ini.isSpeakActive);
    // Lowered around the toggle to keep its message from showing. The two changes must stay
    // balanced, or later messages are affected too.
    FormMessage->EnableCount--;
    if (ini.isSpeakActive && m_link.Connected() && ini.DontShowSubsWhenSubsReader && m_window.subtitleDisplayOn())
        m_window.toggleSubtitleDisplay();
    FormMessage->EnableCount++;
}

void SpeechCommands::SetSpeechActive(bool on)
{
    m_context.settings.isSpeakActive = on;
    if (!on)
        SpeechStop();
    // The tick serves both the display and speech. With the display off and the link open it keeps
    // running, even when speech is switched off; it stops only when both are gone.
    if (m_window.subtitleDisplayOn() || m_link.Connected())
        m_subtitleTick.start();
    else
        m_subtitleTick.stop();
    m_window.updateActionStates(); // the menu item is enabled while the link is open
    m_window.item(QStringLiteral("TBXItemSpeak_mnu"))->setChecked(on);
    for (QAction* item : {FormMP ? FormMP->TBXItemSpeak : nullptr,
                          FormControlPanel ? FormControlPanel->TBXItemSpeak : nullptr}) {
        if (!item)
            continue;
        // Enabled follows the link and checked follows the setting, so an item can be checked
        // while it is disabled.
        item->setEnabled(m_link.Connected());
        item->setChecked(on);
    }
}

void SpeechCommands::ToggleSpeech()
{
    const TIni& ini = m_context.settings;
    SetSpeechActive(!ini.isSpeakActive);
    // ini is a reference to the live settings, so this already reads the new state.
    FormMessage->ShowInfo(LangStr[ini.isSpeakActive ? LangId::MsgAnnouncerOn : LangId::MsgAnnouncerOff],
                          AnnounceColour, 0);
}

void SpeechCommands::SpeakText(const QString& text)
{
    m_link.Say(text, m_context.settings.isSpeakActive);
}

void SpeechCommands::SpeechPause()
{
    m_link.Pause();
}

void SpeechCommands::SpeechResume()
{
    m_link.Resume();
}

void SpeechCommands::SpeechStop()
{
    m_link.Stop();
    // Speech that was stopped no longer counts as the last spoken subtitle; the scheduler is
    // reached only while the player window exists.
    if (FormMP)
        m_display.Scheduler().LastSpokenStart = -1;
}

void SpeechCommands::CloseSpeechLink()
{
    // The change is reported only when Close returns true, so closing a link that was not open
    // need not disturb the window.
    if (m_link.Close())
        m_window.linkChanged(false);
}

// --- The window's handlers -------------------------------------------------------------------

void TFormTavimor::SpeechConnectTimerTimer()
{
    Speaker->ConnectSpeechServer();
}

void TFormTavimor::TBXItemSpeakClick()
{
    Speaker->ToggleSpeech();
}

void TFormTavimor::DdeClientConvOpen()
{
    // Without a player window nothing is done or remembered for one built later.
    if (FormMP)
        FormMP->TBXToolbarVolume->setEnabled(true);
}

void TFormTavimor::DdeClientConvClose()
{
    if (FormMP)
        FormMP->TBXToolbarVolume->setEnabled(false);
}
