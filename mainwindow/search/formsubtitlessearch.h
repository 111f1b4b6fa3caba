#pragma once
// The subtitle search window: the user types a title, the chosen service lists fitting
// titles, the selected title's subtitles are listed a second later, and the chosen
// subtitle archive is downloaded into a destination folder and, on request, unpacked
// there. Every request runs in the background; the window stays live, and its status bar
// tells how each request ended. The opener fills the window before showing it and reads
// the service, the folders, "otwórz" and UnpackedFile back after it closes.

#include "mainwindow/search/searchreplies.h"

#include "mainwindow/dialogs/tavimordialog.h"

class ArchiveUnpacker;
class HttpGet;
class IniFile;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStatusBar;
class QTimer;
class QTreeWidget;
class VolumeList;
struct TAppInfo;

// The configured addresses of the two services.
struct SearchAddresses {
    QString zelvoBase;          // scheme and host, no trailing slash; also its home address
    QString zelvoArchivePrefix; // archives: prefix + subtitle id + ".zip"
    QString brekkoQuery;        // the title query script
    QString brekkoHome;         // the home page
};

class TFormSubtitlesSearch : public TavimorDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 117;

    // The status texts, from the window's section of the language file.
    struct Messages {
        QString stateError = QStringLiteral("błąd");
        QString stateSuccess = QStringLiteral("gotowe");
        QString titlesList = QStringLiteral("Lista tytułów");
        QString subsList = QStringLiteral("Lista napisów");
        QString downSubs = QStringLiteral("Pobieranie napisów");
        QString unpack = QStringLiteral("Rozpakowywanie");
        QString badAddress = QStringLiteral("adres nie należy do serwisu");
        QString noDestDir = QStringLiteral("katalog docelowy nie istnieje");
        QString badArchive = QStringLiteral("archiwum jest uszkodzone lub niebezpieczne");
        QString tooLarge = QStringLiteral("odpowiedź jest za duża i została przerwana");
    };
    static inline const QString StatusSeparator = QStringLiteral("  -  ");
    // The most bytes a reply of a list may have.
    static constexpr qint64 ReplyMaxBytes = 4 << 20;

    TFormSubtitlesSearch(TAppInfo& appInfo, const SearchAddresses& addresses, QWidget* parent = nullptr);
    ~TFormSubtitlesSearch() override;

    // Reads the status texts from the section "FormSubtitlesSearch" of a language file.
    void LoadMessages(const IniFile& language);
    void SetMovieInfo(const QString& fps, const QString& resolution, const QString& cds, const QString& fileName);
    int ServiceIndex() const;
    void SetServiceIndex(int index);
    // Milliseconds without data after which a request fails (40 s unless set).
    void SetRequestTimeout(int ms);
    // The volumes the movie folder is checked against (optical media are no destination).
    void SetVolumes(const VolumeList* volumes) { volumes_ = volumes; }
    void SetUnpacker(ArchiveUnpacker* unpacker) { unpacker_ = unpacker; }
    QString StatusText() const;

    // --- Folders and the result (set by the opener, read back after closing) -----------
    QString MovieDir;
    QString SubsDir;
    QString OtherDir;
    QString DestDir;      // the chosen destination with a trailing "/"; empty for none
    QString ArchivePath;  // the archive being downloaded or unpacked
    bool UnpackAfterDownload = false;
    QString UnpackedFile; // the file the last unpacking chose; empty until then

    Messages TSMessages;

    // --- Controls ----------------------------------------------------------------------
    QComboBox* ComboBoxTitle = nullptr;
    QPushButton* ButtonSearch = nullptr;
    QPushButton* ButtonAbort = nullptr;
    QPushButton* ButtonClose = nullptr;
    QGroupBox* RGServ = nullptr;
    QButtonGroup* RGServButtons = nullptr;
    QWidget* PanelZelvo = nullptr;
    QWidget* PanelBrekko = nullptr;
    QSplitter* SplitterZelvo = nullptr;
    QSplitter* SplitterBrekko = nullptr;
    QTreeWidget* ListViewTitlesZV = nullptr;
    QTreeWidget* ListViewSubsZV = nullptr;
    QTreeWidget* ListViewTitlesBK = nullptr;
    QTreeWidget* ListViewSubsBK = nullptr;
    QWidget* PanelMovieInfo = nullptr;
    QLabel* LabelFps = nullptr;
    QLabel* LabelRes = nullptr;
    QLabel* LabelCD = nullptr;
    QLabel* LabelFileName = nullptr;
    QPushButton* ButtonDownload = nullptr;
    QPushButton* ButtonDownUnpack = nullptr;
    QCheckBox* CheckBoxOpen = nullptr;
    QGroupBox* GroupBoxDir = nullptr;
    QRadioButton* RadioButtonDirMovie = nullptr;
    QRadioButton* RadioButtonDirSubs = nullptr;
    QRadioButton* RadioButtonDirOther = nullptr;
    QLineEdit* EditDir = nullptr;
    QPushButton* ButtonDirBrowse = nullptr;
    QLabel* LabelWWW = nullptr;
    QStatusBar* TBXStatusBar = nullptr;
    QTimer* TimerGetTitles = nullptr; // 10 ms one-shot
    QTimer* TimerGetSubs = nullptr;   // 1000 ms one-shot
    QTimer* TimerDownload = nullptr;  // 10 ms one-shot
    HttpGet* NMHTTPTitles = nullptr;
    HttpGet* NMHTTPSubs = nullptr;
    HttpGet* NMHTTPDownload = nullptr;

    // --- Handlers ------------------------------------------------------------------------
    void RGServClick();
    void EditTitleChange();
    void ButtonSearchClick();
    void TimerGetTitlesTimer();
    void ListViewTitlesZVChange();
    void TimerGetSubsTimer();
    void ListViewSubsZVChange();
    void ListViewSubsZVDblClick();
    void ListViewTitlesBKDblClick();
    void ButtonAbortClick();
    void ButtonCloseClick();
    void ButtonDownloadClick();
    void ButtonDownUnpackClick();
    void TimerDownloadTimer();
    void RadioButtonDirOtherClick();
    void EditDirChange();
    void ButtonDirBrowseClick();
    void LabelWWWClick();

