// The places of the windows around the picture, driven with the mouse on an X server:
// the playlist resized by its borders and dragged by its title, snapped to the control
// panel in full screen, and the playlist's and the toolbars' places after a restart; under
// a window manager, the windows the program counts as shown lie above the full-screen
// picture, and the playlist moved by the window manager comes back where it put it.
#include "mainwindow/chaptercommands.h"
#include "mainwindow/dialogs/formchapters.h"
#include "mainwindow/dialogs/formmovieproperties.h"
#include "mainwindow/dialogs/formopentext.h"
#include "mainwindow/filecommands.h"
#include "mainwindow/moviewindows.h"
#include "mainwindow/search/formsubtitlessearch.h"
#include "playback/dockingengine.h"
#include "playback/formcontrolpanel.h"
#include "playback/formplaylista.h"
#include "support/movietestwindow.h"
#include "support/testmovies.h"
#include "support/windowmanager.h"
#include "support/x11windows.h"

#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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

// The program started under a window manager (openbox) on the X server's one screen; the
// window manager ends after the program.
class UnderWindowManagerX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        windowManager = std::make_unique<RunningWindowManager>();
        ASSERT_TRUE(windowManager->running()) << "no window manager (openbox) could be started";
        MovieWindowTest::SetUp();
        platform.displays.screens = {QGuiApplication::primaryScreen()->geometry()};
    }
    void TearDown() override
    {
        MovieWindowTest::TearDown();
        windowManager.reset();
    }

    std::unique_ptr<RunningWindowManager> windowManager;
};

// The dialogs whose place or size the program keeps, opened by their commands under a
// window manager and closed as they are: each comes where it was stored and leaves the
// stored values as they were; a size stored beyond the screen gives a dialog whose frame
// lies within the screen.
class KeptDialogsX11 : public UnderWindowManagerX11 {
protected:
    void SetUp() override
    {
        UnderWindowManagerX11::SetUp();
        startProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
        for (const char* name : {"film.txt", "film.srt", "film.pl.txt"})
            TestFiles::writeBytes(moviePath(QString::fromLatin1(name)), "{1}{25}text\r\n");
        // The chapter list is a list of the open movie's chapters.
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(QStringLiteral("film.avi")), false, false, true, false, 0));
    }

    // The dialog's inner area once the window manager has framed it, and its frame.
    struct Shown {
        QRect inner;
        QRect frame;
    };
    template <class Dialog>
    static Shown shownThenClosed(const std::function<void()>& open, const std::function<void(Dialog*)>& close)
    {
        Shown shown;
        AnswerNextModal<Dialog>([&](Dialog* dialog) {
            if (QTest::qWaitForWindowExposed(dialog))
                (void)QTest::qWaitFor([&] { return dialog->frameGeometry() != dialog->geometry(); }, WaitMs);
            shown = {dialog->geometry(), dialog->frameGeometry()};
            close(dialog);
        });
        open();
        return shown;
    }
};

