// Sorting by start time (the order of a swapping selection sort, the range, the modified
// flag) and the join of fast subtitles.
#include "engine/memoryeditor.h"
#include "engine/sortjoin.h"
#include "engine/subtitleline.h"
#include "support/enginefakes.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

namespace {

TEST(Sort, OrdersTheRangeByStart)
{
    const struct {
        const char* name;
        QStringList lines;
        int first;
        int end;
        QStringList expected;
    } cases[] = {
        {"fractions of seconds", {"[107][]c", "[102][]b", "[30][]a"}, 0, 3, {"[30][]a", "[102][]b", "[107][]c"}},
        {"empty and unrecognised lines go to the top", {"[50][]b", "", "[10][]a", "junk"}, 0, 4,
         {"", "junk", "[10][]a", "[50][]b"}},
        // Equal starts: the first of them is swapped away from the top, so they change order.
        {"not stable", {"[50][]first", "[50][]second", "[10][]a"}, 0, 3,
         {"[10][]a", "[50][]second", "[50][]first"}},
        {"only the range", {"[9][]z", "[5][]y", "[1][]x", "[0][]w"}, 1, 3, {"[9][]z", "[1][]x", "[5][]y", "[0][]w"}},
        {"formats mixed", {"0:00:02:b", "{25}{}a", "[30][]c"}, 0, 3, {"{25}{}a", "0:00:02:b", "[30][]c"}},
    };
    for (const auto& c : cases) {
        MemoryEditor editor(c.lines);
        EXPECT_EQ(SortSubtitles(editor, 25, c.first, c.end, nullptr), 0);
        EXPECT_EQ(editor.lines(), c.expected) << c.name;
        EXPECT_TRUE(editor.modified()) << c.name;
    }
}

TEST(Sort, SortedRangeStaysButIsMarkedModified)
{
    MemoryEditor editor({"[1][]a", "[2][]b"});
    int changes = 0;
    editor.setChangeHandler([&] { ++changes; });
    SortSubtitles(editor, 25, 0, 2, nullptr);
    EXPECT_EQ(editor.lines(), (QStringList{"[1][]a", "[2][]b"}));
    EXPECT_TRUE(editor.modified());
    EXPECT_GE(changes, 1);
}

// The order is that of the selection sort that scans the rest of the range for the first
// smallest start and swaps it into place, also with many equal starts.
TEST(Sort, MatchesTheSwappingSelectionSort)
{
    QRandomGenerator random(15);
    for (int round = 0; round < 20; ++round) {
        QStringList lines;
        for (int i = 0; i < 60; ++i) {
            const int kind = random.bounded(10);
            lines << (kind == 0 ? QString() : kind == 1 ? QStringLiteral("junk %1").arg(i)
                                                        : QStringLiteral("[%1][]n%2").arg(random.bounded(8)).arg(i));
        }
        QStringList expected = lines;
        const auto key = [](const QString& line) {
            int code;
            double start = 0, end;
            QString text;
            return line.isEmpty() || ParseSubtitleLine(line, 25, code, start, end, text) != 1 ? -99999999.0 : start;
        };
        for (int r = 0; r < expected.size(); ++r) {
            int kept = -1;
            double smallest = 99999999;
            for (int i = r; i < expected.size(); ++i) {
                if (key(expected[i]) < smallest) {
                    smallest = key(expected[i]);
                    kept = i;
                }
            }
            if (kept >= 0)
                expected.swapItemsAt(r, kept);
        }
        MemoryEditor editor(lines);
        SortSubtitles(editor, 25, 0, editor.lineCount(), nullptr);
        ASSERT_EQ(editor.lines(), expected) << round;
    }
}

} // namespace
