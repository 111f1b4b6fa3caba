#pragma once
// Every port of the playback windows in one recording fake: settable state, and the
// commands recorded as lines of `calls` ("fullScreen 1", "wheel 120", "info Text ffff00",
// ...). The fake hosts of the windows derive from it beside their host interface, so
// every window's tests read and set the same fields.

#include "playback/ports.h"
#include "settings/tini.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

class FakePorts : public AllPorts {
public:
    // The program's shared state, named and preset as in TAppInfo.
    struct AppState {
        int ModalCount = 0;
        int VisiblePanelCount = 0;
        int PlayerPanelHeight = 0;
        bool SimpleTransform = true;
        bool SimpleTransformFSOnly = true;
        int DefaultMonitor = 0;
        int MonitorLeft = 0;
        int MonitorTop = 0;
        int MonitorWidth = 0;
        int MonitorHeight = 0;
    };

    TIni settings;
    AppState app;
    QWidget* mainWidget = nullptr; // stands for the main window
    QStringList calls;

    // Messages: shown while messageCount is 1 (as TFormMessage::EnableCount).
    int messageCount = 1;
    QStringList infos; // the texts shown
    QStringList boxes; // the texts of the message boxes
    int boxAnswer = 6; // Yes
    // The subtitle document.
    QString subtitles;
    int editorLines = 0;
    int format = 3;
    bool saveAgreed = true;
    bool splitDone = true; // the split for a next part happened (false: the text stayed whole)
    // The subtitle display.
    bool displayOn = false;
    bool displayEnabled = true;
    int fontSize = 24;
    // The video layout.
    bool full = false;
    bool compact = false;
    bool quiet = false;
    // The playlist.
    bool repeat = false;
    bool severalItems = false;
    QList<bool> playNextResults; // answers of the playlist's next entry, in order
    // The main window.
    bool plugin = false;
    int hotKeys = 0; // key presses handed on
    // Speech.
    QStringList spoken;
    // The control panel.
    bool panelVisible = false;
    bool panelBlocked = false;
    bool ignoringSliders = false;

    static QString name(const QString& path) { return QFileInfo(path).fileName(); }

    void showInfo(const QString& text, TColor color) override
    {
        if (messageCount != 1)
            return;
        infos << text;
        calls << QStringLiteral("info %1 %2").arg(text).arg(color, 6, 16, QLatin1Char('0'));
    }
    void enableMessages(bool enable) override { messageCount += enable ? 1 : -1; }
    int messageBox(const QString& text, const QString&, int) override
    {
        boxes << text;
        return boxAnswer;
    }
    void setBusyCursor(bool) override {}

    QString subtitleFilePath() const override { return subtitles; }
    int editorLineCount() const override { return editorLines; }
    int subtitleFormat() const override { return format; }
    bool openSubtitlesInPlaceOfText(const QString& path, const QString& moviePath) override
    {
        calls << QStringLiteral("openSubtitles ") + name(path) + (moviePath.isEmpty() ? QString() : u' ' + name(moviePath));
        return saveAgreed;
    }
    bool querySaveSubtitles(const QString& moviePath) override
    {
        calls << (moviePath.isEmpty() ? QStringLiteral("querySave") : QStringLiteral("querySave ") + name(moviePath));
        return saveAgreed;
    }
    bool splitSubtitlesAtTime(double length, const QString& moviePath) override
    {
        calls << QStringLiteral("split %1 %2").arg(length).arg(name(moviePath));
        return splitDone;
    }
    void keepSubtitlesWithMovie(const QString& moviePath) override
    {
        calls << QStringLiteral("keepSubtitlesWith ") + name(moviePath);
    }

    bool subtitleDisplayOn() const override { return displayOn; }
    bool subtitleDisplayEnabled() const override { return displayEnabled; }
    void toggleSubtitleDisplay() override
    {
        displayOn = !displayOn;
        calls << QStringLiteral("toggleDisplay");
    }
    int subtitleFontSize() const override { return fontSize; }
    void setSubtitleFontSize(int size) override { fontSize = size; }
    void showSubtitleText(const QString& text) override { calls << QStringLiteral("show ") + text; }
    void resyncSubtitles() override { calls << QStringLiteral("resync"); }

    bool fullScreen() const override { return full; }
    void setFullScreen(bool on) override
    {
        full = on;
        calls << QStringLiteral("fullScreen %1").arg(on);
    }
    bool compactView() const override { return compact; }
    bool transformQuiet() const override { return quiet; }
    void layoutVideoWindow(bool reapply) override { calls << QStringLiteral("layout %1").arg(reapply); }
    // Stores the zoom and the ratio as the main window does.
    void applyVideoTransform(int zoom, bool, bool, double heightRatio) override
    {
        settings.Zoom = zoom;
        settings.MovieHeightRatio = float(heightRatio);
        calls << QStringLiteral("transform %1 %2").arg(zoom).arg(heightRatio);
    }
    void shrinkPictureAndReapply(int pixels) override { calls << QStringLiteral("shrink %1").arg(pixels); }

    bool repeatChecked() const override { return repeat; }
    bool playlistHasSeveralItems() override { return severalItems; }
    bool playlistPlayNext() override
    {
        calls << QStringLiteral("playNext");
        return !playNextResults.isEmpty() && playNextResults.takeFirst();
    }
    void playlistMarkPlaying(const QString& path) override { calls << QStringLiteral("mark ") + name(path); }

    TIni& ini() override { return settings; }
    QWidget* mainWindow() override { return mainWidget; }
    bool pluginMode() const override { return plugin; }
    void focusMainWindow() override { calls << QStringLiteral("focus"); }
    void hotKey(QKeyEvent*) override
    {
        ++hotKeys;
        calls << QStringLiteral("hotKey");
    }
    void mouseWheel(int delta) override { calls << QStringLiteral("wheel %1").arg(delta); }
    void dropFiles(const QStringList& paths) override { calls << QStringLiteral("drop ") + paths.join(u' '); }

    QRect monitorRect() const override
    {
        return {app.MonitorLeft, app.MonitorTop, app.MonitorWidth, app.MonitorHeight};
    }
    void setMonitor(QRect monitor)
    {
        app.MonitorLeft = monitor.left();
        app.MonitorTop = monitor.top();
        app.MonitorWidth = monitor.width();
        app.MonitorHeight = monitor.height();
    }
    int defaultMonitor() const override { return app.DefaultMonitor; }
    int modalCount() const override { return app.ModalCount; }
    int visiblePanelCount() const override { return app.VisiblePanelCount; }
    void countVisiblePanel(int change) override { app.VisiblePanelCount += change; }
    TransformOptions transformOptions() const override { return {app.SimpleTransform, app.SimpleTransformFSOnly}; }
    void setPlayerPanelHeight(int height) override { app.PlayerPanelHeight = height; }

    void toggleSpeech() override { calls << QStringLiteral("toggleSpeech"); }
    void speechStop() override { calls << QStringLiteral("speechStop"); }
    void speakText(const QString& text) override { spoken << text.simplified(); }

    bool controlPanelVisible() const override { return panelVisible; }
    bool controlPanelBlocked() const override { return panelBlocked; }
    bool ignoreSliderEvents() const override { return ignoringSliders; }
    void setIgnoreSliderEvents(bool ignore) override { ignoringSliders = ignore; }
};
