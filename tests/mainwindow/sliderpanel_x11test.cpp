// The full-screen control panel and its slider panel as the user sees them on an X server:
// the buttons can be read on the dark panels, and no caption is cut, in either language.
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/kvtrackbar.h"
#include "mainwindow/fullscreen.h"
#include "mainwindow/languagecommands.h"
#include "settings/tappinfo.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 30000;

// How far the brightest pixel of a button's own area (its text) stands above the darkest
// (the panel behind it), in grey levels; the edges of the sliders it touches do not count.
int TextContrast(const QImage& panel, const QToolButton& button)
{
    QWidget* const window = button.window();
    QRegion own(QRect(button.mapTo(window, QPoint(0, 0)), button.size()));
    for (const TKVTrackBar* slider : window->findChildren<TKVTrackBar*>())
        if (slider->isVisible())
            own -= QRect(slider->mapTo(window, QPoint(0, 0)), slider->size());
    int darkest = 255;
    int brightest = 0;
    for (const QRect& r : own)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const int grey = qGray(panel.pixel(x, y));
                darkest = std::min(darkest, grey);
                brightest = std::max(brightest, grey);
            }
    return brightest - darkest;
}

// The bounding box of the text pixels within `area` of a picture of a dark panel: the
// pixels brighter than `background` by a fifth of the range, `excluded` left out.
QRect TextPixels(const QImage& picture, const QRegion& area, int background)
{
    QRect box;
    for (const QRect& r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(picture.pixel(x, y)) >= background + 51)
                    box |= QRect(x, y, 1, 1);
    return box;
}

// What is cut of a control's caption as its window shows it (`shown`, a picture of the
// window): the caption drawn whole in the control's font and colour on the control's
// background, against the text pixels the window shows in the control's place (less the
// sliders over it). Empty when nothing is cut, else what is missing.
QString CutOfCaption(const QImage& shown, const QWidget& control, const QString& caption, const QColor& colour)
{
    QWidget* const window = control.window();
    QRegion own(QRect(control.mapTo(window, QPoint(0, 0)), control.size()));
    for (const TKVTrackBar* slider : window->findChildren<TKVTrackBar*>())
        if (slider->isVisible())
            own -= QRect(slider->mapTo(window, QPoint(0, 0)), slider->size());
    int background = 255;
    for (const QRect& r : own)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                background = std::min(background, qGray(shown.pixel(x, y)));
    const QRect found = TextPixels(shown, own, background);

    const QFontMetrics metrics(control.font());
    QImage whole(metrics.horizontalAdvance(caption) + 20, metrics.height() + 20, QImage::Format_RGB32);
    whole.fill(qRgb(background, background, background));
    {
        QPainter painter(&whole);
        painter.setFont(control.font());
        painter.setPen(colour);
        painter.drawText(10, 10 + metrics.ascent(), caption);
    }
    const QRect expected = TextPixels(whole, QRegion(whole.rect()), background);
    if (found.height() + 1 >= expected.height() && found.width() + 1 >= expected.width())
        return {};
    return QStringLiteral("\"%1\" shows %2x%3 pixels of its %4x%5")
        .arg(caption)
        .arg(found.width())
        .arg(found.height())
        .arg(expected.width())
        .arg(expected.height());
}

// What is cut of the captions a window shows, one a line: its labels' texts and the words
// of its buttons.
QStringList CutCaptionsOf(QWidget* window)
{
    QStringList cut;
    QCoreApplication::processEvents();
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QString problem = CutOfCaption(shown, *label, label->text(), label->palette().color(QPalette::WindowText));
        if (!problem.isEmpty())
            cut << label->objectName() + QStringLiteral(": ") + problem;
    }
    for (const QToolButton* button : window->findChildren<QToolButton*>()) {
        if (!button->isVisible() || button->text().isEmpty() ||
            (button->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull()))
            continue;
        const QString problem = CutOfCaption(shown, *button, QString(button->text()).remove(u'&'),
                                             button->palette().color(QPalette::ButtonText));
        if (!problem.isEmpty())
            cut << button->objectName() + QStringLiteral(": ") + problem;
    }
    return cut;
}

