/*
 * Runs a subtitle search in three steps: a title gives a list of titles, a selected title gives
 * its subtitles, and a selected subtitle is downloaded as an archive and, if wanted, unpacked.
 * Each step waits on a one-shot timer, which starts an HttpGet client; the client's signals lead
 * to the handlers that fill the next list or go on to the unpacking. The two services have lists
 * of their own, and titlesService_ and subsService_ keep which one a list request was sent to. The
 * folders must be set before FormShow; UnpackedFile holds the result afterwards.
 */
#include "mainwindow/search/formsubtitlessearch.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/backgroundwork.h"
#include "mainwindow/helppages.h"
#include "platform/archiveunpacker.h"
#include "platform/core/textfile.h"
#include "platform/helptopic.h"
#include "platform/httpget.h"
#include "platform/volumes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Also the mark by which makeList knows a stretched column: a column meant to have a fixed width
// must use some other number than this.
constexpr int AutoWidth = 150;    // a column that fills the width the others leave
constexpr int DefaultWidth = 50;  // the list's standard column width

// Hands back the pointer with its own type, so that a widget can be created, named and stored in a
// typed member in one expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Calling start() on such a timer while it is waiting begins the wait again, so a burst of
// triggers ends in one timeout. The handlers rely on this.
QTimer* oneShot(QObject* owner, const char* name, int ms)
{
    auto* timer = named(new QTimer(owner), name);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    return timer;
}

QString replyText(const QByteArray& body)
{
    TextFormat format;
    return TextFile::decode(body, format);
}

// Strict parsing leaves a malformed address invalid instead of repairing it. An address that
// IsWebAddress refuses is dropped without a message. The address may come from a service's reply,
// as the IMDB one does.
void openWebAddress(const QString& address, const QString& languageFile)
{
    const QUrl url(address, QUrl::StrictMode);
    if (IsWebAddress(url))
        OpenAddress(url, languageFile);
}

} // namespace

// The volumes and the unpacker are held by address and used for as long as the window lives, so
// those objects must outlast it. SetMovieInfo has to follow buildControls, which creates the
// labels it fills.
TFormSubtitlesSearch::TFormSubtitlesSearch(TAppInfo& appInfo, const SearchAddresses& addresses, QWidget* parent)
    : TavimorDialog("FormSubtitlesSearch", FormCode::SubtitlesSearch, parent, &appInfo)
    , addresses_(addresses)
    , volumes_(&systemVolumes())
    , unpacker_(&archiveUnpacker())
{
    setWindowTitle(QStringLiteral("Wyszukiwanie napisów"));
    SetHelpTopic(this, HelpTopic);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    setMinimumSize(450, 400);
    resize(720, 560);
    buildControls();
    SetMovieInfo(QString(), QString(), QString(), QString());
}

TFormSubtitlesSearch::~TFormSubtitlesSearch() = default;

