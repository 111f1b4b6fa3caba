// Shut-down of the main window: the close query, closing and destruction.
#include "mainwindow/formtavimor.h"

#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/crashresumeentry.h"
#include "platform/globalhotkey.h"
#include "platform/screensaver.h"
#include "platform/services.h"
#include "playback/dockingengine.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include <QCoreApplication>
#include <QSessionManager>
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
    writeRunEnd();
}

void TFormTavimor::writeRunEnd()
{
    CrashResumeEntry::current().remove();
    Ini.SystemCrashed = false;
    // The last save of the run: settings it cannot write would be lost without a word,
    // unless the program ends unasked, and so tells nothing either.
    Settings->SaveSessionSettings(!Life.EndingUnasked);
    // The user settled the text: a recovery copy of this run has no more to keep.
    if (!Life.EndingUnasked)
        Recovery->Drop();
}

bool TFormTavimor::beginUnaskedEnd()
{
    if (Life.EndingUnasked)
        return false;
    Life.EndingUnasked = true;
    Life.Terminating = true; // nothing is asked any more
    // Nothing is written over the user's file: a changed text goes to its recovery copy.
    Recovery->Update(Document, *SynEdit);
    return true;
}

void TFormTavimor::EndWithoutQuestions()
{
    if (!beginUnaskedEnd())
        return;
    // A window never shown has loaded no settings to write and opened nothing to close.
    if (!Life.Closing && !Copies->FirstShowPending) {
        Copies->KeepHandOvers(false);
        FormClose();
    }
    // Every event loop ends, those of open dialogs too (their questions count as Cancel),
    // and the program ends as its quit does.
    QCoreApplication::exit(0);
}

void TFormTavimor::EndWithoutDisplay()
{
    if (!beginUnaskedEnd())
        return;
    // Nothing on the display can be closed or put back any more; what the end writes is.
    if (!Life.Closing && !Copies->FirstShowPending) {
        Life.Closing = true;
        writeRunEnd();
    }
}

void TFormTavimor::CommitSessionData(QSessionManager& manager)
{
    if (Life.Closing || Copies->FirstShowPending)
        return;
    // What a No settled in an earlier save phase held only for the end that phase began.
    Recovery->SessionWentOn();
    if (Recovery->Wanted(*SynEdit)) {
        if (!Host.PluginMode && manager.allowsInteraction()) {
            switch (Files->AskToSave()) {
            case FileCommands::SaveAnswer::Saved: break;
            // Not kept at the session's end that follows; kept again when the session goes
            // on instead (the session manager's watch, appforms.cpp).
            case FileCommands::SaveAnswer::NotWanted: Recovery->GiveUp(*SynEdit); break;
            // The text stays, and so does the session.
            case FileCommands::SaveAnswer::Kept: manager.cancel(); break;
            }
        } else {
            // No leave to ask (a fast shutdown): the text is kept for the next start.
            Recovery->Update(Document, *SynEdit);
        }
    }
    Settings->SaveSessionSettings(false);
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
