#pragma once
// The subtitle file commands of the File menu as objects of their own: opening the
// document (FileCommands), the history submenu (RecentFiles, recentfiles.h), importing
// and exporting (ImportExportCommands, importexportcommands.h) and combining files
// (CombineCommands, combinecommands.h). They reach the document, the editor, the movie,
// the settings and the message boxes through their context; what else of the main
// window they need is FileWindow, which the window gives them.

#include "engine/subtitleformats.h"
#include "mainwindow/commandcontext.h"
#include "mainwindow/subtitlecandidates.h"
#include "platform/core/textfile.h"

#include <QString>

class BulkOperationFrame;
struct KeptText;
struct EncodingChange;
class ProgressSink;
class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class RecentFiles;
class TFormSubtitlesSearch;
class TMediaPlayerNew;

// What the file commands ask of the main window beyond their context: the player, the
// window's items, its editor area and the commands of other subjects they run.
class FileWindow {
public:
    virtual ~FileWindow() = default;
    // The player window's control; nullptr before the first showing.
    virtual TMediaPlayerNew* player() const = 0;
    // A movie is open in the player.
    virtual bool movieLoaded() const = 0;
    // An item or a submenu of the window (from the action table).
    virtual QAction* item(const QString& name) const = 0;
    virtual QMenu* menu(const QString& name) const = 0;
    // The commands are enabled again as their conditions say.
    virtual void refreshCommands() = 0;
    // This copy quits: nothing is asked any more.
    virtual bool terminating() const = 0;
    // A bulk operation over the editor's lines is under way.
    virtual bool documentBusy() const = 0;
    // The editor got a new text: the subtitle display searches it again from the top.
    virtual void textReplaced() = 0;
    // The text is in a file now (Save, Save As, auto-save): what the program kept of it for
    // a later start (a recovery copy, one taken back too) has no more to keep.
    virtual void textWritten() = 0;
    // The editor area is shown; showEditor shows it (and relays the window) while no
    // movie is open and it is hidden.
    virtual bool editorShown() const = 0;
    virtual void showEditorWithoutMovie() = 0;
    // The caret to the line of the movie time.
    virtual void caretToMovieTime() = 0;
    // The subtitle display: on, switched over, switched on by loaded subtitles.
    virtual bool subtitleDisplayOn() const = 0;
    virtual void toggleSubtitleDisplay() = 0;
    virtual bool showSubtitlesOnLoad() const = 0;
    // The default line format and what shows it.
    virtual void setDefaultFormat(int format) = 0;
    // Without a movie, no frame rate stays in use.
    virtual void dropFrameRateWithoutMovie() = 0;
    virtual void focusEditor() = 0;
    // The editor's change and status handlers.
    virtual void editorChanged() = 0;
    virtual void editorStatusChanged() = 0;
    virtual void stopSubtitleTracking() = 0;
    // The line-format conversion (see TFormTavimor::ConvertSubtitleFormat).
    virtual ConversionResult convertSubtitleFormat(bool lockZone, bool quiet) = 0;
    // All lines shifted by seconds, without a dialog.
    virtual void shiftAllTimes(double seconds) = 0;
    // The frame-rate guard, the bulk-operation frame and the check of a range.
    virtual bool ensureFrameRate() = 0;
    // The frame-rate question asked although a rate is in use, as that rate belongs to
    // another movie: true when the user gave one, which is then the rate in use.
    virtual bool askOwnFrameRate() = 0;
    virtual BulkOperationFrame& bulkFrame() = 0;
    virtual bool validateOperationRange(int first, int& end, bool allowAsText) = 0;
    // Where long operations show their progress.
    virtual ProgressSink* progress() = 0;
};

// The frame rate an imported file (SubRip, SAMI) is converted at when it is opened.
enum class ImportRate {
    InUse, // the one in use; asked for when none is
    Asked, // asked for whatever is in use: the movie open is not the one the file came with
};

// Opening, saving and closing the subtitle document, its backups and movie-information
// line, auto-save, and the subtitle download's search window.
class FileCommands {
public:
    // fileName and fileSize: the labels above the editor that show the document.
    FileCommands(const CommandContext& context, FileWindow& window, RecentFiles& recent, QLabel& fileName,
                 QLabel& fileSize);
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    QFileDialog* Open = nullptr; // open dialog of subtitle files
    QFileDialog* Save = nullptr; // save dialog of subtitle files

