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
    EngineContext engine;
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
        EXPECT_EQ(SortSubtitles(engine, editor, 25, c.first, c.end, nullptr), 0);
        EXPECT_EQ(editor.lines(), c.expected) << c.name;
        EXPECT_TRUE(editor.modified()) << c.name;
    }
}

TEST(Sort, SortedRangeStaysButIsMarkedModified)
{
    EngineContext engine;
    // Already in order, so no line moves, yet the text must still count as modified and the change
    // handler must run. How often it runs is left open.
    MemoryEditor editor({"[1][]a", "[2][]b"});
    int changes = 0;
    editor.setChangeHandler([&] { ++changes; });
    SortSubtitles(engine, editor, 25, 0, 2, nullptr);
    EXPECT_EQ(editor.lines(), (QStringList{"[1][]a", "[2][]b"}));
    EXPECT_TRUE(editor.modified());
    EXPECT_GE(changes, 1);
}

// The order is that of the selection sort that scans the rest of the range for the first
// smallest start and swaps it into place, also with many equal starts.
TEST(Sort, MatchesTheSwappingSelectionSort)
{
    EngineContext engine;
    // A fixed seed gives the same texts on every run, so a failing round can be repeated.
    QRandomGenerator random(15);
    for (int round = 0; round < 20; ++round) {
        QStringList lines;
        // About one line in ten is empty and one in ten is junk; the others share only eight start
        // times, so equal starts are common. The number at the end of each text keeps such lines
        // distinct, which makes a wrong order among them visible.
        for (int i = 0; i < 60; ++i) {
            const int kind = random.bounded(10);
            lines << (kind == 0 ? QString() : kind == 1 ? QStringLiteral("junk %1").arg(i)
                                                        : QStringLiteral("[%1][]n%2").arg(random.bounded(8)).arg(i));
        }
        QStringList expected = lines;
        // Lines without a readable start get a key far below any real time, which sends them to
        // the top of the range, level with one another.
        const auto key = [&](const QString& line) {
            int code;
            double start = 0, end;
            QString text;
            return line.isEmpty() || ParseSubtitleLine(engine, line, 25, code, start, end, text) != 1 ? -99999999.0
                                                                                                      : start;
        };
        for (int r = 0; r < expected.size(); ++r) {
            int kept = -1;
            double smallest = 99999999;
            for (int i = r; i < expected.size(); ++i) {
                // Strictly smaller, so the first of several equal starts is taken. The swap then
                // sends the line at r to the place of the found one: with starts 50, 50, 10 the 10
                // changes places with the first 50, which lands behind the second.
                if (key(expected[i]) < smallest) {
                    smallest = key(expected[i]);
                    kept = i;
                }
            }
            if (kept >= 0)
                expected.swapItemsAt(r, kept);
        }
        MemoryEditor editor(lines);
        SortSubtitles(engine, editor, 25, 0, editor.lineCount(), nullptr);
        // Stops at the first round that differs and prints its number, as later rounds would add
        // nothing.
        ASSERT_EQ(editor.lines(), expected) << round;
    }
}

} // namespace

