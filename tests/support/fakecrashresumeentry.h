#pragma once
// A crash-resume entry that records what the program asked of it. While it lives it
// stands in for the real one.

#include "platform/crashresumeentry.h"

#include <QStringList>

class FakeCrashResumeEntry final : public CrashResumeEntry {
public:
    FakeCrashResumeEntry() { setCurrentForTesting(this); }
    ~FakeCrashResumeEntry() override { setCurrentForTesting(nullptr); }

    bool set() override
    {
        calls.append(QStringLiteral("set"));
        present = present || succeed;
        return succeed;
    }
    bool remove() override
    {
        calls.append(QStringLiteral("remove"));
        present = present && !succeed;
        return succeed;
    }

    QStringList calls;    // "set" and "remove", in order
    bool present = false; // whether an entry exists now
    bool succeed = true;  // false: every call fails
};
