// The playlist and its window.
#include "playback/formplaylista.h"

#include "language/applylanguage.h"
#include "language/fileproblem.h"
#include "language/langstr.h"
#include "platform/core/textfile.h"
#include "platform/helptopic.h"
#include "platform/virtualkeys.h"
#include "playback/darkwindow.h"
#include "playback/formcontrolpanel.h"
#include "playback/moviedisplays.h"
#include "playback/moviefiles.h"
#include "playback/ownedwindows.h"
#include "playback/ownkeys.h"
#include "playback/playlistcollector.h"
#include "playback/playlisthost.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

TFormPlayLista* FormPlayLista = nullptr;

namespace {

const char* const RowsMimeType = "application/x-tavimor-playlist-rows";
const QString NotAvailable = QStringLiteral("N/A");

// The list view: rows move by dragging with the mouse, files dropped from outside go to
// the window.
class PlaylistView : public QTreeView {
public:
    PlaylistView(TFormPlayLista* window, QWidget* parent) : QTreeView(parent), window_(window) {}

protected:
    // Replaces the drag of QAbstractItemView, which would pack the model's items and clear away
    // the source rows after a move. Here the rows are moved by dropEvent, so nothing is left to do
    // once exec() returns.
    void startDrag(Qt::DropActions) override
    {
        if (!currentIndex().isValid())
            return;
        auto* data = new QMimeData;
        // The row number only fills the format. The drop side checks that the format is present
        // and takes the rows to move from the selection.
        data->setData(QLatin1String(RowsMimeType), QByteArray::number(currentIndex().row()));
        // Qt owns both objects from here on: the drag owns its data and is itself cleaned up after
        // the drag, so neither is deleted here.
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
    }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (ownRows(event) || event->mimeData()->hasUrls())
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (!ownRows(event)) {
            event->setAccepted(event->mimeData()->hasUrls());
            return;
        }
        const QModelIndex at = indexAt(event->position().toPoint());
        // The answer changes with the row under the pointer, so a target that would push part of
        // the selection off the list is refused while the pointer is still over it.
        event->setAccepted(at.isValid() && window_->CanMoveSelection(at.row()));
    }
    void dropEvent(QDropEvent* event) override
    {
        if (!ownRows(event)) {
            QStringList paths;
            // Addresses that are not local files are passed over without a message.
            for (const QUrl& url : event->mimeData()->urls())
                if (url.isLocalFile())
                    paths << url.toLocalFile();
            window_->DropFiles(paths);
            event->acceptProposedAction();
            return;
        }
        const QModelIndex at = indexAt(event->position().toPoint());
        if (at.isValid() && window_->CanMoveSelection(at.row()))
            window_->MoveSelection(at.row());
        // The rows moved here; the drag source must not remove anything.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    }

private:
    bool ownRows(const QDropEvent* event) const
    {
        // Both tests count. A drag begun in another program has a null source here, even if its
        // data carries the same format, and its rows would mean nothing in this list.
        return event->source() == this && event->mimeData()->hasFormat(QLatin1String(RowsMimeType));
    }

    TFormPlayLista* window_;
};

QAction* makeItem(QWidget* owner, const char* name, const char* caption, const QKeySequence& key = {},
                  bool checkable = false)
{
    auto* item = new QAction(QString::fromUtf8(caption), owner);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(key);
    // The shortcut fires only while the focus is in `owner` or one of its children. Adding the
    // action to `owner` below is what ties the shortcut to that widget; being its child object
    // alone would not.
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    item->setCheckable(checkable);
    owner->addAction(item);
    return item;
}

} // namespace

