// The movie menu's work on the editor, with an editor without a window, and its commands
// in the running program with the scripted player.
#include "mainwindow/delaymeasurement.h"
#include "mainwindow/moviemenu.h"

#include "engine/enginehost.h"
#include "engine/memoryeditor.h"
#include "engine/timetexts.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/formpytanie02geom.h"
#include "mainwindow/dialogs/formpytanie05skokdo.h"
#include "mainwindow/dialogs/formpytanie09okreslfps.h"
#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formnapis.h"
#include "settings/tappinfo.h"
#include "support/modalanswer.h"
#include "support/movietestwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Exercises the movie commands on two levels. The first tests call the functions behind them
// directly on a MemoryEditor: writing a movie time into a line, finding the line for a time, and
// measuring two delay points. The later ones start the program with a scripted player, set the
// caret and the player position, trigger a menu action and read back the editor, the player and
// the check marks. Where an action opens a modal dialog, its answer has to be queued before the
// trigger, because the dialog blocks until it is closed. Frame numbers rest on 25 fps throughout,
// so 10 s is frame 250.
struct InsertCase {
    const char* name;
    QString line;
    // Counted from 1, like the line number in the expected caret, which is written as column, then
    // line.
    int caretColumn;
    MovieTimeField field;
    double position;
    MovieTimeOptions options;
    QString written;
    EditorPos caret;
};

TEST(InsertMovieTime, WritesTheTimeInTheLinesFormatAndPlacesTheCaret)
{
    EngineContext engine;
    const MovieTimeOptions plain;
    MovieTimeOptions reaction;
    // 0.2 s is 5 frames at 25 fps, so a start taken at 10 s becomes 250 - 5 = 245. By default the
    // reaction time comes off the start only; reactionForEndToo extends it to the end.
    reaction.reactionSpeed = 0.2;
    MovieTimeOptions reactionOfAThird;
    reactionOfAThird.reactionSpeed = 0.3;
    MovieTimeOptions reactionForEnd = reaction;
    reactionForEnd.reactionForEndToo = true;
    MovieTimeOptions moveEnd;
    // With the display time not kept, the end mark stays as it was, even when the new start lies
    // behind it: {100}{150} becomes {250}{150}.
    moveEnd.keepDisplayTime = false;
    MovieTimeOptions down;
    down.caretDown = true;
    // Where the line grows, the caret moves along by the added length: "{250}{}" puts 7 characters
    // before the text, so column 1 becomes 8 and column 3 becomes 10, while [40][60] turned into
    // [111][131] adds 2. A start that would be negative (0.1 s less 0.2 s) is held at 0, and the
    // 50 frames of display time are kept from there.
    const InsertCase cases[] = {
        {"start keeps the display time", u"{100}{150}Text"_s, 3, MovieTimeField::Start, 10.0, plain,
         u"{250}{300}Text"_s, {3, 1}},
        {"start alone", u"{100}{150}Text"_s, 3, MovieTimeField::Start, 10.0, moveEnd, u"{250}{150}Text"_s, {3, 1}},
        {"plain text becomes a subtitle", u"Hello world"_s, 1, MovieTimeField::Start, 10.0, plain,
         u"{250}{}Hello world"_s, {8, 1}},
        {"a short line is text", u"Hi"_s, 3, MovieTimeField::Start, 10.0, plain, u"{250}{}Hi"_s, {10, 1}},
        {"an empty line takes the caret to its text", u""_s, 1, MovieTimeField::Start, 4.0, plain, u"{100}{}"_s,
         {8, 1}},
        {"reaction time off the start", u"{100}{}Text"_s, 12, MovieTimeField::Start, 10.0, reaction,
         u"{245}{}Text"_s, {12, 1}},
        // 10 s less 0.3 is frame 242.5, which doubles hold a hair below, and 2 s later 292.5,
        // a hair above: both halves go to the later frame, and the end moves by the start's
        // frames (11.35 s less 0.3 and 2 s later are 110.5 and 130.5 tenths).
        {"reaction time, display time kept in frames", u"{100}{150}Text"_s, 3, MovieTimeField::Start, 10.0,
         reactionOfAThird, u"{243}{293}Text"_s, {3, 1}},
        {"reaction time, display time kept in tenths", u"[40][60]Text"_s, 3, MovieTimeField::Start, 11.35,
         reactionOfAThird, u"[111][131]Text"_s, {5, 1}},
        {"never a start before the film", u"{100}{150}Text"_s, 1, MovieTimeField::Start, 0.1, reaction,
         u"{0}{50}Text"_s, {1, 1}},
        {"end without reaction", u"{100}{150}Text"_s, 15, MovieTimeField::End, 10.0, reaction,
         u"{100}{250}Text"_s, {15, 1}},
        {"end with reaction", u"{100}{150}Text"_s, 15, MovieTimeField::End, 10.0, reactionForEnd,
         u"{100}{245}Text"_s, {15, 1}},
        {"end on plain text", u"Hello world"_s, 1, MovieTimeField::End, 2.0, plain, u"{0}{50}Hello world"_s,
         {8, 1}},
        {"caret down after a subtitle with text", u"{100}{150}Text"_s, 3, MovieTimeField::Start, 10.0, down,
         u"{250}{300}Text"_s, {1, 2}},
    };
    for (const InsertCase& c : cases) {
        // The second line gives the caret-down case somewhere to go.
        MemoryEditor editor({c.line, u"second"_s});
        editor.setCaret({c.caretColumn, 1});
        ASSERT_TRUE(InsertMovieTime(engine, editor, 25, c.position, c.field, c.options)) << c.name;
        EXPECT_EQ(editor.line(0), c.written) << c.name;
        EXPECT_EQ(editor.caret(), c.caret) << c.name << " column " << editor.caret().column;
        // The new time and the caret's move have to come back with a single undo.
        EXPECT_EQ(editor.undoSteps(), 1) << c.name;
        EXPECT_TRUE(editor.modified()) << c.name;
    }
}

