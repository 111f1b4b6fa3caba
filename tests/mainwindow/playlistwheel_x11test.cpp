// The mouse wheel over the playlist window, turned on the X server as the user turns it: it
// does what it does over the main window.
#include "playback/formcontrolpanel.h"
#include "playback/formplaylista.h"
#include "support/movietestwindow.h"

#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

constexpr int WaitMs = 10000;

class PlaylistWheelX11 : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
        ini().EditorEnabled = false; // the wheel's keys are the volume's then
        const QString film = movie(QStringLiteral("film.avi"));
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(film, false, false, true, false, 0));
    }

    // The pointer over the middle of a control, then one turn of the wheel (X buttons 4: away
    // from the user, 5: towards).
    static void turnWheelOver(const QWidget* control, bool away)
    {
        const QPoint middle = control->mapToGlobal(control->rect().center());
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y()),
                           QStringLiteral("click"), away ? QStringLiteral("4") : QStringLiteral("5")});
    }
};

TEST_F(PlaylistWheelX11, TheWheelOverThePlaylistChangesTheVolumeAsOverTheMainWindow)
{
    FormPlayLista->NewList(player().FileName());
    FormPlayLista->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormPlayLista));
    FormControlPanel->SetVolume(-50, 0); // room both ways

    const struct {
        const char* what;
        QWidget* control;
        bool away;
        int change;
    } turns[] = {
        {"the list", FormPlayLista->ListViewPL->viewport(), false, -5},
        {"the list", FormPlayLista->ListViewPL->viewport(), true, 5},
        {"the toolbar", FormPlayLista->TBXToolbaPL, true, 5},
        {"the title", FormPlayLista->LabelPL, false, -5},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(t.what);
        const int before = FormControlPanel->GetVolumePosition();
        turnWheelOver(t.control, t.away);
        EXPECT_TRUE(QTest::qWaitFor([&] { return FormControlPanel->GetVolumePosition() == before + t.change; }, WaitMs))
            << "the volume went from " << before << " to " << FormControlPanel->GetVolumePosition();
    }
}

} // namespace
