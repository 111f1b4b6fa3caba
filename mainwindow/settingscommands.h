#pragma once
// Loading the settings onto the windows and saving them from the windows: the settings
// record holds every stored value; the loader reads the store into it and puts each value
// onto the window or control it belongs to, and the saver takes those values back from
// the windows into a copy of the record and writes that.

#include "mainwindow/commandcontext.h"
#include "platform/core/textfile.h"

#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class HostLink;
class MovieIniHost;
class QAction;
class QLabel;
class QTimer;
class QToolBar;
struct SettingsNotSaved;

// What loading and saving the settings need of the main window beyond its widget.
class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;
    // The hidden label whose font is the subtitle font.
    virtual QLabel& SubtitleFontLabel() const = 0;
    // The subtitle font onto the subtitle windows, which are placed again.
    virtual void ApplySubtitleFont() = 0;
    virtual void SetDefaultFormat(int format) = 0;
    // The hold after a position change before a subtitle shows.
    virtual QTimer& NewTextTimer() const = 0;
    // The toolbars in their docks, rows and places as the settings say.
    virtual void ApplyStoredToolbarSettings() = 0;
    virtual void SetToolbarDockPlace(QToolBar* bar, int position, int row) = 0;
    virtual void GetToolbarDockPlace(const QToolBar* bar, int& position, int& row) const = 0;
    // The area of the window a toolbar lies in.
    virtual Qt::ToolBarArea ToolBarAreaOf(const QToolBar* bar) const = 0;
    virtual void SetTrackerWidths(int seek, int other) = 0;
    virtual bool FullScreen() const = 0;
    // The window's bounds before it entered full screen.
    virtual QRect BoundsBeforeFullScreen() const = 0;
    // What the open movie's own file is written from.
    virtual MovieIniHost& MovieIni() = 0;
};

class SettingsCommands {
public:
    SettingsCommands(CommandContext context, const HostLink& host, std::unique_ptr<SettingsWindow> window);
    ~SettingsCommands();

    // Reads the whole store into the settings and puts every value onto the windows built
    // so far; runs once, at the first showing. A store file that cannot be read is moved
    // aside at once (not in embedded mode, which saves nothing), so that no save writes
    // over it; the defaults are in use.
    void LoadSettings();
    // Tells the user of a store that could not be read at the start: which file, why, and
    // where it went (or that it stays and is not written over). Once the language is
    // applied; nothing when the store was read.
    void TellRefusedStore();
    // The settings record as the windows stand now: the settings with the values the
    // windows hold (fonts, bounds, playlist, checks, toolbars, sliders) taken from them.
    TIni CurrentSettings() const;
    // Writes CurrentSettings(): the state of the run always, the preferences with
    // saveAll (without those the options dialog leaves alone when fromOptions), the video
    // settings with saveVideo. False, saying why in *failure, when the store could not be
    // written.
    bool SaveSettings(bool saveAll, bool saveVideo, bool fromOptions, SettingsNotSaved* failure = nullptr);
    // SaveSettings for a save the user waits on: when the store cannot be written, he is
    // told which file and why, as of any file that could not be written. A save the
    // program makes on its own (sayAgain false) does not tell again the failure the user
    // was last told of.
    bool SaveSettingsOrTell(bool saveAll, bool saveVideo, bool fromOptions, bool sayAgain = true);
    // The state of the run (not in embedded mode) and the open movie's own file. A failure
    // is logged; with tellFailure (the quit, after which nothing saves them) the user is
    // also told, as SaveSettingsOrTell tells him, unless it is the failure he was last
    // told of (the store cannot be written for the same cause).
    void SaveSessionSettings(bool tellFailure = false);
    // The first save of the run, once the language is applied: a store that cannot be
    // written (another user's file whose owner a save cannot keep, a full disk) is told
    // now, with its file and cause, not only at the quit when the run's settings are lost.
    void SaveAtStart();
    // Tells the user, once at the start, that the INI file beside the program is there
    // but not read (it could hold the store choice and the settings of a portable
    // install): which file, why, where the settings are kept instead and what to do.
    void ReportIgnoredSettingsFile();

private:
    QAction* ownItem(const char* name) const; // an item of the main window, nullptr when none
    // Tells the user that the store could not be written, under the headline; sayAgain
    // false says nothing when he was last told of the same file and cause.
    void tellNotSaved(const SettingsNotSaved& failure, const QString& headline, bool sayAgain = true);
    void applyLoadedSubtitleFont();
    void applyLoadedWindowPlacement();
    void applyLoadedPlaylist();
    void applyLoadedPreferences();
    void applyLoadedToolbars();

    CommandContext m_context;
    const HostLink& m_host;
    std::unique_ptr<SettingsWindow> m_window;

    // The store refused at the start, until the user is told.
    struct RefusedStore {
        QString path;
        TextFile::ReadProblem problem;
        QString keptAs; // empty when it could not be moved
        QString moveError;
    };
    std::optional<RefusedStore> m_refused;
    // The file and cause of the failure to write the store the user was last told of (a
    // refused store left in place counts: no save writes over it); empty when none.
    QString m_toldPath;
    QString m_toldCause;
};

struct IgnoredSettingsFile;
// The message of ReportIgnoredSettingsFile in the language of `languageFile`; `storeInUse`
// is the file the settings are kept in instead. Lines are separated by the two characters
// \n, as message texts are.
QString IgnoredSettingsFileMessage(const IgnoredSettingsFile& file, const QString& storeInUse,
                                   const QString& languageFile);

class TFormTavimor;
// The main window's object.
std::unique_ptr<SettingsCommands> MakeWindowSettingsCommands(TFormTavimor& window);