// Makes one list from pairs of heading and width. The position of a pair becomes the column number
// that other methods use to read cells, so reordering the pairs changes what they read.
QTreeWidget* TFormSubtitlesSearch::makeList(const char* name, const QList<QPair<QString, int>>& columns)
{
    auto* list = named(new QTreeWidget, name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnCount(int(columns.size()));
    QStringList captions;
    for (const auto& column : columns)
        captions.append(column.first);
    list->setHeaderLabels(captions);
    // By default the last column takes up the remaining space, which would override its given
    // width, such as the 80 of the Zelvo titles list.
    list->header()->setStretchLastSection(false);
    QList<int> widths;
    for (int i = 0; i < columns.size(); ++i) {
        widths.append(columns.at(i).second);
        list->setColumnWidth(i, columns.at(i).second);
        // The columns that fill share what the others leave of the list's width, and
        // follow it as the window is resized.
        if (columns.at(i).second == AutoWidth)
            list->header()->setSectionResizeMode(i, QHeaderView::Stretch);
    }
    // A column of its own width is at least as wide as its heading, in whatever language
    // the heading is given: it widens as the window is translated.
    const auto fitHeadings = [list, widths] {
        // Measures from the wanted widths, not the current ones, so a column can shrink again:
        // wanted 30 with a heading that needs 48 gives 48, and a later heading that needs 20 gives
        // 30. A width the user dragged is replaced too.
        for (int i = 0; i < widths.size(); ++i)
            if (widths.at(i) != AutoWidth)
                list->setColumnWidth(i, std::max(widths.at(i), list->header()->sectionSizeHint(i)));
    };
    // Needed once by hand, since the headings were set before the connection below existed. With
    // the list as the connection's context, the lambda goes when the list does.
    fitHeadings();
    connect(list->model(), &QAbstractItemModel::headerDataChanged, list, fitHeadings);
    // The selection stays visible without the focus.
    QPalette palette = list->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list->setPalette(palette);
    return list;
}

// Creates the controls first and connects them at the end, so that no handler runs while a control
// it touches is still missing. The timers and clients are children of the window and are deleted
// with it.
void TFormSubtitlesSearch::buildControls()
{
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    ComboBoxTitle = named(new QComboBox, "ComboBoxTitle");
    ComboBoxTitle->setEditable(true);
    // Pressing Enter in the box does not add the typed text to its list, which keeps the titles
    // the caller offered.
    ComboBoxTitle->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ButtonSearch = named(new QPushButton(QStringLiteral("Szukaj")), "ButtonSearch");
    ButtonAbort = named(new QPushButton(QStringLiteral("Przerwij")), "ButtonAbort");
    ButtonClose = named(new QPushButton(QStringLiteral("Zamknij")), "ButtonClose");
    // In a dialog a push button would otherwise become the default as soon as it gets the focus,
    // which would work against setDefaultButton.
    for (QPushButton* button : {ButtonSearch, ButtonAbort, ButtonClose})
        button->setAutoDefault(false);
    ButtonSearch->setEnabled(false);
    ButtonAbort->setEnabled(false);
    top->addWidget(ComboBoxTitle);
    top->addWidget(ButtonSearch);
    top->addWidget(ButtonAbort);
    top->addWidget(ButtonClose);
    layout->addLayout(top);

    RGServ = named(new QGroupBox, "RGServ");
    RGServButtons = new QButtonGroup(this);
    auto* services = new QHBoxLayout(RGServ);
    // A button's id is the number of buttons before it: 0 for the first address, 1 for the second.
    // ServiceIndex compares these ids with the service constants, so the order of the addresses
    // must match them.
    for (const QString& home : {addresses_.zelvoBase, addresses_.brekkoHome}) {
        auto* item = new QRadioButton(home);
        item->setObjectName(QStringLiteral("RGServItem%1").arg(RGServButtons->buttons().size()));
        RGServButtons->addButton(item, int(RGServButtons->buttons().size()));
        services->addWidget(item);
    }
    services->addStretch();
    RGServButtons->button(ServiceZelvo)->setChecked(true);
    layout->addWidget(RGServ);

    const QString originalTitle = QStringLiteral("Oryginalny tytuł");
    const QString polishTitle = QStringLiteral("Polski tytuł");
    // Columns 0 and 1 are not just for show: TimerGetSubsTimer builds the subtitle request from
    // their text.
    ListViewTitlesZV = makeList("ListViewTitlesZV", {{originalTitle, AutoWidth}, {polishTitle, AutoWidth},
                                                     {QStringLiteral("Ilość napisów"), 80}});
    // Column 0 goes into the archive's address and file name, and the download command reads the
    // heading of column 4 for its movie info.
    ListViewSubsZV = makeList("ListViewSubsZV",
                              {{QStringLiteral("ID"), DefaultWidth}, {QStringLiteral("Język"), 55},
                               {QStringLiteral("FPS"), 45}, {QStringLiteral("Format napisów"), 65},
                               {QStringLiteral("CD"), 30}, {QStringLiteral("Data"), 60},
                               {QStringLiteral("Użytkownik"), DefaultWidth}, {QStringLiteral("Ocena"), 35},
                               {QStringLiteral("Informacje"), 5000}});
    // ListViewTitlesBKDblClick takes the web address to open from column 2.
    ListViewTitlesBK = makeList("ListViewTitlesBK", {{originalTitle, AutoWidth}, {polishTitle, AutoWidth},
                                                     {QStringLiteral("IMDB URL"), 200}});
    ListViewSubsBK = makeList("ListViewSubsBK",
                              {{QStringLiteral("ID"), DefaultWidth}, {QStringLiteral("Język"), 35},
                               {QStringLiteral("Rozdzielczość"), 60}, {QStringLiteral("FPS"), 45},
                               {QStringLiteral("Format napisów"), 55}, {QStringLiteral("CD"), 30},
                               {QStringLiteral("Data"), 65}, {QStringLiteral("Użytkownik"), 55},
                               {QStringLiteral("Ilość pobrań"), DefaultWidth}, {QStringLiteral("Informacje"), 5000}});

    auto* panels = new QWidget;
    auto* stack = new QGridLayout(panels);
    stack->setContentsMargins(0, 0, 0, 0);
    // The splitter is passed by reference, because it is created in here and the caller's member
    // has to receive it.
    auto makePanel = [stack](const char* name, const char* splitterName, QTreeWidget* titles, QTreeWidget* subs,
                             QSplitter*& splitter) {
        auto* panel = named(new QWidget, name);
        auto* inner = new QVBoxLayout(panel);
        inner->setContentsMargins(0, 0, 0, 0);
        splitter = named(new QSplitter(Qt::Vertical), splitterName);
        splitter->addWidget(titles);
        splitter->addWidget(subs);
        // Gives extra height to the subtitles, the second widget; the titles above keep theirs
        // when the window grows.
        splitter->setStretchFactor(1, 1);
        inner->addWidget(splitter);
        stack->addWidget(panel, 0, 0); // both panels lie on the same place
        return panel;
    };
    PanelZelvo = makePanel("PanelZelvo", "SplitterZelvo", ListViewTitlesZV, ListViewSubsZV, SplitterZelvo);
    PanelBrekko = makePanel("PanelBrekko", "SplitterBrekko", ListViewTitlesBK, ListViewSubsBK, SplitterBrekko);
    layout->addWidget(panels, 1);

    PanelMovieInfo = named(new QWidget, "PanelMovieInfo");
    auto* info = new QHBoxLayout(PanelMovieInfo);
    info->setContentsMargins(0, 0, 0, 0);
    auto* infoCaption = named(new QLabel(QStringLiteral("movie info:")), "LabelMovieInfo");
    infoCaption->setStyleSheet(QStringLiteral("color: grey"));
    info->addWidget(infoCaption);
    LabelFps = named(new QLabel, "LabelFps");
    LabelRes = named(new QLabel, "LabelRes");
    LabelCD = named(new QLabel, "LabelCD");
    LabelFileName = named(new QLabel, "LabelFileName");
    // The label's own width is ignored in the layout, so a long path is cut off instead of
    // widening the window; SetMovieInfo puts the full text in the tooltip.
    LabelFileName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (QLabel* label : {LabelFps, LabelRes, LabelCD, LabelFileName}) {
        label->setTextFormat(Qt::PlainText); // the movie's values and file name as they are
        info->addWidget(label);
    }
    info->setStretchFactor(LabelFileName, 1);
    layout->addWidget(PanelMovieInfo);

    auto* downloads = new QHBoxLayout;
    ButtonDownload = named(new QPushButton(QStringLiteral("Pobierz")), "ButtonDownload");
    ButtonDownUnpack = named(new QPushButton(QStringLiteral("Pobierz i rozpakuj")), "ButtonDownUnpack");
    CheckBoxOpen = named(new QCheckBox(QStringLiteral("otwórz")), "CheckBoxOpen");
    // The type is spelled out because the three pointers differ in type and a plain braced list
    // would not compile. The controls stay disabled until updateDownloadButtons finds rows in the
    // subtitle list.
    for (QWidget* control : std::initializer_list<QWidget*>{ButtonDownload, ButtonDownUnpack, CheckBoxOpen}) {
        control->setEnabled(false);
        downloads->addWidget(control);
    }
    ButtonDownload->setAutoDefault(false);
    ButtonDownUnpack->setAutoDefault(false);
    downloads->addStretch();
    layout->addLayout(downloads);

    GroupBoxDir = named(new QGroupBox(QStringLiteral("Katalog docelowy napisów")), "GroupBoxDir");
    auto* dirs = new QGridLayout(GroupBoxDir);
    RadioButtonDirMovie = named(new QRadioButton(QStringLiteral("Katalog filmu")), "RadioButtonDirMovie");
    RadioButtonDirSubs = named(new QRadioButton(QStringLiteral("Domyślny katalog napisów")), "RadioButtonDirSubs");
    RadioButtonDirOther = named(new QRadioButton(QStringLiteral("Inny katalog")), "RadioButtonDirOther");
    RadioButtonDirMovie->setChecked(true);
    EditDir = named(new QLineEdit, "EditDir");
    ButtonDirBrowse = named(new QPushButton(QStringLiteral("...")), "ButtonDirBrowse");
    ButtonDirBrowse->setAutoDefault(false);
    EditDir->setEnabled(false);
    ButtonDirBrowse->setEnabled(false);
    dirs->addWidget(RadioButtonDirMovie, 0, 0);
    dirs->addWidget(RadioButtonDirSubs, 0, 1);
    dirs->addWidget(RadioButtonDirOther, 0, 2);
    dirs->addWidget(EditDir, 1, 0, 1, 2);
    dirs->addWidget(ButtonDirBrowse, 1, 2);
    layout->addWidget(GroupBoxDir);

    LabelWWW = named(new QLabel, "LabelWWW");
    LabelWWW->setCursor(Qt::PointingHandCursor);
    LabelWWW->setAlignment(Qt::AlignRight);
    layout->addWidget(LabelWWW);

    TBXStatusBar = named(new QStatusBar, "TBXStatusBar");
    // The dialog has a size grip of its own, set in the constructor.
    TBXStatusBar->setSizeGripEnabled(false);
    layout->addWidget(TBXStatusBar);

    // The 10 ms waits let the click's handler return before the request is made. The full second
    // before loading subtitles is for a user who steps through the titles: a new selection starts
    // it again.
    TimerGetTitles = oneShot(this, "TimerGetTitles", 10);
    TimerGetSubs = oneShot(this, "TimerGetSubs", 1000);
    TimerDownload = oneShot(this, "TimerDownload", 10);
    NMHTTPTitles = named(new HttpGet(this), "NMHTTPTitles");
    NMHTTPSubs = named(new HttpGet(this), "NMHTTPSubs");
    NMHTTPDownload = named(new HttpGet(this), "NMHTTPDownload");
    // A list of titles or subtitles is a few kilobytes; an archive may be as large as
    // the unpacker takes.
    NMHTTPTitles->setMaxBytes(ReplyMaxBytes);
    NMHTTPSubs->setMaxBytes(ReplyMaxBytes);
    NMHTTPDownload->setMaxBytes(UnpackLimits().maxTotalBytes);

    connect(ComboBoxTitle, &QComboBox::editTextChanged, this, &TFormSubtitlesSearch::EditTitleChange);
    // Enter follows the same condition as the button, so an empty title or a running title request
    // makes it do nothing.
    connect(ComboBoxTitle->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (ButtonSearch->isEnabled())
            ButtonSearchClick();
    });
    connect(ButtonSearch, &QPushButton::clicked, this, &TFormSubtitlesSearch::ButtonSearchClick);
    connect(ButtonAbort, &QPushButton::clicked, this, &TFormSubtitlesSearch::ButtonAbortClick);
    connect(ButtonClose, &QPushButton::clicked, this, &TFormSubtitlesSearch::ButtonCloseClick);
    // This signal comes from clicks, not from setChecked, which is why SetServiceIndex calls
    // RGServClick itself. The same holds for the folder choices below and FormShow.
    connect(RGServButtons, &QButtonGroup::idClicked, this, &TFormSubtitlesSearch::RGServClick);
    for (QTreeWidget* titles : {ListViewTitlesZV, ListViewTitlesBK})
        connect(titles, &QTreeWidget::itemSelectionChanged, this, &TFormSubtitlesSearch::ListViewTitlesZVChange);
    for (QTreeWidget* subs : {ListViewSubsZV, ListViewSubsBK})
        connect(subs, &QTreeWidget::itemSelectionChanged, this, &TFormSubtitlesSearch::ListViewSubsZVChange);
    // The two subtitle lists differ here: a double click in this one falls back to the plain
    // download when unpacking is disabled, in the other it goes straight to download and unpack.
    connect(ListViewSubsZV, &QTreeWidget::itemDoubleClicked, this, &TFormSubtitlesSearch::ListViewSubsZVDblClick);
    connect(ListViewSubsBK, &QTreeWidget::itemDoubleClicked, this, &TFormSubtitlesSearch::ButtonDownUnpackClick);
    connect(ListViewTitlesBK, &QTreeWidget::itemDoubleClicked, this, &TFormSubtitlesSearch::ListViewTitlesBKDblClick);
    connect(ButtonDownload, &QPushButton::clicked, this, &TFormSubtitlesSearch::ButtonDownloadClick);
    connect(ButtonDownUnpack, &QPushButton::clicked, this, &TFormSubtitlesSearch::ButtonDownUnpackClick);
    for (QRadioButton* radio : {RadioButtonDirMovie, RadioButtonDirSubs, RadioButtonDirOther})
        connect(radio, &QRadioButton::clicked, this, &TFormSubtitlesSearch::RadioButtonDirOtherClick);
    // textChanged also follows setText, so a folder put in by ButtonDirBrowseClick reaches
    // OtherDir and DestDir through EditDirChange.
    connect(EditDir, &QLineEdit::textChanged, this, &TFormSubtitlesSearch::EditDirChange);
    connect(ButtonDirBrowse, &QPushButton::clicked, this, &TFormSubtitlesSearch::ButtonDirBrowseClick);
    connect(LabelWWW, &QLabel::linkActivated, this, &TFormSubtitlesSearch::LabelWWWClick);
    connect(TimerGetTitles, &QTimer::timeout, this, &TFormSubtitlesSearch::TimerGetTitlesTimer);
    connect(TimerGetSubs, &QTimer::timeout, this, &TFormSubtitlesSearch::TimerGetSubsTimer);
    connect(TimerDownload, &QTimer::timeout, this, &TFormSubtitlesSearch::TimerDownloadTimer);
    connect(NMHTTPTitles, &HttpGet::succeeded, this, &TFormSubtitlesSearch::titlesSucceeded);
    connect(NMHTTPTitles, &HttpGet::failed, this, &TFormSubtitlesSearch::titlesFailed);
    connect(NMHTTPSubs, &HttpGet::succeeded, this, &TFormSubtitlesSearch::subsSucceeded);
    connect(NMHTTPSubs, &HttpGet::failed, this, &TFormSubtitlesSearch::subsFailed);
    connect(NMHTTPDownload, &HttpGet::progress, this, &TFormSubtitlesSearch::downloadProgress);
    connect(NMHTTPDownload, &HttpGet::succeeded, this, &TFormSubtitlesSearch::downloadSucceeded);
    connect(NMHTTPDownload, &HttpGet::failed, this, &TFormSubtitlesSearch::downloadFailed);

    // The default button follows the focus: "Szukaj" in the title box and the service
    // choice, a download button in a subtitle list, none in a title list.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The signal comes from the whole application. Without this test, moving to another window
        // would change the default button here; `now` is null when no widget has the focus.
        if (!now || now->window() != this)
            return;
        if (now == ComboBoxTitle || ComboBoxTitle->isAncestorOf(now) || RGServ->isAncestorOf(now))
            setDefaultButton(ButtonSearch);
        else if (now == ListViewSubsZV || now == ListViewSubsBK)
            setDefaultButton(ButtonDownUnpack->isEnabled() ? ButtonDownUnpack : ButtonDownload);
        else
            setDefaultButton(nullptr);
    });
}

