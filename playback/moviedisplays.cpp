// Time displays, movie facts and the controls that follow the loaded movie.
#include "playback/moviedisplays.h"

#include "engine/texthelpers.h"
#include "engine/timetexts.h"
#include "language/fileproblem.h"
#include "platform/core/captiontext.h"
#include "playback/moviefiles.h"

#include <algorithm>

namespace {

// What a command needs before it is enabled. The values are alternatives, not steps: OrderedDelays
// asks for the movie and the delays but not for shown subtitles. A new value needs its own branch
// in EnableMovieCommands, otherwise it acts like Movie.
enum class Needs {
    Movie,             // a loaded movie
    ShownSubtitles,    // and subtitles shown
    OrderedDelays,     // and two delay measurements in order
};

// One row of the control tables. Window and name together identify the control, since a name can
// occur in several windows: TBXRozdzialy1 is listed for both Main and ControlPanel. The name is
// later wrapped in QLatin1String, which does not copy it, so it must be a string that stays alive,
// such as a literal. A row without a third value needs only the movie.
struct MovieControl {
    MovieWindow window;
    const char* name;
    Needs needs = Needs::Movie;
};

// Controls switched by EnableMovieCommands, the only place here where the needs value of a row is
// read. Names are looked up as text at run time, so the compiler cannot catch a misspelt one.
const MovieControl movieCommands[] = {
    {MovieWindow::Main, "TBXSplitTextFile"},
    {MovieWindow::Main, "TBXMergeTextFile"},
    {MovieWindow::Main, "TBXSkokdowybranejklatkifilmu1"},
    {MovieWindow::Main, "TBXWstawklatkfilmudoliniijakoklatkpoczrkow1"},
    {MovieWindow::Main, "TBXWstawklatkfilmudoliniijakoklatkkocow1"},
    {MovieWindow::Main, "TBXWstawklatkinnyskrt1"},
    {MovieWindow::Main, "TBXSkokdoliniizaktualnklatkfilmu1"},
    {MovieWindow::Main, "TBXSledzenieNapisow1"},
    {MovieWindow::Main, "TBXOdtwarzajfilmodklatki1"},
    {MovieWindow::Main, "TBXStop1"},
    {MovieWindow::Main, "TBXUsuaktualnieodtwarzanyfilm1"},
    {MovieWindow::Main, "TBXSkokdoprzoduo50klatek1"},
    {MovieWindow::Main, "TBXSkokwsteczo50klatek1"},
    {MovieWindow::Main, "TBXPrzewinicieuytkownikawstecz1"},
    {MovieWindow::Main, "TBXPrzewinicieuytkownikawprzd1"},
    {MovieWindow::Main, "TBXSkokdopocztkufilmu1"},
    {MovieWindow::Main, "TBXSkoknakoniecfilmu1"},
    {MovieWindow::Main, "TBXZmierzopnienielinii1"},
    {MovieWindow::Main, "TBXZmierzpocztkoweopnienienapisw1"},
    {MovieWindow::Main, "TBXZmierzkocoweopnienienapisw1"},
    {MovieWindow::Main, "TBXGeometryczneOp", Needs::OrderedDelays},
    {MovieWindow::Main, "TBXRozdzialy1"},
    {MovieWindow::Main, "TBXWywietlajnapisy1"},
    {MovieWindow::Main, "TBXWyczkomputerposkoczeniufilmu1"},
    {MovieWindow::Main, "TBXWlasciwosciplikuwideo1"},
    {MovieWindow::Main, "TBXInformacjeGSpot1"},
    {MovieWindow::Main, "TBXItemFrameShot"},
    {MovieWindow::Main, "TBXTrsUsun1"},
    {MovieWindow::Main, "TBXTrsWidok16_91"},
    {MovieWindow::Main, "TBXTrsDostosuj1"},
    {MovieWindow::Main, "TBXPanScan"},
    {MovieWindow::Main, "TBXPanScan2"},
    {MovieWindow::Main, "TBXPanScan3"},
    {MovieWindow::Main, "TBXUstawpoprzedninapis1", Needs::ShownSubtitles},
    {MovieWindow::Main, "TBXUstawnastpnynapis1", Needs::ShownSubtitles},
    {MovieWindow::Main, "TBXSkoczdoklatki1"},
    {MovieWindow::Main, "TBXWaciwociplikuwideo1"},
    {MovieWindow::Main, "TBXTBShDown"},
    {MovieWindow::Main, "TBXTBShowSubs"},
    {MovieWindow::Main, "TBXTBChapters"},
    {MovieWindow::Main, "TBXTBSubTrace"},
    {MovieWindow::ControlPanel, "TBXSkoczdo1"},
    {MovieWindow::ControlPanel, "TBXRozdzialy1"},
    {MovieWindow::ControlPanel, "TBXDodajRozdzial1"},
    {MovieWindow::ControlPanel, "TBXWaciwoci1"},
    {MovieWindow::ControlPanel, "TBXTBChapters"},
    {MovieWindow::ControlPanel, "TBXTBShDown"},
    {MovieWindow::ControlPanel, "TBXTBShowSubs"},
};

// Enabled with the movie; the volume and balance sliders are not among them.
const MovieControl playbackSliders[] = {
    {MovieWindow::Main, "Splitter"},
    {MovieWindow::Main, "TBXZamknijplikwideo1"},
    {MovieWindow::Player, "KVTrackBarTrack"},
    {MovieWindow::ControlPanel, "KVTrackBar1"},
    {MovieWindow::SliderPanel, "SpeedButtonClr"},
    {MovieWindow::SliderPanel, "SpeedButtonSave"},
    {MovieWindow::SliderPanel, "KVTrackBarSpeed"},
    {MovieWindow::SliderPanel, "SpeedButtonSpeedCenter"},
    {MovieWindow::SliderPanel, "KVTrackBarZoom"},
    {MovieWindow::SliderPanel, "SpeedButtonZoom0"},
    {MovieWindow::SliderPanel, "SpeedButtonFit"},
    {MovieWindow::SliderPanel, "KVTrackBarMovieHeightRatio"},
    {MovieWindow::SliderPanel, "SpeedButtonMovieHeightRatio1"},
    {MovieWindow::SliderPanel, "SpeedButton16_9"},
    {MovieWindow::SliderPanel, "KVTrackBarMovieElevation"},
    {MovieWindow::SliderPanel, "SpeedButtonMovieElevationCenter"},
    {MovieWindow::SliderPanel, "KVTrackBarMovieHorizonPos"},
    {MovieWindow::SliderPanel, "SpeedButtonMovieHorizonPosCenter"},
    {MovieWindow::SliderPanel, "KVTrackBarFont"},
    {MovieWindow::SliderPanel, "KVTrackBarFontElevation"},
    {MovieWindow::SliderPanel, "SpeedButtonFontElevation0"},
    {MovieWindow::SliderPanel, "KVTrackBarSubtitlesWidth"},
};

// Shared by the details text and the status panel so both write the size alike, for example
// 640x480. A movie without a picture gives 0x0.
QString pictureSize(const MovieFacts& movie)
{
    return QString::number(movie.sourceWidth) + u'x' + QString::number(movie.sourceHeight);
}

} // namespace

