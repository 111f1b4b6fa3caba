#pragma once
// TIni: the settings record held by the main window (TFormTavimor::Ini). It holds the
// store choice, the persisted preferences and the state of the last run. Every member
// starts at the default of the setting it holds (settingkeys.cpp keeps the key table;
// a test checks that both agree), so a fresh installation runs on these values.
// Members that hold a stored value are named after its key, with the section's name in
// front where the key alone is ambiguous.

#include <QString>
#include <QStringList>
#include <array>

// What a docked satellite window lies against: a window given by its number (1 the
// control panel, 2 the slider panel, 3 the playlist, anything else none) and its offset
// from the control panel's top-left.
struct TDockInfo {
    bool Docked = false;
    int DockedTo = 0;
    int DockedXPos = 0;
    int DockedYPos = 0;
};

// A stored place of a satellite window with what it lies against. Full-screen places
// are relative to the full-screen monitor's top-left.
struct TDockPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    TDockInfo Dock;
};

// [DockedWindows] The places of the control panel, the slider panel and the playlist in
// full screen and of the playlist in the windowed mode.
struct TDockedWindows {
    TDockPlace CTRLPanelFS{200, 0, 401, 0, {false, 0, 0, 0}};
    TDockPlace CTRLPanelCtrlFS{200, 127, 0, 0, {true, 1, 0, 127}};
    TDockPlace PlayListaFS{387, 127, 214, 239, {true, 1, 187, 127}};
    TDockPlace PlayListaWin{570, 100, 200, 400, {false, 0, 0, 0}};
};

struct TIni {
    // Where the settings live: true the per-user store file ("registry"), false the
    // INI file named after the program. Kept in section START_SETTINGS of that INI file.
    bool Keep_Settings_in_system_Registry = true;
    std::array<QString, 5> ReopenMovies;    // [Reopen] Filename1..5, the recent movies
    std::array<QString, 5> ReopenSubtitles; // [ReopenTxt] Filename1..5, the recent subtitle files

