#pragma once
// The link with a host program that embeds the player: embedded mode, the host's window
// and the rectangle it gives the video, the codes it speaks and the reports sent to it.
// The main window owns one link; the link knows no window, only the host channel of the
// platform.

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

class QEvent;
struct InstanceFrame;

// What the command line says of a host program: "--plugin <host window> <left> <top>
// <width> <height> <visible>". The host values are read whenever there are at least two
// arguments; missing or non-numeric ones take their defaults.
struct HostArguments {
    bool pluginMode = false;
    qint64 window = 0;
    int left = 100;
    int top = 50;
    int width = 600;
    int height = 400;
    bool visible = true;
};
// args: the whole command line, the program first. Nothing when it has no argument
// besides the program ("--plugin" alone is embedded mode with host 0).
std::optional<HostArguments> ReadHostArguments(const QStringList& args);

// Why an embedded start cannot go on: "--plugin" must be followed by the id of a window of
// this display, the host's (without one nobody could drive, show or end the player).
// Empty when the command line asks for no embedded mode or names such a window. The text
// is for the host's author, written to the standard error output.
QString HostStartProblem(const QStringList& args);
// The exit status of such a start.
inline constexpr int HostStartErrorStatus = 2;

// The host's rectangle for the video, kept to the size of the screens (`screens`, their
// bounding rectangle): width and height from 0 to the screens' width and height, left and
// top at most one such width or height beyond the screens' edges. A host cannot make the
// program draw a picture larger than the screens, and no value overflows.
struct HostRectangle {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const HostRectangle&) const = default;
};
HostRectangle BoundHostRectangle(qint64 left, qint64 top, qint64 width, qint64 height, const QRect& screens);

// The host's commands (message 55210: a code and its value).
namespace HostCommand {
inline constexpr qint64 Program = 199902;      // 1 exit, 2 hello, 3 volume query
inline constexpr qint64 Movie = 199950;        // close, play, pause, stop, folder steps, 5-second steps
inline constexpr qint64 Repeat = 199951;
inline constexpr qint64 FolderPlayback = 199952;
inline constexpr qint64 Seek = 199954;         // per mille of the movie
inline constexpr qint64 Volume = 199955;       // slider units, -100 .. 0
inline constexpr qint64 Visible = 199903;
inline constexpr qint64 Left = 199920;
inline constexpr qint64 Top = 199921;
inline constexpr qint64 Width = 199922;
inline constexpr qint64 Height = 199923;
} // namespace HostCommand

// The program's reports to the host (message 55210: a code and its value).
namespace HostReport {
inline constexpr int Greeting = 199901;  // the window the program shows
inline constexpr int Event = 199912;     // an event of the movie, below
inline constexpr int Position = 199913;  // per mille of the movie
inline constexpr int Volume = 199914;
inline constexpr qint64 EventOpenFailed = 50;
} // namespace HostReport

class HostLink {
public:
    bool PluginMode = false;                // embedded in a host program
    qint64 Window = 0;                      // the host's window; 0 for none
    HostRectangle Rectangle{100, 50, 600, 400}; // the host's rectangle for the video
    bool Visible = true;                    // the host shows the video

    // Embedded mode and the host's values from the command line; the rectangle kept to
    // the screens.
    void TakeArguments(const HostArguments& host, const QRect& screens);
    // Takes the host's rectangle, kept to the screens' size.
    void SetRectangle(qint64 left, qint64 top, qint64 width, qint64 height, const QRect& screens);
    // A command of the video's rectangle or visibility taken; false for any other code.
    bool TakeVideoCommand(qint64 code, qint64 value, const QRect& screens);
    // Where the video window goes: the host's rectangle, at least one pixel each way.
    QRect VideoGeometry() const;

    // Connects to the host's window; only a window of this display can be a host (its id
    // names the host's socket and owns the video window): any other leaves no host.
    void Connect();
    // A second start named a new host window: taken when it names a window of this
    // display (false otherwise).
    bool Retarget(qint64 window);
    // Embedded without a host: its window no longer exists (or never did).
    bool HostGone() const;

    // The reports: a code and its value (nothing without a host), the greeting with the
    // window the program shows, the volume, and an open failure.
    void Send(int code, qint64 value) const;
    void Greet(qint64 programWindow) const;
    void ReportVolume(int volume) const;
    void ReportOpenFailure() const;

    // Frames of the message range the host listens to are sent back to it.
    static bool Relayed(const InstanceFrame& frame);
    // A remote-control frame; a list of files the host sends.
    static bool IsRemoteControl(const InstanceFrame& frame);
    static bool IsHostFiles(const InstanceFrame& frame);
    // What embedded mode takes of every event of the program: its keys and shortcuts
    // (nothing outside embedded mode).
    bool TakesEvent(QEvent* event) const;
};
