// View commands of the main window: layout, status bar, language, editor focus.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/subtitleeditor.h"

void TFormTavimor::UpdateSizeConstraints()
{
    // The toolbars are not built yet.
}

void TFormTavimor::SetCompactMode(int)
{
    // The compact and minimal views are not built yet.
}

void TFormTavimor::ShowEditorLayout(bool, bool)
{
    // The editor area stays as laid out until its views are built.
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

void TFormTavimor::SynEditStatusChange()
{
    // The editor's status labels are not built yet.
}

void TFormTavimor::ApplySkin()
{
    // Skins are not built yet.
}

void TFormTavimor::LayoutStatusPanels()
{
    // The status panels keep their natural widths until the status bar is built.
}

void TFormTavimor::ApplyIconTheme()
{
    // The toolbars are not built yet.
}

void TFormTavimor::ShowLanguageDialog(bool)
{
    // The language chooser is not built yet.
}

void TFormTavimor::FocusSubtitleEditor()
{
    if (SynEdit->isEnabled() && SynEdit->isVisible() && SynEdit->focusPolicy() != Qt::NoFocus)
        SynEdit->setFocus();
}