// The caret-down option gives way when the line has no text yet: the caret waits at column 8,
// right behind "{100}{}", where the text is to be typed.
TEST(InsertMovieTime, AnEmptyLineWithCaretDownStaysOnItsLine)
{
    EngineContext engine;
    MemoryEditor editor({u""_s, u"next"_s});
    MovieTimeOptions down;
    down.caretDown = true;
    ASSERT_TRUE(InsertMovieTime(engine, editor, 25, 4.0, MovieTimeField::Start, down));
    EXPECT_EQ(editor.line(0), u"{100}{}"_s);
    EXPECT_EQ(editor.caret(), (EditorPos{8, 1}));
}

// The times in seconds are 5 to 8, 11 to 14, 20 with no end, and 24 to 26. Between two subtitles
// the coming one is chosen, so 9.0 skips the blank line and gives 2; after the last one, at 30.0,
// the last line is still returned. Results count lines from 0, unlike caret positions.
TEST(SubtitleLineAtTime, FindsTheSubtitleInEffectOrTheNextToCome)
{
    EngineContext engine;
    const QStringList lines{u"{125}{200}Five to eight"_s, u""_s, u"{275}{350}Eleven to fourteen"_s,
                            u"{500}{}No end"_s, u"{600}{650}Last"_s};
    MemoryEditor editor(lines);
    const struct {
        double position;
        int line;
    } cases[] = {
        {0.0, 0}, {6.0, 0}, {9.0, 2}, {12.0, 2}, {20.5, 3}, {23.5, 4}, {30.0, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubtitleLineAtTime(engine, editor, 25, c.position, 3.0), c.line) << c.position;
}

TEST(SubtitleLineAtTime, ASubtitleWithoutEndLastsItsDisplayTimeCutBeforeTheNext)
{
    EngineContext engine;
    // Zeroed so that the display time is the product worked out below and nothing more. The
    // subtitle then ends at 21.2 s, between the two times asked for.
    engine.Options.AdditionalPlus = 0;
    // "No end" (6 characters) lasts 6 × 0.02 × 10 = 1.2 s from 20 s; the next starts at 30 s.
    MemoryEditor editor({u"{500}{}No end"_s, u"{750}{800}Next"_s});
    EXPECT_EQ(SubtitleLineAtTime(engine, editor, 25, 21.0, 10.0), 0);
    EXPECT_EQ(SubtitleLineAtTime(engine, editor, 25, 21.5, 10.0), 1);
}

// Each test gets a fresh pair of points, neither of them taken. The second argument of Take
// chooses the end point, and the last one is the movie time in seconds.
class DelayMeasurements : public ::testing::Test {
protected:
    MeasuredDelays delays;
};

TEST_F(DelayMeasurements, TwoPointsInOrderGiveTheSubtitleFrameRate)
{
    EngineContext engine;
    // 60 s and 3000 s at 25 fps.
    EXPECT_EQ(delays.Take(engine, false, 1, u"{1500}{1550}Start"_s, 25, 0, false, 61.5), MeasurementResult::Taken);
    // One point alone is not in order; both have to be taken first.
    EXPECT_FALSE(delays.InOrder());
    EXPECT_EQ(delays.Take(engine, true, 7, u"{75000}{75050}End"_s, 25, 0, false, 3012.0), MeasurementResult::Taken);
    EXPECT_TRUE(delays.InOrder());
    EXPECT_DOUBLE_EQ(delays.Start.movieTime - delays.Start.subtitleTime, 1.5);
    EXPECT_DOUBLE_EQ(delays.End.movieTime - delays.End.subtitleTime, 12.0);
    EXPECT_EQ(delays.End.lineNumber, 7);
    // The subtitles span 3000 - 60 = 2940 s and the movie 3012 - 61.5 = 2950.5 s. The same frames
    // spread over the longer time give the lower rate 25 × 2940 / 2950.5, about 24.911.
    EXPECT_EQ(TFormPytanie02Geom::MeasuredSubtitleFps(delays.Start.subtitleTime, delays.End.subtitleTime,
                                                      delays.Start.movieTime, delays.End.movieTime, 25),
              FormatFloatDot(25 * 2940 / 2950.5, 4));
    const DelayMeasurementTimes times = delays.Times();
    EXPECT_DOUBLE_EQ(times.endMovie, 3012.0);
}

TEST_F(DelayMeasurements, AMovieTimeNotAfterTheOtherPointIsRefusedAndChangesNothing)
{
    EngineContext engine;
    ASSERT_EQ(delays.Take(engine, false, 1, u"{1500}{1550}Start"_s, 25, 0, false, 61.5), MeasurementResult::Taken);
    // The end has to lie strictly after the start: the equal time 61.5 is refused just as the
    // earlier 30.0 is.
    for (double position : {61.5, 30.0})
        EXPECT_EQ(delays.Take(engine, true, 2, u"{75000}{}End"_s, 25, 0, false, position), MeasurementResult::Refused);
    EXPECT_FALSE(delays.End.taken);
    // A refused measurement does not even leave its line number behind, unlike one taken on a line
    // that is no subtitle.
    EXPECT_EQ(delays.End.lineNumber, 0);
    ASSERT_EQ(delays.Take(engine, true, 2, u"{75000}{}End"_s, 25, 0, false, 3012), MeasurementResult::Taken);
    // A new start point at or after the end point is refused the same way.
    EXPECT_EQ(delays.Take(engine, false, 3, u"{100}{}x"_s, 25, 0, false, 3012), MeasurementResult::Refused);
    EXPECT_EQ(delays.Start.lineNumber, 1);
    EXPECT_TRUE(delays.InOrder());
}

TEST_F(DelayMeasurements, ALineThatIsNoSubtitleKeepsOnlyItsNumber)
{
    EngineContext engine;
    ASSERT_EQ(delays.Take(engine, false, 1, u"{1500}{1550}Start"_s, 25, 0, false, 61.5), MeasurementResult::Taken);
    EXPECT_EQ(delays.Take(engine, false, 4, u"plain text"_s, 25, 0, false, 70), MeasurementResult::NoSubtitle);
    EXPECT_EQ(delays.Start.lineNumber, 4);
    EXPECT_DOUBLE_EQ(delays.Start.movieTime, 61.5);
    EXPECT_EQ(delays.Take(engine, true, 5, u""_s, 25, 0, false, 70), MeasurementResult::NoSubtitle);
    EXPECT_FALSE(delays.End.taken);
    EXPECT_EQ(delays.Times().endMovie, 0.0); // nothing in order until both are taken
}

TEST(MeasuredSubtitleTime, TakesTheReactionTimeOffWhenAsked)
{
    EngineContext engine;
    // Frame 250 is 10 s, less 0.3 s of reaction time. With the flag off, the same 0.3 is passed
    // and ignored.
    EXPECT_DOUBLE_EQ(*MeasuredSubtitleTime(engine, u"{250}{}Ten"_s, 25, 0.3, true), 9.7);
    EXPECT_DOUBLE_EQ(*MeasuredSubtitleTime(engine, u"{250}{}Ten"_s, 25, 0.3, false), 10.0);
    // Measured at 11.0 s the delay is 1.3.
    EXPECT_NEAR(11.0 - *MeasuredSubtitleTime(engine, u"{250}{}Ten"_s, 25, 0.3, true), 1.3, 1e-9);
    // The result is empty for a line without a subtitle time, so callers have to test it before
    // they dereference it.
    EXPECT_FALSE(MeasuredSubtitleTime(engine, u""_s, 25, 0, false));
    EXPECT_FALSE(MeasuredSubtitleTime(engine, u"no subtitle"_s, 25, 0, false));
}

// --- The commands in the running program ---------------------------------------------------

class MovieMenuInTheProgram : public MovieWindowTest {
protected:
    // The delays belong to the program's main window, so they can be cleared only once
    // startProgram has run. Answers still queued from an earlier test are dropped before that, so
    // that they cannot reply to a dialog of this one.
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        ForgetModalAnswers();
        startProgram();
        FormTavimor->Movie.Delays.Clear();
    }
    // Drops any answer whose dialog did not appear, and clears the delays while the main window
    // can still be reached, ahead of the base class's own clean-up.
    void TearDown() override
    {
        ForgetModalAnswers();
        FormTavimor->Movie.Delays.Clear();
        MovieWindowTest::TearDown();
    }
    // Opens a scripted movie of the given length in seconds. A failed ASSERT here leaves only this
    // helper, not the calling test. The rate is asserted because the frame numbers in the tests
    // are worked out from 25 fps.
    void open(double duration = 100)
    {
        FakeMovie description;
        description.duration = duration;
        ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(u"film.avi"_s, description), false, false, true, false, 0));
        ASSERT_EQ(FormTavimor->Movie.Fps, 25.0);
    }
    // Goes through the QAction as the menu does, so Qt ignores the call while the action is
    // disabled.
    void trigger(const char* name) { FormTavimor->Action(QLatin1String(name))->trigger(); }
    bool checked(const char* name) { return FormTavimor->Action(QLatin1String(name))->isChecked(); }
    SubtitleEditor& editor() { return *FormTavimor->SynEdit; }
};

