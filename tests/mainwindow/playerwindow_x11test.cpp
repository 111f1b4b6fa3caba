// The player window of the running program on an X server with libmpv: the navigator's
// buttons play and pause, the seek slider seeks, and the end of a clip goes on with the
// next file of its folder.
#include "platform/mpvplayerbackend.h"
#include "playback/kvtrackbar.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"

#include <QAction>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 30000;

// The share of clearly coloured pixels inside a rectangle of a picture.
double ColouredShare(const QImage& shot, const QRect& area)
{
    const QRect inside = area.intersected(shot.rect());
    if (inside.isEmpty())
        return 0;
    int coloured = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            coloured += c.saturation() > 60 && c.value() > 60;
        }
    return double(coloured) / (inside.width() * inside.height());
}

class PlayerWindowX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startPlayingOnScreen();
    }

    // A generated clip copied into the test's own folder under the given name.
    QString clipInFolder(const QString& name, double seconds) const
    {
        const QString made = TestMovies::make(QStringLiteral("playerwin_%1s").arg(seconds), seconds, 320, 240, 25,
                                              false);
        const QString path = moviePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(made, path);
        return path;
    }
    static void click(QAction* item)
    {
        QWidget* button = FormMP->TBXToolbarNavigators->widgetForAction(item);
        ASSERT_NE(button, nullptr) << item->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(PlayerWindowX11, PlaysPausesSeeksBySliderAndGoesOnWithTheFolder)
{
    const QString first = clipInFolder(QStringLiteral("a.avi"), 4);
    const QString second = clipInFolder(QStringLiteral("b.avi"), 2);
    ini().AutoPlayMovie = false;
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(first, false, false, false, false, 0));
    // The picture shows in place of the logo.
    ASSERT_TRUE(QTest::qWaitFor([] { return !FormMP->PanelVideo->size().isEmpty(); }, WaitMs));
    EXPECT_TRUE(FormMP->PanelTavimorLogo->isHidden());

    click(FormMP->TBXItemPlay);
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player().CurrentPosition() > 0.5; }, WaitMs));
    click(FormMP->TBXItemPause);
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Paused);
    EXPECT_TRUE(FormMP->TBXItemPause->isChecked());
    // The test picture's colours fill the picture's rectangle of the player window.
    const QRect picture(FormMP->PanelVideo->mapTo(FormMP, QPoint(0, 0)), FormMP->PanelVideo->size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ColouredShare(FormMP->grab().toImage(), picture) > 0.5; }, WaitMs));

    // A click in the middle of the seek slider's track.
    TKVTrackBar* seek = FormMP->KVTrackBarTrack;
    ASSERT_EQ(seek->aKVTB_MaxValue(), 40);
    QWidget* track = seek->childAt(seek->width() / 4, seek->height() / 2);
    ASSERT_NE(track, nullptr);
    QTest::mouseClick(track, Qt::LeftButton, {}, track->mapFrom(seek, QPoint(seek->width() / 2, seek->height() / 2)));
    const double target = seek->aKVTB_Position() * 0.1;
    EXPECT_NEAR(target, 2.0, 0.3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(player().CurrentPosition() - target) < 0.2; }, WaitMs))
        << player().CurrentPosition();

    // Continue with the folder, play to the end: the next clip of the folder opens.
    click(FormMP->TBXItemContFile);
    EXPECT_TRUE(FormMP->TBXItemContFile->isChecked());
    click(FormMP->TBXItemPlay);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player().FileName() == second; }, WaitMs)) << player().FileName().toStdString();
    EXPECT_NE(player().OpenState(), PlayerOpenState::Closed);
}

} // namespace
