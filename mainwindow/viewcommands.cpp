// View commands of the main window: layout, status bar, language, editor focus.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "settings/tappinfo.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/toolbars.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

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

// The toolbars of the main window lie in numbered docks, two of which share the top area;
// a dock of any other window is one dock.
int TFormTavimor::toolbarDockOf(const QMainWindow* window, const QToolBar* bar) const
{
    return window == this ? GetDockIndex(bar) : 1;
}

void TFormTavimor::SetToolbarDockPlace(QToolBar* bar, int position, int row)
{
    auto* window = bar ? qobject_cast<QMainWindow*>(bar->parentWidget()) : nullptr;
    if (!window)
        return;
    const Qt::ToolBarArea area = window->toolBarArea(bar);
    std::vector<LaidToolbar> laid;
    for (QToolBar* other : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (other->isFloating() || window->toolBarArea(other) != area)
            continue;
        int p = position;
        int r = row;
        if (other != bar)
            GetToolbarDockPlace(other, p, r);
        laid.push_back({other, area, toolbarDockOf(window, other), r, p});
    }
    LayToolbars(*window, std::move(laid));
}

void TFormTavimor::GetToolbarDockPlace(const QToolBar* bar, int& position, int& row) const
{
    const auto* window = bar ? qobject_cast<const QMainWindow*>(bar->parentWidget()) : nullptr;
    if (!window)
        return;
    const int dock = toolbarDockOf(window, bar);
    const auto place = ReadToolbarPlace(*window, bar, [&](const QToolBar* other) {
        return toolbarDockOf(window, other) == dock;
    });
    if (place) {
        position = place->position;
        row = place->row;
    }
}