TEST_F(MovieMenuInTheProgram, InsertingTheStartWritesTheCaretLineAsOneUndoStep)
{
    open();
    editor().setLines({u"{100}{150}Text"_s, u"second"_s});
    editor().setCaret({3, 1});
    player().SetCurrentPosition(10);
    // Cleared first, so that the request seen after the trigger can only come from the insertion.
    FormTavimor->Display->ClearResyncRequest();
    trigger("TBXWstawklatkfilmudoliniijakoklatkpoczrkow1");
    EXPECT_EQ(editor().line(0), u"{250}{300}Text"_s);
    EXPECT_EQ(editor().caret(), (EditorPos{3, 1}));
    EXPECT_TRUE(FormTavimor->Display->ResyncRequested());
    editor().undo(); // one step takes it back
    EXPECT_EQ(editor().line(0), u"{100}{150}Text"_s);
    // Nothing is left to undo, so the insertion made exactly one step and setLines made none.
    EXPECT_FALSE(editor().document()->isUndoAvailable());

    // The end command writes 12 × 25 = 300 and leaves the start at 100.
    player().SetCurrentPosition(12);
    trigger("TBXWstawklatkfilmudoliniijakoklatkkocow1");
    EXPECT_EQ(editor().line(0), u"{100}{300}Text"_s);
}

