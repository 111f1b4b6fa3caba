// The chapter table of the open movie.
#include "playback/chapters.h"

#include <algorithm>

// Keeps a table of chapters sorted by position and converts between seconds and hour, minute and
// second texts. The first Count entries are in use. InsertChapter and DeleteChapter shift entries
// to keep them sorted and without gaps, and ChapterAt depends on that order.
TChapters Chapters;

void ClearChapters(TChapters& chapters) { chapters.Count = 0; }

int InsertChapter(TChapters& chapters, const QString& name, qint32 seconds)
{
    if (chapters.Count >= TChapters::Capacity)
        return -1;
    int index = 0;
    // Equal positions are passed over, so a new chapter at 20 in a table of 10, 20, 20 gets index
    // 3.
    while (index < chapters.Count && chapters.Items[index].Position <= seconds)
        ++index;
    // Copies from the end down, so no entry is overwritten before it has moved.
    for (int i = chapters.Count; i > index; --i)
        chapters.Items[i] = chapters.Items[i - 1];
    chapters.Items[index] = TChapter{name, seconds};
    ++chapters.Count;
    return index;
}

void DeleteChapter(TChapters& chapters, int index)
{
    if (index < 0 || index >= chapters.Count)
        return;
    for (int i = index; i < chapters.Count - 1; ++i)
        chapters.Items[i] = chapters.Items[i + 1];
    --chapters.Count;
}

int ChapterAt(const TChapters& chapters, qint32 seconds)
{
    if (chapters.Count == 0)
        return -1;
    int index = 0;
    // With chapters at 60 and 120, second 30 gives index 0 and second 120 gives index 1.
    while (index + 1 < chapters.Count && seconds >= chapters.Items[index + 1].Position)
        ++index;
    return index;
}

namespace {

QString TwoDigits(qint64 value)
{
    QString text = QString::number(value);
    if (text.size() == 1)
        text.prepend(QLatin1Char('0'));
    return text;
}

// Reads a number as C's atol does: leading blanks, an optional sign, then digits up to
// the first other character.
qint64 LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || (text[i] >= QLatin1Char('\t') && text[i] <= QLatin1Char('\r'))))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    qint64 value = 0;
    // The bound stops reading after at most nine significant digits, so the products in
    // HMSToSeconds fit in 64 bits.
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9') && value < 100000000)
        value = value * 10 + (text[i++].unicode() - '0');
    return negative ? -value : value;
}

} // namespace

HMSTexts SecondsToHMS(qint32 seconds)
{
    // 3725 seconds become "01", "02" and "05".
    return {TwoDigits(seconds / 3600), TwoDigits(seconds % 3600 / 60), TwoDigits(seconds % 60)};
}

qint32 HMSToSeconds(const QString& hours, const QString& minutes, const QString& seconds)
{
    const qint64 total = LeadingNumber(hours) * 3600 + LeadingNumber(minutes) * 60 + LeadingNumber(seconds);
    return qint32(std::clamp<qint64>(total, -2147483647, 2147483647));
}
