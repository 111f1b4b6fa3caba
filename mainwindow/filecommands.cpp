// Subtitle file commands of the main window.
#include "mainwindow/formtavimor.h"

bool TFormTavimor::QuerySaveSubtitles()
{
    return true; // subtitles cannot be saved yet, so there is nothing to ask
}

void TFormTavimor::MarkSubtitlesSaved()
{
    // The subtitle document's state comes with opening and saving files.
}

bool TFormTavimor::OpenSubtitleFile(const QString&, bool, bool, bool, bool)
{
    return false; // subtitle files cannot be opened yet
}

void TFormTavimor::AddRecentMovie(const QString&)
{
    // The recent-files menus are not built yet.
}

void TFormTavimor::AddRecentSubtitleFile(const QString&)
{
    // The recent-files menus are not built yet.
}

void TFormTavimor::TimerAutoSaveTimer()
{
    // Auto-save comes with saving subtitle files.
}
