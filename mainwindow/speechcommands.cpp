// Reading subtitles aloud: the link to the speech server, made once shortly after start,
// the speech toggle with its three mirrors, and the commands sent as subtitles are shown
// and as the movie pauses, plays, stops and seeks.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/globals.h"
#include "mainwindow/speechcommands.h"
#include "platform/services.h"
#include "platform/speechlink.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/subtitlescheduler.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int AnnounceColour = 0xFFFF00;

bool poke(const char* command, const QString& text = QString())
{
    return Platform().speech->poke(QLatin1String(SpeechWire::Item), QLatin1String(command) + text);
}

} // namespace

bool IsMovieInfoText(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first) <= u' ')
        ++first;
    return QStringView(text).mid(first, 10) == QLatin1String("movie info");
}

QString SpeechText(const QString& caption)
{
    QString text = caption;
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void TFormTavimor::createSpeech()
{
    // No link until the start-up attempt opens one.
    Action(QStringLiteral("TBXItemSpeak_mnu"))->setEnabled(false);
}

void TFormTavimor::ConnectSpeechServer()
{
    SpeechConnectTimer->stop();
    CloseSpeechLink();
    const char* service = SpeechSecondTry ? SpeechWire::SecondService : SpeechWire::FirstService;
    AppInfo->SpeechConnected =
        Platform().speech->open(QLatin1String(service), QLatin1String(SpeechWire::Topic));
    if (AppInfo->SpeechConnected)
        DdeClientConvOpen();
    if (!AppInfo->SpeechConnected && !SpeechSecondTry) {
        SpeechSecondTry = true;
        SpeechConnectTimer->start(); // the second service, a second later
        return;
    }
    // The attempts are over; the timer stays stopped.
    SetSpeechActive(Ini.isSpeakActive);
    FormMessage->EnableCount--;
    if (Ini.isSpeakActive && AppInfo->SpeechConnected && Ini.DontShowSubsWhenSubsReader && SubtitleDisplayOn())
        Wywietlajnapisy1Click();
    FormMessage->EnableCount++;
}

void TFormTavimor::SetSpeechActive(bool on)
{
    Ini.isSpeakActive = on;
    if (!on)
        SpeechStop();
    if (SubtitleDisplayOn() || AppInfo->SpeechConnected)
        TimerNapisy->start();
    else
        TimerNapisy->stop();
    UpdateActionStates(); // the menu item is enabled while the link is open
    Action(QStringLiteral("TBXItemSpeak_mnu"))->setChecked(on);
    for (QAction* item : {FormMP ? FormMP->TBXItemSpeak : nullptr,
                          FormControlPanel ? FormControlPanel->TBXItemSpeak : nullptr}) {
        if (!item)
            continue;
        item->setEnabled(AppInfo->SpeechConnected);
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
    if (!AppInfo->SpeechConnected || !Ini.isSpeakActive || IsMovieInfoText(text))
        return;
    poke(SpeechWire::SayIt, SpeechText(text));
    SpeechResume();
}

void TFormTavimor::SpeechPause()
{
    if (AppInfo->SpeechConnected)
        poke(SpeechWire::Pause);
}

void TFormTavimor::SpeechResume()
{
    if (AppInfo->SpeechConnected)
        poke(SpeechWire::Resume);
}

void TFormTavimor::SpeechStop()
{
    if (AppInfo->SpeechConnected)
        poke(SpeechWire::Stop);
    // The next subtitle after a seek is spoken even when it starts before the last one.
    if (FormMP)
        Scheduler().LastSpokenStart = -1;
}

void TFormTavimor::CloseSpeechLink()
{
    if (!Platform().speech->isOpen())
        return;
    Platform().speech->close();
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
