// Subtitle tracking: the caret follows the movie.
#include "mainwindow/subtitletracking.h"

#include "mainwindow/subtitledisplay.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/subtitlescheduler.h"
#include "settings/tini.h"

#include <QAction>
#include <utility>

SubtitleTracking::SubtitleTracking(CommandContext context, SubtitleDisplay& display, WindowServices window)
    : m_context(context)
    , m_display(display)
    , m_window(std::move(window))
{
}

// Both directions run here: the items and the editor's read-only state take the new value first,
// then only the on branch touches the view and the display.
void SubtitleTracking::SetSubtitleTracking(bool on)
{
    for (const char* name : {"TBXSledzenieNapisow1", "TBXTBSubTrace"})
        if (QAction* item = m_window.item(QLatin1String(name)))
            item->setChecked(on);
    SubtitleEditor& editor = m_context.editor;
    editor.setReadOnly(on);
    if (on) {
        const TIni& ini = m_context.settings;
        // The compact view is left before the editor area is asked for, and each step runs only
        // when the settings show it is needed.
        if (ini.CompactMode != 0)
            m_window.normalView();
        if (!ini.EditorEnabled)
            m_window.showEditor();
        // toggleDisplay flips the state, so it may run only while the display is off; called with
        // the display on, it would switch it off.
        if (!m_display.DisplayOn())
            m_window.toggleDisplay();
        // A subtitle on screen is selected in the editor by the scheduler's next showing.
        if (FormNapis1 && FormNapis1->WindowsShown)
            m_window.resyncSubtitles();
        else if (FormMP) // the editor follows the scheduler's subtitle
            m_display.Scheduler().FollowCurrentSubtitle();
    } else {
        QTextCursor cursor = editor.textCursor();
        // setPosition without a mode moves the anchor too, which drops the selection: with
        // characters 40 to 55 selected, the caret ends at 40.
        cursor.setPosition(cursor.selectionStart());
        editor.setTextCursor(cursor);
    }
    m_window.focusEditor();
}
