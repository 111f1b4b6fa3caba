// The editor's bookmark commands.
#include "mainwindow/bookmarkcommands.h"

#include "mainwindow/fullscreencontroller.h"
#include "mainwindow/subtitleeditor.h"

#include <QAction>

namespace {

// The bookmark number of a menu item: the last character of its caption.
int bookmarkNumber(const QAction* item)
{
    // A caption ending in "3" gives bookmark 3; an empty caption or one that ends in anything but
    // a digit gives 0, the same number as a caption ending in "0".
    const QString caption = item->text();
    const QChar last = caption.isEmpty() ? QChar() : caption.back();
    return last.isDigit() ? last.digitValue() : 0;
}

} // namespace

BookmarkCommands::BookmarkCommands(CommandContext context, const FullScreenController& screen)
    : m_context(context)
    , m_screen(screen)
{
}

// Both commands ask this first, so a null item is turned away before its caption is read.
bool BookmarkCommands::refused(const QAction* item) const
{
    return m_screen.FullScreen || !item || !item->isEnabled();
}

void BookmarkCommands::ToggleBookmark(const QAction* item)
{
    if (refused(item))
        return;
    SubtitleEditor& editor = m_context.editor;
    const int number = bookmarkNumber(item);
    const EditorPos caret = editor.caret();
    if (const std::optional<EditorPos> mark = editor.bookmark(number)) {
        editor.clearBookmark(number);
        if (mark->line != caret.line)
            editor.setBookmark(number, caret);
    } else {
        editor.setBookmark(number, caret);
    }
}

void BookmarkCommands::GoToBookmark(const QAction* item)
{
    if (refused(item))
        return;
    SubtitleEditor& editor = m_context.editor;
    if (const std::optional<EditorPos> mark = editor.bookmark(bookmarkNumber(item))) {
        editor.setCaret(*mark);
        editor.ensureCaretVisible();
    }
}
