// The main window's windows and commands as opening and closing a movie and the main timer
// see them, and the main window as the per-movie INI file sees it.
#include "mainwindow/moviewindows.h"

#include "mainwindow/componentnames.h"
#include "mainwindow/delaymeasurement.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/mainwindowports.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/waitcursor.h"
#include "platform/mediaanalysistool.h"
#include "playback/formcontrolpanel.h"
#include "playback/formcontrolpanelcontrols.h"
#include "playback/formfsprogress.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formnapis.h"
#include "playback/formplaylista.h"
#include "playback/kvtrackbar.h"
#include "playback/mediaplayernew.h"
#include "playback/movieini.h"
#include "settings/settingsio.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QSplitter>

namespace {

// The main window as the per-movie INI file sees it.
class MainWindowMovieIniHost final : public MovieIniHost, public MainWindowPorts {
public:
    // The same reference goes to the MainWindowPorts base, whose main_ the overrides below read,
    // so the host works on the live main window and must not outlive it.
    explicit MainWindowMovieIniHost(TFormTavimor& main)
        : MainWindowPorts(main)
    {
    }

    // Asks loaded() before touching Player, so with no movie the three queries answer an empty
    // name, 0.0 and 0 without reaching through the player pointer.
    QString movieFileName() const override { return loaded() ? main_.Player->FileName() : QString(); }
    double movieDuration() const override { return loaded() ? main_.Player->Duration() : 0.0; }
    int streamCount() const override { return loaded() ? main_.Player->StreamCount() : 0; }
    // Goes to the movie's state and not to the player, and is not tied to loaded(), unlike the
    // queries above.
    void setFrameRate(double fps) override { main_.Movie.SetFps(fps); }
    // Runs the menu command's own handler, so the change takes the same path as a click. It is a
    // toggle: a caller wanting a certain state has to compare the present one first.
    void toggleTransparentSubtitles() override { main_.Przezroczystenapisy1Click(); }
    TSDesc movieDescription() const override { return main_.Movie.Desc; }

private:
    // The gate the queries above share; call it before using main_.Player.
    bool loaded() const { return main_.isMovieLoaded(); }
};

// Forwards the calls to the main window's helper objects or to the global Form... windows. Where a
// window is tested for null the call quietly does nothing without it; the other calls, such as
// setMute or syncSliderPanel, need the control panel and the slider panel to exist already.
class MainWindowMovieWindows final : public MovieWindows {
public:
    // Both members refer to the same main window, which has to outlive this object.
    explicit MainWindowMovieWindows(TFormTavimor& main)
        : main_(main)
        , iniHost_(main)
    {
    }

    // --- MovieDisplays ------------------------------------------------------------------
    void setStatusPanelText(int panel, const QString& text) override
    {
        // A panel number for which StatusPanel gives null is passed over and its text is dropped.
        if (QLabel* label = main_.StatusPanel(panel))
            label->setText(text);
    }
    void setStatusPanelRed(int panel, bool red) override
    {
        // An empty style sheet takes the override away, so the label goes back to the colour it
        // inherits instead of to a fixed one.
        if (QLabel* label = main_.StatusPanel(panel))
            label->setStyleSheet(red ? QStringLiteral("color: rgb(255, 0, 0)") : QString());
    }
    void setTimeDisplayCurrent(const QString& text) override
    {
        // Without the time display the text is dropped, not kept for a display made later.
        if (FormFSProgress)
            FormFSProgress->SetCurrentText(text);
    }
    void setTimeDisplayDuration(const QString& text) override
    {
        if (FormFSProgress)
            FormFSProgress->SetDurationText(text);
    }
    void setTimeDisplayProgress(double position, double length) override
    {
        if (FormFSProgress)
            FormFSProgress->SetProgress(position, length);
    }
    void setLabelText(MovieWindow window, const QString& name, const QString& text) override
    {
        // qobject_cast gives null both for a missing control and for one that is no QLabel, so
        // either case ends here without a change.
        if (auto* label = qobject_cast<QLabel*>(findControl(window, name)))
            label->setText(text);
    }
    void setControlEnabled(MovieWindow window, const QString& name, bool enabled) override
    {
        // A name may belong to a QAction or to a QWidget, which share no setEnabled, hence the two
        // casts. Disabling an action also greys the menu entries and tool buttons that show it.
        QObject* control = findControl(window, name);
        if (auto* action = qobject_cast<QAction*>(control))
            action->setEnabled(enabled);
        else if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setEnabled(enabled);
    }
    void setControlVisible(MovieWindow window, const QString& name, bool visible) override
    {
        // The same two cases as in setControlEnabled. Hiding an action takes it out of the menus
        // and toolbars it was added to.
        QObject* control = findControl(window, name);
        if (auto* action = qobject_cast<QAction*>(control))
            action->setVisible(visible);
        else if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setVisible(visible);
    }

