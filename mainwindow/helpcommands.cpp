// The help menu's commands: statistics, help pages, shortcut list, about and support.
#include "mainwindow/formtavimor.h"

#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/formstatistics.h"
#include "settings/tappinfo.h"

#include <QLineEdit>

void TFormTavimor::Statystyki1Click()
{
    TFormStatistics form(*AppInfo, this);
    form.ApplyFormLanguage(Ini.LanguageFile);
    form.EditDateFrom->setText(AppInfo->DateFrom);
    form.EditExecuteCount->setText(AppInfo->ExecuteCount);
    form.EditMoviesCount->setText(QString::number(AppInfo->MovieCount));
    form.EditSubtitlesCount->setText(QString::number(AppInfo->SubtitleCount));
    form.exec();
    AppInfo->DateFrom = form.EditDateFrom->text();
    AppInfo->ExecuteCount = form.EditExecuteCount->text();
    // The counts as whole numbers; a field that holds none keeps its count.
    AppInfo->MovieCount = ReadWhole(form.EditMoviesCount->text(), AppInfo->MovieCount);
    AppInfo->SubtitleCount = ReadWhole(form.EditSubtitlesCount->text(), AppInfo->SubtitleCount);
}

void TFormTavimor::ShowSupportWindow()
{
    // Seam: filled by the support window (shown modally with its "don't show again" box).
}
