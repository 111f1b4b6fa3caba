#pragma once
// The editor's ten bookmarks: set, moved or removed at the caret, and gone to. The number
// of a bookmark is the last character of its item's caption.

#include "mainwindow/commandcontext.h"

class FullScreenController;
class QAction;

class BookmarkCommands {
public:
    // screen: the commands do nothing in full screen.
    BookmarkCommands(CommandContext context, const FullScreenController& screen);

    // The bookmark of an enabled item at the caret; used on another line it moves there,
    // on its own line it goes.
    void ToggleBookmark(const QAction* item);
    // The caret to the bookmark of an enabled item, when it is set.
    void GoToBookmark(const QAction* item);

private:
    bool refused(const QAction* item) const;

    CommandContext m_context;
    const FullScreenController& m_screen;
};
