/*
 * Turns the calls that would change a window into text lines in one shared list, in call order, so
 * a test can check both what was asked and in which sequence. Plain queries leave no line and
 * return a public member or a fixed value, while messageBox(), findMovieSubtitles() and
 * querySaveSubtitles() log first and then answer. The real windows are reached for the movie that
 * the subtitles belong to, for the INI host and, when a test switches it on, for saving the
 * session. A test sets the answers, runs the code that uses the interface, then reads the list
 * whole or filtered by first word.
 */
#pragma once
// Stands in for the other windows while a movie is opened, closed or followed by the main
// timer: records every call as a line ("showInfo <text>", "checked Player TBXItemPause 1",
// "openSubtitles <path> 1", ...) and answers the questions with what the test set. The
// per-movie INI file and the saving of the state of the run go to the real main window.

#include "mainwindow/moviewindows.h"
#include "playback/movieini.h"

#include <QStringList>

class RecordingMovieWindows final : public MovieWindows {
public:
    // real: the main window's own windows, for the per-movie INI file and the saves.
    explicit RecordingMovieWindows(MovieWindows& real)
        : real_(real)
    {
    }

    // Grows by one line per recorded call and is not cleared by this class, so a test interested
    // in a single step has to empty it before that step.
    QStringList calls;
    // The lines whose first word is one of names, in order.
    QStringList only(const QStringList& names) const
    {
        QStringList lines;
        // The first word is the text up to the first space, or the whole line when it has none,
        // and it is compared as a whole: "status" selects "status 2 Ready" but not "statusRed 2
        // 1". The word can differ from the method's name, as "checked" does for
        // setControlChecked(). Repeated lines are kept.
        for (const QString& line : calls)
            if (names.contains(line.section(u' ', 0, 0)))
                lines << line;
        return lines;
    }

    // Answers.
    bool editor = true;
    // Returned by findMovieSubtitles() for whatever path it is given; the path shows only in the
    // recorded line.
    MovieSubtitles matchingSubtitles = MovieSubtitles::Found;
    bool saveAllowed = true;
    // The same answer goes to each message box, whatever its flags, until the test changes it.
    int boxAnswer = 0;
    // Unlike the other answers this one also changes by itself: toggleSubtitleDisplay() flips it.
    bool displayOn = false;
    bool severalListed = false;
    QString listedFile;
    // Off by default, so a requested save is recorded but the real window writes nothing.
    bool saveForReal = false;
    QPoint cursor;
    // Left empty, it reports that the control panel has no rectangle; a test sets one to place the
    // cursor inside or outside it.
    std::optional<QRect> panel;
    bool timeDisplay = false;

    // The text is filled in last, so a "%1" inside it stays as it is instead of being taken for a
    // place to fill.
    void setStatusPanelText(int panel, const QString& text) override { add(QStringLiteral("status %1 %2").arg(panel).arg(text)); }
    void setStatusPanelRed(int panel, bool red) override { add(QStringLiteral("statusRed %1 %2").arg(panel).arg(int(red))); }
    void setTimeDisplayCurrent(const QString& text) override { add(QStringLiteral("timeCurrent ") + text); }
    void setTimeDisplayDuration(const QString& text) override { add(QStringLiteral("timeDuration ") + text); }
    void setTimeDisplayProgress(double position, double length) override
    {
        // Doubles are written with up to six significant digits, so an expected line must be
        // rounded the same way: a position of 1234.5678 is recorded as 1234.57.
        add(QStringLiteral("progress %1 %2").arg(position).arg(length));
    }
    void setLabelText(MovieWindow w, const QString& name, const QString& text) override
    {
        add(QStringLiteral("label %1 %2 %3").arg(windowName(w), name, text));
    }
    void setControlEnabled(MovieWindow w, const QString& name, bool on) override
    {
        add(QStringLiteral("enabled %1 %2 %3").arg(windowName(w), name).arg(int(on)));
    }
    void setControlVisible(MovieWindow w, const QString& name, bool on) override
    {
        add(QStringLiteral("visible %1 %2 %3").arg(windowName(w), name).arg(int(on)));
    }