TEST_F(MovieMenuInTheProgram, WithoutAFrameRateNothingIsWritten)
{
    editor().setLines({u"{100}{150}Text"_s});
    FormTavimor->Movie.Fps = 0;
    bool asked = false;
    // The handler runs inside the command's modal dialog, so it is set up before the call. The
    // flag shows that the question was really asked, since an unchanged line alone would not prove
    // it.
    AnswerNextModal<TFormPytanie09OkreslFPS>([&](TFormPytanie09OkreslFPS* d) {
        asked = true;
        d->Button2Click(); // the rate is not given
    });
    FormTavimor->Wstawklatkfilmudolinii1Click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(editor().line(0), u"{100}{150}Text"_s);
}

TEST_F(MovieMenuInTheProgram, TheCaretGoesToTheLineOfTheMovieTime)
{
    open();
    editor().setLines({u"{125}{200}Five"_s, u"{275}{350}Eleven"_s, u"{500}{550}Twenty"_s});
    player().SetCurrentPosition(12);
    trigger("TBXSkokdoliniizaktualnklatkfilmu1");
    // 12 s is frame 300, inside {275}{350} on the second line. Column 11 is the first one behind
    // the ten characters of the two marks.
    EXPECT_EQ(editor().caret(), (EditorPos{11, 2}));
}

