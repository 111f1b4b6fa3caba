// The four subtitle windows over the player window.
#include "support/fakeoverlayhost.h"
#include "playback/formnapis.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives four subtitle windows over an 800 by 600 player and checks their widths, positions,
// colours, captions and mouse handling against a recording host. The fixture sends its commands
// through the first window, and the tests read the results from the other windows too, since the
// first passes text, colours, outline distance and visibility on to them. Text goes in through
// show(), which lays out the rows before it makes them visible. Host settings are changed before
// the call that should pick them up.
struct SubtitleWindows {
    // Declared first, so it is destroyed last: the player deletes its child windows while the host
    // they point to still exists.
    FakeOverlayHost host;
    QWidget player;
    // The other three windows take this one in their constructors, so it has to be initialised
    // before them.
    TFormNapis1* w1 = new TFormNapis1(&player);
    TFormNapis2* w2 = new TFormNapis2(&player, w1);
    TFormNapis3* w3 = new TFormNapis3(&player, w1);
    TFormNapis4* w4 = new TFormNapis4(&player, w1);

    SubtitleWindows()
    {
        // The positions expected below rest on this size: 400 is half the width, and 560 is 40
        // pixels above the bottom edge.
        player.resize(800, 600);
        // SetColors takes the outline colour from the host's settings, so the host is set before
        // it is called.
        w1->SetHost(&host);
        w1->FntFormat.FontName = QStringLiteral("DejaVu Sans");
        w1->FntFormat.Size = 20;
        w1->SetColors(0xFFFFFF, 0x000000, true);
    }
    // A "|" in the text separates rows, and rows fill the windows from the bottom: "Top|Bottom"
    // goes to windows 3 and 4, a single row to window 4.
    void show(const QString& text)
    {
        w1->ShowSubtitle(text, true, true, true, true, true, true);
        w1->SetSubtitlesVisible(true);
    }
    std::array<int, 4> widths() const
    {
        return {w1->width(), w2->width(), w3->width(), w4->width()};
    }
};

