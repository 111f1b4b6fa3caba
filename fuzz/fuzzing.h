#pragma once
// What the fuzz targets share: a failed check stops the run as a crash, and the frame
// rates an input byte picks, the odd ones included.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

inline void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

inline double FuzzFrameRate(uint8_t pick)
{
    static const double rates[] = {0, 1, 23.976, 25, 29.97, 1e-300, -25, 1e300,
                                   std::numeric_limits<double>::infinity(), std::nan("")};
    return rates[pick % std::size(rates)];
}

// Template of a scratch folder for targets that go through files: in memory where the
// system has a memory file system, so that the saves' syncs cost nothing.
inline QString FuzzScratchFolder()
{
    const QString memory = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    return base + QStringLiteral("/tavimor-fuzz-XXXXXX");
}