    void setBusyCursor(bool busy) override { add(QStringLiteral("busy %1").arg(int(busy))); }
    void showInfo(const QString& text, int colour) override
    {
        // The colour is written in hexadecimal without a prefix: 255 with the text "Saved" gives
        // "showInfo ff Saved".
        add(QStringLiteral("showInfo %1 %2").arg(colour, 0, 16).arg(text));
    }
    void silenceMessages(bool silence) override { add(QStringLiteral("silence %1").arg(int(silence))); }
    int messageBox(const QString& text, const QString& caption, int flags) override
    {
        // The line has the flags, then the caption, then the text, which is not the order of the
        // parameters. Caption and text are filled in together, so a "%" sequence in the caption
        // cannot swallow the text.
        add(QStringLiteral("messageBox %1 %2 %3").arg(flags).arg(caption, text));
        return boxAnswer;
    }
    void sendToHost(int code, qint64 value) override { add(QStringLiteral("sendToHost %1 %2").arg(code).arg(value)); }
    void runMediaAnalysisTool(const QString& tool, const QString& movie) override
    {
        add(QStringLiteral("runMediaAnalysisTool %1 %2").arg(tool, movie));
    }
    void setControlChecked(MovieWindow w, const QString& name, bool checked) override
    {
        add(QStringLiteral("checked %1 %2 %3").arg(windowName(w), name).arg(int(checked)));
    }
    void setSeekSliderMaximum(int tenths) override { add(QStringLiteral("seekMaximum %1").arg(tenths)); }
    void setSeekSliderPosition(int tenths) override { add(QStringLiteral("seekPosition %1").arg(tenths)); }
    void addTrayIcon() override { add(QStringLiteral("addTrayIcon")); }
    void removeTrayIcon() override { add(QStringLiteral("removeTrayIcon")); }
    void setMute(bool mute) override { add(QStringLiteral("setMute %1").arg(int(mute))); }
    void setFileNameCaption(const QString& name, const QString& extension, const QString& details) override
    {
        // Bars separate the three parts because a file name may hold spaces and a part may be
        // empty: "film one", "avi" and no details give "fileNameCaption film one|avi|".
        add(QStringLiteral("fileNameCaption %1|%2|%3").arg(name, extension, details));
    }
    void syncSliderPanel() override { add(QStringLiteral("syncSliderPanel")); }
    void applyZoomSlider(int zoom) override { add(QStringLiteral("applyZoomSlider %1").arg(zoom)); }
    void fitPictureTo43() override { add(QStringLiteral("fitPictureTo43")); }
    void addRecentMovie(const QString& path) override { add(QStringLiteral("addRecentMovie ") + path); }
    bool editorShown() const override { return editor; }
    // The request is only recorded: editorShown() goes on answering with the editor member, so a
    // test that needs the new state has to set that member itself.
    void showEditorLayout(bool show, bool relayout) override
    {
        add(QStringLiteral("showEditorLayout %1 %2").arg(int(show)).arg(int(relayout)));
    }
    void enableEditorCommands(bool enable) override { add(QStringLiteral("enableEditorCommands %1").arg(int(enable))); }
    void updateCommandStates() override { add(QStringLiteral("updateCommandStates")); }
    void refreshEditorStatus() override { add(QStringLiteral("refreshEditorStatus")); }
    MovieSubtitles findMovieSubtitles(const QString& moviePath) override
    {
        add(QStringLiteral("findMovieSubtitles ") + moviePath);
        return matchingSubtitles;
    }
    void keepTextAsMovieSubtitles() override { add(QStringLiteral("keepTextAsMovieSubtitles")); }
    QString subtitlesMovie() const override { return real_.subtitlesMovie(); }
    bool querySaveSubtitles(const QString& moviePath) override
    {
        add(QStringLiteral("querySaveSubtitles ") + moviePath);
        return saveAllowed;
    }
    void openSubtitleFile(const QString& path, bool checkOtherVersions) override
    {
        add(QStringLiteral("openSubtitleFile %1 %2").arg(path).arg(int(checkOtherVersions)));
    }
    void buildMovieInfo() override { add(QStringLiteral("buildMovieInfo")); }
    void hideSubtitle() override { add(QStringLiteral("hideSubtitle")); }
    bool subtitleDisplayOn() const override { return displayOn; }
    void toggleSubtitleDisplay() override
    {
        add(QStringLiteral("toggleSubtitleDisplay"));
        // Keeps later answers of subtitleDisplayOn() in step, so code that toggles the display and
        // then asks again sees the change.
        displayOn = !displayOn;
    }
    void hideSubtitleWindows() override { add(QStringLiteral("hideSubtitleWindows")); }
    void clearDelayMeasurements() override { add(QStringLiteral("clearDelayMeasurements")); }
    void layoutVideoWindow() override { add(QStringLiteral("layoutVideoWindow")); }
    void splitVideoAndEditor() override { add(QStringLiteral("splitVideoAndEditor")); }
    void shrinkPlayerPanel() override { add(QStringLiteral("shrinkPlayerPanel")); }
    void relayoutWithoutMovie() override { add(QStringLiteral("relayoutWithoutMovie")); }
    void showPictureAt100() override { add(QStringLiteral("showPictureAt100")); }
    void updateZoomCommands() override { add(QStringLiteral("updateZoomCommands")); }
    void applyVideoTransform(int zoom, double heightRatio) override
    {
        add(QStringLiteral("applyVideoTransform %1 %2").arg(zoom).arg(heightRatio));
    }
    void setPlaybackRate(double rate) override { add(QStringLiteral("setPlaybackRate %1").arg(rate)); }
    void startZoomRefreshTimer() override { add(QStringLiteral("startZoomRefreshTimer")); }
    void startAutoPlayTimer() override { add(QStringLiteral("startAutoPlayTimer")); }
    void fillAudioStreamMenu(const QString& moviePath) override { add(QStringLiteral("fillAudioStreamMenu ") + moviePath); }
    void selectAudioStream(int index) override { add(QStringLiteral("selectAudioStream %1").arg(index)); }
    void setAudioStreamMenuEnabled(bool enabled) override { add(QStringLiteral("audioMenuEnabled %1").arg(int(enabled))); }
    void updateVolumeButton(bool on) override { add(QStringLiteral("updateVolumeButton %1").arg(int(on))); }
    void saveSessionSettings() override
    {
        // The path of the movie's INI file is a global that changes as movies come and go.
        // Recording its value at the moment of the call, before the real save runs, shows a test
        // which file was in force then.
        add(QStringLiteral("saveSessionSettings ") + MovieIniPath);
        if (saveForReal)
            real_.saveSessionSettings();
    }
    MovieIniHost& movieIniHost() override { return real_.movieIniHost(); }
    bool playlistHasSeveralItems() const override { return severalListed; }
    QString playlistCurrentFile() const override { return listedFile; }
    void showMouseCursor() override { add(QStringLiteral("showMouseCursor")); }
    void hideMouseCursor() override { add(QStringLiteral("hideMouseCursor")); }
    QPoint cursorPosition() const override { return cursor; }
    std::optional<QRect> controlPanelRect() const override { return panel; }
    // From here to applicationActive() the answers are fixed: no rectangle for the slider panel or
    // the playlist, nothing blocked, minimized, dragged or walked by keyboard, and an active
    // application. A test that needs another answer needs a new member for it.
    std::optional<QRect> sliderPanelRect() const override { return std::nullopt; }
    std::optional<QRect> playlistRect() const override { return std::nullopt; }
    bool controlPanelBlocked() const override { return false; }
    bool playerMinimized() const override { return false; }
    bool videoDragActive() const override { return false; }
    bool keyboardWalkRunning() const override { return false; }
    bool applicationActive() const override { return true; }
    void showControlPanel() override { add(QStringLiteral("showControlPanel")); }
    void closeControlPanel() override { add(QStringLiteral("closeControlPanel")); }
    bool timeDisplayVisible() const override { return timeDisplay; }
    void setStayOnTop(bool on) override { add(QStringLiteral("setStayOnTop %1").arg(int(on))); }

private:
    void add(const QString& line) { calls << line; }
    // Gives the window's word in the label, enabled, visible and checked lines. A value outside
    // the cases yields an empty name, which shows as two spaces in a row, so a new window needs
    // its own case here.
    static QString windowName(MovieWindow w)
    {
        switch (w) {
        case MovieWindow::Main: return QStringLiteral("Main");
        case MovieWindow::Player: return QStringLiteral("Player");
        case MovieWindow::ControlPanel: return QStringLiteral("ControlPanel");
        case MovieWindow::SliderPanel: return QStringLiteral("SliderPanel");
        }
        return QString();
    }

    // Held by reference, so the real windows must outlive this recorder.
    MovieWindows& real_;
};
