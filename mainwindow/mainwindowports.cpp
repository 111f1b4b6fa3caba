// The playback windows' ports over the main window and the other long-lived windows.
#include "mainwindow/mainwindowports.h"

#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"
#include "mainwindow/waitcursor.h"
#include "playback/formcontrolpanel.h"
#include "playback/formmessage.h"
#include "playback/formmp.h"
#include "playback/formplaylista.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QLabel>
#include <algorithm>

// --- Messages ------------------------------------------------------------------------------

void MainWindowPorts::showInfo(const QString& text, TColor color)
{
    // Without a message window the text is dropped silently, so callers need no check of their
    // own.
    if (FormMessage)
        FormMessage->ShowInfo(text, color, 0);
}

void MainWindowPorts::enableMessages(bool enable)
{
    // EnableCount is a counter, not a flag: an enable adds one and a disable takes one, so calls
    // may nest but must pair. Two disables followed by one enable leave the count one below where
    // it began.
    if (FormMessage)
        FormMessage->EnableCount += enable ? 1 : -1;
}

int MainWindowPorts::messageBox(const QString& text, const QString& caption, int flags)
{
    return AppInfo->MessageBox(text, caption, flags);
}

void MainWindowPorts::setBusyCursor(bool busy)
{
    SetBusyCursor(busy);
}

// --- The subtitle document -------------------------------------------------------------------

QString MainWindowPorts::subtitleFilePath() const
{
    return main_.Document.FileName; // empty for untitled subtitles
}

int MainWindowPorts::editorLineCount() const
{
    return main_.SynEdit->lineCount();
}

int MainWindowPorts::subtitleFormat() const
{
    return main_.Document.Format;
}

bool MainWindowPorts::openSubtitlesInPlaceOfText(const QString& path, const QString& moviePath)
{
    return main_.Files->OpenInPlaceOfText(path, moviePath);
}

bool MainWindowPorts::querySaveSubtitles(const QString& moviePath)
{
    return main_.Files->QuerySaveSubtitles(moviePath);
}

bool MainWindowPorts::splitSubtitlesAtTime(double length, const QString& moviePath)
{
    return main_.Combine->SplitSubtitlesAtTime(length, moviePath, true);
}

void MainWindowPorts::keepSubtitlesWithMovie(const QString& moviePath)
{
    main_.Document.StayWithMovie(moviePath);
}

// --- The subtitle display --------------------------------------------------------------------

bool MainWindowPorts::subtitleDisplayOn() const
{
    return main_.Display->DisplayOn();
}

bool MainWindowPorts::subtitleDisplayEnabled() const
{
    // The answer is the enabled state of the menu action itself, so it is as current as the last
    // update of that action.
    return main_.Action(QStringLiteral("TBXWywietlajnapisy1"))->isEnabled();
}

void MainWindowPorts::toggleSubtitleDisplay()
{
    // This runs the menu command's handler and flips the display; a caller that wants it in a
    // given state compares subtitleDisplayOn() first.
    main_.Wywietlajnapisy1Click();
}

int MainWindowPorts::subtitleFontSize() const
{
    // The font of LabelSubFnt holds the subtitle font. Qt answers -1 here if that font was given
    // its size in pixels instead of points.
    return main_.LabelSubFnt->font().pointSize();
}

void MainWindowPorts::setSubtitleFontSize(int size)
{
    // A copy is changed and set back, so family and style survive and only the size differs. The
    // label must have the new font before ApplySubtitleFont() runs. Qt refuses sizes of zero or
    // less.
    QFont font = main_.LabelSubFnt->font();
    font.setPointSize(size);
    main_.LabelSubFnt->setFont(font);
    main_.Display->ApplySubtitleFont();
}

void MainWindowPorts::showSubtitleText(const QString& text)
{
    main_.Display->ShowSubtitleText(text);
}

void MainWindowPorts::resyncSubtitles()
{
    main_.Display->RequestResync();
}

// --- The video layout ------------------------------------------------------------------------

bool MainWindowPorts::fullScreen() const
{
    return main_.Screen.FullScreen;
}

void MainWindowPorts::setFullScreen(bool on)
{
    main_.FullScreen->SetFullScreen(on, false);
}

bool MainWindowPorts::compactView() const
{
    // CompactMode is a number; whatever is not zero counts as compact.
    return main_.Ini.CompactMode != 0;
}

bool MainWindowPorts::transformQuiet() const
{
    return main_.Picture->TransformQuiet();
}

void MainWindowPorts::layoutVideoWindow(bool reapplyTransform)
{
    main_.Picture->LayoutVideoWindow(reapplyTransform);
}

void MainWindowPorts::applyVideoTransform(int zoom, bool interactive, bool pauseAllowed, double heightRatio)
{
    main_.Picture->ApplyVideoTransform(zoom, interactive, pauseAllowed, heightRatio);
}

