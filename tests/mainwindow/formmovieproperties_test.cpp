// The movie's properties window: the facts of the file, its picture and every sound stream,
// translated with the window (a stream's channel count too); in full screen the control
// panel comes with it.
#include "mainwindow/dialogs/formmovieproperties.h"
#include "support/modalanswer.h"
#include "support/movietestwindow.h"
#include "support/recordingmoviewindows.h"
#include "support/shippedlanguages.h"
#include "support/tempdir.h"

#include <QFormLayout>
#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Kind = PlayerFact::Kind;

TEST(MovieProperties, ShowsTheFactsTheFileHasAndEverySoundStream)
{
    // Both sound streams have the same kind, so Value needs the number n, counted from 0 within a
    // kind, to tell them apart.
    const QList<PlayerFact> facts = {{Kind::Path, u"/m/film.mkv"_s},
                                     {Kind::Width, u"320"_s},
                                     {Kind::AudioStream, u"mp3, 2 ch, 44100 Hz, pol"_s},
                                     {Kind::AudioStream, u"ac3, 6 ch, 48000 Hz, eng"_s}};
    TFormMovieProperties window(facts);
    const struct {
        Kind kind;
        int n;
        const char* value; // nullptr: no such row shown
    } cases[] = {
        {Kind::Path, 0, "/m/film.mkv"},
        {Kind::Width, 0, "320"},
        {Kind::AudioStream, 0, "mp3, 2 ch, 44100 Hz, pol"},
        {Kind::AudioStream, 1, "ac3, 6 ch, 48000 Hz, eng"},
        {Kind::AudioStream, 2, nullptr},
        {Kind::Height, 0, nullptr},
        {Kind::Chapters, 0, nullptr},
    };
    // Child widgets count as visible only once their window is shown, so this comes before the
    // visibility checks.
    window.show();
    for (const auto& c : cases) {
        QLabel* value = window.Value(c.kind, c.n);
        if (!c.value) {
            EXPECT_EQ(value, nullptr) << int(c.kind) << " " << c.n;
            // The caption is checked for n = 0 alone: the missing third sound stream still leaves
            // the caption of the first two in view.
            EXPECT_FALSE(window.Caption(c.kind)->isVisible() && c.n == 0) << int(c.kind);
            continue;
        }
        // ASSERT, as the pointer is used on the next line.
        ASSERT_NE(value, nullptr) << int(c.kind) << " " << c.n;
        EXPECT_EQ(value->text(), QLatin1String(c.value));
        EXPECT_TRUE(value->isVisible());
    }
    window.reject();
}

// A value the engine gives as a word, the software decoding, is shown in the language in
// use; a decoder's name stays as the engine gives it.
TEST(MovieProperties, SoftwareDecodingIsWordedInTheLanguageInUse)
{
    const ProgramWithShippedLanguages program;
    ASSERT_TRUE(program.ready());
    const struct {
        const char* decoder;
        const char* file;
        // The word no becomes nie in Polish, while vaapi, a name, passes through unchanged.
        const char* shown;
    } cases[] = {{"no", "english.slg", "no"}, {"no", "polski.slg", "nie"}, {"vaapi", "polski.slg", "vaapi"}};
    for (const auto& c : cases) {
        TFormMovieProperties window({{Kind::Decoder, QLatin1String(c.decoder)}});
        // The window is built before the language is applied, so the value already put in must be
        // worded again here, not just the captions.
        ASSERT_TRUE(window.ApplyFormLanguage(QLatin1String(c.file)));
        ASSERT_NE(window.Value(Kind::Decoder), nullptr);
        EXPECT_EQ(window.Value(Kind::Decoder)->text(), QString::fromUtf8(c.shown)) << c.decoder << " " << c.file;
    }
}

// A sound stream's channel count is given in the language in use, in the form its number
// takes there.
TEST(MovieProperties, ChannelCountsAreWordedInTheLanguageInUse)
{
    const ProgramWithShippedLanguages program;
    ASSERT_TRUE(program.ready());
    // Polish has three forms: 1 takes kanał, 2 and 22 take kanały, 5 and 12 take kanałów. 12 is
    // there because it ends in 2 yet does not follow 2 and 22. A count of 0 is unknown and drops
    // out together with its comma.
    const struct {
        int channels;
        const char* file;
        const char* shown;
    } cases[] = {
        {1, "english.slg", "aac, 1 channel, 48000 Hz, eng"}, {6, "english.slg", "aac, 6 channels, 48000 Hz, eng"},
        {1, "polski.slg", "aac, 1 kanał, 48000 Hz, eng"},    {2, "polski.slg", "aac, 2 kanały, 48000 Hz, eng"},
        {5, "polski.slg", "aac, 5 kanałów, 48000 Hz, eng"},  {12, "polski.slg", "aac, 12 kanałów, 48000 Hz, eng"},
        {22, "polski.slg", "aac, 22 kanały, 48000 Hz, eng"}, {0, "polski.slg", "aac, 48000 Hz, eng"},
    };
    for (const auto& c : cases) {
        // The count is a number of its own between the codec and the remaining text, which lets
        // the window word it for the language.
        TFormMovieProperties window({{Kind::AudioStream, u"aac"_s, c.channels, u"48000 Hz, eng"_s}});
        ASSERT_TRUE(window.ApplyFormLanguage(QLatin1String(c.file)));
        window.show();
        ASSERT_NE(window.Value(Kind::AudioStream), nullptr);
        EXPECT_EQ(window.Value(Kind::AudioStream)->text(), QString::fromUtf8(c.shown)) << c.channels << " " << c.file;
        window.reject();
    }
}