    int FontColor = 16777215; // colours: red in the lowest byte, then green, then blue
    int FontOutlineColor = 0;
    bool CheckForOtherSub = true;
    bool FirstStart = true;
    bool AutoShowSubtitles = true;
    bool DontShowSubsWhenSubsReader = false;
    bool AutoPlayMovie = true;
    bool AutoFullScreen = true;
    bool FocusNaPoleEdycyjne = true;
    double ReactionSpeed = 0.0; // seconds
    bool ReactionForEndFrameToo = false;
    bool ReactionForDelayCheckToo = false;
    QString SubtitlesFolder;
    int TimePosOnFullScreenMode = 1;
    int TimePosOnWindowedMode = 1;
    bool LeaveFramesDifference = true;
    bool AutoOpenSubtitle = true;
    bool AutoOpenSubtitleAnyFile = true;
    int SubtitlesElevation = 5;
    int SubtitlesAnchorKind = 0;
    bool SubtitlesAlignedToBottom = true;
    bool SubtitlesAlignedToLeft = false;
    bool AfterInsertCursorDown = false;
    bool SubtitleAdjust = true;
    QString LastMovieFilename;         // [LastMovie] Filename
    QString LastMovieSubtitleFilename; // [LastMovie] SubtitleFilename
    float MoviePosition = 0.0f;        // seconds
    bool wasFullScreen = false;
    bool RestorePosition = true;
    bool SystemCrashed = false;
    bool ResumeWhenCrashed = false;
    bool AutoFullScreenMenu = true;
    bool AutoTurnOffComputer = false;
    bool LetItalic = true;
    bool LetItalicAster = true;
    bool LetItalicHash = true;
    bool CheckNextVol = true;
    bool CheckNextVolForOtherCDROMs = true;
    bool CheckNextVolForOtherHDDs = true;
    bool CheckBoxNextVolCheckSerials = true;
    bool CheckBoxNextVolCheckDirsNum = true;
    int Zoom = 0;
    int MovieElevation = 0;
    int MovieHorizontalPosition = 0;
    int FontSizeProgress = 10;
    bool CreateBackupFile = true;
    int BackupFileCount = 10;
    bool EditorEnabled = false;
    bool TransparentFonts = true;
    int CompactMode = 0;
    bool InfoNotSortSub = false;
    bool Auto100 = true; // key "Auto100%"
    bool UseIndividualMovieIniFile = true;
    int MinLengthToIndividualMovieIniFile = 20; // minutes
    bool CreateIniOnlyInSubsDir = false;
    bool CreateHiddenINIFiles = true;
    bool OnFSExitCursorOnCurrentSubtitle = true;
    bool AutoCloseProgramAfterMovieEnd = false;
    bool AutoCloseProgramOnlyFromCmdLine = true;
    int AutoCloseMaxMovieLenght = 10; // minutes
    float MovieHeightRatio = 1.0f;
    bool StopPlayingOnMovieResize = false;
    int FileSortingType = 2;
    bool ShowAdditionalRectangles = true;
    QString MoviesFolder;
    // The user's extra movie extensions, without the dot ([Association]).
    QStringList Association{QStringLiteral("ogm"), QStringLiteral("asx"), QStringLiteral("rmvb")};
    bool DisplayHelpfulMessages = true;
    bool ShowFrameStatus = true;
    bool ShowMPL2Status = false;
    bool ShowTimeStatus = true;
    int StatusBarWidth = 100; // [StatusBar] Width, per cent
    int ScalledFonts = 1;
    int ScalledFonts_MinSize = 8;
    int SubtitlesWidth = 95;
    bool FullScreen = false; // [Window] FullScreen
    bool AttachMovieInfo = true;
    bool RestoreFullScreen = false;
    bool OnEditorCursorToCurLine = true;
    int FSMessageFontSize = 18;
    bool Let_mDVDswitches = true;
    QString GSpotPath;
    int HideTimeDifferent = 4;
    int ProgressTimeMode = 1;
    QString SAMIExport_section = QStringLiteral("SUBS");
    QString SAMIExport_lang = QStringLiteral("Polski");
    QString SAMIExport_langcountry = QStringLiteral("pl-PL");
    bool SAMIExport_HideTimeAsEmptyLine = true;
    bool RestoreVolume = false;
    int Volume = 0;        // slider position, -100..0
    int VolumeBalance = 0; // slider position, -100..100
    bool VolumeMute = false;
    QString LastTavimorVersion = QStringLiteral("0");
    bool LastTavimorVersionDontShow = false;
    bool AutoSaveEnabled = false;
    int AutoSaveInterval = 10; // minutes
    bool PlayListaShow = true; // [PlayLista] Show
    bool PlayListaRepeat = false; // [PlayLista] Repeat: repeat the movie at its end
    bool BlockControlPanel = false; // the full-screen control panel does not close by itself
    bool CtrlPanelTransparent = true; // [CtrlPanel] Transparent: panels in the colour key
    TDockedWindows DockedWindows;
    bool isStayOnTop = false;
    bool isSpeakActive = true;
    int OSDDelay = 1500; // milliseconds
    bool PauseOnMinimize = true;
    bool PauseOnDeactivate = false;
    bool Set43RatioInSVCD = true;
    int PlCharsInStandard = 1;
    int PlCharsOutStandard = 0;
    bool isPauseOnModalWindow = true;
    int KindOfShutDown = 0;
    int TrayIcon = 1;
    double VideoPlayingSpeed = 1.0;
    QString OtherDirectory; // none chosen: the download window offers the movie's folder or the home folder
    int SubtitlesBrowserWindowLeft = 0;
    int SubtitlesBrowserWindowTop = 0;
    int SubtitlesBrowserWindowWidth = 0;
    int SubtitlesBrowserWindowHeight = 0;
    bool isWindowMaximized = false;
    int ServiceIndex = 0;
    bool AutoOpenSubs = true;
    bool MenuBreackable = false;
    bool UseSkinOnMenu = false;
    bool ToolBarCaptions = false;
    QString Theme = QStringLiteral("OfficeXP");
    int IconsTheme = 0;
    QString ExternalIconTheme;
    double CustomerBackward = 3.0; // seconds
    double CustomerForward = 3.0;  // seconds
    QString LanguageFile;          // file name without folder
    float Among50Chars = 3.0f;     // seconds
    float AdditionalPlus = 2.0f;   // seconds
    bool Unrecognized = true;
    bool Unsorted = true;
    bool LightUpBrieflySubtitles = true;
    bool GreenBrieflySubtitles = true;
    int KindOfResChange = 0;
    int ChangeXRes = 800;
    int ChangeYRes = 600;
    bool NoMoreThen = false;
    int NoMoreXRes = 800;
    int NoMoreYRes = 600;
    int KindOfColChange = 0;
    QString SkinFileName;
    int WindowBright = 15;
    int WindowBrightTrack = 80;
    int FullScrBright = 180;
    int FullScrBrightTrack = 160;
    QString SSAFont = QStringLiteral("Courier New"); // [SSA] Font
    int SSAFontSize = 28;
    int SSAOutline = 3;
    int SSAShadow = 0;
    int SSAMarginV = 10;
    int SSAPlayResY = 304;