TEST_F(KeptDialogsX11, EachKeptDialogComesAsStoredAndKeepsItsPlace)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int size : {0, 32767}) { // 0: the sizes of the table; the largest stored size
        SCOPED_TRACE(size);
        TIni& settings = ini();
        settings.SubtitlesBrowserWindowLeft = 90;
        settings.SubtitlesBrowserWindowTop = 80;
        settings.SubtitlesBrowserWindowWidth = size ? size : 660;
        settings.SubtitlesBrowserWindowHeight = size ? size : 470;
        AppInfo->SubtitlesVersionWindowWidth = size ? size : 640;
        AppInfo->SubtitlesVersionWindowHeight = size ? size : 320;
        AppInfo->ChaptersWindowWidth = size ? size : 360;
        AppInfo->ChaptersWindowHeight = size ? size : 450;

        const Shown search = shownThenClosed<TFormSubtitlesSearch>([] { FormTavimor->TBXItemDownloadSubsClick(); },
                                                                    [](TFormSubtitlesSearch* d) { d->reject(); });
        const Shown versions = shownThenClosed<TFormOpenText>(
            [&] { FormTavimor->Files->OpenSubtitleFile(moviePath(QStringLiteral("film.txt")), true, false, false, true); },
            [](TFormOpenText* d) { d->Button2->click(); });
        const Shown chosen = shownThenClosed<TFormOpenText>(
            [&] { FormTavimor->Files->OpenSubtitleFile(moviePath(QStringLiteral("film.txt")), true, false, false, true); },
            [](TFormOpenText* d) { d->Button1->click(); });
        const Shown chapters = shownThenClosed<TFormChapters>([] { FormTavimor->MovieChapters->ShowChapterList(); },
                                                              [](TFormChapters* d) { d->reject(); });
        if (size == 0) {
            EXPECT_EQ(search.inner, QRect(90, 80, 660, 470));
            EXPECT_EQ(versions.inner.size(), QSize(640, 320));
            EXPECT_EQ(chosen.inner.size(), QSize(640, 320));
            EXPECT_EQ(chapters.inner.size(), QSize(360, 450));
            EXPECT_EQ(QRect(settings.SubtitlesBrowserWindowLeft, settings.SubtitlesBrowserWindowTop,
                            settings.SubtitlesBrowserWindowWidth, settings.SubtitlesBrowserWindowHeight),
                      QRect(90, 80, 660, 470));
            EXPECT_EQ(QSize(AppInfo->SubtitlesVersionWindowWidth, AppInfo->SubtitlesVersionWindowHeight), QSize(640, 320));
            EXPECT_EQ(QSize(AppInfo->ChaptersWindowWidth, AppInfo->ChaptersWindowHeight), QSize(360, 450));
        } else {
            for (const Shown& s : {search, versions, chosen, chapters}) {
                EXPECT_TRUE(screen.contains(s.frame)) << testing::PrintToString(s.frame);
                EXPECT_FALSE(s.inner.isEmpty());
            }
            EXPECT_LE(settings.SubtitlesBrowserWindowWidth, screen.width());
            EXPECT_LE(AppInfo->SubtitlesVersionWindowHeight, screen.height());
            EXPECT_LE(AppInfo->ChaptersWindowHeight, screen.height());
        }
    }
}

// The program under a window manager, which moves and sizes the playlist's frame as a
// user's key of it or `xdotool windowmove` does.
class PlaylistMovedByTheWindowManagerX11 : public UnderWindowManagerX11 {
protected:
    void SetUp() override
    {
        UnderWindowManagerX11::SetUp();
        startProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormTavimor));
    }
    // The playlist shown, then put at `rect` by the window manager.
    static void showAndMove(const QRect& rect)
    {
        FormPlayLista->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormPlayLista));
        const QString window = QString::number(FormPlayLista->winId());
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), window, QString::number(rect.x()),
                                                      QString::number(rect.y())});
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), window,
                                                      QString::number(rect.width()), QString::number(rect.height())});
        ASSERT_TRUE(QTest::qWaitFor([&] { return FormPlayLista->geometry() == rect; }, WaitMs))
            << testing::PrintToString(FormPlayLista->geometry());
        ASSERT_EQ(X11Windows::windowRect(quint32(FormPlayLista->winId())), rect);
    }
};

// Moved by the window manager in the windowed mode and in full screen, the playlist comes
// back where it was after full screen and in it, and the store keeps that place.
TEST_F(PlaylistMovedByTheWindowManagerX11, ThePlaylistComesBackWhereTheWindowManagerPutIt)
{
    const QRect windowed(430, 170, 260, 330);
    showAndMove(windowed);
    FormTavimor->FullScreen->SetFullScreen(true, false);
    ASSERT_TRUE(FormTavimor->Screen.FullScreen);
    const QRect full(140, 90, 250, 310);
    showAndMove(full);

    FormTavimor->FullScreen->SetFullScreen(false, false);
    FormPlayLista->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return FormPlayLista->geometry() == windowed; }, WaitMs))
        << testing::PrintToString(FormPlayLista->geometry());
    FormTavimor->FullScreen->SetFullScreen(true, false);
    FormPlayLista->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return FormPlayLista->geometry() == full; }, WaitMs))
        << testing::PrintToString(FormPlayLista->geometry());
    FormTavimor->FullScreen->SetFullScreen(false, false);
    const TDockPlace& stored = ini().DockedWindows.PlayListaWin;
    EXPECT_EQ(QRect(stored.Left, stored.Top, stored.Width, stored.Height), windowed);
}

