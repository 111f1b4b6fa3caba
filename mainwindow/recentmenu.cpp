// The history submenu of the File menu: the last five movies and subtitle files.
#include "mainwindow/formtavimor.h"

#include "language/langstr.h"
#include "mainwindow/recentfiles.h"
#include "playback/formplaylista.h"
#include "playback/mediaplayernew.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QMenu>

// Ties the two history lists in Ini to the File menu's items. Changes made here go to the lists
// first and then through refreshRecentMenu, which rewrites captions and visibility from them. The
// reopen handlers rely on that, taking an item's visibility as the sign that its slot holds a
// path.
void TFormTavimor::refreshRecentMenu()
{
    const RecentMenuState shown = RecentMenuVisibility(Ini.ReopenMovies, Ini.ReopenSubtitles);
    for (int i = 0; i < 5; ++i) {
        QAction* movie = Action(QStringLiteral("TBXreopen%1").arg(i + 1));
        // Slots count from 0 but item names and keys from 1: slot 0 is TBXreopen1 with key 1, slot
        // 4 is TBXreopen5 with key 5. Subtitle files use the keys a to e.
        movie->setText(RecentItemCaption(QChar(u'1' + i), Ini.ReopenMovies[i]));
        movie->setVisible(shown.movies[i]);
        QAction* subtitles = Action(QStringLiteral("TBXreopentxt%1").arg(i + 1));
        subtitles->setText(RecentItemCaption(QChar(u'a' + i), Ini.ReopenSubtitles[i]));
        subtitles->setVisible(shown.subtitles[i]);
    }
    Action(QStringLiteral("TBXN4"))->setVisible(shown.moviesSeparator);
    Action(QStringLiteral("TBXN21"))->setVisible(shown.subtitlesSeparator);
    Action(QStringLiteral("TBXWyczyhistorie1"))->setVisible(shown.clearItem);
    Menu(QStringLiteral("TBXHistoriaotwieranychplikw1"))->setEnabled(shown.submenuEnabled);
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
    if (!Action(QStringLiteral("TBXreopen%1").arg(entry + 1))->isVisible())
        return;
    // Held in its own string, so a reordering of the list by AddRecentMovie cannot change the path
    // in use.
    const QString path = Ini.ReopenMovies[entry];
    if (!Movies->OpenVideoFile(path, Ini.CheckForOtherSub, Ini.AutoOpenSubtitle, true, false, 0))
        return;
    if (Ini.AutoFullScreenMenu && isMovieLoaded())
        SetFullScreen(true, false);
    // Reached only after a successful open, so a failed one leaves the playlist as it was.
    FormPlayLista->NewList(Ini.ReopenMovies[0]);
}

void TFormTavimor::ReopenSubtitles(int entry)
{
    // Visibility is tested first, so an empty slot never raises the question about unsaved
    // subtitles.
    if (!Action(QStringLiteral("TBXreopentxt%1").arg(entry + 1))->isVisible() || !QuerySaveSubtitles())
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
    // Empty strings mark free slots, so the refresh hides all entries and disables the submenu.
    Ini.ReopenMovies.fill(QString());
    Ini.ReopenSubtitles.fill(QString());
    refreshRecentMenu();
}