TFormPlayLista::TFormPlayLista(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_order([](int n) { return RandomBelow(n); })
{
    setObjectName(QStringLiteral("FormPlayLista"));
    setWindowTitle(QStringLiteral("Play Lista"));
    SetHelpTopic(this, HelpTopic);
    setMinimumSize(MinWidth, MinHeight);
    // m_content and the borders do not exist yet, and resizeEvent uses them. This works because Qt
    // holds the resize event of a hidden widget back until it is shown.
    resize(DesignWidth, DesignHeight);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    UseLightOnDark(this);
    setAcceptDrops(true);
    // The order is fixed: the layout puts the actions and the list menu into the toolbar, and
    // ListViewPLChange writes to the position label and reads the list view.
    buildActions();
    buildLayout();
    ListViewPLChange();
    // While the window is active its items' keys are its own, also those the main window
    // uses (Ins, Ctrl+L, Ctrl+S ...).
    auto* keys = new OwnKeys(this);
    for (QAction* item : {TBXItemSave, TBXItemLoad, TBXItemListAddFile, TBXItemAddList, TBXItemDel, TBXItemClear,
                          TBXItemPlay, TBXItemRandom, TBXItemStartBeg, TBXItemOpenSubs, TBXItemSugestSubs})
        keys->add(item);
}

TFormPlayLista::~TFormPlayLista() = default;

void TFormPlayLista::buildActions()
{
    TBXItemSave = makeItem(this, "TBXItemSave", "Save playlist", QKeySequence(Qt::CTRL | Qt::Key_S));
    TBXItemLoad = makeItem(this, "TBXItemLoad", "Load playlist", QKeySequence(Qt::CTRL | Qt::Key_L));
    TBXItemListAddFile = makeItem(this, "TBXItemListAddFile", "Add file", QKeySequence(Qt::Key_Insert));
    TBXItemAddList = makeItem(this, "TBXItemAddList", "Add playlist", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    TBXItemDel = makeItem(this, "TBXItemDel", "Delete selected", QKeySequence(Qt::Key_Delete));
    TBXItemClear = makeItem(this, "TBXItemClear", "Clear list", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    TBXItemPlay = makeItem(this, "TBXItemPlay", ">", QKeySequence(Qt::Key_Return));
    TBXItemRandom = makeItem(this, "TBXItemRandom", "Rnd", QKeySequence(Qt::Key_R), true);
    TBXItemStartBeg = makeItem(this, "TBXItemStartBeg", "Strt", QKeySequence(Qt::Key_B), true);
    TBXItemOpenSubs = makeItem(this, "TBXItemOpenSubs", "OpnSub", QKeySequence(Qt::Key_O), true);
    TBXItemSugestSubs = makeItem(this, "TBXItemSugestSubs", "Sug.Subs", QKeySequence(Qt::Key_P), true);
    // Save is off while the list is empty: appendEntries turns it on, ClearList turns it off, and
    // removeRows decides by what is left.
    TBXItemSave->setEnabled(false);

    // Settings defaults until the loader sets the checks.
    TBXItemOpenSubs->setChecked(true);
    TBXItemSugestSubs->setChecked(true);

    // The handlers hang on triggered, which setChecked() does not emit, so setting a check from
    // code announces nothing and rebuilds no random order.
    connect(TBXItemSave, &QAction::triggered, this, &TFormPlayLista::TBItemSaveClick);
    connect(TBXItemLoad, &QAction::triggered, this, &TFormPlayLista::TBXItemLoadClick);
    connect(TBXItemListAddFile, &QAction::triggered, this, &TFormPlayLista::TBXItemListAddFileClick);
    connect(TBXItemAddList, &QAction::triggered, this, &TFormPlayLista::TBXItemAddListClick);
    connect(TBXItemDel, &QAction::triggered, this, &TFormPlayLista::TBXItemDelClick);
    connect(TBXItemClear, &QAction::triggered, this, &TFormPlayLista::TBXItemClearClick);
    connect(TBXItemPlay, &QAction::triggered, this, &TFormPlayLista::TBXItemPlayClick);
    connect(TBXItemRandom, &QAction::triggered, this, &TFormPlayLista::TBXItemRandomClick);
    connect(TBXItemStartBeg, &QAction::triggered, this, &TFormPlayLista::TBXItemStartBegClick);
    connect(TBXItemOpenSubs, &QAction::triggered, this, &TFormPlayLista::TBXItemOpenSubsClick);
    connect(TBXItemSugestSubs, &QAction::triggered, this, &TFormPlayLista::TBXItemSugestSubsClick);

    // Both menus hold the same action objects, so disabling or renaming an item shows in the
    // toolbar's list menu and in the context menu alike.
    const auto fillListMenu = [this](QMenu* menu) {
        menu->addActions({TBXItemSave, TBXItemLoad});
        menu->addSeparator();
        menu->addActions({TBXItemListAddFile, TBXItemAddList});
        menu->addSeparator();
        menu->addAction(TBXItemDel);
        menu->addSeparator();
        menu->addAction(TBXItemClear);
    };
    TBXSubmenuItemList = new QMenu(this);
    TBXSubmenuItemList->setTitle(QStringLiteral("List"));
    TBXSubmenuItemList->setObjectName(QStringLiteral("TBXSubmenuItemList"));
    fillListMenu(TBXSubmenuItemList);
    TBXPopupMenuPL = new QMenu(this);
    TBXPopupMenuPL->setObjectName(QStringLiteral("TBXPopupMenuPL"));
    fillListMenu(TBXPopupMenuPL);

    const QString filter = QStringLiteral("Tavimor Playlist (*.lzp);;All files (*)");
    const auto makeDialog = [this, &filter](const char* name, const QString& title, QFileDialog::AcceptMode mode) {
        auto* dialog = new QFileDialog(this, title);
        dialog->setObjectName(QLatin1String(name));
        dialog->setAcceptMode(mode);
        dialog->setNameFilter(filter);
        dialog->setDefaultSuffix(QStringLiteral("lzp"));
        // The window asks before a file is replaced, not the dialog.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        return dialog;
    };
    SaveDialogLZP = makeDialog("SaveDialogLZP", QStringLiteral("Zapisz playlistę"), QFileDialog::AcceptSave);
    OpenDialogLZP = makeDialog("OpenDialogLZP", QStringLiteral("Otwórz playlistę"), QFileDialog::AcceptOpen);
}

void TFormPlayLista::buildLayout()
{
    // Holds the visible parts of the window. resizeEvent insets it by EdgeSize, while the resize
    // borders are children of the window itself and lie around and partly above it.
    m_content = new QWidget(this);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* title = new QWidget(m_content);
    title->setObjectName(QStringLiteral("PanelTitle"));
    title->setFixedHeight(16);
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 1, 0, 1);
    SpeedButtonClose = new QToolButton(title);
    SpeedButtonClose->setObjectName(QStringLiteral("SpeedButtonClose"));
    SpeedButtonClose->setFixedSize(14, 14);
    SpeedButtonClose->setText(QStringLiteral("x"));
    connect(SpeedButtonClose, &QToolButton::clicked, this, &TFormPlayLista::SpeedButtonCloseClick);
    LabelPL = new QLabel(QStringLiteral("Play Lista"), title);
    LabelPL->setObjectName(QStringLiteral("LabelPL"));
    titleRow->addWidget(SpeedButtonClose);
    titleRow->addWidget(LabelPL, 1);
    column->addWidget(title);

    TBXToolbaPL = new QToolBar(m_content);
    TBXToolbaPL->setObjectName(QStringLiteral("TBXToolbaPL"));
    TBXToolbaPL->setFixedHeight(26);
    TBXToolbaPL->setMovable(false);
    TBXToolbaPL->setFloatable(false);
    TBXToolbaPL->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button is the submenu's own item, so it reads the submenu's caption in every
    // language.
    auto* listButton = new QToolButton(TBXToolbaPL);
    listButton->setDefaultAction(TBXSubmenuItemList->menuAction());
    listButton->setPopupMode(QToolButton::InstantPopup);
    TBXToolbaPL->addWidget(listButton);
    TBXToolbaPL->addSeparator();
    TBXToolbaPL->addAction(TBXItemPlay);
    TBXToolbaPL->addSeparator();
    TBXToolbaPL->addActions({TBXItemRandom, TBXItemStartBeg, TBXItemOpenSubs, TBXItemSugestSubs});
    column->addWidget(TBXToolbaPL);

    auto* view = new PlaylistView(this, m_content);
    ListViewPL = view;
    ListViewPL->setObjectName(QStringLiteral("ListViewPL"));
    Entries = new PlaylistModel(ListViewPL);
    // setModel() gives the view a new selection model, so the connection to currentRowChanged
    // further down has to come after it.
    ListViewPL->setModel(Entries);
    ListViewPL->setHeaderHidden(true);
    ListViewPL->setRootIsDecorated(false);
    ListViewPL->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewPL->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPL->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPL->setFrameShape(QFrame::NoFrame);
    ListViewPL->setDragEnabled(true);
    ListViewPL->setAcceptDrops(true);
    ListViewPL->setDragDropMode(QAbstractItemView::DragDrop);
    ListViewPL->setUniformRowHeights(true);
    QPalette colours = ListViewPL->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, QColor(40, 181, 255));
    ListViewPL->setPalette(colours);
    QHeaderView* header = ListViewPL->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(ColumnNumber, QHeaderView::Fixed);
    header->setSectionResizeMode(ColumnName, QHeaderView::Stretch);
    header->setSectionResizeMode(ColumnSize, QHeaderView::Fixed);
    header->resizeSection(ColumnNumber, 30);
    header->resizeSection(ColumnSize, 65);
    ListViewPL->setColumnHidden(ColumnFolder, true);
    ListViewPL->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt reports the menu position in viewport coordinates, so the viewport has
    // to translate it, not the view.
    connect(ListViewPL, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { TBXPopupMenuPL->popup(ListViewPL->viewport()->mapToGlobal(at)); });
    connect(ListViewPL, &QAbstractItemView::doubleClicked, this, &TFormPlayLista::ListViewPLDblClick);
    connect(ListViewPL->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFormPlayLista::ListViewPLChange);
    column->addWidget(ListViewPL, 1);

    auto* bottom = new QWidget(m_content);
    bottom->setObjectName(QStringLiteral("PanelBottom"));
    auto* bottomRow = new QHBoxLayout(bottom);
    // The position label keeps clear of the resize corner (15 pixels from the window's edge).
    bottomRow->setContentsMargins(2, 2, CornerSize - EdgeSize + 1, 2);
    ImageLogo = new QLabel(bottom);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    // The logo is borrowed from the control panel if that window exists by now; otherwise the
    // label stays empty.
    if (FormControlPanel)
        if (const auto* logo = FormControlPanel->findChild<QLabel*>(QStringLiteral("ImageLogo")))
            ImageLogo->setPixmap(logo->pixmap());
    LabelLP = new QLabel(NotAvailable, bottom);
    LabelLP->setObjectName(QStringLiteral("LabelLP"));
    bottomRow->addWidget(ImageLogo);
    bottomRow->addStretch(1);
    bottomRow->addWidget(LabelLP);
    auto* line = new QFrame(m_content);
    line->setObjectName(QStringLiteral("Bevel1"));
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(2);
    column->addWidget(line);
    column->addWidget(bottom);

    QPalette silver = palette();
    silver.setColor(QPalette::WindowText, QColor(192, 192, 192));
    LabelPL->setPalette(silver);
    LabelLP->setPalette(silver);

    for (QWidget* w : {static_cast<QWidget*>(bottom), static_cast<QWidget*>(line), static_cast<QWidget*>(ImageLogo),
                       static_cast<QWidget*>(LabelLP)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& at) { TBXPopupMenuPL->popup(w->mapToGlobal(at)); });
    }

    // The resize borders: four edges, then four corners above them.
    const struct {
        const char* name;
        Qt::CursorShape cursor;
    } borders[] = {
        {"PanelL", Qt::SizeHorCursor},   {"PanelR", Qt::SizeHorCursor},   {"PanelT", Qt::SizeVerCursor},
        {"PanelB", Qt::SizeVerCursor},   {"PanelLT", Qt::SizeFDiagCursor}, {"PanelRT", Qt::SizeBDiagCursor},
        {"PanelRB", Qt::SizeFDiagCursor}, {"PanelLB", Qt::SizeBDiagCursor},
    };
    QPalette edge = palette();
    edge.setColor(QPalette::Window, Qt::black);
    // m_borders takes the widgets in the order of the table, and resizeEvent hands out its
    // rectangles by the same index. resizeByBorder finds the sides through the object name. A
    // change to the order or to a name has to be made in those places too.
    for (const auto& b : borders) {
        auto* border = new QWidget(this);
        border->setObjectName(QLatin1String(b.name));
        border->setCursor(b.cursor);
        border->setAutoFillBackground(true);
        border->setPalette(edge);
        border->installEventFilter(this);
        m_borders << border;
    }
    // These widgets serve as handles for moving the window: the filter passes their mouse events
    // to mouseEvent, which tells them from the resize borders.
    for (QWidget* w : {static_cast<QWidget*>(this), title, static_cast<QWidget*>(LabelPL), bottom,
                       static_cast<QWidget*>(ImageLogo), static_cast<QWidget*>(LabelLP)})
        w->installEventFilter(this);
    ListViewPL->installEventFilter(this);
    ListViewPL->viewport()->installEventFilter(this); // its wheel turns
    TBXToolbaPL->installEventFilter(this);
}