// The program under a window manager, playing with libmpv (whose picture surface makes the
// main window's native window anew at the first movie), in full screen with its playlist
// item checked.
class WindowsOverThePictureX11 : public UnderWindowManagerX11 {
protected:
    void SetUp() override
    {
        UnderWindowManagerX11::SetUp();
        storeSettings("[Settings]\nFirstStart=0\n[PlayLista]\nShow=1\n");
        startPlayingOnScreen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormPlayLista));
        const QString clip = moviePath(QStringLiteral("film.avi"));
        QDir().mkpath(QFileInfo(clip).absolutePath());
        ASSERT_TRUE(QFile::copy(TestMovies::clip10s(), clip));
        ini().AutoPlayMovie = false;
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(clip, false, false, true, false, 0));
        ASSERT_TRUE(QTest::qWaitFor([] { return !FormMP->PanelVideo->size().isEmpty(); }, WaitMs));
        FormTavimor->FullScreen->SetFullScreen(true, false);
        ASSERT_TRUE(FormTavimor->Screen.FullScreen);
        ASSERT_TRUE(QTest::qWaitFor([] { return FormTavimor->isFullScreen(); }, WaitMs));
        ASSERT_TRUE(FormPlayLista->isHidden());
        // The pointer rests on the picture, away from the panels.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());
    }
    // The window is shown and the window manager stacks it above the full-screen picture.
    static bool aboveThePicture(QWidget* window)
    {
        return window->isVisible() && QTest::qWaitFor([&] {
                   return X11Windows::isAbove(quint32(window->winId()), quint32(FormTavimor->winId()));
               }, WaitMs);
    }
};

// The control panel brings up the playlist, and so does the playlist's key: above the
// picture each time it counts as shown.
TEST_F(WindowsOverThePictureX11, ThePlaylistCountedShownLiesAboveThePicture)
{
    const struct {
        const char* way;
        Qt::Key key;
    } cases[] = {{"with the control panel", Qt::Key_C}, {"with its key", Qt::Key_F5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        QTest::keyClick(FormMP, c.key);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormPlayLista));
        EXPECT_TRUE(FormTavimor->Action(QStringLiteral("TBXItemPL"))->isChecked());
        EXPECT_TRUE(aboveThePicture(FormPlayLista));
        if (FormControlPanel->isVisible()) {
            EXPECT_TRUE(aboveThePicture(FormControlPanel));
        }
        FormTavimor->Movies->Windows().closeControlPanel();
        ASSERT_TRUE(QTest::qWaitFor([] { return FormPlayLista->isHidden(); }, WaitMs));
    }
}

// The properties key brings up the control panel first, above the picture, and the panel
// stays while the properties are open (the main timer ticks meanwhile, the pointer at
// rest): the way back to the movie once they are closed.
TEST_F(WindowsOverThePictureX11, ThePropertiesKeyBringsUpTheControlPanelFirst)
{
    ASSERT_TRUE(FormControlPanel->isHidden());
    bool panelShown = false;
    bool panelAbove = false;
    bool panelKept = false;
    AnswerNextModal<TFormMovieProperties>([&](TFormMovieProperties* properties) {
        panelShown = FormControlPanel->isVisible();
        panelAbove = aboveThePicture(FormControlPanel);
        for (int tick = 0; tick < 6; ++tick)
            FormTavimor->Ticks->Tick(500);
        panelKept = FormControlPanel->isVisible();
        properties->reject();
    });
    QTest::keyClick(FormMP, Qt::Key_F9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panelShown; }, WaitMs));
    EXPECT_TRUE(panelAbove);
    EXPECT_TRUE(panelKept);
    EXPECT_TRUE(FormControlPanel->isVisible());
}

} // namespace
