#pragma once
// A recording crash-resume entry that stands in for the desktop's while it lives.

#include "platform/crashresumeentry.h"
#include "platform/services.h"

class ScopedFakeCrashResumeEntry final : public FakeCrashResumeEntry {
public:
    ScopedFakeCrashResumeEntry()
    {
        PlatformServices mine;
        mine.crashResume = this;
        m_old = SetPlatformServices(mine);
    }
    ~ScopedFakeCrashResumeEntry() override { SetPlatformServices(m_old); }
    ScopedFakeCrashResumeEntry(const ScopedFakeCrashResumeEntry&) = delete;
    ScopedFakeCrashResumeEntry& operator=(const ScopedFakeCrashResumeEntry&) = delete;

private:
    PlatformServices m_old;
};