// Status texts are looked up when a message is shown, so a load affects the next message and not
// the one already on the bar. The keys must match those of the language file's section.
void TFormSubtitlesSearch::LoadMessages(const IniFile& language)
{
    const QString section = QStringLiteral("FormSubtitlesSearch");
    auto read = [&](QString& text, const char* key) { text = ReadLangString(language, section, QLatin1String(key)); };
    read(TSMessages.stateError, "MsgState_Error");
    read(TSMessages.stateSuccess, "MsgState_Success");
    read(TSMessages.titlesList, "MsgTitlesList");
    read(TSMessages.subsList, "MsgSubsList");
    read(TSMessages.downSubs, "MsgDownSubs");
    read(TSMessages.unpack, "MsgUnpack");
    read(TSMessages.badAddress, "MsgBadAddress");
    read(TSMessages.noDestDir, "MsgNoDestDir");
    read(TSMessages.badArchive, "MsgBadArchive");
    read(TSMessages.tooLarge, "MsgTooLarge");
}

void TFormSubtitlesSearch::SetMovieInfo(const QString& fps, const QString& resolution, const QString& cds,
                                        const QString& fileName)
{
    LabelFps->setText(fps);
    LabelRes->setText(resolution);
    LabelCD->setText(cds);
    LabelFileName->setText(fileName);
    LabelFileName->setToolTip(fileName);
}

