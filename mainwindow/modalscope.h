#pragma once
// Scopes that count a command for as long as it runs.

#include "settings/tappinfo.h"

// Counts a command as an open modal window, so that shortcuts and hand-overs wait until
// it is done.
class ModalScope {
public:
    ModalScope() { ++AppInfo->ModalCount; }
    ~ModalScope() { --AppInfo->ModalCount; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// Counts a command that replaces or reshapes the whole document (split, merge, append),
// so that nothing writes the document while it is half done.
class DocumentCommandScope {
public:
    explicit DocumentCommandScope(int& running)
        : m_running(running)
    {
        ++m_running;
    }
    ~DocumentCommandScope() { --m_running; }
    DocumentCommandScope(const DocumentCommandScope&) = delete;
    DocumentCommandScope& operator=(const DocumentCommandScope&) = delete;

private:
    int& m_running;
};