TEST_F(MovieMenuInTheProgram, SeeksStayWithinTheMovieAndAreAnnounced)
{
    open(100);
    // Each step is 5 s and is cut at the ends of the 100 s movie: 97 gives 100 instead of 102, and
    // 3 gives 0 instead of -2.
    const struct {
        const char* item;
        double from;
        double to;
        bool announced;
    } cases[] = {
        {"TBXSkokdoprzoduo50klatek1", 10, 15, true},  {"TBXSkokdoprzoduo50klatek1", 97, 100, true},
        {"TBXSkokwsteczo50klatek1", 10, 5, true},     {"TBXSkokwsteczo50klatek1", 3, 0, true},
        {"TBXSkokwsteczo50klatek1", 5, 0, false},     {"TBXSkokdopocztkufilmu1", 50, 0, true},
        {"TBXSkoknakoniecfilmu1", 50, 100, true},
    };
    for (const auto& c : cases) {
        player().SetCurrentPosition(c.from);
        // Stopping the timer ends the message of the previous case, so that IsShowing answers for
        // this seek alone.
        FormMessage->Timer1->stop();
        trigger(c.item);
        EXPECT_DOUBLE_EQ(player().CurrentPosition(), c.to) << c.item << " from " << c.from;
        EXPECT_EQ(FormMessage->IsShowing(), c.announced) << c.item << " from " << c.from;
    }
    // Seeks announced one after another are summed, as far as the movie goes.
    player().SetCurrentPosition(3);
    // Ends the last announcement, so that the sum starts anew; the two steps of 5 s then add up to
    // 10.
    FormMessage->Timer1->stop();
    trigger("TBXSkokdoprzoduo50klatek1");
    trigger("TBXSkokdoprzoduo50klatek1");
    EXPECT_FLOAT_EQ(FormMessage->SeekSum, 10.0f);
}

TEST_F(MovieMenuInTheProgram, TwoMeasurementsOfferTheReTimingAndALaterStartIsRefused)
{
    // Long enough for the end point at 3012 s; the default 100 s would not reach it.
    open(4000);
    editor().setLines({u"{1500}{1550}Start"_s, u"{75000}{75050}End"_s});
    QAction* retime = FormTavimor->Action(u"TBXGeometryczneOp"_s);
    editor().setCaret({1, 1});
    player().SetCurrentPosition(61.5);
    trigger("TBXZmierzpocztkoweopnienienapisw1");
    // The re-timing needs both points, so one measurement leaves it disabled.
    EXPECT_FALSE(retime->isEnabled());
    editor().setCaret({1, 2});
    player().SetCurrentPosition(3012);
    QString shownDelays;
    // Set up before the second measurement, because completing the pair opens the re-timing dialog
    // by itself. The delays shown are 61.5 - 60 = 1.5 and 3012 - 3000 = 12.0, followed by the line
    // numbers 1 and 2.
    AnswerNextModal<TFormPytanie02Geom>([&](TFormPytanie02Geom* d) {
        shownDelays = d->EditPocz->text() + u' ' + d->EditKonc->text() + u' ' + d->PoczNr->text() + u' ' +
                      d->KonNr->text() + u' ' + d->LabelFpsSub->text();
        d->Button2Click();
    });
    trigger("TBXZmierzkocoweopnienienapisw1");
    EXPECT_TRUE(retime->isEnabled());
    // The delays as measured delays are offered: at least one decimal, at most four.
    EXPECT_EQ(shownDelays, u"1.5 12.0 1 2 "_s + FormatFloatDot(25 * 2940 / 2950.5, 4));
    EXPECT_EQ(editor().lines(), (QStringList{u"{1500}{1550}Start"_s, u"{75000}{75050}End"_s})); // cancelled
    // The measured rate is stored for the program although the dialog was cancelled.
    EXPECT_EQ(AppInfo->MeasuredSubtitleFpsText, FormatFloatDot(25 * 2940 / 2950.5, 4));

    // A start point after the end point, or an end point before the start point: the
    // warning says to measure the start first, and the pair stays.
    const struct {
        const char* what;
        int line;
        double position;
        const char* item;
    } outOfOrder[] = {
        {"a start after the end", 1, 3500, "TBXZmierzpocztkoweopnienienapisw1"},
        {"an end before the start", 2, 30, "TBXZmierzkocoweopnienienapisw1"},
    };
    // The start at 3500 s lies after the end at 3012 s, and the end at 30 s lies before the start
    // at 61.5 s. Both stored times are checked after each attempt, because a half-replaced pair
    // would make the next re-timing wrong.
    for (const auto& c : outOfOrder) {
        SCOPED_TRACE(c.what);
        editor().setCaret({1, c.line});
        player().SetCurrentPosition(c.position);
        QString warning;
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            warning = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        trigger(c.item);
        EXPECT_EQ(warning, LangStr[LangId::MeasureStartDelayFirst]);
        EXPECT_DOUBLE_EQ(FormTavimor->Movie.Delays.Start.movieTime, 61.5);
        EXPECT_DOUBLE_EQ(FormTavimor->Movie.Delays.End.movieTime, 3012);
        EXPECT_TRUE(retime->isEnabled());
    }

    // Closing the movie forgets both.
    FormTavimor->Movies->CloseVideoFile(false);
    EXPECT_FALSE(FormTavimor->Movie.Delays.Start.taken);
    EXPECT_FALSE(FormTavimor->Movie.Delays.End.taken);
}