int TFormSubtitlesSearch::ServiceIndex() const
{
    // checkedId() is -1 when nothing is checked; that too gives Zelvo, so callers can count on one
    // of the two services.
    return RGServButtons->checkedId() == ServiceBrekko ? ServiceBrekko : ServiceZelvo;
}

// Takes any number, for instance one from the settings: whatever is not Brekko's index selects
// Zelvo, so the button looked up is one that buildControls added.
void TFormSubtitlesSearch::SetServiceIndex(int index)
{
    RGServButtons->button(index == ServiceBrekko ? ServiceBrekko : ServiceZelvo)->setChecked(true);
    RGServClick();
}

void TFormSubtitlesSearch::SetRequestTimeout(int ms)
{
    for (HttpGet* client : {NMHTTPTitles, NMHTTPSubs, NMHTTPDownload})
        client->setTimeout(ms);
}

QString TFormSubtitlesSearch::StatusText() const
{
    return TBXStatusBar->currentMessage();
}

QTreeWidget* TFormSubtitlesSearch::titlesList(int service) const
{
    return service == ServiceBrekko ? ListViewTitlesBK : ListViewTitlesZV;
}

QTreeWidget* TFormSubtitlesSearch::subsList(int service) const
{
    return service == ServiceBrekko ? ListViewSubsBK : ListViewSubsZV;
}