// --- The list -----------------------------------------------------------------------------

int TFormPlayLista::Count() const
{
    return Entries->count();
}

QString TFormPlayLista::FileName(int index) const
{
    return Entries->path(index);
}

QStringList TFormPlayLista::FileNames(int count) const
{
    // A negative count asks for the whole list, and a larger one is cut to it: 10 asked of 3
    // entries gives 3.
    const int wanted = count < 0 ? Count() : std::min(count, Count());
    QStringList names;
    names.reserve(wanted);
    for (int i = 0; i < wanted; ++i)
        names << FileName(i);
    return names;
}

int TFormPlayLista::StoredCount()
{
    updateStoredPart();
    return m_storedCount;
}

// Keeps a running total over the first entries of the list. While m_storedPartKnown holds, a call
// goes on from m_storedCount, so an append costs only the new entries. Whoever clears, moves or
// removes entries has to reset the flag first, because the counted part may have changed. With a
// share of 100 bytes and lines of 40, 50 and 30, the count is 2 and the total 90.
void TFormPlayLista::updateStoredPart()
{
    if (!m_storedPartKnown) {
        m_storedCount = 0;
        m_storedBytes = 0;
        m_storedPartKnown = true;
    }
    // Entries past the first that does not fit are never counted: a list far beyond the
    // share costs nothing more as it grows.
    while (m_storedCount < Count()) {
        const Entry& e = Entries->entry(m_storedCount);
        const qint64 bytes = StoredPlaylistLineBytes(m_storedCount, e.folder, e.name);
        if (m_storedBytes + bytes > StoredPlaylistBytes)
            break;
        m_storedBytes += bytes;
        ++m_storedCount;
    }
}

// Tells the user that only the first part of the list fits into the stored copy. The flag
// m_toldNotAllStored keeps the message from coming back with every further batch and is cleared as
// soon as the whole list fits again. With 500 entries of which 420 fit, the text gets 500, 420 and
// 421, the first entry that is left out, and then the menu path of the save command.
void TFormPlayLista::storedPartChanged()
{
    updateStoredPart();
    if (m_storedCount == Count()) {
        m_toldNotAllStored = false;
        return;
    }
    if (m_toldNotAllStored || !host_)
        return;
    // Set before the box opens, so that a change of the list handled while it is open does not
    // bring up a second one.
    m_toldNotAllStored = true;
    const QString command = StripMenuMarks(TBXSubmenuItemList->title()) + QStringLiteral(" > ")
                            + StripMenuMarks(TBXItemSave->text());
    host_->messageBox(ownText("PlayListNotAllStored")
                          .arg(QString::number(Count()), QString::number(m_storedCount),
                               QString::number(m_storedCount + 1), command),
                      LangStr[LangId::CaptionInformation], MsgBox::Ok | MsgBox::IconInformation);
}

