#pragma once
// The options dialog ("Opcje"): the program's preferences on ten pages chosen in a list
// on the left. The options command fills every control, shows the dialog and, after OK,
// copies the controls back into the settings and applies them (optionscommands.cpp).
// The dialog itself switches pages and paints the page header, keeps dependent controls
// enabled or disabled, edits folders, the media tool, colours and the extra file types,
// and on OK checks its fields in a fixed order and brings the file associations in line
// with page 9. It never writes the settings store.

#include "mainwindow/dialogs/tavimordialog.h"

#include <QColor>
#include <array>
#include <functional>

class QCheckBox;
class QColorDialog;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

class TFormUstawienia : public TavimorDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 700;
    // The result of a successful OK (any result but a cancel applies the options).
    static constexpr int ResultYes = 6;
    static constexpr int PageCount = 10;
    // The 15 built-in file types of page 9 in the order they are looked at.
    static const std::array<const char*, 15> BuiltInTypes;

    // programPath: the program the associations name (the running program's path).
    explicit TFormUstawienia(const QString& programPath, QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    // Opened by the subtitle-font command: page 4 only, the page list disabled.
    bool FontPageOnly = false;

    // --- The frame -------------------------------------------------------------------
    QListWidget* ListBox1 = nullptr; // the page list
    QLabel* ImageGradient = nullptr; // the page header
    QLabel* LabelSubject = nullptr;  // the page's name over the header
    std::array<QWidget*, PageCount> Pages{}; // PanelGeneral .. PanelAssociations
    QCheckBox* CheckBoxSaveAsDefault = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // --- Page 0: general ---------------------------------------------------------------
    QComboBox* ComboBoxPriority = nullptr;
    QComboBox* ComboBoxShutDownKind = nullptr;
    QCheckBox* CheckBoxKeepSettingsInRegistry = nullptr;
    QCheckBox* CheckBoxResumeWhenCrash = nullptr;
    QCheckBox* CheckBoxRestoreVolume = nullptr;
    QLineEdit* EditKatalogZFilmami = nullptr;
    QPushButton* ButtonMovieDir = nullptr;
    QLineEdit* EditKatalogZNapisami = nullptr;
    QPushButton* Button3 = nullptr;
    QLineEdit* EditGSpotDir = nullptr;
    QPushButton* ButtonGSpotDir = nullptr;

    // --- Page 1: editor ----------------------------------------------------------------
    QCheckBox* CheckBoxAutoSave = nullptr;
    QLineEdit* EditAutoSave = nullptr;
    QCheckBox* CheckBoxCreateBackupFile = nullptr;
    QLineEdit* EditBakCount = nullptr;
    QCheckBox* CheckBoxOgniskoNaRichEdit = nullptr;
    QComboBox* ComboBoxEditorFonts = nullptr;
    QLineEdit* EditEditorFontSize = nullptr;
    QCheckBox* CheckBoxHighlBad = nullptr;
    QCheckBox* CheckBoxHighlNotSort = nullptr;
    QCheckBox* CheckBoxHighlGray = nullptr;
    QCheckBox* CheckBoxHighGreen = nullptr;
    QCheckBox* CheckBoxEditorOnCurLine = nullptr;

    // --- Page 2: editing ---------------------------------------------------------------
    QLineEdit* EditSzybkoscReakcji = nullptr;
    QCheckBox* CheckBoxKoncowaReakcja = nullptr;
    QCheckBox* CheckBoxReakcjaPrzyOpoznieniu = nullptr;
    QCheckBox* CheckBoxLeveDiff = nullptr;
    QCheckBox* CheckBoxKursorWDol = nullptr;
    QLineEdit* EditDefShow50 = nullptr;
    QLineEdit* EditDefShowAdd = nullptr;
    QCheckBox* CheckBoxAttachMovieInfo = nullptr;

    // --- Page 3: subtitles -------------------------------------------------------------
    QCheckBox* CheckBoxAutoSubOpen = nullptr;
    QCheckBox* CheckBoxAutoSubOpenAny = nullptr;
    QCheckBox* CheckBoxSubVer = nullptr;
    QCheckBox* CheckBoxAutoSub = nullptr;
    QCheckBox* CheckBoxDontLoadAtReader = nullptr;
    QCheckBox* CheckBoxDostosujWiersze = nullptr;
    QCheckBox* CheckBoxInterprMDVD = nullptr;
    QCheckBox* CheckBoxNotSorted = nullptr;
    QCheckBox* CheckBoxItalicSlash = nullptr;
    QCheckBox* CheckBoxItalicAster = nullptr;
    QCheckBox* CheckBoxItalicHash = nullptr;
    QLineEdit* EditSubDiff = nullptr;
    QLineEdit* EditOpoznienieWlNap = nullptr;

    // --- Page 4: subtitle font and placement ---------------------------------------------
    QComboBox* ComboBoxFont = nullptr;
    QComboBox* ComboBoxSize = nullptr;
    QCheckBox* CheckBoxBoldFS = nullptr;
    QComboBox* ComboBoxCharset = nullptr;
    QRadioButton* RadioButtonFntSizConst = nullptr;
    QRadioButton* RadioButtonFntSizIndWindow = nullptr;
    QRadioButton* RadioButtonFntSizMovie = nullptr;
    QLabel* LabelMinFontSize = nullptr;
    QLineEdit* EditMinFontSize = nullptr;
    QPushButton* ButtonFont = nullptr;
    QPushButton* ButtonFontOutline = nullptr;
    QLabel* PanelExampleText = nullptr;
    QRadioButton* RadioButtonSubAnchorMovie = nullptr;
    QRadioButton* RadioButtonSubAnchorTopMovie = nullptr;
    QRadioButton* RadioButtonSubAnchorScreen = nullptr;
    QRadioButton* RadioButtonSubAnchorTopScreen = nullptr;
    QRadioButton* RadioButtonSubAlignLeft = nullptr;
    QRadioButton* RadioButtonSubAlignCenter = nullptr;
    QRadioButton* RadioButtonSubAlignUp = nullptr;
    QRadioButton* RadioButtonSubAlignBottom = nullptr;

    // --- Page 5: movie -------------------------------------------------------------------
    QCheckBox* CheckBoxAutoPlay = nullptr;
    QCheckBox* CheckBoxUseIndividualIni = nullptr;
    QLineEdit* EditLen = nullptr;
    QCheckBox* CheckBoxInSubsDir = nullptr;
    QCheckBox* CheckBoxIndivINIHidden = nullptr;
    QCheckBox* CheckBoxCloseForMovie = nullptr;
    QLineEdit* EditCloseLen = nullptr;
    QCheckBox* CheckBoxCloseJustCmdLine = nullptr;
    QCheckBox* CheckBoxNextVolCheck = nullptr;
    QCheckBox* CheckBoxNextVolCheckCDDrive = nullptr;
    QCheckBox* CheckBoxNextVolCheckOtherDrive = nullptr;
    QCheckBox* CheckBoxNextVolCheckSerials = nullptr;
    QCheckBox* CheckBoxNextVolCheckDirsNum = nullptr;
    QCheckBox* CheckBoxLastPos = nullptr;
    QLineEdit* EditBackward = nullptr;
    QLineEdit* EditForward = nullptr;
    QCheckBox* CheckBoxPauseOnMinimize = nullptr;
    QCheckBox* CheckBoxOnDialog = nullptr;
    QCheckBox* CheckBoxPauseOnDeactivate = nullptr;

    // --- Page 6: full screen -------------------------------------------------------------
    QCheckBox* CheckBoxAutoFS = nullptr;
    QCheckBox* CheckBoxAutoFSCommandLine = nullptr;
    QRadioButton* RadioButtonDontChange = nullptr;
    QRadioButton* RadioButtonChangeTo = nullptr;
    QComboBox* ComboBoxRes = nullptr;
    QRadioButton* RadioButtonAutoChange = nullptr;
    QCheckBox* CheckBoxNoMoreRes = nullptr;
    QComboBox* ComboBoxNoMoreRes = nullptr;
    QRadioButton* RadioButtonColDontChange = nullptr;
    QRadioButton* RadioButtonColMaxBpp = nullptr;
    QCheckBox* CheckBoxFSSubCursor = nullptr;
    QCheckBox* CheckBoxFS_Windowed = nullptr;

    // --- Page 7: appearance --------------------------------------------------------------
    QCheckBox* CheckBoxAuto100Perc = nullptr;
    QCheckBox* CheckBoxSet43RatioInSVCD = nullptr;
    QCheckBox* CheckBoxSBframe = nullptr;
    QCheckBox* CheckBoxSBmpl2 = nullptr;
    QCheckBox* CheckBoxSBtime = nullptr;
    QLineEdit* EditSBwidth = nullptr;
    QRadioButton* RadioButtonMBPCentered = nullptr;
    QRadioButton* RadioButtonMBPTopRight = nullptr;
    QRadioButton* RadioButtonMBPDontDisplay = nullptr;
    QLineEdit* EditFSInfoFontSize = nullptr;
    QLineEdit* EditOSDDelay = nullptr;
    QCheckBox* CheckBoxMessageInWindowed = nullptr;
    QCheckBox* CheckBoxSimpleTransorm = nullptr;
    QCheckBox* CheckBoxSimpleTransFS = nullptr;
    QCheckBox* CheckBoxStopPlaying = nullptr;
    QCheckBox* CheckBoxShowRectLines = nullptr;
    QCheckBox* CheckBoxTransparentPanel = nullptr;
    std::array<QRadioButton*, 4> RadioButtonTray{}; // RadioButtonTray0 .. RadioButtonTray3

    // --- Page 8: toolbar -----------------------------------------------------------------
    // CheckBoxTB1 .. CheckBoxTB21, by their number less one.
    std::array<QCheckBox*, 21> CheckBoxTB{};
    QCheckBox* CheckBoxMenuBreackable = nullptr;
    QCheckBox* CheckBoxSkinMenu = nullptr;
    QCheckBox* CheckBoxTBCaptions = nullptr;
    QComboBox* ComboBoxTBStyle = nullptr;
    QComboBox* ComboBoxSelectIcons = nullptr;

    // --- Page 9: associations ------------------------------------------------------------
    QLabel* LabelApplicationName = nullptr;
    // The check boxes of BuiltInTypes, in its order.
    std::array<QCheckBox*, 15> TypeBoxes{};
    QPushButton* ButtonWszystkiePliki = nullptr;
    QPushButton* ButtonZadenPlik = nullptr;
    QLineEdit* EditAss = nullptr;
    QPushButton* ButtonAddAss = nullptr;
    QPushButton* ButtonDelAss = nullptr;
    QListWidget* CheckListBoxAssociation = nullptr; // sorted, checkable
    // Types that are one file type of the desktop (avi and divx) can only be registered
    // together: their boxes and items are ticked and unticked together, and these labels
    // (shown when some are) and the boxes' hints say so.
    QLabel* LabelSharedTypes = nullptr;      // why
    QLabel* LabelSharedTypeGroups = nullptr; // which: the groups, e.g. "AVI + DIVX"

    // The extra types of the list in its order, checked or not.
    QStringList ExtraTypes() const;
    void SetExtraTypes(const QStringList& types);

    // --- What the dialog does ---------------------------------------------------------
    void ListBox1Click();
    void SelectOptionsPage(int page);
    int CurrentPage() const;
    void DrawHeader();
    // OK: checks the fields, then the associations; closes with ResultYes.
    void ButtonOKClick();
    void Button3Click();
    void ButtonMovieDirClick();
    void ButtonGSpotDirClick();
    void ButtonFontClick();
    void ButtonFontOutlineClick();
    void ComboBoxFontFSEnter();
    void ButtonWszystkiePlikiClick();
    void ButtonZadenPlikClick();
    void ButtonAddAssClick();
    void ButtonDelAssClick();
    void CheckListBoxAssociationClick();
    void EditAssChange();
    // The dependent-control rules.
    void CheckBoxAutoSubOpenClick();
    void CheckBoxAutoSubClick();
    void CheckBoxAutoSaveClick();
    void CheckBoxCreateBackupFileClick();
    void CheckBoxUseIndividualIniClick();
    void CheckBoxCloseForMovieClick();
    void CheckBoxNextVolCheckClick();
    void CheckBoxNoMoreResClick();
    void RadioButtonMBPDontDisplayClick();
    void CheckBoxSimpleTransormClick();
    void CheckBoxKeepFontScaleClick();

    // The character set of the script list's choice (1, the default set, without one) and
    // the choice of a set (the first item for a set not in the list).
    int GetSelectedCharset() const;
    void SelectCharset(int charset);
    void UpdateExampleText();
    QColor ExampleTextColour() const { return m_textColour; }
    QColor ExampleBackgroundColour() const { return m_backgroundColour; }
    void SetExampleColours(const QColor& text, const QColor& background);

    // The message-table entry of the last failed check (-1 for none); for tests.
    int LastWarning() const { return m_lastWarning; }

    // Where the folder browser and the colour chooser come from; tests answer in their
    // place. Empty or invalid answers change nothing.
    std::function<QString(const QString& title, const QString& start)> chooseFolder;
    std::function<QString(const QString& start)> chooseMediaTool;
    std::function<QColor(const QColor& start)> chooseColour;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitPageList();
    void buildPages();
    void applyAllRules();
    bool refuse(int entry, int page, QWidget* field);
    bool checkFields();
    void applyAssociations();
    // The desktop's file type of each box, taken once the boxes are filled; from then on
    // a box or item ticked or unticked takes the others of its type along.
    void takeSharedTypes();
    void followSharedType(const QString& type, bool checked);
    void showSharedTypes();

    QString m_programPath;
    std::array<bool, 15> m_registeredAtShow{};
    std::array<QString, 15> m_boxTypes{}; // empty until takeSharedTypes
    bool m_following = false;             // followSharedType is ticking the others
    QColor m_textColour{Qt::white};
    QColor m_backgroundColour{Qt::black};
    int m_lastWarning = -1;
};

// The one options dialog while it exists.
extern TFormUstawienia* FormUstawienia;

// The priority class of a priority-list index (128, high, without a choice) and the
// index of a class (-1 for a class not in the list).
int PriorityOfIndex(int index);
int IndexOfPriority(int priorityClass);

// A toolbar hint without its shortcut part: the first "(" through the first ")" removed
// (nothing when that ")" comes first) and the rest trimmed; unchanged without both.
QString HintWithoutShortcut(const QString& text);
