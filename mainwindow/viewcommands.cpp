// View commands of the main window: layout, status bar, language, editor focus.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/moviecommands.h"
#include "mainwindow/moviewindows.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "settings/tappinfo.h"
#include "mainwindow/subtitleeditor.h"

void TFormTavimor::UpdateSizeConstraints()
{
    // Seam: filled by the toolbars.
}

void TFormTavimor::SetCompactMode(int)
{
    // Seam: filled by the compact and minimal views.
}

void TFormTavimor::ShowEditorLayout(bool, bool)
{
    // Seam: filled by the editor area's views.
}

void TFormTavimor::UpdateUserRewindCaptions()
{
    LangStr[LangId::UserForwardCaption] =
        BuildUserRewindCaption(LangStr[LangId::UserForwardStem], Ini.CustomerForward, LangStr[LangId::SubDelayUnit]);
    LangStr[LangId::UserBackwardCaption] =
        BuildUserRewindCaption(LangStr[LangId::UserBackwardStem], Ini.CustomerBackward, LangStr[LangId::SubDelayUnit]);
}

void TFormTavimor::SetDefaultFormat(int format)
{
    DefaultSubtitlesFormat = format;
}

void TFormTavimor::ApplySkin()
{
    // Seam: filled by skins.
}

void TFormTavimor::LayoutStatusPanels()
{
    // Seam: filled by the status bar.
}

void TFormTavimor::ApplyIconTheme()
{
    // Seam: filled by the toolbars.
}

void TFormTavimor::ShowLanguageDialog(bool)
{
    // Seam: filled by the language chooser.
}

void TFormTavimor::FocusSubtitleEditor()
{
    if (SynEdit->isEnabled() && SynEdit->isVisible() && SynEdit->focusPolicy() != Qt::NoFocus)
        SynEdit->setFocus();
}