// This is the row with the focus, not the selection, which may hold several rows; -1 means that
// there is none.
int TFormPlayLista::GetCurrentIndex() const
{
    const QModelIndex current = ListViewPL->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QString TFormPlayLista::GetCurrentFileName() const
{
    return FileName(GetCurrentIndex());
}

bool TFormPlayLista::HasSeveralItems() const
{
    return Count() > 1;
}

// Unlike ReplaceList, this drops the old list before the path is looked at. If the path yields no
// entry the list stays empty, and SelectItem then does nothing.
void TFormPlayLista::NewList(const QString& path)
{
    ClearList();
    AddFile(path);
    SelectItem(0);
}

void TFormPlayLista::ClearList()
{
    Entries->clear();
    // Has to be reset before storedPartChanged, which would otherwise go on from the count of the
    // old list. With an empty list that call also clears the told flag, so a list that follows can
    // bring its own message.
    m_storedPartKnown = false;
    storedPartChanged();
    m_order.Rebuild({}, 0); // the order names no entry that is gone
    TBXItemSave->setEnabled(false);
    ListViewPLChange();
}

void TFormPlayLista::AddFile(const QString& path)
{
    AddFiles({path});
}

void TFormPlayLista::AddFiles(const QStringList& paths)
{
    collect(
        [&paths](PlaylistCollector& collector) {
            for (const QString& path : paths)
                collector.addGiven(path);
            return true;
        },
        Batch::Append);
}

bool TFormPlayLista::ReplaceList(const QStringList& paths)
{
    return collect(
        [&paths](PlaylistCollector& collector) {
            bool taken = false;
            for (const QString& path : paths) {
                if (IsPlaylistFile(path)) {
                    // The call stands first on purpose: with `taken` in front, the || would skip
                    // reading every playlist file after the first accepted path.
                    taken = collector.addPlaylistFile(path) || taken;
                } else {
                    collector.addGiven(path);
                    taken = true;
                }
            }
            return taken;
        },
        Batch::Replace);
}

// Fills a collector through `gather` and only then changes the list, so a stopped or fruitless
// search cannot leave it half replaced. The result is true only if the gatherer accepted its input
// and at least one entry came of it.
bool TFormPlayLista::collect(const std::function<bool(PlaylistCollector&)>& gather, Batch batch)
{
    // A replacing batch may use the whole limit, since the old entries go. An appending one gets
    // what is left: with a limit of 1000 and 990 entries, 10. The lower bound of 0 covers a list
    // that is already longer than the limit.
    const int room = batch == Batch::Replace ? m_mostEntries : std::max(0, m_mostEntries - Count());
    PlaylistCollector collector(host_ ? host_->extraMovieExtensions() : QStringList(), room);
    bool taken = false;
    if (host_) {
        // A long list or a large folder is looked up while the windows paint, under the
        // busy cursor; the user may stop it.
        host_->setBusyCursor(true);
        // The window's texts are read from the language file only once it shows.
        QString searching;
        QString counts;
        // In order: the work, the progress text, the stop request, the caption and the button
        // text. The callbacks refer to locals of this method, so the work has to be over when
        // runStoppable returns; `taken` and the collector are read right after it.
        host_->runStoppable({[&] { taken = gather(collector); },
                             [&] {
                                 if (searching.isEmpty()) {
                                     searching = ownText("PlayListSearching");
                                     counts = ownText("PlayListSearchCount");
                                 }
                                 return searching + u'\n'
                                        + QString(counts).arg(QString::number(collector.found()),
                                                              QString::number(collector.namesRead()));
                             },
                             [&collector] { collector.stop(); }, [this] { return ownText("PlayListSearchCaption"); },
                             [this] { return ownText("PlayListStop"); }});
        host_->setBusyCursor(false);
    } else {
        taken = gather(collector);
    }
    // A batch takes the place of the list, or adds to it, only with the entries it yields:
    // one that yields none (a playlist file that cannot be read or names no file, a folder
    // without movies) leaves the list as it was, and the messages say why.
    const bool yielded = !collector.entries.isEmpty();
    // Asks for the added sentence that the old list stays, which has a meaning only when a
    // replacing batch yielded nothing and there was a list to keep.
    const bool kept = !yielded && batch == Batch::Replace && Count() > 0;
    if (batch == Batch::Replace && yielded)
        ClearList();
    // The entries are moved out here. Whether the batch yielded anything was noted before and is
    // passed on, as the collector can no longer tell.
    appendEntries(std::move(collector.entries));
    tellWhatWasLeft(collector, yielded, kept);
    return taken && yielded;
}

namespace {

// A text the user gave, as a message shows it: control characters as U+FFFD, a long
// text by its two ends.
QString shownGiven(const QString& given)
{
    constexpr qsizetype Ends = 100;
    // A text of 200 characters stays whole; one of 201 is shown as its first 100, three dots and
    // its last 100.
    QString text = given.size() > 2 * Ends ? given.left(Ends) + QStringLiteral("...") + given.right(Ends) : given;
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return text;
}

} // namespace

// Gathers the messages first and shows them afterwards, because the last one may still get the
// sentence that the old list was kept. What could not be read comes first, then lines left out,
// folders without movies and the reason the search ended early. Input that names no file is
// mentioned only if nothing yielded and none of the other messages applies.
void TFormPlayLista::tellWhatWasLeft(const PlaylistCollector& collector, bool yielded, bool kept)
{
    if (!host_)
        return;
    struct Box {
        QString text;
        int caption;
        int flags;
    };
    QList<Box> boxes;
    // These are the two characters backslash and n, not a line break: the message texts are put
    // together in this written form, unlike the progress text in collect.
    const QString br = QStringLiteral("\\n");
    // The names of one kind, one a line, and how many more there were.
    const auto named = [this, &br](const PlaylistCollector::Named& names, const auto& shown) {
        QString text;
        for (const QString& name : names.first)
            text += br + shown(name);
        // `first` holds some of the names and `count` the number of all of them: with 12 counted
        // and 10 held, a line for 2 more is added.
        if (const qint64 more = names.count - names.first.size(); more > 0)
            text += br + ownText("PlayListMoreNamed").arg(more);
        return text;
    };
    const auto asIs = [](const QString& name) { return name; };
    for (const PlaylistCollector::UnreadFile& unread : collector.unreadFiles) {
        // The file, then why it was not read (a folder, gone, ...) when that is known.
        QString text = ownText("PlayListNotLoaded") + br + unread.file;
        if (unread.problem != TextFile::ReadProblem::None)
            text += br + ReadProblemText(unread.problem, host_->languageFile());
        boxes.append({text, LangId::CaptionError, MsgBox::Ok | MsgBox::IconError});
    }
    if (collector.leftOutCount > 0) {
        QString text = ownText("PlayListLinesLeftOut");
        QString file;
        for (const PlaylistCollector::LeftOutLine& left : collector.leftOutLines) {
            // A file is named once above its lines. This relies on the lines of one file standing
            // together in the collector.
            if (left.file != file) {
                file = left.file;
                text += br + file;
            }
            const char* key = left.problem == PathProblem::TooLong ? "PlayListLineTooLong" : "PlayListLineControl";
            text += br + ownText(key).arg(left.line);
        }
        if (const qint64 more = collector.leftOutCount - collector.leftOutLines.size(); more > 0)
            text += br + ownText("PlayListMoreLinesLeftOut").arg(more);
        boxes.append({text, LangId::CaptionWarning, MsgBox::Ok | MsgBox::IconWarning});
    }
    if (!collector.foldersWithoutMovies.isEmpty()) {
        const PlaylistCollector::Named& folders = collector.foldersWithoutMovies;
        boxes.append({ownText(folders.count == 1 ? "PlayListFolderWithoutMovies" : "PlayListFoldersWithoutMovies")
                          + named(folders, asIs) + br
                          + MovieTypesAdvice(host_->extraMovieExtensions(), host_->languageFile()),
                      LangId::CaptionInformation, MsgBox::Ok | MsgBox::IconInformation});
    }
    if (collector.end() == PlaylistCollector::End::Full)
        boxes.append({ownText("PlayListFull").arg(m_mostEntries), LangId::CaptionInformation,
                      MsgBox::Ok | MsgBox::IconInformation});
    else if (collector.end() == PlaylistCollector::End::Stopped)
        boxes.append({ownText("PlayListStopped").arg(collector.found()), LangId::CaptionInformation,
                      MsgBox::Ok | MsgBox::IconInformation});
    // A batch that yields nothing and met nothing above: what it was given names no file.
    if (!yielded && boxes.isEmpty()) {
        if (!collector.playlistsNamingNothing.isEmpty())
            boxes.append({ownText("PlayListFileNamesNoFile") + named(collector.playlistsNamingNothing, asIs),
                          LangId::CaptionInformation, MsgBox::Ok | MsgBox::IconInformation});
        if (!collector.givenNamingNothing.isEmpty())
            boxes.append({ownText("PlayListNamesNoFile") + named(collector.givenNamingNothing, shownGiven),
                          LangId::CaptionInformation, MsgBox::Ok | MsgBox::IconInformation});
    }
    if (kept && !boxes.isEmpty())
        boxes.last().text += br + br + ownText("PlayListKept");
    for (const Box& box : std::as_const(boxes))
        host_->messageBox(box.text, LangStr[box.caption], box.flags);
}

void TFormPlayLista::appendEntries(QList<Entry> entries)
{
    if (entries.isEmpty())
        return;
    QList<int> ids;
    ids.reserve(entries.size());
    for (Entry& e : entries) {
        // The id stays with the entry while its row number changes through moves and removals. The
        // random order and the search for a new focus after a removal therefore work with ids.
        e.id = m_nextId++;
        ids << e.id;
    }
    Entries->append(std::move(entries));
    m_order.Add(ids);
    announce(TBXItemRandom->isChecked() ? LangId::MsgPlayListRandomOn : LangId::MsgPlayListRandomOff);
    if (host_)
        host_->refreshPlaybackControls();
    TBXItemSave->setEnabled(true);
    ListViewPLChange();
    // Comes last because it may open a message box; by then the rows, the random order and the
    // controls already agree.
    storedPartChanged();
}

bool TFormPlayLista::LoadFromFile(const QString& path)
{
    return loadPlaylist(path, Batch::Append);
}

bool TFormPlayLista::ReplaceFromFile(const QString& path)
{
    return loadPlaylist(path, Batch::Replace);
}

bool TFormPlayLista::loadPlaylist(const QString& path, Batch batch)
{
    // A failure needs no message here, as collect has told the user what went wrong.
    if (!collect([&path](PlaylistCollector& collector) { return collector.addPlaylistFile(path); }, batch))
        return false;
    announce(LangId::MsgPlayListLoaded);
    return true;
}

bool TFormPlayLista::SaveToFile(const QString& path)
{
    TextFormat format = TextFormat::newText(); // UTF-8 with CRLF after every line
    // An empty list gives an empty file instead of one blank line, which would be a line without a
    // path.
    format.finalLineBreak = Count() > 0;
    QString error;
    const bool saved = TextFile::writePieces(
        path, format,
        [this](const TextFile::PieceSink& put) {
            for (int i = 0; i < Count(); ++i) {
                // The break stands before each entry except the first, and the one after the last
                // entry comes from finalLineBreak. The `continue` below is harmless for that
                // reason: it skips no line break.
                if (i > 0)
                    put(u"\n");
                const Entry& e = Entries->entry(i);
                // Blanks that end a name would go with the line's when it is read back:
                // such a path is written as its address.
                if (!e.name.isEmpty() && e.name.back() <= QLatin1Char(' ')) {
                    put(QUrl::fromLocalFile(e.folder + e.name).toString(QUrl::EncodeSpaces));
                    continue;
                }
                put(e.folder);
                put(e.name);
            }
        },
        &error);
    if (!saved) {
        if (host_)
            host_->messageBox(FileNotWrittenText(ownText("PlayListNotSaved"), path, error, host_->languageFile()),
                              LangStr[LangId::CaptionError], MsgBox::Ok | MsgBox::IconError);
        return false;
    }
    announce(LangId::MsgPlayListSaved);
    return true;
}

void TFormPlayLista::SelectItem(int index)
{
    if (Count() == 0)
        return;
    // An index outside the list goes to its nearest end: 7 in a list of 5 selects row 4.
    const QModelIndex row = Entries->index(std::clamp(index, 0, Count() - 1), ColumnNumber);
    // The current row and the selection change together. The change of the current row reaches
    // ListViewPLChange through the signal, which renews the position label.
    ListViewPL->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListViewPL->scrollTo(row);
}

// Compares the paths exactly and takes the first match if a file is listed more than once. If the
// path is not listed, the selection and the current row are both cleared, so GetCurrentIndex gives
// -1 afterwards.
void TFormPlayLista::MarkPlaying(const QString& path)
{
    for (int row = 0; row < Count(); ++row) {
        if (FileName(row) == path) {
            SelectItem(row);
            return;
        }
    }
    ListViewPL->selectionModel()->clear();
}

int TFormPlayLista::currentId() const
{
    const int row = GetCurrentIndex();
    return row >= 0 ? Entries->entry(row).id : 0;
}

int TFormPlayLista::rowOfId(int id) const
{
    return Entries->rowOfId(id);
}

// An absent id and an id whose entry is gone are treated alike: the selection stays and the result
// is false. SelectNext and SelectPrevious pass that on as "nowhere to go".
bool TFormPlayLista::selectId(std::optional<int> id)
{
    const int row = id ? rowOfId(*id) : -1;
    if (row < 0)
        return false;
    SelectItem(row);
    return true;
}

bool TFormPlayLista::SelectNext()
{
    const bool repeat = host_ && host_->repeatChecked();
    if (Count() == 0)
        return false;
    if (TBXItemRandom->isChecked())
        return selectId(m_order.Next(currentId(), repeat));
    int i = std::clamp(GetCurrentIndex(), 0, Count() - 1) + 1;
    // From row 2 of three entries the step leads to 3, past the end: with repeat on it goes round
    // to row 0, without it the selection stays and the result is false.
    if (i >= Count()) {
        if (!repeat)
            return false;
        i = 0;
    }
    SelectItem(i);
    return true;
}

bool TFormPlayLista::SelectPrevious()
{
    const bool repeat = host_ && host_->repeatChecked();
    if (Count() == 0)
        return false;
    if (TBXItemRandom->isChecked())
        return selectId(m_order.Previous(currentId(), repeat));
    // Without a current row this comes to -2 and is handled like a step off the top: the last
    // entry with repeat on, otherwise false.
    int i = std::min(GetCurrentIndex() - 1, Count() - 1);
    if (i < 0) {
        if (!repeat)
            return false;
        i = Count() - 1;
    }
    SelectItem(i);
    return true;
}

bool TFormPlayLista::PlayCurrent()
{
    const QString path = GetCurrentFileName();
    // The file is looked up at the moment of playing, so an entry whose file has gone since it was
    // added gives false and leaves the movie that is open alone.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !host_)
        return false;
    const bool opened = host_->openMovie(path, TBXItemSugestSubs->isChecked(), TBXItemOpenSubs->isChecked(),
                                         TBXItemStartBeg->isChecked());
    // When the host plays opened movies by itself, a second start from here is left out.
    if (opened && !host_->autoPlayMovie())
        host_->play();
    // Whoever started the movie from this window gets the focus back in the list a moment later.
    // This does not depend on whether the movie could be opened.
    if (isActiveWindow() || ListViewPL->hasFocus())
        startRefocusTimer();
    return opened;
}

bool TFormPlayLista::PlayNext()
{
    return SelectNext() && PlayCurrent();
}

bool TFormPlayLista::PlayPrevious()
{
    return SelectPrevious() && PlayCurrent();
}

void TFormPlayLista::Renumber()
{
    Entries->renumber();
    const QModelIndex current = ListViewPL->currentIndex();
    // Adds the current row to the selection without clearing the other selected rows.
    if (current.isValid())
        ListViewPL->selectionModel()->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The selection moves as a block, by the distance from the current row to the target, so only its
// two outer rows need checking. Take six entries with rows 1, 2 and 4 selected and row 2 current.
// Target 3 gives d = 1 and the outer rows 2 and 5, which fit. Target 4 gives d = 2 and would put
// row 4 at 6, past the end, so it is refused.
bool TFormPlayLista::CanMoveSelection(int targetRow) const
{
    const int origin = GetCurrentIndex();
    if (origin < 0 || targetRow < 0 || targetRow >= Count())
        return false;
    const QModelIndexList selected = ListViewPL->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return false;
    int first = Count();
    int last = -1;
    for (const QModelIndex& index : selected) {
        first = std::min(first, index.row());
        last = std::max(last, index.row());
    }
    const int d = targetRow - origin;
    return first + d >= 0 && last + d < Count();
}

void TFormPlayLista::MoveSelection(int targetRow)
{
    if (!CanMoveSelection(targetRow))
        return;
    const int origin = GetCurrentIndex();
    const int d = targetRow - origin;
    QList<int> rows;
    for (const QModelIndex& index : ListViewPL->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    // Downward moves start with the lowest row. With rows 1 and 2 and d = 1, moving row 1 first
    // would exchange the two entries, and the second step would then move the same entry again.
    if (d > 0)
        std::reverse(rows.begin(), rows.end());

    ListViewPL->setUpdatesEnabled(false);
    // Another order may change which entries fit into the stored part, so it is counted anew when
    // next asked for.
    m_storedPartKnown = false;
    // Every selected row moves by the same distance, nearest to its goal first, so each
    // lands d rows further whatever the others do.
    QItemSelection moved;
    for (int row : rows) {
        Entries->moveRowTo(row, row + d);
        moved.select(Entries->index(row + d, 0), Entries->index(row + d, ColumnSize));
    }
    QItemSelectionModel* selection = ListViewPL->selectionModel();
    // The current row is set without touching the selection, and the moved rows are then selected
    // in one step. Focus and selection thus both follow their entries to the new places.
    selection->setCurrentIndex(Entries->index(origin + d, ColumnNumber), QItemSelectionModel::NoUpdate);
    selection->select(moved, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Renumber();
    ListViewPL->setUpdatesEnabled(true);
    ListViewPLChange();
}

// Each path is a batch of its own, so the messages about it come before the next path is read.
// Playlist files are appended here as well and do not replace the list. Paths of more than 2047
// characters are passed over without a message.
void TFormPlayLista::DropFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (path.size() > 2047)
            continue;
        if (IsPlaylistFile(path))
            LoadFromFile(path);
        else
            AddFile(path);
    }
    update();
}

void TFormPlayLista::rebuildRandomOrder()
{
    // Switching the item off leaves m_order alone: SelectNext and SelectPrevious simply stop
    // asking it. Additions and removals are still reported to it, and switching on builds it anew.
    if (!TBXItemRandom->isChecked()) {
        announce(LangId::MsgPlayListRandomOff);
        return;
    }
    RandomizeFromClock();
    QList<int> ids;
    ids.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        ids << Entries->entry(i).id;
    m_order.Rebuild(ids, currentId());
    announce(LangId::MsgPlayListRandomOn);
}

QString TFormPlayLista::ownText(const char* key) const
{
    // The host is asked for the language file on every call, so a text follows a change of
    // language without the window being opened again.
    return ReadLangString(LanguageFileTexts(host_ ? host_->languageFile() : QString()),
                          QStringLiteral("FormPlayLista"), QLatin1String(key));
}

void TFormPlayLista::announce(int messageEntry)
{
    if (host_)
        host_->showInfo(LangStr[messageEntry], StateInfoColor);
}

// --- The window -----------------------------------------------------------------------------

void TFormPlayLista::ShowIfEnabled()
{
    if (!host_ || !host_->playlistItemChecked() || !isHidden())
        return;
    // In full screen the playlist comes up only while the control panel is visible.
    if (host_->fullScreen() && !host_->controlPanelVisible())
        return;
    show();
}

void TFormPlayLista::KeepOnScreen()
{
    if (!host_ || host_->controlPanelBlocked() || isHidden())
        return;
    QRect area;
    if (host_->fullScreen())
        area = host_->monitorRect();
    else if (QScreen* s = screen())
        area = s->virtualGeometry(); // every screen of the desktop, not only the primary one
    if (!area.isValid())
        return;
    QRect r = geometry();
    // At least this much of the window has to stay within the area on each axis. If it were 20 in
    // an area from 0 to 1919, a window whose left edge is at 1950 would be moved to 1920 - 20 =
    // 1900. The added 1 makes up for QRect::right() and bottom(), which name the last pixel inside
    // and not the edge behind it. The size is left as it is.
    const int m = ReachableMargin;
    if (r.right() + 1 < area.left() + m)
        r.moveLeft(area.left() + m - r.width());
    if (r.bottom() + 1 < area.top() + m)
        r.moveTop(area.top() + m - r.height());
    if (r.left() > area.right() + 1 - m)
        r.moveLeft(area.right() + 1 - m);
    if (r.top() > area.bottom() + 1 - m)
        r.moveTop(area.bottom() + 1 - m);
    if (r.topLeft() != geometry().topLeft())
        move(r.topLeft());
}

void TFormPlayLista::ListViewPLChange()
{
    const int current = GetCurrentIndex();
    // The label counts from 1: row 4 of 12 entries reads 5/12.
    if (current >= 0)
        LabelLP->setText(QStringLiteral("%1/%2").arg(current + 1).arg(Count()));
    else
        LabelLP->setText(NotAvailable);
    TBXItemPlay->setEnabled(current >= 0);
}

// Starting a timer that already runs begins its 350 milliseconds again, so several movies opened
// in quick succession lead to a single return of the focus.
void TFormPlayLista::startRefocusTimer()
{
    if (!m_refocusTimer) {
        m_refocusTimer = new QTimer(this);
        m_refocusTimer->setObjectName(QStringLiteral("TimerRefocus"));
        m_refocusTimer->setSingleShot(true);
        m_refocusTimer->setInterval(350);
        connect(m_refocusTimer, &QTimer::timeout, this, [this] {
            // The timer is still sending its signal here, so it may not be deleted at once.
            // Clearing the pointer makes the next call create a new timer instead of using the one
            // that is about to go.
            m_refocusTimer->deleteLater();
            m_refocusTimer = nullptr;
            if (isVisible() && isEnabled()) {
                activateWindow();
                ListViewPL->setFocus();
            }
        });
    }
    m_refocusTimer->start();
}

// --- Handlers -------------------------------------------------------------------------------

void TFormPlayLista::TBXItemPlayClick()
{
    ListViewPLDblClick();
}

void TFormPlayLista::ListViewPLDblClick()
{
    if (!PlayCurrent())
        QApplication::beep();
}

void TFormPlayLista::TBItemSaveClick()
{
    if (SaveDialogLZP->exec() != QDialog::Accepted || SaveDialogLZP->selectedFiles().isEmpty())
        return;
    const QString path = SaveDialogLZP->selectedFiles().constFirst();
    // Only Yes goes on to write; No and Cancel both leave the file as it is.
    if (QFileInfo::exists(path) && host_ &&
        host_->messageBox(LangStr[LangId::FileExists], LangStr[LangId::CaptionQuestion],
                          MsgBox::YesNoCancel | MsgBox::IconQuestion) != MsgBox::IdYes)
        return;
    SaveToFile(path);
}

// Shares its dialog with TBXItemAddListClick. The difference is what follows: this one replaces
// the list, that one appends to it.
void TFormPlayLista::TBXItemLoadClick()
{
    if (OpenDialogLZP->exec() != QDialog::Accepted || OpenDialogLZP->selectedFiles().isEmpty())
        return;
    ReplaceFromFile(OpenDialogLZP->selectedFiles().constFirst());
}

void TFormPlayLista::TBXItemAddListClick()
{
    if (OpenDialogLZP->exec() != QDialog::Accepted || OpenDialogLZP->selectedFiles().isEmpty())
        return;
    LoadFromFile(OpenDialogLZP->selectedFiles().constFirst());
}

void TFormPlayLista::TBXItemListAddFileClick()
{
    if (host_)
        host_->addFileWithOpenDialog(TBXItemListAddFile);
    announce(LangId::MsgPlayListAdded);
}

void TFormPlayLista::removeRows(const QList<int>& rows)
{
    QSet<int> removed;
    for (int row : rows)
        removed.insert(Entries->entry(row).id);
    // The focus stays on its entry; when that goes, on the nearest one above that stays
    // (the first one when none does).
    const int current = GetCurrentIndex();
    std::optional<int> focusId;
    // The entry that keeps the focus is noted by id before the removal, because row numbers shift
    // with it. With A, B, C and D in the list, the focus on C, and B and C removed, the search
    // passes C and B and ends at A.
    for (int row = current; row >= 0 && !focusId; --row)
        if (!removed.contains(Entries->entry(row).id))
            focusId = Entries->entry(row).id;
    Entries->removeRowsAt(rows);
    m_storedPartKnown = false;
    storedPartChanged();
    // A list without a current row gets none from a removal, and an emptied list has nothing to
    // select.
    if (current >= 0 && Count() > 0 && !selectId(focusId))
        SelectItem(0);
    Renumber();
    m_order.Remove(removed);
    if (host_)
        host_->refreshPlaybackControls();
    TBXItemSave->setEnabled(Count() > 0);
    ListViewPLChange();
}

void TFormPlayLista::TBXItemDelClick()
{
    QList<int> rows;
    for (const QModelIndex& index : ListViewPL->selectionModel()->selectedRows())
        rows << index.row();
    removeRows(rows);
    announce(LangId::MsgPlayListDeleted);
}

// Removes every entry with exactly this path, as a file may be listed more than once, and
// announces nothing. An unknown path changes nothing.
void TFormPlayLista::RemoveFile(const QString& path)
{
    QList<int> rows;
    for (int i = 0; i < Count(); ++i)
        if (FileName(i) == path)
            rows << i;
    if (!rows.isEmpty())
        removeRows(rows);
}

void TFormPlayLista::TBXItemClearClick()
{
    ClearList();
    // ClearList does not refresh the player's controls, since in a replacing batch appendEntries
    // does so right after it. Here nothing follows, so it is done in place.
    if (host_)
        host_->refreshPlaybackControls();
    announce(LangId::MsgPlayListCleared);
}

void TFormPlayLista::TBXItemRandomClick()
{
    rebuildRandomOrder();
}

void TFormPlayLista::TBXItemStartBegClick()
{
    announce(TBXItemStartBeg->isChecked() ? LangId::MsgPlayListRestorePosOn : LangId::MsgPlayListRestorePosOff);
}

void TFormPlayLista::TBXItemOpenSubsClick()
{
    // Disabling the item leaves its check alone, so it returns as it was when subtitles are
    // switched on again.
    TBXItemSugestSubs->setEnabled(TBXItemOpenSubs->isChecked());
    announce(TBXItemOpenSubs->isChecked() ? LangId::MsgPlayListSubtitlesOn : LangId::MsgPlayListSubtitlesOff);
}

void TFormPlayLista::TBXItemSugestSubsClick()
{
    announce(TBXItemSugestSubs->isChecked() ? LangId::MsgPlayListSubtitlesQOn : LangId::MsgPlayListSubtitlesQOff);
}

void TFormPlayLista::SpeedButtonCloseClick()
{
    close();
}

// --- Window life ----------------------------------------------------------------------------

void TFormPlayLista::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!host_)
        return;
    const QString language = host_->languageFile();
    // The texts are applied only when the file differs from the one used last. A language changed
    // while the window was hidden is thus taken up the next time it shows.
    if (language != AppliedLanguageFile) {
        ApplyLanguage(this, FormCode::PlayList, language);
        AppliedLanguageFile = language;
    }
    ListViewPLChange();
    host_->setPlaylistShown(true);
    KeepOnScreen();
    announce(LangId::MsgPlayListOn);
    ShowAboveOwner(*this);
}

