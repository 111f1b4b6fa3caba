// Switching the computer off after the movie and by the shutdown timer, against a
// recording power control.
#include "engine/enginehost.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formshutdown.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/powercommands.h"
#include "mainwindow/recoverycopies.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/moviedisplays.h"
#include "support/filearrivals.h"
#include "support/modalanswer.h"
#include "support/movietestwindow.h"
#include "support/tempdir.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace Qt::StringLiterals;

// Each test starts the program anew, works its shutdown actions and countdown, and then reads the
// outcome in four places: the recorded power calls, the check marks of the actions, the minutes
// left and the message label. The toggle and the timer each have three copies of their action, in
// the main window and on the control panel, and the tests expect the three to agree after every
// step.
class PowerOff : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        startProgram();
        // A disabled QAction ignores trigger(), so without this the tests that press the toggle
        // would change nothing.
        for (QAction* item : toggleItems())
            item->setEnabled(true); // as while a movie is loaded
    }
    QList<QAction*> toggleItems() const
    {
        return {FormTavimor->Action(u"TBXWyczkomputerposkoczeniufilmu1"_s), FormTavimor->Action(u"TBXTBShDown"_s),
                FormControlPanel->TBXTBShDown};
    }
    QList<QAction*> timerItems() const
    {
        return {FormTavimor->Action(u"TBXWylacznikCzasowyKompa1"_s), FormTavimor->Action(u"TBXTBShDownTime"_s),
                FormControlPanel->TBXTBShDownTime};
    }
    // The marks come in the order of the list, so one comparison with all(on) catches a single
    // copy that is out of step.
    static QList<bool> checks(const QList<QAction*>& items)
    {
        QList<bool> marks;
        for (QAction* item : items)
            marks << item->isChecked();
        return marks;
    }
    // Three entries, as many as toggleItems() and timerItems() return; lists of different length
    // never compare equal.
    static QList<bool> all(bool on) { return {on, on, on}; }
    // A reference, so a test can also set the minutes directly, without pressing through the
    // steps.
    int& minutes() const { return FormControlPanel->ShutdownTimerMinutes; }
    QString message() const { return FormMessage->Label1->text(); }
    // Runs the countdown and answers it with OK (yes) or "Anuluj".
    void countdown(bool yes)
    {
        // Set up before the countdown starts, because ShutDownAfterMovie() waits in the dialog
        // until a button is clicked. Button1 is the OK, Button2 the cancel.
        AnswerNextModal<TFormShutDown>([yes](TFormShutDown* d) { (yes ? d->Button1 : d->Button2)->click(); });
        FormTavimor->Power->ShutDownAfterMovie();
    }
    // The text expected for the minutes left: 120 gives the time label, "120" and the unit with
    // spaces between; 0 gives the label, a colon and the word for off.
    static QString timerText(int minutes)
    {
        return minutes > 0 ? LangStr[LangId::MsgTimerTime] + u' ' + QString::number(minutes) + u' ' +
                                 LangStr[LangId::MsgTimerTimeUnit]
                           : LangStr[LangId::MsgTimerTime] + u": "_s + LangStr[LangId::MsgTimerTimeOff];
    }
};

TEST_F(PowerOff, MenuToggleLeavesTheTimerButtonsStopIt)
{
    FormTavimor->Action(u"TBXWyczkomputerposkoczeniufilmu1"_s)->trigger();
    EXPECT_EQ(checks(toggleItems()), all(true));
    EXPECT_EQ(message(), LangStr[LangId::MsgTurnOffComp]);

    FormTavimor->WylacznikCzasowyKompa1Click(); // timer on at 120
    // The toggle was on already, so this press turns it off. From this action the timer is left
    // alone: still active, still at 120.
    FormTavimor->Action(u"TBXWyczkomputerposkoczeniufilmu1"_s)->trigger();
    EXPECT_EQ(checks(toggleItems()), all(false));
    EXPECT_EQ(message(), LangStr[LangId::MsgNotTurnOffComp]);
    EXPECT_TRUE(FormTavimor->TimerWylaczKompa->isActive());
    EXPECT_EQ(checks(timerItems()), all(true));
    EXPECT_EQ(minutes(), 120);

    // The timer is still running here, so the next press is one that turns the toggle off with a
    // timer to stop.
    FormControlPanel->TBXTBShDown->trigger(); // on again
    EXPECT_EQ(checks(toggleItems()), all(true));
    FormTavimor->Action(u"TBXTBShDown"_s)->trigger(); // off from a button: the timer stops
    EXPECT_EQ(checks(toggleItems()), all(false));
    EXPECT_FALSE(FormTavimor->TimerWylaczKompa->isActive());
    EXPECT_EQ(checks(timerItems()), all(false));
    EXPECT_EQ(minutes(), 0);
}