class SliderPanelX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startPlayingOnScreen();
        platform.displays.screens = {QGuiApplication::primaryScreen()->geometry()};
        ini().AutoPlayMovie = false;
    }
    // The movie in full screen with the control panel (C) and its slider panel (A) shown.
    void showPanelsOver(const QString& movie)
    {
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie, false, false, false, false, 0));
        FormTavimor->FullScreen->SetFullScreen(true, false);
        ASSERT_TRUE(FormTavimor->Screen.FullScreen);
        showPanels();
    }
    void showPanels()
    {
        if (!FormControlPanel->isVisible())
            QTest::keyClick(FormMP, Qt::Key_C);
        ASSERT_TRUE(QTest::qWaitFor([] { return FormControlPanel->isVisible(); }, WaitMs));
        if (!FormControlPanel->TBXItemSliders->isChecked())
            QTest::keyClick(FormMP, Qt::Key_A);
        ASSERT_TRUE(QTest::qWaitFor([] { return FormControlPanelControls->isVisible(); }, WaitMs));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormControlPanel));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormControlPanelControls));
    }
};

// With a movie in full screen, the control panel (C) and its slider panel (A) shown: every
// reset and transformation button shows its text in the panel's light colour.
TEST_F(SliderPanelX11, TheButtonsCanBeReadOnThePanel)
{
    const QString clip = TestMovies::clip10s();
    ASSERT_FALSE(clip.isEmpty());
    showPanelsOver(clip);

    const TFormControlPanelControls& panel = *FormControlPanelControls;
    const QToolButton* const buttons[] = {
        panel.SpeedButtonClr,           panel.SpeedButtonSave,
        panel.SpeedButtonFit,           panel.SpeedButton16_9,
        panel.SpeedButtonBalanceCenter, panel.SpeedButtonSpeedCenter,
        panel.SpeedButtonZoom0,         panel.SpeedButtonMovieHeightRatio1,
        panel.SpeedButtonMovieElevationCenter, panel.SpeedButtonMovieHorizonPosCenter,
        panel.SpeedButtonFontElevation0,
    };
    for (const QToolButton* button : buttons) {
        SCOPED_TRACE(qPrintable(button->objectName()));
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(button->isEnabled());
        int contrast = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QCoreApplication::processEvents();
                const QImage shown =
                    QGuiApplication::primaryScreen()->grabWindow(FormControlPanelControls->winId()).toImage();
                contrast = TextContrast(shown, *button);
                return contrast >= 120;
            },
            WaitMs))
            << "the text stands " << contrast << " grey levels above the panel";
    }
}

// A movie of a short name in full screen with both panels shown, in English and in Polish:
// the file line shows the name whole and the file's size with its unit, and no caption of
// either panel is cut (the file line, the times, the worded buttons under the sliders).
TEST_F(SliderPanelX11, NoCaptionOfThePanelsIsCutInEitherLanguage)
{
    const QString movie = moviePath(QStringLiteral("movie.avi"));
    QDir().mkpath(QFileInfo(movie).absolutePath());
    ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), movie));
    QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/polski.slg"),
                programDir() + QStringLiteral("/language/polski.slg"));
    showPanelsOver(movie);
    const QString size = TAppInfo::FormatSize(double(QFileInfo(movie).size()), false);

    for (const char* language : {"english.slg", "polski.slg"}) {
        SCOPED_TRACE(language);
        FormTavimor->Language->ApplyChosenLanguage(programDir() + QStringLiteral("/language/") +
                                                   QLatin1String(language));
        // Shown again, the panels take the language.
        QTest::keyClick(FormMP, Qt::Key_C);
        ASSERT_TRUE(QTest::qWaitFor([] { return !FormControlPanel->isVisible(); }, WaitMs));
        showPanels();

        const QString line = FormControlPanel->LabelFileName->text();
        EXPECT_TRUE(line.startsWith(QStringLiteral("movie.avi"))) << line.toStdString();
        EXPECT_TRUE(line.endsWith(size)) << line.toStdString() << " has not " << size.toStdString();
        QStringList cut;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                cut = CutCaptionsOf(FormControlPanel) + CutCaptionsOf(FormControlPanelControls);
                return cut.isEmpty();
            },
            5000))
            << cut.join(u'\n').toStdString();
    }
    FormTavimor->Language->ApplyChosenLanguage(programDir() + QStringLiteral("/language/english.slg"));
}

} // namespace