    // --- Messages, cursor, boxes ----------------------------------------------------------
    void setBusyCursor(bool busy) override { SetBusyCursor(busy); }
    void showInfo(const QString& text, int colour) override
    {
        if (FormMessage)
            FormMessage->ShowInfo(text, colour, 0);
    }
    void silenceMessages(bool silence) override
    {
        // A counter and not a flag: two nested silences lower it by 2, and the second release
        // brings it back to where it started. Each call with true therefore needs one with false.
        if (FormMessage)
            FormMessage->EnableCount += silence ? -1 : 1;
    }
    int messageBox(const QString& text, const QString& caption, int flags) override
    {
        return AppInfo->MessageBox(text, caption, flags);
    }
    void sendToHost(int code, qint64 value) override { main_.Host.Send(code, value); }
    void runMediaAnalysisTool(const QString& tool, const QString& movie) override
    {
        RunMediaAnalysisTool(tool, movie);
    }

    // --- Controls -----------------------------------------------------------------------
    void setControlChecked(MovieWindow window, const QString& name, bool checked) override
    {
        // Only actions are handled; a widget of that name keeps its state. QAction::setChecked
        // emits toggled on a change but not triggered, so handlers tied to a user's click do not
        // run.
        QObject* control = findControl(window, name);
        if (auto* action = qobject_cast<QAction*>(control))
            action->setChecked(checked);
    }
    void setSeekSliderMaximum(int tenths) override
    {
        // Both sliders get the same maximum, so one position means the same place on each. A movie
        // of 90 minutes comes in as 54000.
        for (TKVTrackBar* slider : seekSliders())
            slider->setMaxValue(tenths);
    }
    void setSeekSliderPosition(int tenths) override
    {
        // 12.3 seconds arrive as 123. A slider whose window does not exist is absent from the
        // list, and the other one still moves.
        for (TKVTrackBar* slider : seekSliders())
            slider->setPos(tenths);
    }
    void addTrayIcon() override { main_.System->AddTrayIcon(); }
    void removeTrayIcon() override { main_.System->RemoveTrayIcon(); }
    void setMute(bool mute) override { FormControlPanel->SetMute(mute, false); }
    void setFileNameCaption(const QString& name, const QString& extension, const QString& details) override
    {
        FormControlPanel->SetFileNameCaption(name, extension, details);
    }
    void syncSliderPanel() override
    {
        // The earlier value is kept and put back at the end instead of a plain false, so a caller
        // that had already silenced the slider events still has them silenced afterwards.
        const bool quiet = FormControlPanel->IgnoreSliderEvents;
        // Has to be set before the sliders move; otherwise their change events would be taken for
        // the user's and would apply settings again.
        FormControlPanel->IgnoreSliderEvents = true;
        // The positions come from the settings, apart from the font size, which is read from the
        // label that holds the subtitle font. The height ratio is first turned into a slider
        // position.
        FormControlPanelControls->SetSliderPositions(main_.Ini.MovieElevation, main_.LabelSubFnt->font().pointSize(),
                                                     HeightRatioPosition(main_.Ini.MovieHeightRatio),
                                                     main_.Ini.SubtitlesElevation, main_.Ini.MovieHorizontalPosition,
                                                     main_.Ini.SubtitlesWidth);
        FormControlPanel->IgnoreSliderEvents = quiet;
    }
    // IgnoreSliderEvents is left alone here, unlike in syncSliderPanel, because the slider's
    // change event is what applies the zoom.
    void applyZoomSlider(int zoom) override { FormControlPanelControls->SetZoomPosition(zoom); }
    void fitPictureTo43() override { FormControlPanel->FitToPicture(); }

