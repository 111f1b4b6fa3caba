#pragma once
// The playlist and its window: the ordered list of movie files the player works through,
// shown in a small frameless window with its toolbar, keys, drag and drop, resize borders
// and the ".lzp" playlist files. Every entry is a local file named by its absolute path.

#include "playback/playlistcollector.h"
#include "playback/playlistmodel.h"
#include "playback/playlistorder.h"

#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <functional>

class PlaylistHost;
class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeView;

class TFormPlayLista : public QWidget {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 280;
    // Design size and the smallest size of the window.
    static constexpr int DesignWidth = 248;
    static constexpr int DesignHeight = 273;
    static constexpr int MinWidth = 170;
    static constexpr int MinHeight = 150;
    // The resize borders: the edges' thickness and the corners' size.
    static constexpr int EdgeSize = 4;
    static constexpr int CornerSize = 15;
    // Pixels of the window that stay on the screen when it is shown.
    static constexpr int ReachableMargin = 40;
    // Columns of the list.
    enum Column {
        ColumnNumber = PlaylistModel::ColumnNumber,
        ColumnFolder = PlaylistModel::ColumnFolder,
        ColumnName = PlaylistModel::ColumnName,
        ColumnSize = PlaylistModel::ColumnSize,
    };

    explicit TFormPlayLista(QWidget* parent = nullptr);
    ~TFormPlayLista() override;

    void SetHost(PlaylistHost* host) { host_ = host; }

    // --- The list -------------------------------------------------------------------------
    // Full path of the focused entry; empty when none.
    QString GetCurrentFileName() const;
    // Index of the focused entry, -1 when none.
    int GetCurrentIndex() const;
    int Count() const;
    // Full path of an entry, in list order.
    QString FileName(int index) const;
    // The full paths of the first `count` entries (all of them when count is -1).
    QStringList FileNames(int count = -1) const;
    // How many of the first entries the settings store keeps of the list (its share of the
    // store); the rest is not stored, and the user is told so once when the list grows
    // beyond it.
    int StoredCount();
    // The list holds more than one entry.
    bool HasSeveralItems() const;
    // Starts a new list with the file (or the movies below a folder) and focuses it.
    void NewList(const QString& path);
    // Removes every entry.
    void ClearList();
    // Takes out the entries of one file (a file deleted from the disk); nothing announced.
    void RemoveFile(const QString& path);
    // Adds a file (or the movies below a folder).
    void AddFile(const QString& path);
    // Adds many paths at once; the order and the controls are refreshed once.
    void AddFiles(const QStringList& paths);
    // Appends the entries of a playlist file; false, with a message, when it yields none
    // (it cannot be read, or names no file).
    bool LoadFromFile(const QString& path);
    // The entries of a playlist file in place of the list; false, with a message and the
    // list as it was, when it yields none.
    bool ReplaceFromFile(const QString& path);
    // The entries of paths (playlist files read, the rest added) in place of the list;
    // false, with the list as it was and a message saying why, when they yield none (each
    // a playlist file that could not be read or names no file, a folder without movie
    // files, a text that names no local file).
    bool ReplaceList(const QStringList& paths);
    // The most entries the list holds (MostPlaylistEntries unless a test takes fewer): a
    // batch that would pass it stops there and says so.
    void SetMostEntries(int most) { m_mostEntries = most; }
    // Writes the list to a playlist file (UTF-8, CRLF) atomically, a path a line (one whose
    // name ends in a blank as its "file://" address, so that reading gives it back whole);
    // false, with a message and the old file kept, when it cannot be written.
    bool SaveToFile(const QString& path);
    // Focuses and selects one entry (the index clamped into the list); nothing on an
    // empty list.
    void SelectItem(int index);
    // Marks the first entry of the file that plays now as the focused one; no entry when
    // the list does not hold it.
    void MarkPlaying(const QString& path);
    // Moves the focus to the next or previous entry; false when there is nowhere to go.
    bool SelectNext();
    bool SelectPrevious();
    // Opens and plays the focused entry; true when it opened.
    bool PlayCurrent();
    // Opens the entry after (before) the focused one; true when it opened.
    bool PlayNext();
    bool PlayPrevious();
    // Numbers the rows 1..n.
    void Renumber();
    // Selected rows can move together so that the drag origin lands on the target row.
    bool CanMoveSelection(int targetRow) const;
    void MoveSelection(int targetRow);
    // Files dropped on the window: playlist files are read, the rest added.
    void DropFiles(const QStringList& paths);
    // The random order in use.
    const PlaylistOrder& RandomOrder() const { return m_order; }

    // --- The window -------------------------------------------------------------------------
    // Shows the window again when its option is checked and the mode allows it.
    void ShowIfEnabled();
    // Brings at least a corner of the window back onto the screen.
    void KeepOnScreen();
    // The position label and the play item as the focused row says.
    void ListViewPLChange();

    // The language file last applied to the window.
    QString AppliedLanguageFile;

