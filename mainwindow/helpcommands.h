#pragma once
// The help menu's commands: the usage statistics, the help and FAQ pages, the shortcut
// list, the web page, the support window and the about box; and the help of a window at
// its topic, which F1 in the window asks for.

#include "mainwindow/commandcontext.h"

#include <QString>
#include <memory>

class HelpKey;

class HelpCommands {
public:
    // The help's contents page is the program's "doc/tavimor.html".
    // F1 in a window with a help topic opens the help there from now on.
    explicit HelpCommands(CommandContext context);
    ~HelpCommands();

    // The statistics dialog; counts that hold no whole number keep their values.
    void ShowStatistics();
    // The help and FAQ pages in the language in use; a missing page gives a warning
    // with its path.
    void ShowHelp();
    // The help page in the language in use at the topic's section; a topic the page has no
    // section for (0 among them) shows the page itself, its contents.
    void ShowHelpTopic(int topic);
    void ShowFaqProgram();
    void ShowFaqEditing();
    // The shortcut list under `caption` (the command's caption); a missing list gives a
    // warning with its path.
    void ShowShortcutList(const QString& caption);
    void OpenWebPage();
    // The support window without its "don't show again" box.
    void ShowSupport();
    // The support window at start, until its box is ticked for the build that runs.
    void ShowSupportAtStart();
    // The about box, its donate button under `donateCaption`; nothing over another
    // modal window.
    void ShowAbout(const QString& donateCaption);

    QString HelpFile; // the contents page of the program's HTML help

private:
    CommandContext m_context;
    std::unique_ptr<HelpKey> m_helpKey;
};
