// Shut-down of the main window: the close query, closing and destruction.
#include "mainwindow/formtavimor.h"

#include "mainwindow/globals.h"
#include "platform/crashresumeentry.h"
#include "platform/globalhotkey.h"
#include "platform/screensaver.h"
#include "platform/services.h"
#include "playback/dockingengine.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include <QTimer>

void TFormTavimor::FormCloseQuery(bool& canClose)
{
    canClose = Files->QuerySaveSubtitles();
}

void TFormTavimor::FormClose()
{
    Movies->CloseVideoFile(true);
    FullScreen->RestoreSavedDisplayMode(); // closed from full screen: the display mode comes back
    Platform().screenSaver->release();
    Life.Closing = true;
    Speaker->SpeechStop();
    Speaker->CloseSpeechLink();
    CrashResumeEntry::current().remove();
    Ini.SystemCrashed = false;
    // The last save of the run: settings it cannot write would be lost without a word.
    Settings->SaveSessionSettings(true);
}

void TFormTavimor::FormDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    System->RemoveTrayIcon();
    Timer->stop();
    System->ClearTrayTip();
    Skin->Backgrounds.fill(QPixmap());
    Toolbars->DockBackground = QPixmap();
    delete DockingEngine;
    DockingEngine = nullptr;
    Screen.FreeModes();
    if (!Host.PluginMode)
        Platform().hotKey->unregisterKey(HotKeyId);
    if (Copies)
        Copies->InstanceAtom = 0;
}
