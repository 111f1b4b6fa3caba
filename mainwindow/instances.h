#pragma once
// This copy of the program and the others: whether it hands its arguments to a copy that
// runs already, the lists other copies (or a host program) hand to it, and the files of
// a command line or a drop, opened as subtitles or as the playlist. The main window owns
// one; what opening needs of the window it reaches through InstancesWindow.

#include "mainwindow/commandcontext.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <memory>
#include <utility>

class HostLink;

// What taking files needs of the main window.
class InstancesWindow {
public:
    virtual ~InstancesWindow() = default;
    // Asks to save a modified document before it is dropped: false when it must stay.
    virtual bool QuerySaveSubtitles() = 0;
    // Opens a subtitle file of the command line (converted without asking).
    virtual void OpenSubtitleFile(const QString& path) = 0;
    virtual bool OpenMovie(const QString& path, bool searchOtherSubtitles, bool openSubtitles, bool useGivenPosition,
                           double position) = 0;
    // The playlist's movie could not be opened: the playlist goes on as at a movie's end.
    virtual void MovieNotOpened() = 0;
    virtual bool MovieLoaded() const = 0;
    virtual void StartAutoPlay() = 0;
    virtual void StartAutoFullScreen() = 0;
    // Files the host asked for cannot be opened: the host hears of it.
    virtual void ReportOpenFailureToHost() = 0;
    // Files were refused because a dialog is open: the window shows itself to the user.
    virtual void FilesRefused() = 0;
    // The window back from the taskbar when it is minimised.
    virtual void RestoreIfMinimized() = 0;
    // The window back from the taskbar and, unless it stays minimised, activated.
    virtual void RestoreAndActivate() = 0;
    // A second start named a new host window.
    virtual void RetargetHost(qint64 window) = 0;
};

class Instances {
public:
    Instances(CommandContext context, const HostLink& host, std::unique_ptr<InstancesWindow> window);
    ~Instances();

    // True when a running copy took this copy's arguments; otherwise this copy listens
    // for later ones.
    bool HandOverToRunningInstance();
    // Options, subtitle files and playlist paths (the program's name not included).
    void ProcessArguments(const QStringList& args);
    // Arguments or a host's file list from another process: taken now, or queued while
    // the start or an earlier list is under way; refused while a dialog is open.
    void TakeOrQueue(qint64 tag, const QByteArray& payload);
    // The lists that arrived during the start or while another one was taken, in their
    // order, once the start is done.
    void RunQueuedHandOvers();
    void TakeCopyData(qint64 tag, const QByteArray& payload);
    // True (with a beep) when a dialog is open, so files from another process are refused.
    bool RefusedForDialog();

    quint32 InstanceAtom = 0;      // the instance token this copy holds (0 when none)
    bool HandOverDone = false;     // the arguments went to a running copy: this copy quits
    bool FirstShowPending = true;  // the first showing has not run yet
    bool CopyDataBusy = false;     // a list is being taken
    bool StartDone = false;        // the start timer's work is done
    QList<std::pair<qint64, QByteArray>> QueuedHandOvers; // data tag and payload

private:
    CommandContext m_context;
    const HostLink& m_host;
    std::unique_ptr<InstancesWindow> m_window;
};

class TFormTavimor;
// The main window's object, taking files through the window's commands.
std::unique_ptr<Instances> MakeWindowInstances(TFormTavimor& window);