namespace {

// The cases name their fields by position. joins is the number expected in the closing message,
// and the last two fields have defaults so that most cases can leave them out. A characterLimit of
// 0 does not hold any join back.
struct JoinCase {
    const char* name;
    QStringList lines;
    QStringList expected;
    int joins;
    int characterLimit = 0;
    bool addAsRows = false;
};

// Joins with the defaults of the join dialog: fast below 2 s per 50 characters, 4 s from
// the first start to the last end, 2 s from start to start, at most 3 rows.
TEST(Join, FastSubtitlesJoinTheirNeighbour)
{
    // Twenty characters need 2 * 20 / 50 = 0.8 s. Shown for 0.5 s they are fast and join, for 3 s
    // they are not. Frames 1 to 21 at 25 fps are exactly 0.8 s, which is still not fast.
    const QString twenty = QStringLiteral("12345678901234567890");
    // Two of these come to about a hundred characters when joined, which passes the limit of 110
    // and fails the limit of 80.
    const QString fifty = QString(50, u'x');
    // When both neighbours qualify, the shorter text wins: "Aaa" beats "Bbbb", and on a tie,
    // "Aaaa" against "Bbbb", the next one is taken. A joined subtitle is looked at again, so three
    // short ones can end as one line and count as two joins.
    const JoinCase cases[] = {
        {"with the previous", {"[100][105]Previous", "[110][115]" + twenty, "[160][190]Next"},
         {"[100][115]Previous|" + twenty, "[160][190]Next"}, 1},
        {"shown long enough", {"[100][105]Previous", "[110][140]" + twenty, "[160][190]Next"},
         {"[100][105]Previous", "[110][140]" + twenty, "[160][190]Next"}, 0},
        {"with the next", {"[100][101]Hello there", "[105][130]Next one", "[400][410]Z"},
         {"[100][130]Hello there|Next one", "[400][410]Z"}, 1},
        {"both qualify, equal lengths: the next", {"[100][105]Aaaa", "[110][111]Hello there", "[115][120]Bbbb"},
         {"[100][105]Aaaa", "[110][120]Hello there|Bbbb"}, 1},
        {"both qualify, the previous shorter", {"[100][105]Aaa", "[110][111]Hello there", "[115][120]Bbbb"},
         {"[100][111]Aaa|Hello there", "[115][120]Bbbb"}, 1},
        {"within the character limit", {"[100][105]" + fifty, "[110][111]" + fifty, "[400][410]Z"},
         {"[100][111]" + fifty + "|" + fifty, "[400][410]Z"}, 1, 110},
        {"over the character limit", {"[100][105]" + fifty, "[110][111]" + fifty, "[400][410]Z"},
         {"[100][105]" + fifty, "[110][111]" + fifty, "[400][410]Z"}, 0, 80},
        {"an empty line between stays", {"[100][105]A", "", "[110][111]Bbbbbbbbbb", "[400][410]Z"},
         {"[100][111]A|Bbbbbbbbbb", "", "[400][410]Z"}, 1},
        {"exactly the limit is not fast", {"{1}{21}" + twenty, "{30}{40}Next"}, {"{1}{21}" + twenty, "{30}{40}Next"}, 0},
        {"the joined one joins again", {"[100][101]Aaaaaaaaaa", "[102][103]Bbbbbbbbbb", "[104][105]Cccccccccc"},
         {"[100][105]Aaaaaaaaaa|Bbbbbbbbbb|Cccccccccc"}, 2},
    };
    for (const auto& c : cases) {
        EngineContext engine;
        RecordingMessages messages;
        MemoryEditor editor(c.lines);
        // Passed by reference: the call lowers it as lines disappear, so that it still marks the
        // end of the same range afterwards.
        int end = editor.lineCount();
        EXPECT_EQ(
            JoinFastSubtitles(engine, editor, 25, 2.0, 4.0, 2.0, c.characterLimit, c.addAsRows, 3, 0, end, nullptr), 0);
        EXPECT_EQ(editor.lines(), c.expected) << c.name;
        EXPECT_EQ(end, editor.lineCount()) << c.name;
        // One message comes in every case, also when nothing was joined and the number in it is 0.
        ASSERT_EQ(messages.boxes.size(), 1) << c.name;
        EXPECT_EQ(messages.boxes[0].text, QStringLiteral("#137 %1").arg(c.joins)) << c.name;
        EXPECT_EQ(messages.boxes[0].caption, "#81");
        EXPECT_EQ(messages.boxes[0].flags, 64);
    }
}

// A subtitle of 20 characters shown 0.2 s, 2 s after the previous start and ending 2.2 s
// after it; the next one far away.
TEST(Join, TimeLimitsDecide)
{
    const QStringList lines{"[100][105]Previous", "[120][122]12345678901234567890", "[400][410]Z"};
    // The two time limits are alternatives, and meeting one is enough. With 4.0 and 2.0 the 2.2 s
    // from start to end qualify though the 2.0 s between the starts do not; with 0.0 and 2.1 it is
    // the other way round. A limit of 0.0 can never be met, which switches that side off.
    const struct {
        double fastLimit;
        double showToHide;
        double showToShow;
        bool joined;
    } cases[] = {
        {2.0, 4.0, 2.0, true},  {2.0, 2.2, 0.0, false}, // exactly the limit is not within it
        {2.0, 2.3, 0.0, true},  {2.0, 0.0, 2.1, true},  {2.0, 0.0, 2.0, false},
        {0.5, 4.0, 2.0, false}, {0.6, 4.0, 2.0, true}, // 0.2 s against 0.2 s and 0.24 s per 20 characters
    };
    for (const auto& c : cases) {
        EngineContext engine;
        MemoryEditor editor(lines);
        int end = editor.lineCount();
        JoinFastSubtitles(engine, editor, 25, c.fastLimit, c.showToHide, c.showToShow, 0, false, 3, 0, end, nullptr);
        // The last subtitle starts 28 s later and is out of reach, so only the join with the
        // previous one can bring the three lines down to two.
        EXPECT_EQ(editor.lineCount(), c.joined ? 2 : 3) << c.fastLimit << " " << c.showToHide << " " << c.showToShow;
    }
}

TEST(Join, RowLimitSharesTheBreaks)
{
    // Three rows allow two breaks, and the break between the two parts takes one of them. In "A|B"
    // with "C|DD" only one more may stay, so the shorter part has its break turned into a blank.
    // An empty second part still brings the joining break, so "B|C" closes up to "B C|". With
    // addAsRows the limit does not apply and four rows remain.
    const JoinCase cases[] = {
        {"longer second part keeps its break", {"[100][]A|B", "[101][102]C|DD"}, {"[100][102]A B|C|DD"}, 1},
        {"equal parts: the first keeps its break", {"[100][]A|B", "[101][102]C|D"}, {"[100][102]A|B|C D"}, 1},
        {"as rows every break stays", {"[100][]A|B", "[101][102]C|DD"}, {"[100][102]A|B|C|DD"}, 1, 0, true},
        {"within the limit nothing goes", {"[100][]A|B", "[101][102]CD"}, {"[100][102]A|B|CD"}, 1},
        {"an empty second part", {"[100][102]Aaaaaaaaaa|B|C", "[103][110]"}, {"[100][110]Aaaaaaaaaa|B C|"}, 1},
    };
    for (const auto& c : cases) {
        EngineContext engine;
        MemoryEditor editor(c.lines);
        int end = editor.lineCount();
        JoinFastSubtitles(engine, editor, 25, 2.0, 4.0, 2.0, 0, c.addAsRows, 3, 0, end, nullptr);
        EXPECT_EQ(editor.lines(), c.expected) << c.name;
    }
}

} // namespace
