#pragma once
// The chapters of the open movie: named positions in whole seconds, kept in time order
// by the chapter commands, at most 1000 of them.

#include <QString>
#include <QtGlobal>
#include <array>

struct TChapter {
    QString Name;
    qint32 Position = 0; // whole seconds
};

struct TChapters {
    static constexpr int Capacity = 1000;
    std::array<TChapter, Capacity> Items;
    qint32 Count = 0; // entries in use
};

// The chapters of the open movie.
extern TChapters Chapters;

// Empties the table (names stay in place until they are overwritten).
void ClearChapters(TChapters& chapters = Chapters);