// The addresses that a link found in a Brekko reply is compared with before it is requested, both
// for subtitle lists and for archives.
QStringList TFormSubtitlesSearch::brekkoAddresses() const
{
    return {addresses_.brekkoQuery, addresses_.brekkoHome};
}

// An activity alone means work in progress and gets "..."; with an outcome it becomes activity,
// separator, outcome, and a reason follows after another separator. Downloads pass their
// percentage as the outcome.
void TFormSubtitlesSearch::showStatus(const QString& activity, const QString& outcome, const QString& reason)
{
    QString text = activity;
    if (outcome.isEmpty())
        text += QStringLiteral("...");
    else
        text += StatusSeparator + outcome;
    if (!reason.isEmpty())
        text += StatusSeparator + reason;
    TBXStatusBar->showMessage(text);
}

// Clearing a titles list that has a selection can signal a selection change and so start
// TimerGetSubs; its handler copes with finding no title.
void TFormSubtitlesSearch::fillList(QTreeWidget* list, const QList<ReplyRow>& rows)
{
    list->clear();
    for (const ReplyRow& row : rows) {
        auto* item = new QTreeWidgetItem(list, row.cells);
        // The row's hidden values travel with its first cell. For Brekko, value 1 of a title is
        // the address of its subtitles and value 0 of a subtitle is its archive link.
        item->setData(0, Qt::UserRole, row.hidden);
    }
}

// --- Showing and closing -----------------------------------------------------------------

void TFormSubtitlesSearch::FormShow()
{
    for (QTreeWidget* list : {ListViewTitlesZV, ListViewSubsZV, ListViewTitlesBK, ListViewSubsBK})
        list->clear();
    RGServClick();

    RadioButtonDirMovie->setToolTip(MovieDir);
    RadioButtonDirSubs->setToolTip(SubsDir);
    RadioButtonDirOther->setToolTip(OtherDir);
    // If this changes the text, EditDirChange runs and works out DestDir; if the text is the same,
    // no signal comes, so the rule is applied again further down.
    EditDir->setText(OtherDir);
    VolumeInfo volume;
    // A folder on an optical disc is not offered as a destination. When the volume cannot be
    // determined, the folder is treated as not optical.
    const bool movieOnOptical = volumes_ && volumes_->volumeOf(MovieDir, &volume) && volume.kind == VolumeKind::Optical;
    RadioButtonDirMovie->setEnabled(!MovieDir.isEmpty() && QFileInfo(MovieDir).isDir() && !movieOnOptical);
    RadioButtonDirSubs->setEnabled(!SubsDir.isEmpty() && QFileInfo(SubsDir).isDir());
    // With no usable movie folder the choice moves on: to the subtitles folder if that exists,
    // else to the other folder, whose button stays enabled.
    if (!RadioButtonDirMovie->isEnabled() && RadioButtonDirMovie->isChecked())
        (RadioButtonDirSubs->isEnabled() ? RadioButtonDirSubs : RadioButtonDirOther)->setChecked(true);
    RadioButtonDirOtherClick();

    ComboBoxTitle->lineEdit()->selectAll();
    EditTitleChange();
}

void TFormSubtitlesSearch::FormClose()
{
    // The timers are stopped before the clients, so that a wait that has already begun cannot
    // start a request in a window that is closed.
    TimerGetTitles->stop();
    TimerGetSubs->stop();
    TimerDownload->stop();
    for (HttpGet* client : {NMHTTPTitles, NMHTTPSubs, NMHTTPDownload})
        client->abort();
    unsetCursor();
}