    // Values the loader puts onto the windows and the saver takes back from them.
    QString EditorFontName = QStringLiteral("Fixedsys"); // the subtitle editor's font
    int EditorFontSize = 9;
    int TimePosOnFS_XPos = 10; // time display position in 1/1024 of the player width
    int TimePosOnFS_YPos = 10;
    int DefaultSubtitlesFormat = 3; // format code of new lines, 1 to 5
    int DelaySubtitleOn = 10;       // ms the subtitle search waits after a position change
    int MessageBoxPos = 2;          // on-screen messages: 0 none, 1 centred, 2 top right
    QString LastApplicationDir;     // the program's folder at the last save (never read)

    // [Fonts] The subtitle font (the font of LabelSubFnt).
    QString FontsName = QStringLiteral("Arial");
    int FontsSize = 24;          // points
    int FontsColor = 16777215;   // colour of the font itself
    int FontsCharset = 238;      // character set (238 East European)
    bool FontsBold = false;
    bool FontsItalic = false;
    bool FontsUnderline = false;
    bool FontsStrikeOut = false;

    // [Window] The main window's bounds in the normal state and its state (0 normal,
    // 1 minimized, 2 maximized).
    int WindowState = 0;
    int WindowLeft = 50;
    int WindowTop = 100;
    int WindowHeight = 400;
    int WindowWidth = 500;

    // [PlayLista] Checks of the playlist window's items.
    bool PlayListaRandomSelect = false;
    bool PlayListaOpenWithSubs = true;
    bool PlayListaSugestSubs = true;
    bool PlayListaIgnoreMovPos = false;
    // [PlayLista_Contains] The stored playlist: full paths, and the focused entry (-1 none).
    QStringList PlayListaContains;
    int PlayListaSelected = 0;

    // [ToolBar_Pos] Dock (0 top menu, 1 top, 2 left, 3 right, 4 bottom), position on the
    // dock row and row of the main window's toolbars; position and row of the control
    // panel's two.
    int MenuDock = 0;
    int MenuDockPos = -1;
    int MenuDockRow = 0;
    int TBFilesDock = 1;
    int TBFilesDockPos = 0;
    int TBFilesDockRow = 0;
    int TBEditorDock = 2;
    int TBEditorDockPos = 1;
    int TBEditorDockRow = 0;
    int TBMovieDock = 1;
    int TBMovieDockPos = 2;
    int TBMovieDockRow = 0;
    int TBAppDock = 1;
    int TBAppDockPos = 3;
    int TBAppDockRow = 0;
    int CTRLNaviDockPos = -1;
    int CTRLNaviDockRow = 1;
    int CTRLTBDockPos = -1;
    int CTRLTBDockRow = 0;

    // [ToolBar] Visibility of the toolbar buttons.
    bool Menu_OpenVideo = true;
    bool Menu_OpenSub = true;
    bool Menu_OpenSubWWW = true;
    bool Menu_New = true;
    bool Menu_Save = true;
    bool Menu_Editor = true;
    bool Menu_Find = true;
    bool Menu_DefaultFormat = false;
    bool Menu_Sub_Tracer = true;
    bool Menu_Sub_Convert = true;
    bool Menu_Sub_MoveTime = true;
    bool Menu_Sub_ChangeShowtime = true;
    bool Menu_Chapters = true;
    bool Menu_TransparentSubs = true;
    bool Menu_ShowSubs = true;
    bool Menu_StayOnTop = true;
    bool Menu_FS = true;
    bool Menu_ShDown = true;
    bool Menu_ShDownTime = true;
    bool Menu_Setup = true;
    bool Menu_Close = true;

    // [VisibleSlideControls] Sliders shown on the slider panel, in its row order: volume,
    // balance, speed, zoom, height ratio, vertical and horizontal position, font size,
    // subtitle elevation, subtitle width.
    std::array<bool, 10> VisibleSlideControls{true, true, true, true, true, true, true, true, true, true};
    bool ShowControls = true; // [CtrlPanelControls] the slider panel opens with the control panel

    // [TrackerWidth] Thumb widths in pixels.
    int SettingsTracker = 6;   // the setting sliders and the player window's volume slider
    int VideoSeekTracker = 10; // the two seek sliders

    // Addresses of the two subtitle-search services ([SubtitlesBrowser]).
    QString ZelvoBaseAddress = QStringLiteral("https://www.zelvo.example");
    QString ZelvoArchivePrefix = QStringLiteral("https://www.zelvo.example/archive/");
    QString BrekkoQueryAddress = QStringLiteral("https://www.brekko.example/search.php");
    QString BrekkoHomeAddress = QStringLiteral("https://www.brekko.example");
};
