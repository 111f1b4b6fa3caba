// Commands that opening and closing a movie and the main timer call, which other parts
// of the program build. Until they exist these do nothing, or only the part the movie
// needs now (the playing speed, stay on top).
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <algorithm>
#include <cmath>

void TFormTavimor::SetPlaybackRate(bool, double rate)
{
    // The speed slider and the announcement come with the slider panel.
    if (!isMovieLoaded() || !std::isfinite(rate))
        return;
    Player->SetRate(std::clamp(rate, 0.2, 2.0));
    Ini.VideoPlayingSpeed = Player->Rate();
}

void TFormTavimor::Pow100Click()
{
    // The window sizes come with the sizing commands.
}

void TFormTavimor::FormResize()
{
    // The layout follows the window by itself until the sizing commands are built.
}

void TFormTavimor::EnableEditorCommands(bool)
{
    // The editing commands' items are not built yet.
}

void TFormTavimor::ShowMouseCursor()
{
    // The cursor is never hidden until full screen is built.
}

void TFormTavimor::HideMouseCursor()
{
    // The cursor is never hidden until full screen is built.
}

void TFormTavimor::SetStayOnTop(bool on)
{
    // The menu and toolbar items come with the stay-on-top command.
    Ini.isStayOnTop = on;
    AppInfo->StayOnTop = on;
    for (const char* name : {"TBXStayOnTop", "TBXTBStayOnTop"})
        Movies().setControlChecked(MovieWindow::Main, QLatin1String(name), on);
    Platform().windows->setTopmost(this, on);
    Movies().showInfo(LangStr[on ? LangId::MsgStayOnTopOn : LangId::MsgStayOnTopOff], MovieMessageColour);
}

void TFormTavimor::SendToHost(int, qint64)
{
    // Remote control by the host is not built yet.
}