    // --- Subtitle document and editor -----------------------------------------------------
    void addRecentMovie(const QString& path) override { main_.Recent->AddMovie(path); }
    // Answered from the setting and not from the menu item, so the two have to be kept in step.
    bool editorShown() const override { return main_.Ini.EditorEnabled; }
    void showEditorLayout(bool show, bool relayout) override { main_.Views->ShowEditorLayout(show, relayout); }
    // The argument has no influence: the states are worked out anew from their conditions, just as
    // in updateCommandStates.
    void enableEditorCommands(bool) override { main_.UpdateActionStates(); }
    void updateCommandStates() override { main_.UpdateActionStates(); }
    void refreshEditorStatus() override
    {
        // The editor paints its text on the viewport, so that is the widget to update. update()
        // only schedules the painting; the status handler below runs first.
        main_.SynEdit->viewport()->update();
        main_.SynEditStatusChange();
    }
    MovieSubtitles findMovieSubtitles(const QString& moviePath) override
    {
        return main_.Files->FindMovieSubtitles(moviePath);
    }
    void keepTextAsMovieSubtitles() override { main_.Files->KeepTextAsMovieSubtitles(); }
    QString subtitlesMovie() const override { return main_.Files->SubtitlesMovie(); }
    bool querySaveSubtitles(const QString& moviePath) override
    {
        return main_.Files->QuerySaveSubtitles(moviePath);
    }
    void openSubtitleFile(const QString& path, bool checkOtherVersions) override
    {
        // The caller decides only about the check for other versions; the three fixed flags stand
        // for the quiet opening the interface promises.
        main_.Files->OpenSubtitleFile(path, checkOtherVersions, false, false, true);
    }
    void buildMovieInfo() override { main_.Files->BuildMovieInfo(); }
    void hideSubtitle() override { main_.Display->HideSubtitle(); }
    bool subtitleDisplayOn() const override { return main_.Display->DisplayOn(); }
    // A toggle through the menu command's handler; ask subtitleDisplayOn() first to reach a
    // certain state.
    void toggleSubtitleDisplay() override { main_.Wywietlajnapisy1Click(); }
    void hideSubtitleWindows() override
    {
        if (FormNapis1)
            FormNapis1->SetSubtitlesVisible(false);
    }
    void clearDelayMeasurements() override { main_.Movie.Delays.Clear(); }

