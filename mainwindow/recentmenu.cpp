// The history submenu of the File menu: the last five movies and subtitle files.
#include "mainwindow/recentfiles.h"

#include "language/langstr.h"
#include "mainwindow/filecommands.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QAction>
#include <QMenu>

RecentFiles::RecentFiles(const CommandContext& context, FileWindow& window)
    : m_context(context), m_window(window)
{
}

void RecentFiles::Refresh()
{
    const TIni& ini = m_context.settings;
    const RecentMenuState shown = RecentMenuVisibility(ini.ReopenMovies, ini.ReopenSubtitles);
    for (int i = 0; i < 5; ++i) {
        QAction* movie = m_window.item(QStringLiteral("TBXreopen%1").arg(i + 1));
        movie->setText(RecentItemCaption(QChar(u'1' + i), ini.ReopenMovies[i]));
        movie->setVisible(shown.movies[i]);
        QAction* subtitles = m_window.item(QStringLiteral("TBXreopentxt%1").arg(i + 1));
        subtitles->setText(RecentItemCaption(QChar(u'a' + i), ini.ReopenSubtitles[i]));
        subtitles->setVisible(shown.subtitles[i]);
    }
    m_window.item(QStringLiteral("TBXN4"))->setVisible(shown.moviesSeparator);
    m_window.item(QStringLiteral("TBXN21"))->setVisible(shown.subtitlesSeparator);
    m_window.item(QStringLiteral("TBXWyczyhistorie1"))->setVisible(shown.clearItem);
    m_window.menu(QStringLiteral("TBXHistoriaotwieranychplikw1"))->setEnabled(shown.submenuEnabled);
}

void RecentFiles::AddMovie(const QString& path)
{
    AddRecentPath(m_context.settings.ReopenMovies, path);
    Refresh();
}

void RecentFiles::AddSubtitleFile(const QString& path)
{
    AddRecentPath(m_context.settings.ReopenSubtitles, path);
    Refresh();
}

bool RecentFiles::MovieShown(int entry) const
{
    return m_window.item(QStringLiteral("TBXreopen%1").arg(entry + 1))->isVisible();
}

bool RecentFiles::SubtitleFileShown(int entry) const
{
    return m_window.item(QStringLiteral("TBXreopentxt%1").arg(entry + 1))->isVisible();
}

void RecentFiles::Clear()
{
    if (m_context.app.MessageBox(LangStr[LangId::MsgClearHistory], LangStr[LangId::CaptionQuestion],
                                 MsgBox::IconQuestion | MsgBox::YesNo) != MsgBox::IdYes)
        return;
    m_context.settings.ReopenMovies.fill(QString());
    m_context.settings.ReopenSubtitles.fill(QString());
    Refresh();
}
