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

// Inserts a chapter after every chapter at or before its position and returns its index;
// -1, changing nothing, when the table is full.
int InsertChapter(TChapters& chapters, const QString& name, qint32 seconds);
// Removes the chapter of an index (nothing for an index out of range).
void DeleteChapter(TChapters& chapters, int index);
// The index of the chapter a position (whole seconds) lies in: the last chapter whose
// position is at or before it, the first when it is before the second; -1 for an empty table.
int ChapterAt(const TChapters& chapters, qint32 seconds);

// Whole seconds as hours, minutes and seconds, each at least two digits.
struct HMSTexts {
    QString Hours, Minutes, Seconds;
};
HMSTexts SecondsToHMS(qint32 seconds);
// Hours, minutes and seconds read as leading whole numbers (no digits reads 0); minutes
// and seconds above 59 count as they are.
qint32 HMSToSeconds(const QString& hours, const QString& minutes, const QString& seconds);