void TFormSubtitlesSearch::ButtonCloseClick()
{
    accept();
}

// --- Service choice, title box and default button ----------------------------------------

void TFormSubtitlesSearch::RGServClick()
{
    const int service = ServiceIndex();
    const QString home = service == ServiceBrekko ? addresses_.brekkoHome : addresses_.zelvoBase;
    // The address is escaped because the label reads its text as HTML, where a quote or an
    // ampersand would break the link. Both places are filled in one arg() call, so a "%2" inside
    // the address is not taken for a placeholder.
    LabelWWW->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(home.toHtmlEscaped(), home.toHtmlEscaped()));
    PanelZelvo->setVisible(service == ServiceZelvo);
    PanelBrekko->setVisible(service == ServiceBrekko);
    // The buttons depend on the list now shown, which may be empty while the other is not. A
    // running list request goes on, and its reply fills the lists of the service it was sent to.
    updateDownloadButtons();
}

void TFormSubtitlesSearch::EditTitleChange()
{
    updateRequestControls();
}

void TFormSubtitlesSearch::setDefaultButton(QPushButton* button)
{
    // A null pointer matches no candidate, so all three lose the mark and Enter presses none of
    // them.
    for (QPushButton* candidate : {ButtonSearch, ButtonDownload, ButtonDownUnpack})
        candidate->setDefault(candidate == button);
}

void TFormSubtitlesSearch::LabelWWWClick()
{
    openWebAddress(ServiceIndex() == ServiceBrekko ? addresses_.brekkoHome : addresses_.zelvoBase, languageFile());
}

void TFormSubtitlesSearch::ListViewTitlesBKDblClick()
{
    QTreeWidgetItem* item = ListViewTitlesBK->currentItem();
    // A row can stay current after it has been deselected, so both are checked; the requests below
    // do the same.
    if (!item || !item->isSelected())
        return;
    const QString imdb = item->text(2);
    if (imdb.isEmpty())
        QApplication::beep();
    else
        openWebAddress(imdb, languageFile());
}

// --- Requests and what the controls show ---------------------------------------------------

void TFormSubtitlesSearch::updateRequestControls()
{
    // A new search is blocked only by a running title request: one for subtitles is aborted by
    // ButtonSearchClick, and a download may go on beside it. Call this after a request starts or
    // ends, since the buttons and the cursor do not follow by themselves.
    const bool titlesRunning = NMHTTPTitles->isRunning();
    const bool anyRunning = titlesRunning || NMHTTPSubs->isRunning() || NMHTTPDownload->isRunning();
    ButtonSearch->setEnabled(!titlesRunning && !ComboBoxTitle->currentText().isEmpty());
    ButtonAbort->setEnabled(anyRunning);
    if (anyRunning)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    updateDownloadButtons();
}

void TFormSubtitlesSearch::updateDownloadButtons()
{
    // Rows are enough to enable the buttons; whether one is selected is checked in
    // TimerDownloadTimer.
    const bool canDownload = subsList(ServiceIndex())->topLevelItemCount() > 0 && !NMHTTPDownload->isRunning();
    ButtonDownload->setEnabled(canDownload);
    ButtonDownUnpack->setEnabled(canDownload);
    CheckBoxOpen->setEnabled(canDownload);
    // If a download button is the default, the choice between the two is made again, because their
    // enabled state may just have changed.
    if (ButtonDownload->isDefault() || ButtonDownUnpack->isDefault())
        setDefaultButton(ButtonDownUnpack->isEnabled() ? ButtonDownUnpack : ButtonDownload);
}

void TFormSubtitlesSearch::ButtonAbortClick()
{
    // Stopped first, so that a list request still waiting for its timer does not begin right after
    // the abort.
    TimerGetTitles->stop();
    TimerGetSubs->stop();
    for (HttpGet* client : {NMHTTPTitles, NMHTTPSubs, NMHTTPDownload})
        client->abort();
    updateRequestControls();
}

// Replies to the former search are no longer wanted, so both list requests are aborted; a running
// download is left alone. A second press within the 10 ms restarts the wait and still gives one
// request.
void TFormSubtitlesSearch::ButtonSearchClick()
{
    NMHTTPTitles->abort();
    NMHTTPSubs->abort();
    TimerGetTitles->start();
}

void TFormSubtitlesSearch::TimerGetTitlesTimer()
{
    TimerGetTitles->stop();
    // Kept for the reply: the user may switch services while the request runs, and the rows must
    // be parsed and shown for the service that was asked.
    titlesService_ = ServiceIndex();
    fillList(titlesList(titlesService_), {});
    fillList(subsList(titlesService_), {});
    const QString title = ComboBoxTitle->currentText();
    const QUrl address = titlesService_ == ServiceBrekko ? BrekkoTitlesAddress(addresses_.brekkoQuery, title)
                                                         : ZelvoTitlesAddress(addresses_.zelvoBase, title);
    showStatus(TSMessages.titlesList);
    // A request that could not be started is reported here, over the progress text set just
    // before.
    if (!NMHTTPTitles->start(address))
        showStatus(TSMessages.titlesList, TSMessages.stateError);
    updateRequestControls();
}

