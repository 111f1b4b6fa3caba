// The two on/off commands of the subtitles over the picture: shown or hidden, and
// transparent (the picture shows around the letters) or on the window colour. Each is
// mirrored on every item that shows it and announced on screen.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formnapis.h"
#include "settings/tappinfo.h"

#include <QAction>

namespace {

// The colour of state announcements (cyan).
constexpr TColor StateColour = 0xFFFF00;

} // namespace

void TFormTavimor::Wywietlajnapisy1Click()
{
    QAction* item = Action(QStringLiteral("TBXWywietlajnapisy1"));
    const bool on = !item->isChecked();
    // Hiding always works; showing a movie's subtitles needs its frame rate. Without a movie
    // only the state changes (nothing is shown), so a bulk operation can put back the
    // display it switched off.
    if (on && isMovieLoaded() && !Rates->EnsureFrameRate())
        return;
    item->setChecked(on);
    for (const char* name : {"TBXUstawpoprzedninapis1", "TBXUstawnastpnynapis1"})
        Action(QLatin1String(name))->setEnabled(on && isMovieLoaded());
    if (on || Speech.Connected()) // speech reads hidden subtitles too
        TimerNapisy->start();
    else
        TimerNapisy->stop();
    FormMessage->ShowInfo(LangStr[on ? LangId::MsgSubtitlesOn : LangId::MsgSubtitlesOff], StateColour, 0);
    QAction* button = Action(QStringLiteral("TBXTBShowSubs"));
    if (!on) {
        FormNapis1->ShowSubtitle(QString(), true, Ini.TransparentFonts, true, true, true, true);
        FormNapis1->SetSubtitlesVisible(false);
        button->setChecked(false);
        if (Action(QStringLiteral("TBXSledzenieNapisow1"))->isChecked())
            Tracking->SetSubtitleTracking(false);
    } else {
        button->setChecked(true);
    }
    Display->RequestResync();
    if (FormControlPanel)
        FormControlPanel->TBXTBShowSubs->setChecked(button->isChecked());
    if (isVisible() && isEnabled())
        setFocus();
}

void TFormTavimor::Przezroczystenapisy1Click()
{
    const bool on = !Ini.TransparentFonts;
    Ini.TransparentFonts = on;
    for (const char* name : {"TBXPrzezroczystenapisy1", "TBXItemTransparentSubs"})
        Action(QLatin1String(name))->setChecked(on);
    if (FormControlPanel) {
        FormControlPanel->TBXPrzezroczystenapisy1->setChecked(on);
        FormControlPanel->TBXItemTransparentSubs->setChecked(on);
    }
    FormMessage->ShowInfo(LangStr[on ? LangId::MsgTransparentOn : LangId::MsgTransparentOff], StateColour, 0);
    FormNapis1->SetColors(Ini.FontColor, Ini.FontOutlineColor, on);
}
