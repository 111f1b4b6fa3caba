// The window's handlers of its views: the editor area under the picture shown or hidden,
// the compact and minimal views (the work is the object Views, viewcommands.h).
#include "mainwindow/formtavimor.h"

#include <QAction>

void TFormTavimor::Pokazujedytor1Click()
{
    if (Screen.FullScreen || Ini.CompactMode != 0)
        return;
    Views->ShowEditorLayout(!Action(QStringLiteral("TBXPokazujedytor1"))->isChecked(), true);
    Picture->UpdateZoomCommands();
}

void TFormTavimor::Kompaktowy1Click()
{
    Views->SetCompactMode(Ini.CompactMode == 1 ? 0 : 1);
}

void TFormTavimor::TBXMinimalViewClick()
{
    Views->SetCompactMode(Ini.CompactMode == 2 ? 0 : 2);
}
