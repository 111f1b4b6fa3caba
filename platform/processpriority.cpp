// The process priority through setpriority.
#include "platform/processpriority.h"

#include <sys/resource.h>

int ProcessPriority::niceValue(int priorityClass)
{
    switch (priorityClass) {
    case PriorityIdle: return 19;
    case PriorityHigh: return -10;
    case PriorityRealtime: return -20; // the highest nice priority; no real-time scheduling
    default: return 0;
    }
}

bool LinuxProcessPriority::setPriorityClass(int priorityClass)
{
    return setpriority(PRIO_PROCESS, 0, niceValue(priorityClass)) == 0;
}
