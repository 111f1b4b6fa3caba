#pragma once
// Counts a command as an open modal window for as long as it runs, so that shortcuts and
// hand-overs wait until it is done.

#include "settings/tappinfo.h"

class ModalScope {
public:
    ModalScope() { ++AppInfo->ModalCount; }
    ~ModalScope() { --AppInfo->ModalCount; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};
