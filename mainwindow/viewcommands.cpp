// View commands of the main window: the user rewind captions and the editor focus.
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