// Position of the file's type counted from 1, so that 0 is free to mean an unknown type. The
// built-in types are searched first and win over an equal extra one.
int MovieExtensionIndex(const QString& fileName, const QStringList& extraExtensions)
{
    // The lower-case extension is compared exactly with the built-in types, so those must be
    // written in lower case to be found. FileExtension is expected to keep the leading dot, hence
    // the dot put before each type.
    const QString ext = FileExtension(fileName).toLower();
    for (size_t i = 0; i < MediaExtensions.size(); ++i)
        if (ext == u'.' + QLatin1String(MediaExtensions[i]))
            return int(i) + 1;
    for (qsizetype p = 0; p < extraExtensions.size(); ++p)
        if (ext.compare(u'.' + extraExtensions[p], Qt::CaseInsensitive) == 0)
            return int(p) + 1;
    return 0;
}

// Lists the built-in types in table order, then the extra ones in lower case. Empty extras are
// dropped, as are those already listed in any letter case: XYZ, an empty entry and xyz together
// add a single xyz, provided it is not built in.
QString MovieTypesShown(const QStringList& extraExtensions)
{
    QStringList types;
    for (const char* extension : MediaExtensions)
        types << QLatin1String(extension);
    for (const QString& extra : extraExtensions)
        if (!extra.isEmpty() && !types.contains(extra, Qt::CaseInsensitive))
            types << extra.toLower();
    return types.join(QStringLiteral(", "));
}