// Shared end of both list requests. Success is shown even for a reply without rows; the return
// value tells the caller about that, and only the title search beeps.
bool TFormSubtitlesSearch::showReply(const QString& activity, QTreeWidget* list, const QList<ReplyRow>& rows)
{
    showStatus(activity, TSMessages.stateSuccess);
    fillList(list, rows);
    updateRequestControls();
    if (rows.isEmpty())
        return false;
    // Comes after the controls are updated, so that the focus handler finds the download buttons
    // enabled and can make one the default. A list hidden by a change of service does not take the
    // focus.
    if (list->isVisible())
        list->setFocus();
    // Selecting the first row is what carries the search on: in a titles list it starts
    // TimerGetSubs, so the first title's subtitles load without a click.
    list->setCurrentItem(list->topLevelItem(0));
    return true;
}

void TFormSubtitlesSearch::titlesSucceeded()
{
    const QString reply = replyText(NMHTTPTitles->body());
    if (!showReply(TSMessages.titlesList, titlesList(titlesService_),
                   titlesService_ == ServiceBrekko ? ParseTitlesBrekko(reply) : ParseTitlesZelvo(reply)))
        QApplication::beep();
}

void TFormSubtitlesSearch::failedStatus(const QString& activity, const HttpGet* client)
{
    // Only a reply over the client's byte limit is given a reason; other failures show the bare
    // error.
    if (client->tooLarge())
        showStatus(activity, TSMessages.stateError, TSMessages.tooLarge);
    else
        showStatus(activity, TSMessages.stateError);
}

void TFormSubtitlesSearch::titlesFailed()
{
    failedStatus(TSMessages.titlesList, NMHTTPTitles);
    updateRequestControls();
}

void TFormSubtitlesSearch::ListViewTitlesZVChange()
{
    // A reply for the title selected before would fill the list with the wrong rows. Stepping over
    // three titles in half a second makes one request, a second after the last step.
    NMHTTPSubs->abort();
    TimerGetSubs->start();
}

void TFormSubtitlesSearch::TimerGetSubsTimer()
{
    TimerGetSubs->stop();
    const int service = ServiceIndex();
    QTreeWidgetItem* title = titlesList(service)->currentItem();
    // The selection may have gone during the wait, for example because a new search emptied the
    // list.
    if (!title || !title->isSelected())
        return;
    subsService_ = service;
    fillList(subsList(service), {});
    showStatus(TSMessages.subsList);
    // Brekko supplies a ready address with each title, while Zelvo's is built from the two titles
    // shown in the row.
    if (service == ServiceBrekko) {
        const QString address = title->data(0, Qt::UserRole).toStringList().value(1);
        // The address comes from the service's reply, so it is compared with the service's own
        // before a request is sent; a refused one ends here with its reason on the status bar.
        if (!IsServiceAddress(address, brekkoAddresses())) {
            showStatus(TSMessages.subsList, TSMessages.stateError, TSMessages.badAddress);
            // The subtitle list was emptied above, so the download buttons must be updated before
            // leaving.
            updateRequestControls();
            return;
        }
        if (!NMHTTPSubs->start(QUrl(address, QUrl::StrictMode)))
            showStatus(TSMessages.subsList, TSMessages.stateError);
    } else if (!NMHTTPSubs->start(ZelvoSubtitlesAddress(addresses_.zelvoBase, title->text(0), title->text(1)))) {
        showStatus(TSMessages.subsList, TSMessages.stateError);
    }
    updateRequestControls();
}

void TFormSubtitlesSearch::subsSucceeded()
{
    const QString reply = replyText(NMHTTPSubs->body());
    // Uses the service stored with the request, not the one chosen now. An empty result is not
    // signalled with a beep.
    showReply(TSMessages.subsList, subsList(subsService_),
              subsService_ == ServiceBrekko ? ParseSubtitlesBrekko(reply) : ParseSubtitlesZelvo(reply));
}

void TFormSubtitlesSearch::subsFailed()
{
    failedStatus(TSMessages.subsList, NMHTTPSubs);
    updateRequestControls();
}

void TFormSubtitlesSearch::ListViewSubsZVChange()
{
    updateDownloadButtons();
}

// --- Downloads and unpacking ------------------------------------------------------------------

void TFormSubtitlesSearch::ListViewSubsZVDblClick()
{
    if (ButtonDownUnpack->isEnabled())
        ButtonDownUnpackClick();
    else
        ButtonDownloadClick();
}

void TFormSubtitlesSearch::ButtonDownloadClick()
{
    // Double clicks arrive here without the button, so its state is tested again. This also keeps
    // a running download's UnpackAfterDownload from being changed, as the buttons are disabled
    // meanwhile.
    if (!ButtonDownload->isEnabled())
        return;
    UnpackAfterDownload = false;
    TimerDownload->start();
}

void TFormSubtitlesSearch::ButtonDownUnpackClick()
{
    if (!ButtonDownUnpack->isEnabled())
        return;
    UnpackAfterDownload = true;
    TimerDownload->start();
}

