// The recent movie and subtitle-file histories.
#include "mainwindow/recentfiles.h"

#include <algorithm>

// Keeps a fixed-size history with the newest path in front, and derives menu captions and
// visibility from it. It holds no state; callers pass in the lists.
void AddRecentPath(RecentList& list, const QString& path)
{
    if (path.isEmpty())
        return;
    auto slot = std::find(list.begin(), list.end(), path);
    if (slot == list.end())
        slot = std::find(list.begin(), list.end(), QString());
    if (slot == list.end())
        slot = list.end() - 1;
    // Shifts the entries before slot down by one, overwriting slot: adding C to A, B, C finds slot
    // 2 and gives C, A, B. A path already in front shifts nothing.
    std::move_backward(list.begin(), slot, slot + 1);
    list.front() = path;
}

QString RecentItemCaption(QChar key, const QString& path)
{
    QString shown = path;
    shown.replace(u'&', QLatin1String("&&"));
    return u'&' + QString(key) + u' ' + shown;
}

RecentMenuState RecentMenuVisibility(const RecentList& movies, const RecentList& subtitles)
{
    RecentMenuState s;
    for (std::size_t i = 0; i < s.movies.size(); ++i) {
        s.movies[i] = !movies[i].isEmpty();
        s.subtitles[i] = !subtitles[i].isEmpty();
        s.moviesSeparator = s.moviesSeparator || s.movies[i];
        s.subtitlesSeparator = s.subtitlesSeparator || s.subtitles[i];
    }
    s.clearItem = s.moviesSeparator || s.subtitlesSeparator;
    s.submenuEnabled = s.clearItem;
    return s;
}