    // Loads a subtitle file (or the one the version chooser finds for its name) into the
    // editor. A file that cannot be read leaves the document as it was. An imported file
    // is converted at the rate `rate` says (without asking whether to convert with
    // convertWithoutAsking).
    void OpenSubtitleFile(const QString& path, bool checkOtherVersions, bool reportLoadError, bool looseSearch,
                          bool convertWithoutAsking, ImportRate rate = ImportRate::InUse);
    // A text kept when the program last ended (recoverycopies.h) opened as the changed text
    // of its file (or untitled), in its formats: nothing is written until the user saves.
    void OpenKeptText(const KeptText& kept);
    // The error box of a subtitle file that cannot be read.
    void ReportUnreadableSubtitleFile(const QString& path, TextFile::ReadProblem problem);
    // The warning that a subtitle file is in a format the program does not read (found by
    // ForeignFormatOf), naming the formats it reads: such a file is not taken.
    void ReportForeignSubtitleFile(const QString& path, const ForeignFormat& format);
    // Asks to save a modified document before it is dropped: false when the user
    // cancelled or the save did not happen, and the document must stay. moviePath: the
    // movie the text belongs to (see saveFor); empty: the one open.
    bool QuerySaveSubtitles(const QString& moviePath = QString());
    // The movie the text belongs to: the part of a movie it stays with while the next part
    // is open, else the open movie; without one, the movie described last (closed by a
    // movie that did not open), if any. Taken before another movie opens, it is what the
    // question of that movie's subtitles saves the text for.
    QString SubtitlesMovie() const;
    // The save question alone, the text staying as it is whatever the answer: Saved (Yes,
    // and the save was done), NotWanted (No, or no answer in embedded mode) or Kept
    // (Cancel, or a save that did not happen).
    enum class SaveAnswer { Saved, NotWanted, Kept };
    SaveAnswer AskToSave(const QString& moviePath = QString());
    // Asks to save a modified text before the next part of a movie splits it, which drops
    // its first part unwritten: true when the split may go on (nothing changed, the whole
    // text saved, or its changes not wanted); false when the text must stay whole (the
    // question cancelled, the save not done, or no answer at all, as in embedded mode).
    // An untitled text is offered the name of the movie it belongs to.
    bool QuerySaveBeforeNextPartSplit(const QString& moviePath);
    // The document equals its file on disk.
    void MarkSubtitlesSaved();
    // Label colour and Save items as the modified flag says.
    void ShowModifiedState();
    // The file name the label above the editor shows.
    QString ShownFileName() const;
    // The document has no file any more: the label shows the untitled name, and no size.
    void ForgetFileName();
    // Whether any subtitle file fits the movie's name (the chooser's search, no window), and
    // whether the text is that of one of them.
    MovieSubtitles FindMovieSubtitles(const QString& moviePath);
    // A subtitle file that comes with a movie or a start in place of the text (the last
    // movie's, a next part's, one named with a movie): a text that is that file's already
    // stays as it stands, changed, taken back or not, and nothing is asked; another file
    // replaces a changed text only after the save question (moviePath as there), and opens
    // quietly, converted without asking at the rate `rate` says (looseSearch as for
    // OpenSubtitleFile). False when the user kept the text.
    bool OpenInPlaceOfText(const QString& path, const QString& moviePath, bool looseSearch = false,
                           ImportRate rate = ImportRate::InUse);
    // The text stays as the subtitles of the movie opened: the file it is of is the last
    // movie's subtitles again.
    void KeepTextAsMovieSubtitles();
    // The Open command after the save question: the dialog, then the file chosen.
    void OpenWithDialog();
    // The subtitles of the open movie's name, with the versions offered.
    void OpenMovieSubtitles();
    // A file of the history (entry 0..4) when its item is shown and the save question allows.
    void ReopenSubtitles(int entry);
    // Save and Save As: true when the document was written.
    bool SaveSubtitles();
    bool SaveSubtitlesAsNew();
    bool SaveSubtitlesAs(const QString& proposedName);
    // savedElsewhere: after a failed write, whether the fallback Save As wrote the text.
    bool WriteSubtitleFile(bool quiet, bool* savedElsewhere = nullptr);
    // Tells the user that a write went to another encoding than the text's file has, so
    // that no character is lost: the file written, the two encodings and the first
    // character the old one cannot hold, in the language file's text under textKey
    // ("FileEncodingChanged" for the document's own file).
    void TellEncodingChange(const EncodingChange& change, const QString& path, const char* textKey);
    void BuildMovieInfo();
    // The information line of the movie the text is saved for put into the text; without a
    // movie, an information line the text holds is kept as it is.
    void InsertMovieInfoLine();
    // The format of the text as it stands (SubtitleDocument::ReadFormat), read where a
    // command needs it: whether Save asks for a name, the type it proposes, where the
    // information line goes and the header a split keeps follow the text, not what a
    // command made of it before an undo or a paste.
    int ReadDocumentFormat();
    // Whether the program may write the document, the settings or the movie's own file
    // on its own (auto-save, checkpoints): not while a modal window is open or a command
    // that changes the document is under way.
    bool BackgroundWritesAllowed() const;
    // One auto-save tick: a modified, named document written when nothing is in the way.
    void AutoSave();
    // Closes the document after the save question.
    void CloseSubtitles();
    // Ticks TBXTBOpenSubs here and on the control panel; as the document has a file.
    void SetOpenSubsTicked(bool ticked);
    void TickOpenSubsFromFile();

    // The subtitle download (search/downloadcommand.cpp): the search window filled from
    // the movie and the settings, and afterwards the choices stored and the file the
    // window unpacked opened.
    void FillSubtitlesSearch(TFormSubtitlesSearch& search);
    void TakeSubtitlesSearchResult(TFormSubtitlesSearch& search);

private:
    int ask(int text, int caption, int flags);
    // The change of encoding a write made to the document's file, told once.
    void tellEncodingChange();
    // Save and Save As, an untitled text offered the name of the movie (empty: none).
    bool saveFor(const QString& moviePath);
    bool saveAsNewFor(const QString& moviePath);
    // The labels above the editor: the document's file name (or the untitled name) and
    // the file's size.
    void showFileLabels();
    // The text was written into its file: it is saved, and nothing of it is kept besides.
    void markWritten();
    // A text read from `file` (empty: untitled), in pieces, becomes the document, shown
    // unmodified, its default line format the one of its first subtitle.
    void takeText(const QString& file, QStringList&& pieces, const TextFormat& format);

    // The movie a save under way is made for (saveFor); empty: the text's own.
    QString m_savedFor;
    CommandContext m_context;
    FileWindow& m_window;
    RecentFiles& m_recent;
    QLabel& m_fileName;
    QLabel& m_fileSize;
};
