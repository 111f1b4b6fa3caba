#pragma once
// This copy of the program and the others: whether it hands its arguments to a copy that
// runs already, the lists other copies (or a host program) hand to it, and the files of
// a command line or a drop, opened as subtitles or as the playlist. The main window owns
// one; what opening needs of the window it reaches through InstancesWindow.

#include "mainwindow/commandcontext.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <atomic>
#include <memory>
#include <utility>

class HostLink;
class QTimer;
struct ForeignFormat;
enum class InstanceStart;

// What taking files needs of the main window.
class InstancesWindow {
public:
    virtual ~InstancesWindow() = default;
    // Asks to save a modified document before it is dropped: false when it must stay.
    virtual bool QuerySaveSubtitles() = 0;
    // Opens a subtitle file of the command line, an import converted without asking;
    // askRate: at a frame rate the user gives, as the one in use belongs to a movie the
    // file was not named with.
    virtual void OpenSubtitleFile(const QString& path, bool askRate) = 0;
    // A subtitle file named that the text is of already: the text stays as it stands, as
    // the subtitles of what opens with it.
    virtual void KeepTextAsSubtitles() = 0;
    // The file is in a subtitle format the program does not read: the user is told so.
    virtual void ReportForeignFile(const QString& path, const ForeignFormat& format) = 0;
    virtual bool OpenMovie(const QString& path, bool searchOtherSubtitles, bool openSubtitles, bool useGivenPosition,
                           double position) = 0;
    // The playlist's movie could not be opened: the playlist goes on as at a movie's end.
    virtual void MovieNotOpened() = 0;
    virtual bool MovieLoaded() const = 0;
    virtual void StartAutoPlay() = 0;
    virtual void StartAutoFullScreen() = 0;
    // Files the host asked for cannot be opened: the host hears of it.
    virtual void ReportOpenFailureToHost() = 0;
    // Files wait because a dialog is open: the window shows itself to the user, who sees
    // the dialog that holds them.
    virtual void FilesWaitForDialog() = 0;
    // The window back from the taskbar when it is minimised.
    virtual void RestoreIfMinimized() = 0;
    // The window back from the taskbar and, unless it stays minimised, activated.
    virtual void RestoreAndActivate() = 0;
    // A second start named a new host window.
    virtual void RetargetHost(qint64 window) = 0;
};

// The exit status of a start whose files the running copy did not keep (or that were
// too many to hand over).
inline constexpr int HandOverNotKeptStatus = 3;

class Instances {
public:
    Instances(CommandContext context, const HostLink& host, std::unique_ptr<InstancesWindow> window);
    ~Instances();

    // True when this copy ends because of a running copy: it took this copy's arguments
    // (HandOverDone), or it did not keep them or they were more than one hand-over
    // carries (HandOverNotKept, and the user has been told why). Otherwise this copy
    // listens for later ones.
    bool HandOverToRunningInstance();
    // Options, subtitle files and playlist paths (the program's name not included).
    // Subtitles named with a movie (or a playlist) open once its first movie is open, so
    // that an import is converted at its frame rate; named alone they are the open
    // movie's; named after the list's second movie they are not opened, and the user is
    // told so. A file in a subtitle format the program does not read is named to the user
    // and goes nowhere. False when the user kept the changed text (Cancel to the save
    // question): then nothing changed, neither the movie nor the list.
    bool ProcessArguments(const QStringList& args);
    // Arguments or a host's file list from another process: taken now, or kept in the
    // queue while the start, an earlier list or a dialog (any modal window, message boxes
    // too) holds the program; a list kept for a dialog opens once it is closed.
    void TakeOrQueue(qint64 tag, const QByteArray& payload);
    // The lists that arrived during the start, while another one was taken or while a
    // dialog was open, in their order, once the start is done and as long as no dialog is
    // open; the rest wait for the dialog.
    void RunQueuedHandOvers();
    void TakeCopyData(qint64 tag, const QByteArray& payload);
    // Whether later starts' lists are kept: not while the program is closing (its close
    // question is up), where they would never open.
    void KeepHandOvers(bool keep);

    quint32 InstanceAtom = 0;      // the instance token this copy holds (0 when none)
    bool HandOverDone = false;     // the arguments went to a running copy: this copy quits
    bool HandOverNotKept = false;  // the running copy did not keep them: this copy quits too
    bool FirstShowPending = true;  // the first showing has not run yet
    bool CopyDataBusy = false;     // a list is being taken
    bool StartDone = false;        // the start timer's work is done
    QList<std::pair<qint64, QByteArray>> QueuedHandOvers; // data tag and payload

private:
    // A dialog holds the program: lists from other copies wait.
    bool dialogOpen() const;
    // Looks again in a moment whether the lists can be taken.
    void waitForDialogs();
    // What waits in the queue, told to the channel: later lists count against its bound.
    void countWaiting();
    // The arguments a running copy did not keep, told to the user (on the error output
    // only for a host's start, which shows no box), with `why`: they were more than one
    // hand-over carries (TooLarge), the running copy was busy with other connections
    // (Crowded), or it kept no files then (NotKept).
    void tellNotKept(const QStringList& args, bool embedded, InstanceStart why) const;

    CommandContext m_context;
    const HostLink& m_host;
    std::unique_ptr<InstancesWindow> m_window;
    // Whether the program is not closing, as the channel's thread reads it for its keep gate.
    std::shared_ptr<std::atomic<bool>> m_keeping;
    std::unique_ptr<QTimer> m_dialogWait;
};

class TFormTavimor;
// The main window's object, taking files through the window's commands.
std::unique_ptr<Instances> MakeWindowInstances(TFormTavimor& window);
