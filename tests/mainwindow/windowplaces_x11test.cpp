// The places of the windows around the picture, driven with the mouse on an X server:
// the playlist resized by its borders and dragged by its title, snapped to the control
// panel in full screen, and the playlist's and the toolbars' places after a restart.
#include "playback/dockingengine.h"
#include "playback/formcontrolpanel.h"
#include "playback/formplaylista.h"
#include "support/movietestwindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 5000;

class WindowPlacesX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        // The monitor is the X screen itself.
        platform.displays.screens = {QGuiApplication::primaryScreen()->geometry()};
        launch();
    }
    void launch()
    {
        startProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    }
    // The state of the run is written as at the end of the program, and the program starts
    // again from it.
    void restart()
    {
        ASSERT_TRUE(FormTavimor->Settings->SaveSettings(true, false, false));
        DestroyLongLivedForms();
        launch();
    }

    static void showAt(QWidget* window, const QRect& rect)
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->setGeometry(rect);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == rect; }, WaitMs))
            << testing::PrintToString(window->geometry());
    }

    // A press on a part of a window, the pointer carried by `travel` in a few steps and
    // released there, delivered through the window as the X server delivers them.
    static void drag(QWidget* part, QPoint travel)
    {
        QWidget* top = part->window();
        QWindow* handle = top->windowHandle();
        const QPoint start = part->mapToGlobal(part->rect().center());
        QTest::mousePress(handle, Qt::LeftButton, {}, top->mapFromGlobal(start));
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = start + travel * step / 4;
            QTest::mouseMove(handle, top->mapFromGlobal(at));
        }
        QTest::mouseRelease(handle, Qt::LeftButton, {}, top->mapFromGlobal(start + travel));
    }
};

// Each border moves its own edges by the pointer's travel; a left or top edge stops at the
// smallest size with the opposite edge in place; the title strip moves the window as far as
// the pointer went.
TEST_F(WindowPlacesX11, ThePlaylistFollowsThePointerAtEachBorderAndByItsTitle)
{
    const QRect start(300, 200, 248, 273);
    const struct {
        const char* part;
        QPoint travel;
        QRect expected;
    } cases[] = {
        {"PanelR", {30, 20}, {300, 200, 278, 273}},
        {"PanelB", {30, 20}, {300, 200, 248, 293}},
        {"PanelL", {30, 20}, {330, 200, 218, 273}},
        {"PanelT", {30, 20}, {300, 220, 248, 253}},
        {"PanelRB", {-40, 25}, {300, 200, 208, 298}},
        {"PanelLT", {-20, -10}, {280, 190, 268, 283}},
        {"PanelRT", {15, 30}, {300, 230, 263, 243}},
        {"PanelLB", {25, -30}, {325, 200, 223, 243}},
        {"PanelL", {200, 0}, {378, 200, 170, 273}},  // stops at the smallest width
        {"PanelT", {0, 400}, {300, 323, 248, 150}},  // and at the smallest height
        {"PanelR", {-500, 0}, {300, 200, 170, 273}},
        {"LabelPL", {-35, 42}, {265, 242, 248, 273}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        showAt(FormPlayLista, start);
        auto* part = FormPlayLista->findChild<QWidget*>(QLatin1String(c.part));
        ASSERT_NE(part, nullptr);
        drag(part, c.travel);
        EXPECT_TRUE(QTest::qWaitFor([&] { return FormPlayLista->geometry() == c.expected; }, WaitMs))
            << testing::PrintToString(FormPlayLista->geometry());
    }
}

// Dropped 7 pixels right of the full-screen control panel, the playlist lies against its
// right edge, follows it, and both places of the playlist come back after a restart.
TEST_F(WindowPlacesX11, ThePlaylistSnapsToTheControlPanelAndItsPlacesComeBackAfterARestart)
{
    // The windowed place first.
    showAt(FormPlayLista, QRect(400, 150, 250, 300));
    drag(FormPlayLista->LabelPL, QPoint(-50, 30));
    ASSERT_TRUE(QTest::qWaitFor([] { return FormPlayLista->pos() == QPoint(350, 180); }, WaitMs));
    const QRect windowed = FormPlayLista->geometry();

    FormTavimor->FullScreen->SetFullScreen(true, false);
    ASSERT_TRUE(FormTavimor->Screen.FullScreen);
    showAt(FormControlPanel, QRect(100, 100, 401, FormControlPanel->height()));
    const QRect panel = FormControlPanel->geometry();
    showAt(FormPlayLista, QRect(panel.right() + 60, panel.top() + 20, 214, 239));
    // The title dragged so that the window's left edge ends 7 pixels right of the panel.
    drag(FormPlayLista->LabelPL, QPoint(panel.right() + 1 + 7 - FormPlayLista->x(), 5));
    const QPoint snapped(panel.right() + 1, panel.top() + 25);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FormPlayLista->pos() == snapped; }, WaitMs))
        << testing::PrintToString(FormPlayLista->pos());
    const TDockPlace& stored = ini().DockedWindows.PlayListaFS;
    EXPECT_TRUE(stored.Dock.Docked);
    EXPECT_EQ(stored.Dock.DockedTo, DockTarget::ControlPanel);
    EXPECT_EQ(stored.Dock.DockedXPos, panel.width());

    // The panel carries the playlist along.
    drag(FormControlPanel->LabelFileName, QPoint(40, 60));
    ASSERT_TRUE(QTest::qWaitFor([&] { return FormControlPanel->pos() == panel.topLeft() + QPoint(40, 60); }, WaitMs))
        << testing::PrintToString(FormControlPanel->pos());
    const QRect full = FormPlayLista->geometry();
    EXPECT_EQ(full.topLeft(), snapped + QPoint(40, 60));

    FormTavimor->FullScreen->SetFullScreen(false, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FormPlayLista->geometry() == windowed; }, WaitMs))
        << testing::PrintToString(FormPlayLista->geometry());

    restart();
    EXPECT_EQ(FormPlayLista->geometry(), windowed);
    FormTavimor->FullScreen->SetFullScreen(true, false);
    FormControlPanel->show();
    FormPlayLista->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return FormPlayLista->geometry() == full; }, WaitMs))
        << testing::PrintToString(FormPlayLista->geometry());
    EXPECT_EQ(FormControlPanel->pos(), panel.topLeft() + QPoint(40, 60));
}