// Runs the properties window from the program's own command, with a generated movie open, rather
// than building it from a list of facts.
class MoviePropertiesInTheProgram : public MovieWindowTest {
protected:
    void SetUp() override
    {
        MovieWindowTest::SetUp();
        // An answer left from an earlier test would otherwise be given to a window of this one,
        // perhaps while the program starts.
        ForgetModalAnswers();
        startProgram();
    }
    void TearDown() override
    {
        ForgetModalAnswers();
        MovieWindowTest::TearDown();
    }
};

TEST_F(MoviePropertiesInTheProgram, IsTranslatedAndBringsTheControlPanelInFullScreen)
{
    FakeMovie description;
    // Adds to the stream that the description already has, so mp3 and ac3 are both expected below.
    description.streams.append({PlayerStream::Kind::Audio, u"ac3"_s, false});
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(movie(u"film.avi"_s, description), false, false, true, false, 0));
    // Wraps the windows object in use and notes the calls made through it. It is a local object,
    // so it has to be taken out again before the test ends.
    RecordingMovieWindows recorder(FormTavimor->Movies->Windows());
    FormTavimor->Movies->SetWindowsForTesting(&recorder);

    for (const bool fullScreen : {false, true}) {
        FormTavimor->Screen.FullScreen = fullScreen;
        // Emptied so that calls from the windowed turn do not count in full screen.
        recorder.calls.clear();
        QStringList captions;
        // Runs while the command below is waiting for its modal window; the captions are collected
        // here because the window is gone once the command returns.
        AnswerNextModal<TFormMovieProperties>([&](TFormMovieProperties* window) {
            captions << window->windowTitle() << window->Caption(Kind::Width)->text();
            for (int n = 0; n < 2; ++n)
                if (QLabel* value = window->Value(Kind::AudioStream, n))
                    captions << window->ListProperties->labelForField(value)->property("text").toString() + u": "_s
                                    + value->text();
            window->reject();
        });
        FormTavimor->Wlasciwosciplikuwideo1Click();
        EXPECT_EQ(captions, QStringList({u"Video file properties"_s, u"Width"_s, u"Sound stream: mp3"_s,
                                         u"Sound stream: ac3"_s}));
        // Compares with fullScreen, so the control panel must come in full screen and must stay
        // away otherwise.
        EXPECT_EQ(recorder.calls.contains(u"showControlPanel"_s), fullScreen);
    }
    FormTavimor->Screen.FullScreen = false;
    // Puts back the program's own windows while the recorder still exists; otherwise Movies would
    // be left pointing to a destroyed object.
    FormTavimor->Movies->SetWindowsForTesting(nullptr);
}

// The file's size reads as the status bar, the playlist and the full-screen panel give it.
TEST_F(MoviePropertiesInTheProgram, GivesTheFileSizeAsTheOtherWindowsDo)
{
    const QString path = movie(u"film.avi"_s);
    // Written before the movie is opened, so the facts are taken from the new size. 920139 / 1024
    // is 898.57, and the expected 898.5 shows that the tenths are cut, not rounded up to 898.6.
    ASSERT_TRUE(TestFiles::writeBytes(path, QByteArray(920139, 'm')));
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(path, false, false, true, false, 0));
    // The two placeholder texts tell a window that never opened from one that has no visible size.
    QString shown = u"<no window>"_s;
    AnswerNextModal<TFormMovieProperties>([&](TFormMovieProperties* window) {
        QLabel* size = window->Value(Kind::FileSize);
        shown = size && size->isVisible() ? size->text() : u"<no size>"_s;
        window->reject();
    });
    FormTavimor->Wlasciwosciplikuwideo1Click();
    EXPECT_EQ(shown, u"898.5 kB"_s);
    // Compares with the shared facts too, so a change of format in one place alone is noticed.
    EXPECT_EQ(shown, FormTavimor->Movies->Facts().fileSize);
}

} // namespace