TEST_F(PowerOff, TimerPressesStartStepDownAndSwitchTheToggle)
{
    // A press at 0 starts at 120. While a message shows, a press takes off 15 (120 to 105, and 15
    // to 0, which switches timer and toggle off); with none showing it only tells the time, so 105
    // stays. The rows run in order: the timer's state carries over from one to the next, only the
    // minutes are set anew.
    const struct {
        int before;
        bool messageShowing;
        int after;
    } presses[] = {{0, false, 120}, {120, true, 105}, {105, false, 105}, {15, true, 0}};
    for (const auto& p : presses) {
        minutes() = p.before;
        // The "x" matches no timer text, so the check of the message below shows that the press
        // replaced it. Stopping Timer1 makes the message count as gone.
        if (p.messageShowing)
            FormMessage->ShowInfoNow(u"x"_s, 0, 0);
        else
            FormMessage->Timer1->stop();
        FormTavimor->Action(u"TBXTBShDownTime"_s)->trigger();
        EXPECT_EQ(minutes(), p.after) << p.before;
        EXPECT_EQ(FormTavimor->TimerWylaczKompa->isActive(), p.after > 0);
        EXPECT_EQ(checks(timerItems()), all(p.after > 0));
        EXPECT_EQ(checks(toggleItems()), all(p.after > 0));
        EXPECT_EQ(message(), timerText(p.after));
    }
}

TEST_F(PowerOff, TicksWarnAtTheLastMinuteAndOpenTheCountdownAtZero)
{
    FormTavimor->WylacznikCzasowyKompa1Click();
    // Two minutes left, so that the first tick reaches the last minute and the second reaches
    // zero.
    minutes() = 2;
    FormMessage->Timer1->stop();
    // The tick is called directly instead of waiting for the timer: 2 becomes 1, which is
    // announced but switches nothing off.
    FormTavimor->TimerWylaczKompaTimer();
    EXPECT_EQ(minutes(), 1);
    EXPECT_EQ(message(), timerText(1));
    EXPECT_TRUE(platform.power.calls.isEmpty());

    bool countdownShown = false;
    // The answer must be ready before the tick that goes from 1 to 0, as that tick opens the
    // countdown. Cancelling it must leave the power calls empty.
    AnswerNextModal<TFormShutDown>([&](TFormShutDown* d) {
        countdownShown = true;
        d->Button2->click();
    });
    FormTavimor->TimerWylaczKompaTimer();
    EXPECT_TRUE(countdownShown);
    EXPECT_TRUE(platform.power.calls.isEmpty());
}

TEST_F(PowerOff, CountdownEitherWayLeavesAConsistentStateAndOnlyYesActs)
{
    for (const bool yes : {false, true}) {
        // The recorder keeps its calls between rounds, so each round starts with an empty list.
        platform.power.calls.clear();
        FormTavimor->Ini.KindOfShutDown = 3;
        FormTavimor->Ini.wasFullScreen = true;
        // Both crash marks are set beforehand: Yes must clear them, in the stored settings too,
        // while cancelling must leave them as they were.
        FormTavimor->Ini.SystemCrashed = true;
        crashEntry.set();
        FormTavimor->WylacznikCzasowyKompa1Click(); // timer and toggle on
        countdown(yes);
        EXPECT_EQ(platform.power.calls, yes ? QStringList{u"Suspend force"_s} : QStringList{}) << yes;
        EXPECT_EQ(crashEntry.present, !yes);
        EXPECT_EQ(FormTavimor->Ini.SystemCrashed, !yes);
        if (yes) {
            EXPECT_EQ(stored("LastMovie", "SystemCrashed"), u"0"_s);
        }
        EXPECT_TRUE(FormTavimor->Timer->isActive());
        EXPECT_EQ(checks(toggleItems()), all(false));
        EXPECT_EQ(checks(timerItems()), all(false));
        EXPECT_EQ(minutes(), 0);
        EXPECT_FALSE(FormTavimor->TimerWylaczKompa->isActive());
        // Stopped so that the next round's check shows its own countdown started it again.
        FormTavimor->Timer->stop();
    }
}

