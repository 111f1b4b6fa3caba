// System commands of the main window: instances, embedding, tray, hot key, settings.
#include "mainwindow/formtavimor.h"

#include "language/fileproblem.h"
#include "language/langstr.h"
#include "mainwindow/subtitlefiles.h"
#include "playback/formplaylista.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <limits>

void TFormTavimor::AppActivate()
{
    // Seam: filled by activation handling.
}

void TFormTavimor::AppDeactivate()
{
    // Seam: filled by activation handling.
}

void TFormTavimor::AppRestore()
{
    // Seam: filled by minimise and restore handling.
}

void TFormTavimor::AppMinimize()
{
    // Seam: filled by minimise and restore handling.
}

void TFormTavimor::WMHotKey(int)
{
    // Seam: filled by the global hot key's action.
}

void TFormTavimor::AddTrayIcon()
{
    // Seam: filled by the tray icon.
}

void TFormTavimor::RemoveTrayIcon()
{
    // Seam: filled by the tray icon.
}

void TFormTavimor::HandleMouseWheel(int)
{
    // Seam: filled by the wheel's volume change.
}

void TFormTavimor::Zapiszaktualneustawieniajakodomylne1Click()
{
    if (FullScreen)
        return;
    // The power-off-after-the-movie toggle is kept for a start that resumes the movie.
    Ini.AutoTurnOffComputer = Action(QStringLiteral("TBXTBShDown"))->isChecked();
    QString error;
    if (!SaveSettings(true, false, false, &error))
        AppInfo->MessageBox(LangStr[LangId::FileSubstituteError] + QStringLiteral("\n\n") + error,
                            LangStr[LangId::CaptionError], MsgBox::IconError);
}

void TFormTavimor::Zapiszustawieniawideojakodomylne1Click()
{
    // Embedded, the program keeps only the per-movie file: the user's defaults stay.
    if (PluginMode)
        return;
    QString error;
    if (!SaveSettings(false, true, false, &error))
        AppInfo->MessageBox(error, LangStr[LangId::CaptionError], MsgBox::IconError);
}

void TFormTavimor::Ustawieniaprogramu1Click()
{
    // Seam: filled by the options dialog.
}
