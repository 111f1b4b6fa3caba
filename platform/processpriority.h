#pragma once
// The process priority class (32 normal, 64 idle, 128 high, 256 realtime) as the nice
// value of the process (setpriority). Raising the priority above normal needs a right
// that ordinary users lack; the request then fails and the priority stays.

#include <QList>

enum PriorityClass : int {
    PriorityNormal = 32,
    PriorityIdle = 64,
    PriorityHigh = 128,
    PriorityRealtime = 256,
};

class ProcessPriority {
public:
    virtual ~ProcessPriority() = default;
    // False when the system refused; an unknown class counts as normal.
    virtual bool setPriorityClass(int priorityClass) = 0;

    // The nice value that stands for a priority class.
    static int niceValue(int priorityClass);
};

class LinuxProcessPriority final : public ProcessPriority {
public:
    bool setPriorityClass(int priorityClass) override;
};

class FakeProcessPriority final : public ProcessPriority {
public:
    bool setPriorityClass(int priorityClass) override
    {
        classes << priorityClass;
        return true;
    }
    QList<int> classes; // every class asked for, in order
};
