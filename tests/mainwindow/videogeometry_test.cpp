// The picture and window geometry arithmetic: fit, zoom, stretch and shift, pan-scan,
// the video panel's share and the window size for a picture size.
#include "mainwindow/videogeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(VideoGeometry, FitScaleIsTheSmallerRatioAndOneWithoutAPicture)
{
    const struct {
        QSize window;
        int strip;
        QSize source;
        double fit;
    } cases[] = {
        {{640, 480}, 0, {320, 240}, 2.0},
        {{1280, 720}, 0, {640, 480}, 1.5},   // 4:3 in 16:9: the height decides
        {{640, 520}, 40, {640, 480}, 1.0},   // the strip is not picture
        {{640, 480}, 0, {0, 480}, 1.0},      // no picture
        {{640, 480}, 0, {640, 0}, 1.0},
        {{640, 30}, 40, {640, 480}, 0.0},    // a strip taller than the window: never negative
        {{-5, 480}, 0, {640, 480}, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FitScale(c.window, c.strip, c.source), c.fit) << testing::PrintToString(c.window) << " " << testing::PrintToString(c.source);
}

TEST(VideoGeometry, ZoomFactorCountsNegativeStepsHalf)
{
    const struct {
        int zoom;
        double factor;
    } cases[] = {{0, 1.0}, {150, 2.5}, {-150, 0.25}, {-1, 1.0}, {-3, 0.99}, {50, 1.5}, {-300, 0.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ZoomFactor(c.zoom), c.factor) << c.zoom;
}

TEST(VideoGeometry, PictureRectSizesCentresAndMovesThePicture)
{
    const QSize window(640, 480);
    const QSize source(640, 480);
    const struct {
        PictureTransform transform;
        int strip;
        QRect rect;
    } cases[] = {
        {{}, 0, {0, 0, 640, 480}},
        {{-150, 1.0, 0, 0}, 0, {240, 180, 160, 120}},  // a quarter of the fitted size
        {{150, 1.0, 0, 0}, 0, {-480, -360, 1600, 1200}}, // two and a half times
        {{0, 1.0, 100, 0}, 0, {0, -50, 640, 480}},     // elevation 100 at scale 1: 50 up
        {{0, 1.0, 0, -100}, 0, {-50, 0, 640, 480}},    // shift -100: 50 left
        {{0, 0.5, 0, 0}, 0, {0, 120, 640, 240}},       // vertical stretch
        {{0, 1.0, 0, 0}, 80, {53, 0, 533, 400}},       // fitted above the strip
        {{0, -1.0, 0, 0}, 0, {0, 0, 640, 480}},        // a stretch of no size counts as none
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureRect(c.transform, window, c.strip, source), c.rect)
            << c.transform.zoom << " " << c.transform.heightRatio << " " << c.strip;
    // Without a picture: an empty rectangle in the middle.
    EXPECT_EQ(PictureRect({}, window, 0, QSize()).size(), QSize(0, 0));
}

TEST(VideoGeometry, PanScanFillsTheWindowWidthOrHeight)
{
    // A 4:3 picture in a 16:9 window: fitted by height at scale 1.5 (960 wide).
    const QSize window(1280, 720);
    const QSize source(640, 480);
    const double fit = FitScale(window, 0, source);
    const std::optional<int> full = PanScanZoom(100, {}, window, source, fit);
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, 33); // 1280 / 960 - 1
    EXPECT_NEAR(PictureRect({*full, 1.0, 0, 0}, window, 0, source).width(), 1280, 5);
    // 70 %: 1280 x 0.7 / 960 - 1, truncated; the zoom counts a negative step half.
    EXPECT_EQ(PanScanZoom(70, {}, window, source, fit), -6);
    // A 16:9 picture in a 4:3 window fills the height.
    const QSize wide(1280, 720);
    const QSize square(640, 480);
    const std::optional<int> tall = PanScanZoom(100, {}, square, wide, FitScale(square, 0, wide));
    ASSERT_TRUE(tall);
    EXPECT_NEAR(PictureRect({*tall, 1.0, 0, 0}, square, 0, wide).height(), 480, 5);
    // Beyond the slider's range the result is left to the slider's clamp.
    EXPECT_GT(*PanScanZoom(100, {}, QSize(4000, 720), QSize(640, 480), FitScale(QSize(4000, 720), 0, source)), 150);
}

TEST(VideoGeometry, PanScanNeedsAPictureAWindowAndAStretch)
{
    const PictureTransform flat{0, 0.0, 0, 0};
    EXPECT_FALSE(PanScanZoom(100, {}, QSize(640, 480), QSize(0, 480), 1.0));
    EXPECT_FALSE(PanScanZoom(100, {}, QSize(640, 480), QSize(640, 0), 1.0));
    EXPECT_FALSE(PanScanZoom(100, {}, QSize(0, 0), QSize(640, 480), 1.0));
    EXPECT_FALSE(PanScanZoom(100, flat, QSize(640, 480), QSize(640, 480), 1.0));
    EXPECT_FALSE(PanScanZoom(100, {}, QSize(640, 480), QSize(640, 480), 0.0));
}

TEST(VideoGeometry, VideoPanelKeepsAHundredPixelsAboveAndBelow)
{
    const struct {
        int wanted, area, splitter, height;
    } cases[] = {
        {200, 250, 4, 146}, // the ratio asks for more than leaves 100 below
        {125, 250, 4, 125},
        {50, 400, 4, 100},  // at least 100
        {200, 400, 4, 200},
        {300, 400, 4, 296},
        {100, 150, 4, 46},  // too small for both: the editor keeps its 100
        {100, 50, 4, 0},    // never negative
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoPanelHeight(c.wanted, c.area, c.splitter), c.height) << c.wanted << " " << c.area;
    EXPECT_EQ(VideoPanelHeightForRatio(0.8, 250, 4), 146);
    EXPECT_EQ(VideoPanelHeightForRatio(0.5, 600, 4), 300);
    EXPECT_EQ(VideoPanelHeightForRatio(std::numeric_limits<double>::quiet_NaN(), 600, 4), 300);
}

TEST(VideoGeometry, ClientSizeHoldsThePictureAndWhatLiesAroundIt)
{
    // A client area of 800x600 whose video panel is 780x460 without its strip of 40 (20 of
    // docks beside it, 100 of menus, toolbars and status bar above and below).
    const QSize client(800, 600);
    const QSize panel(780, 460); // without the strip
    const struct {
        QSize picture;
        QSize size;
    } cases[] = {
        {{320, 240}, {340, 420}},
        {{640, 480}, {660, 660}},
        {{1280, 960}, {1300, 1140}},
        {{-5, -5}, {20, 180}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientSizeForPicture(c.picture, client, panel, 40), c.size) << testing::PrintToString(c.picture);
}

} // namespace