void TFormPlayLista::closeEvent(QCloseEvent* event)
{
    if (host_) {
        host_->setPlaylistShown(false);
        announce(LangId::MsgPlayListOff);
    }
    QWidget::closeEvent(event);
}

void TFormPlayLista::changeEvent(QEvent* event)
{
    // The window has no system frame, so its own title label has to show whether it is active:
    // light and bold if so, darker and plain if not.
    if (event->type() == QEvent::ActivationChange) {
        const bool active = isActiveWindow();
        QPalette p = LabelPL->palette();
        p.setColor(QPalette::WindowText, active ? QColor(192, 192, 192) : QColor(128, 128, 128));
        LabelPL->setPalette(p);
        QFont f = LabelPL->font();
        f.setBold(active);
        LabelPL->setFont(f);
    }
    QWidget::changeEvent(event);
}

void TFormPlayLista::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int e = EdgeSize;
    const int c = CornerSize;
    // With an edge of 4 and a width of 300, the content is 292 wide.
    m_content->setGeometry(e, e, w - 2 * e, h - 2 * e);
    const QRect places[] = {
        {0, 0, e, h},     {w - e, 0, e, h},     {0, 0, w, e},     {0, h - e, w, e},
        {0, 0, c, c},     {w - c, 0, c, c},     {w - c, h - c, c, c}, {0, h - c, c, c},
    };
    for (int i = 0; i < m_borders.size(); ++i) {
        m_borders[i]->setGeometry(places[i]);
        // Raised in list order, so the corners, which come last, end up above the ends of the
        // edges they overlap.
        m_borders[i]->raise();
    }
}