TEST_F(MovieMenuInTheProgram, HidingWorksWithoutAMovieShowingAMoviesSubtitlesNeedsItsRate)
{
    QAction* display = FormTavimor->Action(u"TBXWywietlajnapisy1"_s);
    display->setChecked(true);
    // No answer is queued here: hiding has to work with a rate of 0 without asking for one.
    FormTavimor->Movie.Fps = 0;
    FormTavimor->Wywietlajnapisy1Click(); // no frame-rate question
    EXPECT_FALSE(display->isChecked());

    open();
    FormTavimor->Wywietlajnapisy1Click();
    EXPECT_TRUE(display->isChecked());
    // The state is mirrored in the main window's menu action, its toolbar and the control panel,
    // and all three have to agree.
    EXPECT_TRUE(checked("TBXTBShowSubs"));
    EXPECT_TRUE(FormControlPanel->TBXTBShowSubs->isChecked());
    EXPECT_TRUE(FormTavimor->Action(u"TBXUstawnastpnynapis1"_s)->isEnabled());
    EXPECT_TRUE(FormTavimor->TimerNapisy->isActive());
}

TEST_F(MovieMenuInTheProgram, TrackingShowsTheSubtitlesAndHidingThemEndsIt)
{
    open();
    editor().setLines({u"{125}{200}Five"_s});
    // Tracking turns the subtitle display on by itself and locks the editor. Hiding the subtitles
    // below has to undo both, or the editor would stay read-only with nothing being tracked.
    trigger("TBXSledzenieNapisow1");
    EXPECT_TRUE(checked("TBXSledzenieNapisow1"));
    EXPECT_TRUE(checked("TBXTBSubTrace"));
    EXPECT_TRUE(checked("TBXWywietlajnapisy1"));
    EXPECT_TRUE(editor().isReadOnly());

    FormTavimor->Wywietlajnapisy1Click();
    EXPECT_FALSE(checked("TBXWywietlajnapisy1"));
    EXPECT_FALSE(checked("TBXSledzenieNapisow1"));
    EXPECT_FALSE(editor().isReadOnly());
    EXPECT_FALSE(FormNapis1->WindowsShown);
}

TEST_F(MovieMenuInTheProgram, TwoTransparencyTogglesLeaveTheStateAsItWas)
{
    open();
    const bool before = ini().TransparentFonts;
    // The starting value is read from the settings instead of assumed, so the test holds for
    // either state; the second toggle has to lead back to it.
    for (bool expected : {!before, before}) {
        FormMessage->Timer1->stop();
        trigger("TBXPrzezroczystenapisy1");
        EXPECT_EQ(ini().TransparentFonts, expected);
        for (const char* name : {"TBXPrzezroczystenapisy1", "TBXItemTransparentSubs"})
            EXPECT_EQ(checked(name), expected) << name;
        EXPECT_EQ(FormControlPanel->TBXPrzezroczystenapisy1->isChecked(), expected);
        EXPECT_EQ(FormControlPanel->TBXItemTransparentSubs->isChecked(), expected);
        EXPECT_TRUE(FormMessage->IsShowing());
    }
}

TEST_F(MovieMenuInTheProgram, PausePlayAndStop)
{
    open();
    // Stopping comes before the position is set, because Stop takes the movie back to 0, as the
    // end of this test shows.
    player().Stop();
    player().SetCurrentPosition(4);
    trigger("TBXPauzaOdtwarzaj1"); // stopped in the middle: plays from there
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    EXPECT_DOUBLE_EQ(player().CurrentPosition(), 4);
    // The same action pauses a playing movie; the other command then resumes it and asks for the
    // subtitles to be synchronised again.
    trigger("TBXPauzaOdtwarzaj1");
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Paused);
    FormTavimor->Display->ClearResyncRequest();
    trigger("TBXPau1");
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    EXPECT_TRUE(FormTavimor->Display->ResyncRequested());
    trigger("TBXStop1");
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Stopped);
    EXPECT_DOUBLE_EQ(player().CurrentPosition(), 0);
}

