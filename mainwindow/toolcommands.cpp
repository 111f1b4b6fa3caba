// The movie tools of the main window: frame shot, media analysis tool, the movie's
// properties and closing the movie.
#include "mainwindow/dialogs/formmovieproperties.h"
#include "mainwindow/dialogs/formscreenshot.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/moviewindows.h"
#include "platform/mediaanalysistool.h"
#include "platform/playerbackend.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/frameshot.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QApplication>
#include <QTimer>

void TFormTavimor::TBXItemFrameShotClick()
{
    // The program counts as showing a modal window and on-screen messages stay quiet while
    // the shot is taken and shown.
    ++AppInfo->ModalCount;
    if (FormMessage)
        --FormMessage->EnableCount;
    const QImage frame = CaptureVideoFrame(Player);
    if (frame.isNull()) {
        QApplication::beep();
    } else {
        TFormScreenShot window(frame, Player->FileName(), Ini.LanguageFile, FormMP ? static_cast<QWidget*>(FormMP) : this,
                               AppInfo);
        window.ApplyFormLanguage(Ini.LanguageFile);
        window.exec();
    }
    if (FormMP && FormMP->TimerNapisyToFront)
        FormMP->TimerNapisyToFront->start();
    if (FormMessage)
        ++FormMessage->EnableCount;
    --AppInfo->ModalCount;
}

void TFormTavimor::InformacjeGSpot1Click()
{
    if (isMovieLoaded())
        RunMediaAnalysisTool(Ini.GSpotPath, Player->FileName());
}

void TFormTavimor::Wlasciwosciplikuwideo1Click()
{
    if (!Player || !Player->backend() || !isMovieLoaded())
        return;
    // In full screen the control panel comes up with the window, the way back to the movie.
    if (Screen.FullScreen && AppInfo->ModalCount == 0)
        Movies->Windows().showControlPanel();
    // The file's size worded as the status bar, the playlist and the full-screen panel word it.
    QList<PlayerFact> facts = Player->backend()->properties();
    facts.append({PlayerFact::Kind::FileSize, Movies->Facts().fileSize});
    TFormMovieProperties window(facts, this, AppInfo);
    window.ApplyFormLanguage(Ini.LanguageFile);
    window.exec();
}

void TFormTavimor::Zamknijplikwideo1Click()
{
    Movies->CloseVideoFile(true);
}
