// The on-screen message: when it shows, summed seeks, font size and layout.
#include "support/fakeoverlayhost.h"
#include "language/langstr.h"
#include "playback/formmessage.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The parent widget destroys the form, and the host, declared first, outlives both. UpdateLayout
// comes last in the constructor because it needs the host and its player rectangle.
struct Message {
    FakeOverlayHost host;
    QWidget player;
    TFormMessage* form = new TFormMessage(&player);

    Message()
    {
        // The texts come from a table shared by the whole process. Setting them here keeps the
        // expected strings independent of the language loaded.
        LangStr[LangId::MsgFFwd] = QStringLiteral("FFwd");
        LangStr[LangId::MsgRew] = QStringLiteral("Rew");
        LangStr[LangId::MsgBack] = QStringLiteral("Back");
        LangStr[LangId::MsgTimerTimeUnit] = QStringLiteral("min");
        LangStr[LangId::SubDelayUnit] = QStringLiteral("s");
        player.resize(1024, 600);
        host.frame.player = QRect(0, 0, 1024, 600);
        form->SetHost(&host);
        form->UpdateLayout();
    }
    QString text() const { return form->LabelZoom->text(); }
};

struct SeekCase {
    const char* name;
    double position;
    bool loaded;
    std::vector<double> seeks;
    const char* text;
};

// A seek other than 0 replaces the caller's text with the running sum. The sum is cut to what the
// movie allows: at 90 a seek of 60 leaves 10, at 3 a seek of -10 leaves 3 back. A sum of 0 reads
// Back, also without a movie, and whole minutes drop the seconds.
TEST(OnScreenMessage, SeeksAreSummedWhileTheMessageStays)
{
    const SeekCase cases[] = {
        {"two jumps forward", 20, true, {5, 5}, "FFwd 10 s"},
        {"there and back", 20, true, {5, -5}, "Back"},
        {"a whole minute", 20, true, {60}, "FFwd 1 min"},
        {"a minute and a second", 20, true, {61}, "FFwd 1 min 1 s"},
        {"cut at the end of the movie", 90, true, {60}, "FFwd 10 s"},
        {"cut at the start of the movie", 3, true, {-10}, "Rew 3 s"},
        {"no movie", 20, false, {5}, "Back"},
    };
    for (const SeekCase& c : cases) {
        Message message;
        message.host.pos = c.position;
        message.host.loaded = c.loaded;
        for (double seek : c.seeks)
            message.form->ShowInfo(QStringLiteral("caller's text"), 0x8000, seek);
        EXPECT_EQ(message.text(), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(OnScreenMessage, OtherMessagesAndTheHideTimerClearTheSum)
{
    Message message;
    message.host.pos = 20;
    message.form->ShowInfo(QString(), 0x8000, 5);
    message.form->ShowInfo(QStringLiteral("Pause"), 0xFFFF, 0);
    EXPECT_EQ(message.text(), QStringLiteral("Pause"));
    // The message with a seek of 0 has ended the first sum, so this reads 5 s and not 10 s.
    message.form->ShowInfo(QString(), 0x8000, 5);
    EXPECT_EQ(message.text(), QStringLiteral("FFwd 5 s"));
    EXPECT_TRUE(message.form->IsShowing());
    EXPECT_GT(message.form->height(), 0);

    // Called directly instead of waiting for the timer. Hiding is done by a height of 0, and the
    // sum has to go with it, or the next seek would continue an old one.
    message.form->Timer1Timer();
    EXPECT_FALSE(message.form->IsShowing());
    EXPECT_EQ(message.form->height(), 0);
    EXPECT_EQ(message.form->SeekSum, 0.0f);
    message.form->UpdateLayout(); // a hidden message stays hidden
    EXPECT_EQ(message.form->height(), 0);
}

struct GateCase {
    const char* name;
    int position;
    int enableCount;
    bool fullScreen;
    bool helpful;
    bool attached;
    bool shown;
};

// Four conditions must hold together: a position other than 0, an enable count of exactly 1, an
// attached player, and either full screen or helpful messages switched on.
TEST(OnScreenMessage, ShowsOnlyWhenMessagesAreAllowed)
{
    const GateCase cases[] = {
        {"allowed", 2, 1, false, true, true, true},
        {"no messages", 0, 1, true, true, true, false},
        {"muted", 2, 0, true, true, true, false},
        {"raised above one", 2, 2, true, true, true, false},
        {"windowed without helpful messages", 2, 1, false, false, true, false},
        {"full screen without helpful messages", 1, 1, true, false, true, true},
        {"no player", 2, 1, true, true, false, false},
    };
    for (const GateCase& c : cases) {
        Message message;
        message.form->Position = c.position;
        message.form->EnableCount = c.enableCount;
        message.host.full = c.fullScreen;
        message.host.settings.DisplayHelpfulMessages = c.helpful;
        message.host.attached = c.attached;
        message.form->ShowInfo(QStringLiteral("Play"), 0xFFFF, 0);
        EXPECT_EQ(message.form->IsShowing(), c.shown) << c.name;
    }
    Message direct; // shown without the checks, at the top right
    direct.form->Position = 0;
    direct.form->ShowInfoNow(QStringLiteral("Timer"), 0xFFFF, 0);
    EXPECT_TRUE(direct.form->IsShowing());
    EXPECT_EQ(direct.form->y(), 20);
}

// The size is scaled by the width over 1024 and stops at 10: 18 * 800 / 1024 = 14.06 gives 14, and
// a width of 100 would give 1.75. The outline copies lie 2 pixels off the text at 18 points and 1
// pixel off at 14 and 10.
TEST(OnScreenMessage, FontSizeAndOutlineFollowThePlayerWidth)
{
    const std::array<int, 3> cases[] = {{1024, 18, 2}, {800, 14, 1}, {100, 10, 1}};
    for (const auto& [width, size, outline] : cases) {
        Message message;
        message.host.frame.player = QRect(0, 0, width, 600);
        message.form->SetFontScale(18);
        EXPECT_EQ(message.form->LabelZoom->font().pointSize(), size) << width;
        EXPECT_EQ(message.form->LabelZoom->x() - message.form->Label1->x(), outline) << width;
        EXPECT_EQ(message.form->Label4->y() - message.form->LabelZoom->y(), outline) << width;
    }
}

// At a width of 200 the label may take 193 pixels. A height above two lines shows that the text
// has really been wrapped, and the form has to grow with its label or the lower lines would be cut
// off.
TEST(OnScreenMessage, LongTextWrapsWithinThePlayerWindow)
{
    Message message;
    message.host.frame.player = QRect(0, 0, 200, 600);
    message.form->ShowInfoNow(QStringLiteral("a rather long message that cannot fit on one line"), 0xFFFF, 0);
    EXPECT_LE(message.form->LabelZoom->width(), 200 - 4 - 3);
    EXPECT_GT(message.form->LabelZoom->height(), 2 * QFontMetrics(message.form->LabelZoom->font()).height());
    EXPECT_EQ(message.form->height(), message.form->LabelZoom->height());
}

} // namespace
