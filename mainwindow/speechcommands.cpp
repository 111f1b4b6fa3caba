// Reading subtitles aloud, the window's part (the connection itself is SpeechLink): the
// attempts to connect shortly after start, the speech toggle with its three mirrors, and
// the commands sent as subtitles are shown and as the movie pauses, plays, stops and seeks.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/globals.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/subtitlescheduler.h"

#include <QAction>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int AnnounceColour = 0xFFFF00;

} // namespace

void TFormTavimor::createSpeech()
{
    // No link until the start-up attempt opens one.
    Action(QStringLiteral("TBXItemSpeak_mnu"))->setEnabled(false);
}

void TFormTavimor::ConnectSpeechServer()
{
    SpeechConnectTimer->stop();
    CloseSpeechLink();
    const SpeechLink::Attempt attempt = Speech.Connect();
    if (attempt == SpeechLink::Attempt::Connected)
        DdeClientConvOpen();
    if (attempt == SpeechLink::Attempt::TryAgain) {
        SpeechConnectTimer->start(); // the second service, a second later
        return;
    }
    // The attempts are over; the timer stays stopped.
    SetSpeechActive(Ini.isSpeakActive);
    FormMessage->EnableCount--;
    if (Ini.isSpeakActive && Speech.Connected() && Ini.DontShowSubsWhenSubsReader && Display->DisplayOn())
        Wywietlajnapisy1Click();
    FormMessage->EnableCount++;
}

void TFormTavimor::SetSpeechActive(bool on)
{
    Ini.isSpeakActive = on;
    if (!on)
        SpeechStop();
    if (Display->DisplayOn() || Speech.Connected())
        TimerNapisy->start();
    else
        TimerNapisy->stop();
    UpdateActionStates(); // the menu item is enabled while the link is open
    Action(QStringLiteral("TBXItemSpeak_mnu"))->setChecked(on);
    for (QAction* item : {FormMP ? FormMP->TBXItemSpeak : nullptr,
                          FormControlPanel ? FormControlPanel->TBXItemSpeak : nullptr}) {
        if (!item)
            continue;
        item->setEnabled(Speech.Connected());
        item->setChecked(on);
    }
}

void TFormTavimor::TBXItemSpeakClick()
{
    SetSpeechActive(!Ini.isSpeakActive);
    FormMessage->ShowInfo(LangStr[Ini.isSpeakActive ? LangId::MsgAnnouncerOn : LangId::MsgAnnouncerOff], AnnounceColour, 0);
}

void TFormTavimor::SpeakText(const QString& text)
{
    Speech.Say(text, Ini.isSpeakActive);
}

void TFormTavimor::SpeechPause()
{
    Speech.Pause();
}

void TFormTavimor::SpeechResume()
{
    Speech.Resume();
}

void TFormTavimor::SpeechStop()
{
    Speech.Stop();
    // The next subtitle after a seek is spoken even when it starts before the last one.
    if (FormMP)
        Display->Scheduler().LastSpokenStart = -1;
}

void TFormTavimor::CloseSpeechLink()
{
    if (Speech.Close())
        DdeClientConvClose();
}

void TFormTavimor::DdeClientConvOpen()
{
    if (FormMP)
        FormMP->TBXToolbarVolume->setEnabled(true);
}

void TFormTavimor::DdeClientConvClose()
{
    if (FormMP)
        FormMP->TBXToolbarVolume->setEnabled(false);
}
