// The chapter table: insertion in time order, deletion, the chapter of a position and the
// time fields of the chapter editor.
#include "playback/chapters.h"

#include <gtest/gtest.h>

namespace {

// Positions may be given in any order, since InsertChapter sorts them in. Each chapter is named
// after its position.
TChapters Make(std::initializer_list<int> positions)
{
    TChapters table;
    for (int position : positions)
        InsertChapter(table, QString::number(position), position);
    return table;
}

TEST(Chapters, InsertKeepsTimeOrderAndPutsEqualTimesAfter)
{
    TChapters table = Make({90, 30, 60});
    // The result is the index of the new chapter. In 30, 60, 90 a second 60 goes behind the first,
    // at 2, and 90 moves to 3.
    EXPECT_EQ(InsertChapter(table, QStringLiteral("new"), 60), 2);
    ASSERT_EQ(table.Count, 4);
    const int expected[] = {30, 60, 60, 90};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(table.Items[i].Position, expected[i]);
    EXPECT_EQ(table.Items[2].Name, QStringLiteral("new"));

    DeleteChapter(table, 0);
    DeleteChapter(table, 7); // out of range: nothing
    ASSERT_EQ(table.Count, 3);
    EXPECT_EQ(table.Items[0].Position, 60);
    EXPECT_EQ(table.Items[2].Position, 90);
}

TEST(Chapters, FullTableDoesNotGrow)
{
    TChapters table;
    // Positions rise from 1, and each insertion has to report a valid index until the table is
    // full.
    for (int i = 0; i < TChapters::Capacity; ++i)
        ASSERT_GE(InsertChapter(table, QString(), i + 1), 0);
    EXPECT_EQ(InsertChapter(table, QStringLiteral("one too many"), 5), -1);
    EXPECT_EQ(table.Count, TChapters::Capacity);
}

TEST(Chapters, ChapterOfAPosition)
{
    const TChapters table = Make({30, 60, 90});
    // The answer is the last chapter starting at or before the position: 60 is already in chapter
    // 1, 89 still is. A position before the first start, such as 10, gives 0, not -1; only an
    // empty table gives -1.
    const std::pair<int, int> cases[] = {{10, 0}, {45, 0}, {60, 1}, {89, 1}, {500, 2}};
    for (const auto& [position, index] : cases)
        EXPECT_EQ(ChapterAt(table, position), index) << position;
    EXPECT_EQ(ChapterAt(TChapters{}, 10), -1);
}

TEST(Chapters, SecondsToTimeFields)
{
    struct Case {
        int seconds;
        const char *h, *m, *s;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. Fields are padded to two digits, but hours do not wrap:
    // 360000 gives "100".
    const Case cases[] = {{3725, "01", "02", "05"}, {0, "00", "00", "00"}, {360000, "100", "00", "00"},
                          {3723, "01", "02", "03"}};
    for (const Case& c : cases) {
        const HMSTexts texts = SecondsToHMS(c.seconds);
        EXPECT_EQ(texts.Hours, QLatin1String(c.h));
        EXPECT_EQ(texts.Minutes, QLatin1String(c.m));
        EXPECT_EQ(texts.Seconds, QLatin1String(c.s));
    }
}

TEST(Chapters, TimeFieldsToSeconds)
{
    struct Case {
        const char *h, *m, *s;
        int seconds;
    };
    // Text without a number counts as 0, and minutes may pass 59: 90 * 60 = 5400. Blanks before
    // and letters after a number are ignored and signs count, so the fourth case is 7200 + 60 - 1
    // = 7259. Too large a value stops at the greatest int.
    const Case cases[] = {{"1", "2", "3", 3723}, {"", "a", "5", 5},   {"00", "90", "00", 5400},
                          {" 2x", "+1", "-1", 7259}, {"99999999999", "0", "0", 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(HMSToSeconds(QLatin1String(c.h), QLatin1String(c.m), QLatin1String(c.s)), c.seconds) << c.h;
}

} // namespace
