// View commands of the main window: layout, status bar, language, editor focus.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "settings/tappinfo.h"
#include "mainwindow/subtitleeditor.h"

#include <QAction>

void TFormTavimor::UpdateUserRewindCaptions()
{
    LangStr[LangId::UserForwardCaption] =
        BuildUserRewindCaption(LangStr[LangId::UserForwardStem], Ini.CustomerForward, LangStr[LangId::SubDelayUnit]);
    LangStr[LangId::UserBackwardCaption] =
        BuildUserRewindCaption(LangStr[LangId::UserBackwardStem], Ini.CustomerBackward, LangStr[LangId::SubDelayUnit]);
    // The two items arrive with the playback menu.
    const std::pair<const char*, int> items[] = {{"TBXPrzewinicieuytkownikawprzd1", LangId::UserForwardCaption},
                                                 {"TBXPrzewinicieuytkownikawstecz1", LangId::UserBackwardCaption}};
    for (const auto& [name, entry] : items)
        if (QAction* item = findChild<QAction*>(QLatin1String(name)))
            item->setText(LangStr[entry]);
}

void TFormTavimor::FocusSubtitleEditor()
{
    if (SynEdit->isEnabled() && SynEdit->isVisible() && SynEdit->focusPolicy() != Qt::NoFocus)
        SynEdit->setFocus();
}

void TFormTavimor::Pow100Click()
{
    // Seam: filled by the window-size commands.
}

void TFormTavimor::FormResize()
{
    // Seam: filled by the window-size commands.
}

void TFormTavimor::SetStayOnTop(bool on)
{
    // Seam: filled by the stay-on-top command (its menu and toolbar items).
    Ini.isStayOnTop = on;
    AppInfo->StayOnTop = on;
    for (const char* name : {"TBXStayOnTop", "TBXTBStayOnTop"})
        Movies().setControlChecked(MovieWindow::Main, QLatin1String(name), on);
    Platform().windows->setTopmost(this, on);
    Movies().showInfo(LangStr[on ? LangId::MsgStayOnTopOn : LangId::MsgStayOnTopOff], MovieMessageColour);
}

void TFormTavimor::TBXStayOnTopClick()
{
    // Seam: filled by the stay-on-top command.
}

void TFormTavimor::SetToolbarDockPlace(QToolBar*, int, int)
{
    // Seam: filled by the toolbars (position on the dock row and the row).
}

void TFormTavimor::GetToolbarDockPlace(const QToolBar*, int&, int&) const
{
    // Seam: filled by the toolbars (position on the dock row and the row).
}