TEST_F(PowerOff, YesPausesAMovieThatMinimisingHadPaused)
{
    for (const bool pausedByMinimize : {false, true}) {
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(u"film.avi"_s), false, false, false, false, 0));
        player().Play();
        // Only the flag is set; the movie is really playing. A paused player afterwards is
        // therefore the countdown's doing, and without the flag it plays on.
        FormTavimor->System->PausedByMinimize = pausedByMinimize;
        countdown(true);
        EXPECT_EQ(player().PlayState(), pausedByMinimize ? PlayerPlayState::Paused : PlayerPlayState::Playing)
            << pausedByMinimize;
        FormTavimor->System->PausedByMinimize = false;
        FormTavimor->Timer->stop();
    }
}

TEST_F(PowerOff, ASecondCountdownNeverOpensOverTheFirst)
{
    int countdowns = 0;
    AnswerNextModal<TFormShutDown>([&](TFormShutDown* d) {
        ++countdowns;
        // Has to return without a dialog of its own; a second one would hold up the click below.
        FormTavimor->Power->ShutDownAfterMovie(); // the timer's last tick during the countdown
        d->Button1->click();
    });
    FormTavimor->Power->ShutDownAfterMovie();
    EXPECT_EQ(countdowns, 1);
    // A single entry: the inner call caused no power action of its own.
    EXPECT_EQ(platform.power.calls, QStringList{u"PowerOff force"_s});
    EXPECT_FALSE(FormTavimor->Power->CountdownOpen());
}

TEST_F(PowerOff, TheToggleIsStoredWithAllPreferences)
{
    for (const bool on : {true, false}) {
        // The click flips the toggle, so it is made only when the state differs from the wanted
        // one, whatever the program started with.
        if (FormTavimor->Action(u"TBXTBShDown"_s)->isChecked() != on)
            FormTavimor->SpeedButtonShDownClick();
        FormTavimor->Zapiszaktualneustawieniajakodomylne1Click();
        EXPECT_EQ(stored("Settings", "AutoTurnOffComputer"), on ? u"1"_s : u"0"_s);
    }
}

// The copy is the one an end without questions keeps, offered at the next start. It is
// written first: the power action's end may be cut short at any moment after it.
TEST_F(PowerOff, UnsavedSubtitlesGoToARecoveryCopyBeforeAnythingElseIsWritten)
{
    const QString file = root.filePath(u"subs/Film.txt"_s);
    ASSERT_TRUE(TestFiles::writeBytes(file, "{1}{2}Old\r\n"));
    FormTavimor->Files->OpenSubtitleFile(file, false, true, false, true);
    // The editor now says New and the file Old, so the checks at the end can tell which text went
    // where.
    FormTavimor->SynEdit->setLines({u"{1}{2}New"_s});
    FormTavimor->SynEdit->setModified(true);
    ASSERT_TRUE(FormTavimor->SynEdit->modified());
    const QString store = SettingsStore::registryFilePath();
    const QString copy = FormTavimor->Recovery->OwnPath();
    const QString folder = QFileInfo(copy).absolutePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store).absolutePath()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    // Plain mkdir creates only the last level, hence the mkpath of its parent, and gives the
    // folder to the user alone. It fails if the folder exists, so a 0 also shows that no copy was
    // kept before.
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    // The watch begins after the file is opened and the folders are made, so what it lists comes
    // from the countdown.
    FileArrivals arrivals({QFileInfo(store).absolutePath(), folder});
    ASSERT_TRUE(arrivals.watching());

    FormTavimor->Ini.KindOfShutDown = 0;
    countdown(true);
    EXPECT_EQ(platform.power.calls, QStringList{u"PowerOff force"_s});
    const QStringList written = arrivals.arrived();
    EXPECT_TRUE(written.contains(store)) << written.join(u'\n').toStdString();
    // Containing the store is checked first, then the order: the recovery copy has to arrive ahead
    // of the settings.
    EXPECT_TRUE(CameBefore(written, copy, store)) << written.join(u'\n').toStdString();
    const std::optional<KeptText> kept = RecoveryFile::read(FormTavimor->Recovery->OwnPath());
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->kept.isValid());
    EXPECT_EQ(kept->file, file);
    EXPECT_EQ(kept->lines, QStringList{u"{1}{2}New"_s});
    EXPECT_EQ(TestFiles::readBytes(file), "{1}{2}Old\r\n"); // the file itself is not touched
    // Keeping a copy does not count as saving: the text is still marked as changed.
    EXPECT_TRUE(FormTavimor->SynEdit->modified());
}

} // namespace