// A toolbar moved below the others opens a second row and keeps it after a restart.
TEST_F(WindowPlacesX11, AToolbarMovedToASecondRowStaysThereAfterARestart)
{
    const QList<QToolBar*> bars = FormTavimor->Toolbars->MainToolbars();
    QToolBar* files = bars.value(0);
    QToolBar* movie = bars.value(2);
    ASSERT_TRUE(files && movie);
    ASSERT_EQ(FormTavimor->toolBarArea(movie), Qt::TopToolBarArea);
    ASSERT_EQ(movie->y(), files->y());

    // The user's drop on a new row below the others, as the window's layout records it
    // (simulated pointer events do not carry a toolbar drag out of its row here).
    FormTavimor->insertToolBarBreak(movie);
    ASSERT_TRUE(QTest::qWaitFor([&] { return movie->y() > files->y(); }, WaitMs))
        << movie->y() << " " << files->y();
    EXPECT_EQ(FormTavimor->Settings->CurrentSettings().TBMovieDockRow, 1);

    restart();
    const QList<QToolBar*> again = FormTavimor->Toolbars->MainToolbars();
    ASSERT_TRUE(QTest::qWaitFor([&] { return again[2]->y() > again[0]->y(); }, WaitMs));
    EXPECT_EQ(FormTavimor->toolBarArea(again[2]), Qt::TopToolBarArea);
    EXPECT_EQ(FormTavimor->Settings->CurrentSettings().TBMovieDockRow, 1);
    EXPECT_EQ(FormTavimor->Settings->CurrentSettings().TBFilesDockRow, 0);
}

// While the playlist window is active its keys are its own, also those the main window
// uses, with a movie loaded.
TEST_F(WindowPlacesX11, TheActivePlaylistKeepsItsOwnKeys)
{
    const QString film = movie(QStringLiteral("film.avi"));
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(film, false, false, true, false, 0));
    showAt(FormPlayLista, QRect(300, 200, 248, 273));

    const struct {
        QKeyCombination key;
        const char* dialog; // the dialog that opens
    } cases[] = {
        {QKeyCombination(Qt::Key_Insert), "OpenVideo"},
        {Qt::CTRL | Qt::Key_L, "OpenDialogLZP"},
        {Qt::CTRL | Qt::Key_Insert, "OpenDialogLZP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        FormPlayLista->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FormPlayLista));
        FormPlayLista->ListViewPL->setFocus();
        QString opened;
        AnswerNextModal<QDialog>([&](QDialog* dialog) {
            opened = dialog->objectName();
            dialog->reject();
        });
        QTest::keyClick(FormPlayLista->ListViewPL, c.key.key(), c.key.keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, WaitMs));
        EXPECT_EQ(opened, QLatin1String(c.dialog));
    }
    EXPECT_EQ(player().FileName(), film);
}

} // namespace