    // --- Picture and layout ---------------------------------------------------------------
    void layoutVideoWindow() override
    {
        // updateGeometry only tells the parent layout that the player window's size hints may have
        // changed. The picture itself is laid out by the next call, which also runs without a
        // player window.
        if (FormMP)
            FormMP->updateGeometry();
        main_.Picture->LayoutVideoWindow(true);
    }
    void splitVideoAndEditor() override
    {
        // With the editor panel hidden, or anything but two panes, there is nothing to share out
        // and the splitter stays as it is.
        const QList<int> sizes = main_.SplitterVideo->sizes();
        if (sizes.size() != 2 || !main_.PanelTxtVideoOver->isVisible())
            return;
        // The second pane takes the remainder, so no pixel is lost on an odd height: 701 gives 350
        // and 351.
        const int total = sizes[0] + sizes[1];
        main_.SplitterVideo->setSizes({total / 2, total - total / 2});
    }
    void shrinkPlayerPanel() override
    {
        const QList<int> sizes = main_.SplitterVideo->sizes();
        if (sizes.size() == 2 && main_.PanelTxtVideoOver->isVisible()) {
            constexpr int PanelHeightWithoutMovie = 160;
            const int total = sizes[0] + sizes[1];
            // A total of 600 gives 160 and 440. With a total of 100 the second size would be
            // negative, so it is held at 0 and the splitter fits the sizes to the room it has.
            main_.SplitterVideo->setSizes({PanelHeightWithoutMovie, std::max(0, total - PanelHeightWithoutMovie)});
        }
        // Outside the condition above, so the player window arranges its contents even when the
        // splitter was left alone.
        if (FormMP)
            FormMP->FormResize();
    }
    void relayoutWithoutMovie() override
    {
        if (FormMP)
            FormMP->PanelTavimorLogo->update();
        // Called directly because the window's size has not changed, so Qt would send no resize
        // event.
        main_.FormResize();
    }
    void showPictureAt100() override { main_.Pow100Click(); }
    void updateZoomCommands() override { main_.Picture->UpdateZoomCommands(); }
    void applyVideoTransform(int zoom, double heightRatio) override
    {
        main_.Picture->ApplyVideoTransform(zoom, false, false, heightRatio);
    }
    void setPlaybackRate(double rate) override { main_.Playback->SetPlaybackRate(false, rate); }
    void startZoomRefreshTimer() override
    {
        if (FormMP)
            FormMP->StartZoomRefreshTimer();
    }
    void startAutoPlayTimer() override { main_.Movies->StartAutoPlayTimer(); }

    // --- Audio streams --------------------------------------------------------------------
    void fillAudioStreamMenu(const QString& moviePath) override { main_.Audio->FillAudioStreamMenu(moviePath); }
    void selectAudioStream(int index) override { main_.Audio->SelectAudioStream(index); }
    void setAudioStreamMenuEnabled(bool enabled) override { main_.AudioStreams.submenu->setEnabled(enabled); }
    void updateVolumeButton(bool on) override { main_.Audio->UpdateVolumeButton(on); }

    // --- Settings -------------------------------------------------------------------------
    void saveSessionSettings() override { main_.Settings->SaveSessionSettings(); }
    // The host is a member of this object: the reference is good as long as the object lives, and
    // the caller must not delete it.
    MovieIniHost& movieIniHost() override { return iniHost_; }
    // Without a playlist window the answer is false, and playlistCurrentFile gives an empty path.
    bool playlistHasSeveralItems() const override { return FormPlayLista && FormPlayLista->HasSeveralItems(); }
    QString playlistCurrentFile() const override
    {
        return FormPlayLista ? FormPlayLista->GetCurrentFileName() : QString();
    }

    // --- Full screen ----------------------------------------------------------------------
    void showMouseCursor() override { main_.FullScreen->ShowMouseCursor(); }
    void hideMouseCursor() override { main_.FullScreen->HideMouseCursor(); }
    QPoint cursorPosition() const override { return QCursor::pos(); }
    std::optional<QRect> controlPanelRect() const override { return shownRect(FormControlPanel); }
    std::optional<QRect> sliderPanelRect() const override { return shownRect(FormControlPanelControls); }
    std::optional<QRect> playlistRect() const override { return shownRect(FormPlayLista); }
    bool controlPanelBlocked() const override { return FormControlPanel->BlockAutoClose; }
    // The player window lies inside the main window, so the main window's state is the one that
    // counts.
    bool playerMinimized() const override { return main_.isMinimized(); }
    bool videoDragActive() const override { return FormMP && FormMP->MouseDragActive; }
    bool keyboardWalkRunning() const override
    {
        return false; // the player's own menu is never walked with keys here
    }
    // Asks about the application, not one window, so it stays true while the focus moves between
    // the program's own windows.
    bool applicationActive() const override { return QApplication::applicationState() == Qt::ApplicationActive; }
    void showControlPanel() override
    {
        FormControlPanel->show();
        FormPlayLista->ShowIfEnabled();
    }
    void closeControlPanel() override
    {
        FormControlPanel->close();
        FormPlayLista->hide();
        // Restarted, so its whole interval counts from this closing even if it was already
        // running.
        FormMP->TimerNapisyToFront->stop();
        FormMP->TimerNapisyToFront->start();
    }
    // Existence is not enough: a display with a width of 0 counts as not shown.
    bool timeDisplayVisible() const override { return FormFSProgress && FormFSProgress->width() > 0; }

