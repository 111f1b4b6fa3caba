#pragma once
// The two histories of the File menu, the last five movies and the last five subtitle
// files: their order, how the menu shows them and the submenu itself. The lists live in
// the settings record.

#include "mainwindow/commandcontext.h"

#include <QString>
#include <array>

class FileWindow;

using RecentList = std::array<QString, 5>; // entry 0 is the most recent; "" is an empty slot

// Puts a non-empty path at the top of a list. The same path (compared exactly) moves up
// from where it was; else the first empty slot is used up; else the oldest entry drops out.
// An empty path changes nothing.
void AddRecentPath(RecentList& list, const QString& path);

// The menu caption of a history entry: "&" + key + " " + the path, every "&" of the path
// doubled so that it shows as itself.
QString RecentItemCaption(QChar key, const QString& path);

// Which items of the history submenu are shown.
struct RecentMenuState {
    std::array<bool, 5> movies{};    // one per movie entry
    std::array<bool, 5> subtitles{}; // one per subtitle entry
    bool moviesSeparator = false;
    bool subtitlesSeparator = false;
    bool clearItem = false;      // "Wyczyść historię"
    bool submenuEnabled = false; // exactly when the clear item is shown
};
RecentMenuState RecentMenuVisibility(const RecentList& movies, const RecentList& subtitles);

// The history submenu of the File menu (recentmenu.cpp): its items as the lists in the
// settings say, and the lists' changes.
class RecentFiles {
public:
    RecentFiles(const CommandContext& context, FileWindow& window);
    // The items' captions and visibility from the lists.
    void Refresh();
    void AddMovie(const QString& path);
    void AddSubtitleFile(const QString& path);
    // The item of an entry (0..4) is shown.
    bool MovieShown(int entry) const;
    bool SubtitleFileShown(int entry) const;
    // Empties both lists after the user agreed.
    void Clear();

private:
    CommandContext m_context;
    FileWindow& m_window;
};