void MainWindowPorts::shrinkPictureAndReapply(int pixels)
{
    // FormMP is used without a test, so this may be called only while the player window exists.
    QWidget* video = FormMP->PanelVideo;
    // The width stays and the height stops at zero: a panel 30 high shrunk by 50 becomes 0 high,
    // not -20.
    video->resize(video->width(), std::max(video->height() - pixels, 0));
    // The transform is applied again with the stored zoom and height ratio, because the picture
    // has to be worked out anew for the smaller panel.
    main_.Picture->ApplyVideoTransform(main_.Ini.Zoom, false, false, main_.Ini.MovieHeightRatio);
}

// --- The playlist ----------------------------------------------------------------------------

bool MainWindowPorts::repeatChecked() const
{
    // A missing control panel or a missing repeat item reads as "not repeating".
    return FormControlPanel && FormControlPanel->TBXItemRepeat && FormControlPanel->TBXItemRepeat->isChecked();
}

bool MainWindowPorts::playlistHasSeveralItems()
{
    return FormPlayLista && FormPlayLista->HasSeveralItems();
}

bool MainWindowPorts::playlistPlayNext()
{
    // False also stands for a missing playlist window, so the caller can't tell that case from a
    // PlayNext() that answered false.
    return FormPlayLista && FormPlayLista->PlayNext();
}

void MainWindowPorts::playlistMarkPlaying(const QString& path)
{
    if (FormPlayLista)
        FormPlayLista->MarkPlaying(path);
}

// --- The main window's presence --------------------------------------------------------------

TIni& MainWindowPorts::ini()
{
    // This hands out the main window's own settings, not a copy: what a playback window changes
    // here is changed for the whole program.
    return main_.Ini;
}

QWidget* MainWindowPorts::mainWindow()
{
    return &main_;
}

bool MainWindowPorts::pluginMode() const
{
    return main_.Host.PluginMode;
}

void MainWindowPorts::focusMainWindow()
{
    FocusMainWindow();
}

void MainWindowPorts::hotKey(QKeyEvent* event)
{
    main_.Keys->HandleHotKey(event);
}

void MainWindowPorts::mouseWheel(int delta)
{
    main_.Keys->HandleMouseWheel(delta);
}

void MainWindowPorts::dropFiles(const QStringList& paths)
{
    main_.WMDropFiles(paths);
}

// --- The program's shared state --------------------------------------------------------------

QRect MainWindowPorts::monitorRect() const
{
    // QRect takes left, top, width and height here, not two corners. With left 1920 and width 1280
    // its right() is 3199.
    return {AppInfo->MonitorLeft, AppInfo->MonitorTop, AppInfo->MonitorWidth, AppInfo->MonitorHeight};
}

int MainWindowPorts::defaultMonitor() const
{
    return AppInfo->DefaultMonitor;
}

int MainWindowPorts::modalCount() const
{
    return AppInfo->ModalCount;
}

int MainWindowPorts::visiblePanelCount() const
{
    return AppInfo->VisiblePanelCount;
}

void MainWindowPorts::countVisiblePanel(int change)
{
    // The change is added, not stored, so whoever adds 1 for a panel must later pass -1 for it or
    // visiblePanelCount() stays too high.
    AppInfo->VisiblePanelCount += change;
}

TransformOptions MainWindowPorts::transformOptions() const
{
    // The two values go in by position, so their order must match the order of the fields in
    // TransformOptions.
    return {AppInfo->SimpleTransform, AppInfo->SimpleTransformFSOnly};
}

void MainWindowPorts::setPlayerPanelHeight(int height)
{
    AppInfo->PlayerPanelHeight = height;
}

// --- Speech ----------------------------------------------------------------------------------

void MainWindowPorts::toggleSpeech()
{
    main_.TBXItemSpeakClick();
}

void MainWindowPorts::speechStop()
{
    main_.Speaker->SpeechStop();
}

void MainWindowPorts::speakText(const QString& text)
{
    main_.Speaker->SpeakText(text);
}

// --- The control panel -----------------------------------------------------------------------

bool MainWindowPorts::controlPanelVisible() const
{
    // False covers both a hidden panel and one that doesn't exist.
    return FormControlPanel && FormControlPanel->isVisible();
}

bool MainWindowPorts::controlPanelBlocked() const
{
    return FormControlPanel && FormControlPanel->BlockAutoClose;
}

bool MainWindowPorts::ignoreSliderEvents() const
{
    return FormControlPanel && FormControlPanel->IgnoreSliderEvents;
}

void MainWindowPorts::setIgnoreSliderEvents(bool ignore)
{
    // The flag lives in the panel: set while there is no panel it is lost, and
    // ignoreSliderEvents() goes on answering false.
    if (FormControlPanel)
        FormControlPanel->IgnoreSliderEvents = ignore;
}
