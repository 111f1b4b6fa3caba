// The history submenu of the File menu: the last five movies and subtitle files.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/recentfiles.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QMenu>

void TFormTavimor::refreshRecentMenu()
{
    const RecentMenuState shown = RecentMenuVisibility(Ini.ReopenMovies, Ini.ReopenSubtitles);
    for (int i = 0; i < 5; ++i) {
        TBXreopen[i]->setText(RecentItemCaption(QChar(u'1' + i), Ini.ReopenMovies[i]));
        TBXreopen[i]->setVisible(shown.movies[i]);
        TBXreopentxt[i]->setText(RecentItemCaption(QChar(u'a' + i), Ini.ReopenSubtitles[i]));
        TBXreopentxt[i]->setVisible(shown.subtitles[i]);
    }
    TBXN4->setVisible(shown.moviesSeparator);
    TBXN21->setVisible(shown.subtitlesSeparator);
    TBXWyczyhistorie1->setVisible(shown.clearItem);
    TBXHistoriaotwieranychplikw1->setEnabled(shown.submenuEnabled);
}

void TFormTavimor::AddRecentMovie(const QString& path)
{
    AddRecentPath(Ini.ReopenMovies, path);
    refreshRecentMenu();
}

void TFormTavimor::AddRecentSubtitleFile(const QString& path)
{
    AddRecentPath(Ini.ReopenSubtitles, path);
    refreshRecentMenu();
}

void TFormTavimor::ReopenMovie(int entry)
{
    if (!TBXreopen[entry]->isVisible())
        return;
    const QString path = Ini.ReopenMovies[entry];
    if (!OpenVideoFile(path, Ini.CheckForOtherSub, Ini.AutoOpenSubtitle, true, false, 0))
        return;
    if (Ini.AutoFullScreenMenu && isMovieLoaded())
        SetFullScreen(true, false);
    FormPlayLista->NewList(Ini.ReopenMovies[0]);
}

void TFormTavimor::ReopenSubtitles(int entry)
{
    if (!TBXreopentxt[entry]->isVisible() || !QuerySaveSubtitles())
        return;
    const QString path = Ini.ReopenSubtitles[entry];
    OpenSubtitleFile(path, false, true, false, true);
    update();
}

void TFormTavimor::Wyczyhistorie1Click()
{
    if (AppInfo->MessageBox(LangStr[LangId::MsgClearHistory], LangStr[LangId::CaptionQuestion],
                            MsgBox::IconQuestion | MsgBox::YesNo) != MsgBox::IdYes)
        return;
    Ini.ReopenMovies.fill(QString());
    Ini.ReopenSubtitles.fill(QString());
    refreshRecentMenu();
}