    // Components.
    QLabel* LabelPL = nullptr;          // the title
    QToolButton* SpeedButtonClose = nullptr;
    QToolBar* TBXToolbaPL = nullptr;
    QMenu* TBXSubmenuItemList = nullptr;
    QMenu* TBXPopupMenuPL = nullptr;    // the context menu: the items of "List"
    QAction* TBXItemSave = nullptr;
    QAction* TBXItemLoad = nullptr;
    QAction* TBXItemListAddFile = nullptr;
    QAction* TBXItemAddList = nullptr;
    QAction* TBXItemDel = nullptr;
    QAction* TBXItemClear = nullptr;
    QAction* TBXItemPlay = nullptr;
    QAction* TBXItemRandom = nullptr;      // step in random order
    QAction* TBXItemStartBeg = nullptr;    // start every movie at 0
    QAction* TBXItemOpenSubs = nullptr;    // open the movie's subtitles with it
    QAction* TBXItemSugestSubs = nullptr;  // offer other subtitle versions
    QTreeView* ListViewPL = nullptr;
    PlaylistModel* Entries = nullptr; // the rows of ListViewPL
    QLabel* ImageLogo = nullptr;
    QLabel* LabelLP = nullptr;             // "3/7", or "N/A" without a focused row
    QFileDialog* SaveDialogLZP = nullptr;
    QFileDialog* OpenDialogLZP = nullptr;

    // The skin's backgrounds (full screen, windowed); none without a skin. The window
    // shows the windowed one behind its list.
    QPixmap ImageBG1;
    QPixmap ImageBG2;
    void SetSkinBackgrounds(const QPixmap& fullScreen, const QPixmap& windowed);

    // --- Handlers -----------------------------------------------------------------------
    void TBXItemPlayClick();
    void ListViewPLDblClick();
    void TBItemSaveClick();
    void TBXItemLoadClick();
    void TBXItemAddListClick();
    void TBXItemListAddFileClick();
    void TBXItemDelClick();
    void TBXItemClearClick();
    void TBXItemRandomClick();
    void TBXItemStartBegClick();
    void TBXItemOpenSubsClick();
    void TBXItemSugestSubsClick();
    void SpeedButtonCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A wheel turn over the window, its list included, goes to the main window's wheel
    // commands, as its keys go to its keyboard commands.
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Entry = PlaylistModel::Entry;
    // A batch of paths adds to the list or takes its place.
    enum class Batch { Append, Replace };
    void buildLayout();
    void buildActions();
    void removeRows(const QList<int>& rows);
    // Gathers the entries of a batch (on a thread of its own while the windows paint, and
    // the user may stop it) and appends them, or puts them in place of the list when there
    // are any; then tells what was left out. False when the gathering took nothing or the
    // batch yielded no entry.
    bool collect(const std::function<bool(PlaylistCollector&)>& gather, Batch batch);
    // The messages of a batch: files not read, lines naming no file, folders without movie
    // files, where it stopped, and for a batch that yielded nothing what it was given that
    // names no file; `kept`: the last message adds that the list was left as it was.
    void tellWhatWasLeft(const PlaylistCollector& collector, bool yielded, bool kept);
    bool loadPlaylist(const QString& path, Batch batch);
    void appendEntries(QList<Entry> entries);
    // Text of a key of the window's own section of the language file.
    QString ownText(const char* key) const;
    void announce(int messageEntry);
    void rebuildRandomOrder();
    int currentId() const;
    int rowOfId(int id) const;
    // Focuses the row of an id; false when there is none.
    bool selectId(std::optional<int> id);
    // Keys: true when the key was used here.
    bool keyPressed(QKeyEvent* event);
    bool keyReleased(QKeyEvent* event);
    // Moving and resizing with the mouse over the background and the borders.
    bool mouseEvent(QWidget* control, QEvent* event);
    // The pointer travelled this far from the press on a border.
    void resizeByBorder(QWidget* border, QPoint travel);
    void startRefocusTimer();

    // The part of the list the settings store keeps, counted on as entries are appended;
    // counted again from the start after rows moved or went. The user has been told that
    // the list goes beyond it (told again once it fitted and grows beyond it again).
    void updateStoredPart();
    void storedPartChanged();
    int m_storedCount = 0;
    qint64 m_storedBytes = 0;
    bool m_storedPartKnown = true;
    bool m_toldNotAllStored = false;

    PlaylistHost* host_ = nullptr;
    int m_mostEntries = MostPlaylistEntries;
    QTimer* m_refocusTimer = nullptr;
    PlaylistOrder m_order;
    int m_nextId = 1;
    QWidget* m_content = nullptr;
    QList<QWidget*> m_borders; // left, right, top, bottom, then the four corners
    bool m_dragging = false;
    QPoint m_down;            // the press, in the window's coordinates at the press
    QPoint m_downGlobal;      // the press on the screen
    QRect m_pressGeometry;    // the window's rectangle at the press
};

// The rectangle a window gets when the pointer travelled from a press on its border: the
// named edges follow the pointer; a moving left or top edge stops at the smallest size
// with the opposite edge in place.
QRect ResizedByBorder(const QRect& start, QPoint travel, bool left, bool top, bool right, bool bottom,
                      QSize minimum);

extern TFormPlayLista* FormPlayLista;