// Builds the advice from two language texts, one taking the list of types and the other the path
// through the menus. All captions come from the same language file, so the path reads as the user
// sees it on screen.
QString MovieTypesAdvice(const QStringList& extraExtensions, const QString& languageFile)
{
    // Where the extra types are: the menu and its item, the options' page, the list's
    // label, each as it shows (no "&" marks, no dots after an item that opens a window).
    const auto shown = [&languageFile](const char* section, const char* key) {
        QString text = LabelDisplayText(LanguageText(section, key, languageFile));
        // Checked after the display conversion, so it sees the visible end of the caption. Only
        // three separate dots are removed; a single ellipsis character would stay.
        if (text.endsWith(QLatin1String("...")))
            text.chop(3);
        return text;
    };
    const QString where = shown("FormTavimor", "TBXNarzedzia1_Cpt") + QStringLiteral(" > ")
                          + shown("FormTavimor", "TBXUstawieniaprogramu1_Cpt") + QStringLiteral(" > ")
                          + shown("FormUstawienia", "Associations") + QStringLiteral(" > ")
                          + shown("FormUstawienia", "LabelOther_Cpt");
    // Each text has its own marker filled before the two are joined, so a percent sign in the list
    // of types cannot be taken for the marker of the path.
    return MainWindowText("MovieTypesLookedFor", languageFile).arg(MovieTypesShown(extraExtensions))
           + QStringLiteral("\\n") + MainWindowText("MovieTypeAddedIn", languageFile).arg(where);
}

namespace {

// A time of the status bar: in milliseconds as PositionShown gives them at the rate.
QString statusTimeText(double seconds, double fps)
{
    // The middle of the millisecond shown, which every cut of the time text keeps.
    const double shown = (double(PositionShown(seconds, fps).milliseconds) + 0.5) / 1000;
    // With 1234 milliseconds the value is 1.2345, which cuts to 1.234. Plain 1.234 may be stored
    // as slightly less and could then be cut to 1.233.
    return FormatTime(shown, u':', false, true, u'.');
}

} // namespace

// The time display and the control panel share one text, while the status bar gets its own with
// milliseconds, rounded to the given rate the same way as the position beside it.
void ShowDuration(double d, double fps, MovieDisplays& displays)
{
    const QString text = FormatTime(d);
    displays.setTimeDisplayDuration(text);
    displays.setLabelText(MovieWindow::ControlPanel, QStringLiteral("LabelDuration"), text);
    displays.setStatusPanelText(StatusPanel::Duration, statusTimeText(d, fps));
}

void ShowPlaybackPosition(double x, const PositionDisplayState& state, MovieDisplays& displays)
{
    // Without a movie the elapsed time reads zero whatever position the caller passed. The
    // progress display is not covered by this: it takes the player's own values from the state
    // unchanged.
    if (!state.movieOpen)
        x = 0;
    const QString elapsed = FormatTime(x);
    // Mode 1 shows the elapsed time, any other mode the time left. At 30 of 100 seconds that is
    // 70; a position slightly past the duration gives 0 instead of a negative time. The control
    // panel label shows the elapsed time in both modes.
    if (state.progressTimeMode == 1)
        displays.setTimeDisplayCurrent(elapsed);
    else
        displays.setTimeDisplayCurrent(FormatTime(std::max(0.0, state.duration - x), u'-'));
    displays.setLabelText(MovieWindow::ControlPanel, QStringLiteral("LabelCurrent"), elapsed);
    displays.setTimeDisplayProgress(state.playerPosition, state.playerDuration);
    // In full screen the status text is left as it was, until the next call outside full screen
    // brings it up to date.
    if (!state.fullScreen)
        displays.setStatusPanelText(StatusPanel::Position, statusTimeText(x, state.fps));
}

QString MovieDetailsText(const QString& codecTag, const MovieFacts& movie)
{
    // With the tag XVID the bracket starts "(XVID 640x480"; with an empty tag the blank after it
    // is left out too, giving "(640x480".
    return QStringLiteral("     (") + codecTag + (codecTag.isEmpty() ? QString() : QStringLiteral(" "))
           + pictureSize(movie) + QStringLiteral("  ") + FormatFloatDot(movie.fps) + QStringLiteral(" fps)     ")
           + movie.fileSize;
}

void ShowMovieStatusPanels(const QString& codecTag, const MovieFacts& movie, MovieDisplays& displays)
{
    displays.setStatusPanelText(StatusPanel::Path, movie.fileName);
    displays.setStatusPanelText(StatusPanel::Size, movie.fileSizeNoBlank);
    displays.setStatusPanelText(StatusPanel::Codec, codecTag);
    displays.setStatusPanelText(StatusPanel::Picture, pictureSize(movie));
    // Uses the same function as a later change of the rate, so the text and its red mark follow
    // one rule.
    UpdateFpsStatusPanel(movie.fps, movie.movieFps, displays);
}

