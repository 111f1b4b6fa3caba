/*
 * Compares each added start with its predecessor and lets the two resulting counts decide which
 * warning, if any, appears.
 */
#include "engine/startorder.h"

#include "engine/enginehost.h"
#include "language/langstr.h"

#include <cmath>

void StartOrderCheck::add(double start)
{
    // Starts within a nanosecond of each other count as equal.
    if (std::abs(start - m_previous) <= 1e-9)
        ++m_equal;
    else if (start < m_previous)
        ++m_unsorted;
    // Moves on even after a drop, so starts 5, 1, 2 count one unsorted, not two.
    m_previous = start;
}

void StartOrderCheck::warn() const
{
    int entry;
    if (m_unsorted > 0)
        entry = LangId::ApperNotSorted;
    else if (m_equal > 0)
        entry = LangId::TheSameShowTime;
    else
        return;
    EngineMessageBox(EngineMessage(entry), EngineMessage(LangId::CaptionWarning), MessageBoxIconWarning);
}