protected:
    // Clears the lists, shows the chosen service and sets up the destination folders.
    void FormShow() override;
    // Stops the timers and aborts every running request.
    void FormClose() override;

private:
    void buildControls();
    QTreeWidget* makeList(const char* name, const QList<QPair<QString, int>>& columns);
    QTreeWidget* titlesList(int service) const;
    QTreeWidget* subsList(int service) const;
    void fillList(QTreeWidget* list, const QList<ReplyRow>& rows);
    // A finished reply's rows into a list, the first selected; false when there are none.
    bool showReply(const QString& activity, QTreeWidget* list, const QList<ReplyRow>& rows);
    void showStatus(const QString& activity, const QString& outcome = QString(), const QString& reason = QString());
    // The error status of a failed request, saying when the reply was too large.
    void failedStatus(const QString& activity, const HttpGet* client);
    QStringList brekkoAddresses() const;

    void titlesSucceeded();
    void titlesFailed();
    void subsSucceeded();
    void subsFailed();
    void downloadProgress(qint64 received, qint64 total);
    void downloadSucceeded();
    void downloadFailed();
    void unpackArchive();

    // What the buttons and the cursor show follows the running requests.
    void updateRequestControls();
    void updateDownloadButtons();
    void applyDestinationRule();
    void setDefaultButton(QPushButton* button);

    SearchAddresses addresses_;
    const VolumeList* volumes_;
    ArchiveUnpacker* unpacker_;
    int titlesService_ = ServiceZelvo; // the service each running request asked
    int subsService_ = ServiceZelvo;
};