TEST_F(MovieMenuInTheProgram, PlayFromTheCaretLinesSubtitle)
{
    open();
    editor().setLines({u"{125}{200}Five"_s, u"not a subtitle"_s});
    // The second line has no time to start from, so the command must not start the player. The
    // first line starts it at 125 / 25 = 5 s.
    editor().setCaret({1, 2});
    trigger("TBXOdtwarzajfilmodklatki1");
    EXPECT_NE(player().PlayState(), PlayerPlayState::Playing);
    editor().setCaret({1, 1});
    trigger("TBXOdtwarzajfilmodklatki1");
    EXPECT_EQ(player().PlayState(), PlayerPlayState::Playing);
    EXPECT_DOUBLE_EQ(player().CurrentPosition(), 5);
}

TEST_F(MovieMenuInTheProgram, TheReTimingStretchesTheMeasuredLinesOntoTheMovie)
{
    open(4000);
    // Lines at 60 s and 3000 s; the film has them at 61.5 s and 3012 s.
    const QStringList lines{u"{25}{50}Before"_s, u"{1500}{1550}Start"_s, u"{37500}{37550}Middle"_s,
                            u"{75000}{75050}End"_s, u"{90000}{90050}After"_s};
    editor().setLines(lines);
    // Clears what setLines may have left, so that the single undo at the end can lead back only to
    // these lines.
    editor().document()->clearUndoRedoStacks();
    editor().setCaret({1, 2});
    player().SetCurrentPosition(61.5);
    trigger("TBXZmierzpocztkoweopnienienapisw1");
    editor().setCaret({1, 4});
    player().SetCurrentPosition(3012);
    // Corrected delays that would put the end point before the start point: refused.
    QString warning;
    // The two answers are nested: the warning opens from Button1Click, so its handler is set up
    // inside the dialog's handler, just before that click. A delay of -3000 would put the end
    // point at 3000 - 3000 = 0 s, before the start at 61.5 s.
    AnswerNextModal<TFormPytanie02Geom>([&](TFormPytanie02Geom* d) {
        d->EditKonc->setText(u"-3000"_s);
        AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            warning = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        d->Button1Click();
    });
    trigger("TBXZmierzkocoweopnienienapisw1");
    EXPECT_EQ(warning, LangStr[LangId::IncorrectVal]);
    EXPECT_EQ(editor().lines(), lines);
    // The delay typed into the dialog is not written back, so the measured point stays usable for
    // the second try.
    EXPECT_DOUBLE_EQ(FormTavimor->Movie.Delays.End.movieTime, 3012);

    // Only the lines from the start point's to the end point's.
    FormTavimor->Document.RetimedByTwoPoints = false;
    AnswerNextModal<TFormPytanie02Geom>([](TFormPytanie02Geom* d) {
        d->CheckBoxFromCL->setChecked(true);
        d->CheckBoxToCL->setChecked(true);
        d->Button1Click();
    });
    trigger("TBXGeometryczneOp");
    // The lines outside the two points keep their times because both boxes are ticked. Start moves
    // to 61.5 × 25 = 1537.5, rounded up to 1538, and End to 3012 × 25 = 75300.
    EXPECT_EQ(editor().line(0), lines[0]);
    EXPECT_EQ(editor().line(1), u"{1538}{1588}Start"_s);
    EXPECT_EQ(editor().line(3), u"{75300}{75350}End"_s);
    EXPECT_EQ(editor().line(4), lines[4]);
    EXPECT_TRUE(FormTavimor->Document.RetimedByTwoPoints);
    EXPECT_DOUBLE_EQ(FormTavimor->Document.LastRetimeAnchors.endMovie, 3012);
    EXPECT_TRUE(FormTavimor->Seek->RetimeFromMeasuredLine && FormTavimor->Seek->RetimeToMeasuredLine);
    editor().undo(); // one step
    EXPECT_EQ(editor().lines(), lines);
    // Seek keeps both choices after the dialog has closed, so they are switched off again here.
    FormTavimor->Seek->RetimeFromMeasuredLine = FormTavimor->Seek->RetimeToMeasuredLine = false;
}