TEST(SubtitleWindows, OnlyNonEmptyRowsGetAWidthWhileShown)
{
    SubtitleWindows windows;
    windows.show(QStringLiteral("Top|Bottom"));
    const auto widths = windows.widths();
    EXPECT_EQ(widths[0], 0);
    EXPECT_EQ(widths[1], 0);
    // A shown window is 4 pixels wider than its label. Width 0 stands for an empty or hidden row.
    EXPECT_EQ(widths[2], windows.w3->LabelNapis->width() + 4);
    EXPECT_EQ(widths[3], windows.w4->LabelNapis->width() + 4);
    EXPECT_TRUE(windows.w1->WindowsShown);
    EXPECT_EQ(windows.w4->LabelNapis->caption(), QStringLiteral(" Bottom "));

    windows.w1->SetSubtitlesVisible(false);
    EXPECT_EQ(windows.widths(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(windows.w1->WindowsShown);

    windows.host.loaded = false; // nothing changes without a movie
    windows.w1->SetSubtitlesVisible(true);
    EXPECT_EQ(windows.widths(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(windows.w1->WindowsShown);
}

TEST(SubtitleWindows, TransparencyShowsOutlinesAndOpaqueModeFillsTheWindows)
{
    SubtitleWindows windows;
    windows.w1->SetColors(0xFFFFFF, 0x000000, false);
    windows.show(QStringLiteral("Text"));
    EXPECT_EQ(windows.w4->Color(), 0x000000);
    EXPECT_FALSE(windows.w4->OutlineLabels[0]->isVisibleTo(windows.w4));
    EXPECT_NE(windows.w4->OutlineLabels[0]->caption(), QStringLiteral(" Text ")); // opaque: not kept up

    // Changed before SetColors, which has to recolour the outlines and bring their captions up to
    // date without another ShowSubtitle.
    windows.host.settings.FontOutlineColor = 0x0000FF;
    windows.w1->SetColors(0xFFFFFF, 0x000000, true);
    EXPECT_EQ(windows.w4->Color(), ColorKey);
    EXPECT_EQ(windows.w1->FntFormat.WindowColor, ColorKey);
    for (SubtitleLabel* outline : windows.w4->OutlineLabels) {
        EXPECT_TRUE(outline->isVisibleTo(windows.w4));
        EXPECT_EQ(outline->caption(), QStringLiteral(" Text ")); // re-set at once
        EXPECT_EQ(outline->subtitleFont().color, 0x0000FF);
    }
}

// A row longer than a label shows is laid out, measured and drawn from its start only, by
// the row label and its outline copies alike; NUL bytes in a row are shown as its text.
TEST(SubtitleWindows, AnOverlongRowIsLaidOutFromItsStart)
{
    // The lengths given to fromUtf16 keep the NUL characters in the strings; without them the text
    // would end at the first one. Each tag has five characters, hence the division by 5.
    const struct {
        const char* name;
        QString text;
        QString bottom; // row 4's caption
    } cases[] = {
        {"200 000 nested italic tags, imported", QStringLiteral("{y:i}").repeated(200000) + QStringLiteral("x"),
         u' ' + QStringLiteral("{y:i}").repeated(ShownLineLength / 5) + u' '},
        {"a row of 10 MB", QString(10 * 1024 * 1024, u'x'), u' ' + QString(ShownLineLength, u'x') + u' '},
        {"NUL bytes", QString::fromUtf16(u"ab\0\0cd", 6), QString::fromUtf16(u" ab\0\0cd ", 8)},
    };
    for (const auto& c : cases) {
        SubtitleWindows windows;
        windows.show(c.text);
        SubtitleLabel* label = windows.w4->LabelNapis;
        EXPECT_EQ(label->caption(), c.bottom) << c.name;
        const QFontMetrics metrics(ToQFont(label->subtitleFont()));
        // The caption has a blank at each end, so a row cut to ShownLineLength gives a caption two
        // characters longer than that. The label measures only the first ShownLineLength
        // characters, leading blank included.
        const int shown = metrics.horizontalAdvance(c.bottom.left(ShownLineLength));
        EXPECT_EQ(label->width(), shown) << c.name;
        for (SubtitleLabel* outline : windows.w4->OutlineLabels)
            EXPECT_EQ(outline->width(), shown) << c.name;
        EXPECT_EQ(windows.w4->width(), shown + 4) << c.name;
    }
    // What follows the NUL bytes is shown.
    EXPECT_GT(SubtitleLabelSize(QString::fromUtf16(u" ab\0\0cd ", 8), {QStringLiteral("DejaVu Sans"), 20}).width(),
              SubtitleLabelSize(QStringLiteral(" ab "), {QStringLiteral("DejaVu Sans"), 20}).width());
}

TEST(SubtitleWindows, OutlineDistanceFollowsWindowOneFontSize)
{
    const std::pair<int, int> cases[] = {{13, 1}, {14, 2}, {15, 2}, {16, 3}};
    for (auto [size, offset] : cases) {
        SubtitleWindows windows;
        SubtitleFont font = windows.w1->LabelNapis->subtitleFont();
        font.size = size;
        windows.w1->LabelNapis->setSubtitleFont(font);
        font.size = 30; // row 2's own size does not count
        windows.w2->LabelNapis->setSubtitleFont(font);
        // Called on window 1, yet it moves the outlines of window 2 as well. At size 16 the offset
        // is 3, so outline 4 sits 3 pixels left of its label at the same height.
        windows.w1->UpdateOutline(size);
        EXPECT_EQ(windows.w1->OutlineOffset, offset) << size;
        EXPECT_EQ(windows.w2->OutlineLabels[4]->pos(), windows.w2->LabelNapis->pos() + QPoint(-offset, 0)) << size;
    }
}

TEST(SubtitleWindows, RowsAreCentredOrAlignedLeft)
{
    for (bool left : {false, true}) {
        SubtitleWindows windows;
        windows.host.settings.SubtitlesAlignedToLeft = left;
        windows.show(QStringLiteral("A much longer first row|short"));
        const int longLeft = windows.w3->x();
        const int shortLeft = windows.w4->x();
        if (left) {
            EXPECT_EQ(longLeft, shortLeft);
        } else {
            // Centring goes by the label's width, not the window's. A label 101 pixels wide puts
            // the window at 350, as 101 / 2 gives 50.
            EXPECT_EQ(longLeft + windows.w3->LabelNapis->width() / 2, 400);
            EXPECT_EQ(shortLeft + windows.w4->LabelNapis->width() / 2, 400);
        }
    }
}

TEST(SubtitleWindows, RowsStackAboveTheBottomOfThePicture)
{
    SubtitleWindows windows;
    windows.host.settings.SubtitlesElevation = 0;
    windows.show(QStringLiteral("One|Two"));
    const int h = windows.w4->height();
    EXPECT_EQ(h, windows.w4->LabelNapis->height());
    // Rows stack upwards without a gap: with both 30 pixels high, row 4 starts at 530 and row 3 at
    // 500.
    EXPECT_EQ(windows.w4->y(), 560 - h);
    EXPECT_EQ(windows.w3->y(), windows.w4->y() - windows.w3->height());
}

TEST(SubtitleWindows, MouseActionsGoToThePlayerWindow)
{
    SubtitleWindows windows;
    windows.host.app.SimpleTransform = true;
    windows.host.app.SimpleTransformFSOnly = false;
    // The event carries no modifier, so an Alt seen by the host was added by the subtitle window.
    // sendEvent delivers at once, which lets the same event be sent twice.
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(windows.w4, &move);
    EXPECT_TRUE(windows.host.lastShift & Qt::AltModifier);
    windows.host.app.SimpleTransformFSOnly = true; // windowed: only in full screen
    QCoreApplication::sendEvent(windows.w4, &move);
    EXPECT_FALSE(windows.host.lastShift & Qt::AltModifier);

    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    windows.host.loaded = false;
    QCoreApplication::sendEvent(windows.w2, &twice);
    windows.host.loaded = true;
    QCoreApplication::sendEvent(windows.w2, &twice);
    // The list covers the whole test in call order. Two double-clicks give one full screen call,
    // the one made with a movie loaded.
    EXPECT_EQ(windows.host.calls,
              (QStringList{"subtitle 1", "subtitle 1", "focus", "focus", "fullScreen 1"}));
}

} // namespace