    void setStayOnTop(bool on) override { main_.FullScreen->SetStayOnTop(on); }

private:
    bool loaded() const { return main_.isMovieLoaded(); }

    // The seek sliders of the player window and of the control panel that exist.
    QList<TKVTrackBar*> seekSliders() const
    {
        // Looked up by name at each call, so a slider of a window created later is found without
        // any registration.
        QList<TKVTrackBar*> sliders;
        for (const auto& [window, name] : {std::pair{MovieWindow::Player, "KVTrackBarTrack"},
                                           std::pair{MovieWindow::ControlPanel, "KVTrackBar1"}})
            if (auto* slider = qobject_cast<TKVTrackBar*>(findControl(window, QLatin1String(name))))
                sliders << slider;
        return sliders;
    }

    static std::optional<QRect> shownRect(const QWidget* window)
    {
        // Absent and hidden windows give the same empty answer, so callers need no separate test
        // for either.
        if (!window || !window->isVisible())
            return std::nullopt;
        // Includes the window frame, and for a top-level window it is in screen coordinates, so it
        // can be compared with cursorPosition().
        return window->frameGeometry();
    }

    QWidget* windowOf(MovieWindow window) const
    {
        // The three Form... pointers may be null when their window does not exist; callers have to
        // test the result.
        switch (window) {
        case MovieWindow::Main: return &main_;
        case MovieWindow::Player: return FormMP;
        case MovieWindow::ControlPanel: return FormControlPanel;
        case MovieWindow::SliderPanel: return FormControlPanelControls;
        }
        // Reached only by a value outside the cases above.
        return nullptr;
    }

    // The window among the four a control belongs to: the nearest of them above it.
    QWidget* ownerOf(const QObject* control) const
    {
        const QWidget* windows[] = {&main_, FormMP, FormControlPanel, FormControlPanelControls};
        // Starts at the parent, so a window is not its own owner. For a label of the control panel
        // the walk meets FormControlPanel before the windows further out, and the nearest one
        // wins.
        for (QObject* o = control->parent(); o; o = o->parent())
            for (const QWidget* w : windows)
                if (w && o == w)
                    return const_cast<QWidget*>(w);
        // None of the four lies above the control, so findControl will not match it with any
        // window.
        return nullptr;
    }

    // A control by its component name, in its own window only: the player window and the
    // panels lie inside the main window's object tree and carry names of their own.
    QObject* findControl(MovieWindow window, const QString& name) const
    {
        // A window that has not been created is an ordinary state and is not reported.
        QWidget* owner = windowOf(window);
        if (!owner)
            return nullptr;
        // The search goes through the whole subtree, so from the main window "KVTrackBar1" also
        // turns up the control panel's slider. The ownerOf test below drops such a match.
        const QList<QObject*> found = owner->findChildren<QObject*>(name);
        for (QObject* control : found)
            if (ownerOf(control) == owner)
                return control;
        // Reached when the window exists but no control of its own bears the name, which points to
        // a misspelt or renamed component.
        ReportMissingComponent(name, owner);
        return nullptr;
    }

    TFormTavimor& main_;
    MainWindowMovieIniHost iniHost_;
};

} // namespace

// The object is created with new and handed over: the caller owns it and has to delete it before
// the main window goes.
MovieWindows* CreateMainWindowMovieWindows(TFormTavimor& main)
{
    return new MainWindowMovieWindows(main);
}