void TFormSubtitlesSearch::TimerDownloadTimer()
{
    TimerDownload->stop();
    const int service = ServiceIndex();
    QTreeWidgetItem* subtitle = subsList(service)->currentItem();
    QTreeWidgetItem* title = titlesList(service)->currentItem();
    // Things may have changed since the click. The title is needed too, as it gives the archive
    // its name. Refusing while a download runs also keeps ArchivePath fixed until that download is
    // over.
    if (NMHTTPDownload->isRunning() || !subtitle || !subtitle->isSelected() || !title || !title->isSelected())
        return;
    // A relative folder would depend on the process's current directory, so it is refused like an
    // empty or missing one.
    if (DestDir.isEmpty() || !QFileInfo(DestDir).isAbsolute() || !QFileInfo(DestDir).isDir()) {
        showStatus(TSMessages.downSubs, TSMessages.stateError, TSMessages.noDestDir);
        return;
    }
    // DestDir already ends with a slash. With names that SafeFileName leaves unchanged, "/films/",
    // title "Alien" and ID 123 give "/films/Alien_123.zip".
    ArchivePath = DestDir + SafeFileName(title->text(0)) + u'_' + SafeFileName(subtitle->text(0)) + QStringLiteral(".zip");
    showStatus(TSMessages.downSubs);
    QUrl address;
    if (service == ServiceBrekko) {
        const QString link = subtitle->data(0, Qt::UserRole).toStringList().value(0);
        if (!IsServiceAddress(link, brekkoAddresses())) {
            showStatus(TSMessages.downSubs, TSMessages.stateError, TSMessages.badAddress);
            return;
        }
        address = QUrl(link, QUrl::StrictMode);
    } else {
        address = ZelvoArchiveAddress(addresses_.zelvoArchivePrefix, subtitle->text(0));
    }
    if (!NMHTTPDownload->start(address, ArchivePath))
        showStatus(TSMessages.downSubs, TSMessages.stateError);
    updateRequestControls();
}

void TFormSubtitlesSearch::downloadProgress(qint64 received, qint64 total)
{
    // Multiplied before dividing, since whole-number division would otherwise give 0 until the
    // end: 512000 of 2048000 bytes is 25. An unknown total stays at 0%.
    const qint64 percent = total > 0 ? received * 100 / total : 0;
    showStatus(TSMessages.downSubs, QString::number(percent) + u'%');
}

void TFormSubtitlesSearch::downloadFailed()
{
    failedStatus(TSMessages.downSubs, NMHTTPDownload);
    updateRequestControls();
}

void TFormSubtitlesSearch::downloadSucceeded()
{
    showStatus(TSMessages.downSubs, TSMessages.stateSuccess);
    updateRequestControls();
    // The flag was set by the button that started this download; after a plain download the
    // archive itself is the result and stays in the folder.
    if (UnpackAfterDownload)
        unpackArchive();
}

void TFormSubtitlesSearch::unpackArchive()
{
    showStatus(TSMessages.unpack);
    // The archive is checked and unpacked on a thread of its own; the window keeps
    // painting meanwhile.
    UnpackResult result;
    // Copied so that the worker thread reads no members of the window. The result is captured by
    // reference and read only after RunWhileWindowsPaint has returned.
    const QString archive = ArchivePath;
    ArchiveUnpacker* unpacker = unpacker_;
    RunWhileWindowsPaint(
        [&result, unpacker, archive] { result = unpacker->unpack(archive, QFileInfo(archive).absolutePath()); });
    // An archive that unpacks without error but yields no file counts as a bad one too.
    if (!result.ok || result.files.isEmpty()) {
        // The archive stays for the user to look at.
        showStatus(TSMessages.unpack, TSMessages.stateError, TSMessages.badArchive);
        return;
    }
    // An archive may hold several files; the one chosen here is what the caller may open once the
    // window is closed.
    UnpackedFile = ChooseUnpackedFile(result.files);
    showStatus(TSMessages.unpack, TSMessages.stateSuccess);
    // Removed only now that its files are out; the early return above leaves the archive in place.
    QFile::remove(ArchivePath);
}

// --- Destination folder ----------------------------------------------------------------------

void TFormSubtitlesSearch::applyDestinationRule()
{
    // Works out DestDir from the checked button and the three folders, so it must run again
    // whenever one of them changes. "/films" becomes "/films/", while "/" stays as it is.
    const bool other = RadioButtonDirOther->isChecked();
    EditDir->setEnabled(other);
    ButtonDirBrowse->setEnabled(other);
    QString folder = RadioButtonDirMovie->isChecked() ? MovieDir : RadioButtonDirSubs->isChecked() ? SubsDir : OtherDir;
    // An empty choice stays empty: it is refused rather than read as the root folder.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    DestDir = folder;
}

void TFormSubtitlesSearch::RadioButtonDirOtherClick()
{
    // Serves all three folder buttons, not just the one it is named after.
    applyDestinationRule();
}

void TFormSubtitlesSearch::EditDirChange()
{
    // Follows each edit, so a half-typed path lands in OtherDir and DestDir too; whether the
    // folder exists is checked when a download starts.
    OtherDir = EditDir->text();
    applyDestinationRule();
}

void TFormSubtitlesSearch::ButtonDirBrowseClick()
{
    OtherDir = EditDir->text();
    applyDestinationRule();
    const QString chosen = QFileDialog::getExistingDirectory(this, RadioButtonDirOther->text(), OtherDir);
    // A cancelled dialog returns an empty string, and the folder in the field is kept.
    if (!chosen.isEmpty())
        EditDir->setText(chosen);
    RadioButtonDirOther->setToolTip(EditDir->text());
}