TEST_F(MovieMenuInTheProgram, TheJumpDialogSeeksWithinTheMovie)
{
    open(100);
    // A decimal comma is accepted, and 250 s is cut to the movie's 100 s. Starting from 40 makes
    // both results a real move.
    const struct {
        QString typed;
        double to;
    } cases[] = {{u"12,5"_s, 12.5}, {u"250"_s, 100}};
    for (const auto& c : cases) {
        player().SetCurrentPosition(40);
        AnswerNextModal<TFormPytanie05SkokDo>([&](TFormPytanie05SkokDo* d) {
            d->EditGotoSec->setText(c.typed);
            d->Button1Click();
        });
        trigger("TBXSkokdowybranejklatkifilmu1");
        EXPECT_DOUBLE_EQ(player().CurrentPosition(), c.to) << c.typed.toStdString();
    }
    // Cancel leaves the movie where it is.
    AnswerNextModal<TFormPytanie05SkokDo>([](TFormPytanie05SkokDo* d) { d->Button2Click(); });
    // Another action opens the same dialog. The position is still 100 from the last case, and
    // cancelling has to leave it there.
    trigger("TBXSkoczdoklatki1");
    EXPECT_DOUBLE_EQ(player().CurrentPosition(), 100);
}

TEST_F(MovieMenuInTheProgram, TheUsersStepsStayWithinTheMovie)
{
    open(100);
    // The user's step is in seconds: 95 + 10 stops at 100, and 4 - 10 stops at 0.
    ini().CustomerForward = 10;
    ini().CustomerBackward = 10;
    player().SetCurrentPosition(95);
    trigger("TBXPrzewinicieuytkownikawprzd1");
    EXPECT_DOUBLE_EQ(player().CurrentPosition(), 100);
    player().SetCurrentPosition(4);
    trigger("TBXPrzewinicieuytkownikawstecz1");
    EXPECT_DOUBLE_EQ(player().CurrentPosition(), 0);
}

TEST_F(MovieMenuInTheProgram, TheMovieMenuHoldsEveryCommandWithItsKeys)
{
    QMenu* menu = FormTavimor->findChild<QMenu*>(u"TBXFilm1"_s);
    // Has to hold before the loop, which dereferences the menu for every row.
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* item;
        const char* keys;
    } rows[] = {
        {"TBXSkokdowybranejklatkifilmu1", "Ctrl+K"},
        {"TBXWstawklatkfilmudoliniijakoklatkpoczrkow1", "Ins"},
        {"TBXWstawklatkfilmudoliniijakoklatkkocow1", "Alt+Ins"},
        {"TBXWstawklatkinnyskrt1", "Ctrl+Alt+Ins"},
        {"TBXSkokdoliniizaktualnklatkfilmu1", "Ctrl+Shift+L"},
        {"TBXSledzenieNapisow1", "Ctrl+J"},
        {"TBXOdtwarzajfilmodklatki1", "Ctrl+P"},
        {"TBXPauzaOdtwarzaj1", "Ctrl+L"},
        {"TBXStop1", "Ctrl+M"},
        {"TBXSkokdoprzoduo50klatek1", "Ctrl+]"},
        {"TBXSkokwsteczo50klatek1", "Ctrl+["},
        {"TBXPrzewinicieuytkownikawprzd1", "Alt+Right"},
        {"TBXPrzewinicieuytkownikawstecz1", "Alt+Left"},
        {"TBXSkokdopocztkufilmu1", "Ctrl+Shift+["},
        {"TBXSkoknakoniecfilmu1", "Ctrl+Shift+]"},
        {"TBXZmierzopnienielinii1", "Ctrl+Num+/"},
        {"TBXZmierzpocztkoweopnienienapisw1", "Ctrl+F1"},
        {"TBXZmierzkocoweopnienienapisw1", "Ctrl+F2"},
        {"TBXGeometryczneOp", "Ctrl+F3"},
        {"TBXPrzezroczystenapisy1", nullptr}, // its key follows the editor layout
    };
    for (const auto& row : rows) {
        QAction* item = FormTavimor->Action(QLatin1String(row.item));
        ASSERT_NE(item, nullptr) << row.item;
        EXPECT_TRUE(menu->actions().contains(item)) << row.item;
        // A row without keys is checked only for its place in the menu. The others are compared as
        // key sequences, so the spelling of the text does not matter.
        if (row.keys) {
            EXPECT_EQ(item->shortcut(), QKeySequence(QLatin1String(row.keys))) << row.item;
        }
    }
    EXPECT_EQ(FormTavimor->Action(u"TBXWywietlajnapisy1"_s)->shortcut(), QKeySequence(u"Ctrl+Shift+N"_s));
}

} // namespace