void UpdateFpsStatusPanel(double fps, double movieFps, MovieDisplays& displays)
{
    const QString text = FormatFloatDot(fps);
    displays.setStatusPanelText(StatusPanel::FrameRate, text + QStringLiteral("fps"));
    // Compares the texts, not the numbers, so the panel turns red only when the rate in use
    // visibly differs from the movie's own. A difference lost in formatting does not count.
    displays.setStatusPanelRed(StatusPanel::FrameRate, text != FormatFloatDot(movieFps));
}

// Sets every listed command from the arguments alone and remembers nothing, so it has to be called
// again when the movie, the subtitles or the measurements change.
void EnableMovieCommands(bool enable, bool subtitlesShown, const DelayMeasurementTimes& delays,
                         MovieDisplays& displays)
{
    // Both ends must lie strictly after their starts. Subtitle times 10 and 70 with movie times 12
    // and 75 qualify; movie times 12 and 12 do not, as they span no time.
    const bool delaysInOrder = delays.endSubtitle > delays.startSubtitle && delays.endMovie > delays.startMovie;
    for (const MovieControl& c : movieCommands) {
        bool on = enable;
        if (c.needs == Needs::ShownSubtitles)
            on = on && subtitlesShown;
        else if (c.needs == Needs::OrderedDelays)
            on = on && delaysInOrder;
        displays.setControlEnabled(c.window, QLatin1String(c.name), on);
    }
}

// Depends on sound output alone, so these controls can stay usable without a movie. That is why
// they are kept out of the tables that follow the movie.
void EnableVolumeControls(bool soundOutput, MovieDisplays& displays)
{
    static const MovieControl volumeControls[] = {
        {MovieWindow::Player, "KVTrackBarVolume"},      {MovieWindow::Player, "TBXItemVolume1"},
        {MovieWindow::Player, "TBXItemVolume2"},        {MovieWindow::SliderPanel, "KVTrackBarVolume"},
        {MovieWindow::SliderPanel, "KVTrackBarBalance"}, {MovieWindow::SliderPanel, "SpeedButtonBalanceCenter"},
        {MovieWindow::SliderPanel, "ImageVolume"},      {MovieWindow::SliderPanel, "ImageVolumeMute"},
        {MovieWindow::SliderPanel, "ImageVolumeMS"},
    };
    for (const MovieControl& c : volumeControls)
        displays.setControlEnabled(c.window, QLatin1String(c.name), soundOutput);
}

void EnablePlaybackControls(bool enable, const MovieFacts& movie, bool playlistHasSeveralItems,
                            const QStringList& extraExtensions, MovieDisplays& displays)
{
    for (MovieWindow w : {MovieWindow::Player, MovieWindow::ControlPanel}) {
        for (const char* name : {"TBXItemPause", "TBXItemBack", "TBXItemFFwd", "TBXItemStop"})
            displays.setControlEnabled(w, QLatin1String(name), enable);
        // Needs a movie and a playlist without several items, the same condition as the Main
        // window command set after this loop.
        displays.setControlEnabled(w, QStringLiteral("TBXItemContFile"), enable && !playlistHasSeveralItems);
    }
    displays.setControlEnabled(MovieWindow::Main, QStringLiteral("TBXOdtwarzajWszystkieFilmyWKatalogu"),
                               enable && !playlistHasSeveralItems);

    // One dimension of zero is enough to count as no picture.
    const bool picture = movie.sourceWidth != 0 && movie.sourceHeight != 0;
    displays.setControlVisible(MovieWindow::Player, QStringLiteral("PanelTavimorLogo"), !enable || !picture);
    // Exactly one of three cases applies. Without a movie only the logo image shows; a sound file
    // shows the music image and the logo; another file without a picture shows only the no-video
    // image. With a picture the three images keep their state, as only the panel is switched.
    if (!enable || !picture) {
        // Relies on the order of MediaExtensions: the audio types have to stand together at its
        // end, from number FirstAudioExtension on. A video type added after them would be shown as
        // sound.
        const bool sound = enable && MovieExtensionIndex(movie.fileName, extraExtensions) >= FirstAudioExtension;
        displays.setControlVisible(MovieWindow::Player, QStringLiteral("ImageNoVideo"), enable && !sound);
        displays.setControlVisible(MovieWindow::Player, QStringLiteral("ImageMusic"), sound);
        displays.setControlVisible(MovieWindow::Player, QStringLiteral("ImageTavimorLogo"), !enable || sound);
    }

    // Only the enable flag counts here; a needs value given to a row of this table would have no
    // effect.
    for (const MovieControl& c : playbackSliders)
        displays.setControlEnabled(c.window, QLatin1String(c.name), enable);
}