void TFormPlayLista::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TFormPlayLista::dropEvent(QDropEvent* event)
{
    // Files dropped beside the list, on the title for example, arrive here; over the list
    // PlaylistView takes them and ends in the same DropFiles.
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    DropFiles(paths);
    event->acceptProposedAction();
}

void TFormPlayLista::wheelEvent(QWheelEvent* event)
{
    if (host_)
        host_->mouseWheel(WheelTurnOf(*event));
    event->accept();
}

bool TFormPlayLista::eventFilter(QObject* watched, QEvent* event)
{
    // A result of true keeps the event from the watched widget, and false lets the widget handle
    // it as usual.
    switch (event->type()) {
    case QEvent::Wheel:
        // Over the list the turn would scroll it; it is the main window's like every other.
        if (watched == ListViewPL->viewport()) {
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return keyPressed(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        return keyReleased(static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (watched != ListViewPL && watched != TBXToolbaPL)
            return mouseEvent(static_cast<QWidget*>(watched), event);
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

bool TFormPlayLista::keyPressed(QKeyEvent* event)
{
    if (!host_)
        return false;
    // The mask drops the keypad flag, among others, so an arrow key of the number pad counts as a
    // key without modifiers.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    // The main window's own quit keys: the key left of 1, and Alt+F4.
    if ((mods == Qt::NoModifier && key == Qt::Key_QuoteLeft) || (mods == Qt::AltModifier && key == Qt::Key_F4))
        return host_->quitProgram();
    // Only the bare keys belong to the list. With Shift or Ctrl held, the same keys go to the
    // player.
    if (mods == Qt::NoModifier && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                                   key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End))
        return false; // the list moves its focus
    // Every other key is a keyboard command of the player.
    host_->hotKey(event);
    return true;
}

bool TFormPlayLista::keyReleased(QKeyEvent* event)
{
    if (!host_)
        return false;
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Tab acts when it is released; its press has gone to the player through keyPressed.
    if (mods == Qt::NoModifier && event->key() == Qt::Key_Tab && isVisible()) {
        host_->tabToMainWindow();
        return true;
    }
    return false;
}

bool TFormPlayLista::mouseEvent(QWidget* control, QEvent* event)
{
    // Every control reports the pointer in its own coordinates, and a press on a child
    // reaches the window once more; the travel is measured on the screen instead.
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragging = mouse->button() == Qt::LeftButton;
        if (m_dragging) {
            m_downGlobal = global;
            m_pressGeometry = geometry();
            // The pointer's place within the window: a press at (500, 300) on a window at (400,
            // 250) gives (100, 50). The press itself returns false, so the control under the
            // pointer still receives it.
            m_down = global - pos();
            if (host_)
                host_->beginMove(this, m_down);
        }
        return false;
    case QEvent::MouseMove:
        // The button state is checked as well, because m_dragging would stay set if a release did
        // not arrive here.
        if (!m_dragging || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // The travel is counted from the press and applied to the geometry of that moment, not
        // step by step. After the pointer has run past the smallest size and come back, the edge
        // therefore meets it again at the same spot.
        if (m_borders.contains(control))
            resizeByBorder(control, global - m_downGlobal);
        else if (host_)
            host_->moveWindow(this, global - pos(), false);
        else
            move(m_pressGeometry.topLeft() + global - m_downGlobal);
        return true;
    case QEvent::MouseButtonRelease:
        if (m_dragging && host_)
            host_->endMove(this);
        m_dragging = false;
        return false;
    default:
        return false;
    }
}

// setWidth and setHeight keep the left and top edges, while setLeft and setTop keep the right and
// bottom ones; a corner applies one of each. Take a window at 100 that is 200 wide, with a minimum
// of 150. Dragging its left edge 80 to the right is cut to 50, so the window starts at 150 and its
// right edge has not moved. Dragging the right edge 80 to the left gives a width of 150 as well.
QRect ResizedByBorder(const QRect& start, QPoint travel, bool left, bool top, bool right, bool bottom,
                      QSize minimum)
{
    QRect r = start;
    if (right)
        r.setWidth(std::max(minimum.width(), start.width() + travel.x()));
    if (left) // the right edge stays; the left edge stops at the smallest width
        r.setLeft(start.left() + std::min(travel.x(), start.width() - minimum.width()));
    if (bottom)
        r.setHeight(std::max(minimum.height(), start.height() + travel.y()));
    if (top)
        r.setTop(start.top() + std::min(travel.y(), start.height() - minimum.height()));
    return r;
}

void TFormPlayLista::resizeByBorder(QWidget* border, QPoint travel)
{
    // Edges and corners: left, top, right, bottom.
    static const struct {
        const char* name;
        bool left, top, right, bottom;
    } sides[] = {
        {"PanelL", true, false, false, false},  {"PanelR", false, false, true, false},
        {"PanelT", false, true, false, false},  {"PanelB", false, false, false, true},
        {"PanelLT", true, true, false, false},  {"PanelRT", false, true, true, false},
        {"PanelRB", false, false, true, true},  {"PanelLB", true, false, false, true},
    };
    const QString name = border->objectName();
    for (const auto& s : sides) {
        if (name != QLatin1String(s.name))
            continue;
        setGeometry(ResizedByBorder(m_pressGeometry, travel, s.left, s.top, s.right, s.bottom,
                                    QSize(MinWidth, MinHeight)));
        // The window keeps its place; only a snap on exact contact may apply.
        if (host_)
            host_->moveWindow(this, m_down, true);
        return;
    }
}

void TFormPlayLista::SetSkinBackgrounds(const QPixmap& fullScreen, const QPixmap& windowed)
{
    ImageBG1 = fullScreen;
    ImageBG2 = windowed;
    QPalette palette = m_content->palette();
    // Without a windowed picture the brush goes back to the default colour, so that the previous
    // skin's picture is not kept. The filling is switched off below, and the black of the window
    // itself shows through.
    palette.setBrush(QPalette::Window, windowed.isNull() ? QBrush(QPalette().color(QPalette::Window)) : QBrush(windowed));
    m_content->setPalette(palette);
    m_content->setAutoFillBackground(!windowed.isNull());
}
