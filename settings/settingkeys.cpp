// The key table of the settings store.
#include "settings/settingkeys.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Holds the table of stored settings and the lookups over it. A row joins a section and key with a
// type, a default, a save class, the member that holds the value and, for some numbers, limits.
// Small constexpr builders fill the rows, so that a row states only what differs. findSettingKey
// searches the table; settingRange, InSettingRange and settingDefault interpret a row's limits and
// default. Playlist entries and extra movie extensions have no fixed number of keys, so they are
// not rows: their key names are made from a prefix and a number.
constexpr SettingMember NoMember{};

// Limits for a number whose two bounds are themselves valid: with range(6, 22) InSettingRange
// accepts 6 and 22 and refuses 5 and 23. The false and the 0 at the end say that no replacement
// value is given, unlike in codes, so that 0 must not be taken for one.
constexpr SettingRange range(int min, int max) { return SettingRange{true, min, max, false, 0}; }
// Codes from min to max; any other number reads as `outside`.
constexpr SettingRange codes(int min, int max, int outside) { return SettingRange{true, min, max, true, outside}; }

// Window positions and sizes: far beyond any screen, small enough that the sums and
// products of geometry never overflow.
constexpr SettingRange Coordinate = range(-32768, 32767);
// Starts at 0 where Coordinate goes below it: a width or height cannot be negative, while a window
// on a monitor to the left of the main one has a negative position. With the shared upper bound,
// left plus width is at most 65534 and width times height at most 1073676289, both within a 32-bit
// int.
constexpr SettingRange Extent = range(0, 32767);
// Counts and lengths of the text operations: a stored number below 1 reads as the default.
constexpr SettingRange positive(int def) { return codes(1, std::numeric_limits<int>::max(), def); }
// Usage counters saturate: the largest value read still leaves room for one more.
constexpr SettingRange Counter = range(0, std::numeric_limits<int>::max() - 1);
// Lengths and delays that must be at least `min`, with no upper bound of their own.
constexpr SettingRange atLeast(int min) { return range(min, std::numeric_limits<int>::max()); }
// Times in seconds that must be above 0: any other reads as the default.
constexpr SettingRange AboveZero{true, 0, 0, false, 0, true};

// Builds a text row. The numeric default is 0 and the limits are left empty, as neither has a
// meaning for text. def may be null, which asks settingDefault for a value made at run time; the
// DateFrom row relies on this.
constexpr SettingKey str(const char* section, const char* key, const char* def, SaveClass saved,
                         SettingMember member = NoMember)
{
    // The fields are given by position, so their order has to follow SettingKey: section, key,
    // type, numeric default, text default, save class, member, limits. The four builders are the
    // only places here that depend on that order. A new field is therefore added in them, and the
    // rows can stay as they are.
    return SettingKey{section, key, SettingType::String, 0, def, saved, member, {}};
}

// Builds a whole-number row. The limits come last and default to none, so a row that has limits
// must name its member first. A row without them, such as Priority or ProgressTimeMode, passes
// InSettingRange with any number.
constexpr SettingKey num(const char* section, const char* key, int def, SaveClass saved,
                         SettingMember member = NoMember, SettingRange limits = {})
{
    // The default goes into the number field that all numeric types share. A double holds every
    // 32-bit int exactly, so the value survives the way there and back through the cast in
    // settingDefault: the 16777215 of FontColor comes back unchanged.
    return SettingKey{section, key, SettingType::Integer, double(def), "", saved, member, limits};
}

// Builds a row for an on/off setting. It has no parameter for limits, since both values of a bool
// are valid.
constexpr SettingKey flag(const char* section, const char* key, bool def, SaveClass saved,
                          SettingMember member = NoMember)
{
    // There is no separate field for a bool, so true is kept as 1.0 and false as 0.0.
    // settingDefault turns it back by comparing with 0, and the two places have to agree.
    return SettingKey{section, key, SettingType::Flag, def ? 1.0 : 0.0, "", saved, member, {}};
}

// Builds a row for a fractional number. Limits work as in num, but the helpers that make them take
// whole bounds. A time that must merely be above 0 therefore uses AboveZero: no whole lowest bound
// could admit 0.1 and still refuse 0.
constexpr SettingKey real(const char* section, const char* key, double def, SaveClass saved,
                          SettingMember member = NoMember, SettingRange limits = {})
{
    // The default is already a double and goes in without conversion, so the 2.5 of the
    // ShowTimeChange key Time keeps its fraction.
    return SettingKey{section, key, SettingType::Float, def, "", saved, member, limits};
}

// The member of TIni or TAppInfo that holds a key.
#define INI(m) SettingMember{+[](TIni& ini, TAppInfo&) -> auto& { return ini.m; }}
// Both macros make a function with the same two parameters, so a SettingMember is built alike for
// either object; each leaves the other object unused. The plus sign turns the captureless lambda
// into a plain function pointer, whose return type carries the member's type. Returning auto&
// reaches the member itself in the object passed in, not a copy. The argument is pasted after the
// dot, which lets rows name nested members and array elements, such as
// DockedWindows.PlayListaFS.Left in TIni or VisibleSlideControls[9].
#define APP(m) SettingMember{+[](TIni&, TAppInfo& app) -> auto& { return app.m; }}

using enum SaveClass;

// The section and key texts are the names values are stored under, so their spelling has to stay
// as it is, FindLongSublineLengtg included, or values already stored are no longer found. Lookup
// ignores case and takes the first match, so a pair of section and key must be unique regardless
// of case; the same key may stand in several sections, as Filename1 does in Reopen and ReopenTxt.
// settingDefault does not check a default against its row's limits, so a new row has to keep the
// two in step, as 9 lies within range(6, 22) for EditorFontSize.
const SettingKey keys[] = {
    // [Settings] Main preferences. The loader puts EditorFontName and EditorFontSize on the
    // editor, TimePosOnFS_XPos and TimePosOnFS_YPos on the time display, DefaultSubtitlesFormat
    // on the main window, DelaySubtitleOn on the subtitle re-search timer and MessageBoxPos on
    // the on-screen message window; LastApplicationDir is written and never read.
    str("Settings", "LastTavimorVersion", "0", Always, INI(LastTavimorVersion)),
    flag("Settings", "LastTavimorVersionDontShow", false, Always, INI(LastTavimorVersionDontShow)),
    flag("Settings", "FirstStart", true, Always, INI(FirstStart)),
    flag("Settings", "AutoShowSubtitles", true, All, INI(AutoShowSubtitles)),
    flag("Settings", "AutoPlayMovie", true, All, INI(AutoPlayMovie)),
    flag("Settings", "FocusNaPoleEdycyjne", true, All, INI(FocusNaPoleEdycyjne)),
    str("Settings", "EditorFontName", "Fixedsys", All, INI(EditorFontName)),
    num("Settings", "EditorFontSize", 9, All, INI(EditorFontSize), range(6, 22)),
    real("Settings", "ReactionSpeed", 0.0, All, INI(ReactionSpeed)),
    flag("Settings", "ReactionForEndFrameToo", false, All, INI(ReactionForEndFrameToo)),
    flag("Settings", "ReactionForDelayCheckToo", false, All, INI(ReactionForDelayCheckToo)),
    str("Settings", "BreakFindValue", "10.0", Always, APP(BreakFindValue)),
    str("Settings", "QuickSubtitleTime", "1.0", Always, APP(QuickSubtitleTime)),
    flag("Settings", "QuickSubtitleFor30", true, Always, APP(QuickSubtitleFor30)),
    str("Settings", "FindLongSublineLengtg", "40", Always, APP(FindLongSublineLengtg)),
    num("Settings", "MaxLineLen", 40, Always, APP(MaxLineLen), positive(40)),
    num("Settings", "MaxSublinesCount", 3, Always, APP(MaxSublinesCount), positive(3)),
    flag("Settings", "UseSublinesLimit", true, Always, APP(UseSublinesLimit)),
    flag("Settings", "RemoveBeforSplit", false, Always, APP(RemoveBeforSplit)),
    flag("Settings", "IgnoreBeforeDialog", true, Always, APP(IgnoreBeforeDialog)),
    num("Settings", "SublinesLimitCount", 3, Always, APP(SublinesLimitCount), positive(3)),
    flag("Settings", "SAMIIgnoreEmptyLines", true, Always, APP(SAMIIgnoreEmptyLines)),
    flag("Settings", "SAMIDeleteSAMICodes", true, Always, APP(SAMIDeleteSAMICodes)),
    flag("Settings", "SAMIhideTimeAsEmptyLine", true, Always, APP(SAMIhideTimeAsEmptyLine)),
    num("Settings", "DefaultMonitor", 0, Always, APP(DefaultMonitor)),
    flag("Settings", "AutoFullScreen", true, All, INI(AutoFullScreen)),
    str("Settings", "SubtitlesFolder", "", All, INI(SubtitlesFolder)),
    str("Settings", "MoviesFolder", "", All, INI(MoviesFolder)),
    flag("Settings", "CheckForOtherSub", true, All, INI(CheckForOtherSub)),
    num("Settings", "TimePosOnFullScreenMode", 1, Always, INI(TimePosOnFullScreenMode), range(0, 4)),
    num("Settings", "TimePosOnWindowedMode", 1, Always, INI(TimePosOnWindowedMode), range(0, 4)),
    num("Settings", "FontSizeProgress", 10, Always, INI(FontSizeProgress), range(8, 20)),
    num("Settings", "TimePosOnFS_XPos", 10, Always, INI(TimePosOnFS_XPos), Coordinate),
    num("Settings", "TimePosOnFS_YPos", 10, Always, INI(TimePosOnFS_YPos), Coordinate),
    flag("Settings", "LeaveFramesDifference", true, All, INI(LeaveFramesDifference)),
    flag("Settings", "AutoOpenSubtitle", true, All, INI(AutoOpenSubtitle)),
    flag("Settings", "AutoOpenSubtitleAnyFile", true, All, INI(AutoOpenSubtitleAnyFile)),
    num("Settings", "SubtitlesElevation", 5, Video, INI(SubtitlesElevation), range(-350, 350)),
    num("Settings", "SubtitlesAnchorKind", 0, All, INI(SubtitlesAnchorKind), range(0, 3)),
    flag("Settings", "SubtitlesAlignedToBottom", true, All, INI(SubtitlesAlignedToBottom)),
    flag("Settings", "SubtitlesAlignedToLeft", false, All, INI(SubtitlesAlignedToLeft)),
    flag("Settings", "AfterInsertCursorDown", false, All, INI(AfterInsertCursorDown)),
    flag("Settings", "SubtitleAdjust", true, All, INI(SubtitleAdjust)),
    num("Settings", "SubtitlesWidth", 95, Video, INI(SubtitlesWidth), range(50, 100)),
    num("Settings", "DefaultSubtitlesFormat", 3, All, INI(DefaultSubtitlesFormat), codes(1, 5, 3)),
    flag("Settings", "AutoFullScreenMenu", true, All, INI(AutoFullScreenMenu)),
    flag("Settings", "AutoTurnOffComputer", false, All, INI(AutoTurnOffComputer)),
    num("Settings", "Zoom", 0, Video, INI(Zoom), range(-150, 150)),
    num("Settings", "MovieElevation", 0, Video, INI(MovieElevation), range(-251, 250)),
    flag("Settings", "CheckNextVol", true, All, INI(CheckNextVol)),
    flag("Settings", "CheckNextVolForOtherCDROMs", true, All, INI(CheckNextVolForOtherCDROMs)),
    flag("Settings", "CheckNextVolForOtherHDDs", true, All, INI(CheckNextVolForOtherHDDs)),
    flag("Settings", "CheckBoxNextVolCheckSerials", true, All, INI(CheckBoxNextVolCheckSerials)),
    flag("Settings", "CheckBoxNextVolCheckDirsNum", true, All, INI(CheckBoxNextVolCheckDirsNum)),
    num("Settings", "DelaySubtitleOn", 10, All, INI(DelaySubtitleOn), atLeast(1)),
    flag("Settings", "CreateBackupFile", true, All, INI(CreateBackupFile)),
    num("Settings", "BackupFileCount", 10, All, INI(BackupFileCount), range(1, 999)),
    flag("Settings", "EditorEnabled", false, AllMenuOnly, INI(EditorEnabled)),
    num("Settings", "CompactMode", 0, Always, INI(CompactMode), range(0, 2)),
    flag("Settings", "InfoNotSortSub", false, All, INI(InfoNotSortSub)),
    flag("Settings", "Auto100%", true, All, INI(Auto100)),
    str("Settings", "LanguageFile", "", Always, INI(LanguageFile)),
    real("Settings", "CustomerBackward", 3.0, All, INI(CustomerBackward), AboveZero),
    real("Settings", "CustomerForward", 3.0, All, INI(CustomerForward), AboveZero),
    num("Settings", "MessageBoxPos", 2, All, INI(MessageBoxPos), range(0, 2)),
    flag("Settings", "UseIndividualMovieIniFile", true, All, INI(UseIndividualMovieIniFile)),
    num("Settings", "MinLengthToIndividualMovieIniFile", 20, All, INI(MinLengthToIndividualMovieIniFile), atLeast(0)),
    flag("Settings", "CreateIniOnlyInSubsDir", false, All, INI(CreateIniOnlyInSubsDir)),
    flag("Settings", "BlockControlPanel", false, All, INI(BlockControlPanel)),
    flag("Settings", "OnFSExitCursorOnCurrentSubtitle", true, All, INI(OnFSExitCursorOnCurrentSubtitle)),
    flag("Settings", "StopPlayingOnMovieResize", false, All, INI(StopPlayingOnMovieResize)),
    num("Settings", "FileSortingType", 2, Always, INI(FileSortingType), range(1, 3)),
    flag("Settings", "AutoCloseProgramAfterMovieEnd", false, All, INI(AutoCloseProgramAfterMovieEnd)),
    flag("Settings", "AutoCloseProgramOnlyFromCmdLine", true, All, INI(AutoCloseProgramOnlyFromCmdLine)),
    num("Settings", "AutoCloseMaxMovieLenght", 10, All, INI(AutoCloseMaxMovieLenght), atLeast(1)),
    flag("Settings", "ShowAdditionalRectangles", true, All, INI(ShowAdditionalRectangles)),
    flag("Settings", "DisplayHelpfulMessages", true, All, INI(DisplayHelpfulMessages)),
    real("Settings", "MovieHeightRatio", 1.0, Video, INI(MovieHeightRatio)),
    num("Settings", "MovieHorizontalPosition", 0, Video, INI(MovieHorizontalPosition), range(-251, 250)),
    flag("Settings", "AttachMovieInfo", true, All, INI(AttachMovieInfo)),
    flag("Settings", "OnEditorCursorToCurLine", true, All, INI(OnEditorCursorToCurLine)),
    num("Settings", "FSMessageFontSize", 18, All, INI(FSMessageFontSize), range(10, 60)),
    real("Settings", "VideoPlayingSpeed", 1.0, Video, INI(VideoPlayingSpeed)),
    flag("Settings", "SimpleTransform", true, All, APP(SimpleTransform)),
    flag("Settings", "SimpleTransformFSOnly", true, All, APP(SimpleTransformFSOnly)),
    num("Settings", "Priority", 32, All, APP(Priority)),
    str("Settings", "GSpotPath", "", Always, INI(GSpotPath)),
    num("Settings", "HideTimeDifferent", 4, All, INI(HideTimeDifferent), range(1, 20)),
    num("Settings", "ProgressTimeMode", 1, Always, INI(ProgressTimeMode)),
    str("Settings", "SAMIExport_section", "SUBS", Always, INI(SAMIExport_section)),
    str("Settings", "SAMIExport_lang", "Polski", Always, INI(SAMIExport_lang)),
    str("Settings", "SAMIExport_langcountry", "pl-PL", Always, INI(SAMIExport_langcountry)),
    flag("Settings", "SAMIExport_HideTimeAsEmptyLine", true, Always, INI(SAMIExport_HideTimeAsEmptyLine)),
    flag("Settings", "RestoreVolume", false, All, INI(RestoreVolume)),
    num("Settings", "Volume", 0, Always, INI(Volume), range(-100, 0)),
    num("Settings", "VolumeBalance", 0, Always, INI(VolumeBalance), range(-100, 100)),
    flag("Settings", "VolumeMute", false, Always, INI(VolumeMute)),
    flag("Settings", "CreateHiddenINIFiles", true, All, INI(CreateHiddenINIFiles)),
    flag("Settings", "AutoSaveEnabled", false, All, INI(AutoSaveEnabled)),
    num("Settings", "AutoSaveInterval", 10, All, INI(AutoSaveInterval), range(1, 60)),
    flag("Settings", "isStayOnTop", false, Always, INI(isStayOnTop)),
    flag("Settings", "isSpeakActive", true, Always, INI(isSpeakActive)),
    // Milliseconds; a message must stay at least one.
    num("Settings", "OSDDelay", 1500, All, INI(OSDDelay), positive(1500)),
    flag("Settings", "DontShowSubsWhenSubsReader", false, All, INI(DontShowSubsWhenSubsReader)),
    flag("Settings", "PauseOnMinimize", true, All, INI(PauseOnMinimize)),
    flag("Settings", "Set43RatioInSVCD", true, All, INI(Set43RatioInSVCD)),
    num("Settings", "PlCharsInStandard", 1, Always, INI(PlCharsInStandard), codes(0, 11, 1)),
    num("Settings", "PlCharsOutStandard", 0, Always, INI(PlCharsOutStandard), codes(0, 11, 0)),
    flag("Settings", "isPauseOnModalWindow", true, All, INI(isPauseOnModalWindow)),
    flag("Settings", "PauseOnDeactivate", false, All, INI(PauseOnDeactivate)),
    num("Settings", "KindOfShutDown", 0, All, INI(KindOfShutDown)),
    // 0 to 3; another number (from a newer program) is kept as it is and shows no icon.
    num("Settings", "TrayIcon", 1, All, INI(TrayIcon)),
    str("Settings", "LastApplicationDir", "", AlwaysNeverRead, INI(LastApplicationDir)),

    // [Fonts] The subtitle font; Name to StrikeOut are properties of the font model.
    str("Fonts", "Name", "Arial", All, INI(FontsName)),
    num("Fonts", "Size", 24, AllAndVideo, INI(FontsSize), range(4, 99)),
    num("Fonts", "Color", 16777215, All, INI(FontsColor)),
    num("Fonts", "Charset", 238, All, INI(FontsCharset), range(0, 255)),
    num("Fonts", "ScalledFonts", 1, All, INI(ScalledFonts), range(0, 2)),
    num("Fonts", "ScalledFonts_MinSize", 8, All, INI(ScalledFonts_MinSize), range(2, 50)),
    flag("Fonts", "Bold", false, All, INI(FontsBold)),
    flag("Fonts", "Italic", false, All, INI(FontsItalic)),
    flag("Fonts", "Underline", false, All, INI(FontsUnderline)),
    flag("Fonts", "StrikeOut", false, All, INI(FontsStrikeOut)),
    num("Fonts", "FontColor", 16777215, All, INI(FontColor)),
    num("Fonts", "FontOutlineColor", 0, All, INI(FontOutlineColor)),
    flag("Fonts", "TransparentFonts", true, Video, INI(TransparentFonts)),
    flag("Fonts", "LetItalic", true, All, INI(LetItalic)),
    flag("Fonts", "LetItalicAster", true, All, INI(LetItalicAster)),
    flag("Fonts", "LetItalicHash", true, All, INI(LetItalicHash)),
    flag("Fonts", "Let_mDVDswitches", true, All, INI(Let_mDVDswitches)),

    // [Window] Bounds and state of the main window.
    num("Window", "WindowState", 0, Always, INI(WindowState), range(0, 2)),
    num("Window", "Left", 50, Always, INI(WindowLeft), Coordinate),
    num("Window", "Top", 100, Always, INI(WindowTop), Coordinate),
    num("Window", "Height", 400, Always, INI(WindowHeight), Extent),
    num("Window", "Width", 500, Always, INI(WindowWidth), Extent),
    flag("Window", "FullScreen", false, Always, INI(FullScreen)),
    flag("Window", "RestoreFullScreen", false, All, INI(RestoreFullScreen)),

    // [DockedWindows] The docking engine's stored layouts; "DockedTo": 1 control panel,
    // 2 slider panel, 3 playlist, any other number none.
    num("DockedWindows", "CTRLPanelFS_Left", 200, Always, INI(DockedWindows.CTRLPanelFS.Left), Coordinate),
    num("DockedWindows", "CTRLPanelFS_Top", 0, Always, INI(DockedWindows.CTRLPanelFS.Top), Coordinate),
    num("DockedWindows", "CTRLPanelFS_Width", 401, Always, INI(DockedWindows.CTRLPanelFS.Width), Extent),
    flag("DockedWindows", "CTRLPanelFS_Docked", false, Always, INI(DockedWindows.CTRLPanelFS.Dock.Docked)),
    num("DockedWindows", "CTRLPanelCtrlFS_Left", 200, Always, INI(DockedWindows.CTRLPanelCtrlFS.Left), Coordinate),
    num("DockedWindows", "CTRLPanelCtrlFS_Top", 127, Always, INI(DockedWindows.CTRLPanelCtrlFS.Top), Coordinate),
    flag("DockedWindows", "CTRLPanelCtrlFS_Docked", true, Always, INI(DockedWindows.CTRLPanelCtrlFS.Dock.Docked)),
    num("DockedWindows", "CTRLPanelCtrlFS_DockedTo", 1, Always, INI(DockedWindows.CTRLPanelCtrlFS.Dock.DockedTo), codes(0, 3, 0)),
    num("DockedWindows", "CTRLPanelCtrlFS_DockedXPos", 0, Always, INI(DockedWindows.CTRLPanelCtrlFS.Dock.DockedXPos), Coordinate),
    num("DockedWindows", "CTRLPanelCtrlFS_DockedYPos", 127, Always, INI(DockedWindows.CTRLPanelCtrlFS.Dock.DockedYPos), Coordinate),
    num("DockedWindows", "PlayListaFS_Left", 387, Always, INI(DockedWindows.PlayListaFS.Left), Coordinate),
    num("DockedWindows", "PlayListaFS_Top", 127, Always, INI(DockedWindows.PlayListaFS.Top), Coordinate),
    num("DockedWindows", "PlayListaFS_Width", 214, Always, INI(DockedWindows.PlayListaFS.Width), Extent),
    num("DockedWindows", "PlayListaFS_Height", 239, Always, INI(DockedWindows.PlayListaFS.Height), Extent),
    flag("DockedWindows", "PlayListaFS_Docked", true, Always, INI(DockedWindows.PlayListaFS.Dock.Docked)),
    num("DockedWindows", "PlayListaFS_DockedTo", 1, Always, INI(DockedWindows.PlayListaFS.Dock.DockedTo), codes(0, 3, 0)),
    num("DockedWindows", "PlayListaFS_DockedXPos", 187, Always, INI(DockedWindows.PlayListaFS.Dock.DockedXPos), Coordinate),
    num("DockedWindows", "PlayListaFS_DockedYPos", 127, Always, INI(DockedWindows.PlayListaFS.Dock.DockedYPos), Coordinate),
    num("DockedWindows", "PlayListaWin_Left", 570, Always, INI(DockedWindows.PlayListaWin.Left), Coordinate),
    num("DockedWindows", "PlayListaWin_Top", 100, Always, INI(DockedWindows.PlayListaWin.Top), Coordinate),
    num("DockedWindows", "PlayListaWin_Width", 200, Always, INI(DockedWindows.PlayListaWin.Width), Extent),
    num("DockedWindows", "PlayListaWin_Height", 400, Always, INI(DockedWindows.PlayListaWin.Height), Extent),

    // [PlayLista] The playlist window; all but Show are checks of its menu items.
    flag("PlayLista", "Show", true, Always, INI(PlayListaShow)),
    flag("PlayLista", "RandomSelect", false, Always, INI(PlayListaRandomSelect)),
    flag("PlayLista", "OpenWithSubs", true, Always, INI(PlayListaOpenWithSubs)),
    flag("PlayLista", "SugestSubs", true, Always, INI(PlayListaSugestSubs)),
    flag("PlayLista", "IgnoreMovPos", false, Always, INI(PlayListaIgnoreMovPos)),
    flag("PlayLista", "Repeat", false, Always, INI(PlayListaRepeat)),

    // [PlayLista_Contains] The stored playlist: Count, Selected (-1 none) and the entries
    // (PlaylistEntries); the list as a whole is the member of Count.
    num("PlayLista_Contains", "Count", 0, Always, INI(PlayListaContains)),
    num("PlayLista_Contains", "Selected", 0, Always, INI(PlayListaSelected)),

    // [CtrlPanel] Transparent background of the full-screen panels.
    flag("CtrlPanel", "Transparent", true, All, INI(CtrlPanelTransparent)),

    // [ToolBar_Pos] Dock (0 top menu, 1 top, 2 left, 3 right, 4 bottom), position and row of
    // the toolbars.
    num("ToolBar_Pos", "MenuDock", 0, Always, INI(MenuDock), codes(0, 4, 0)),
    num("ToolBar_Pos", "MenuDockPos", -1, Always, INI(MenuDockPos)),
    num("ToolBar_Pos", "MenuDockRow", 0, Always, INI(MenuDockRow)),
    num("ToolBar_Pos", "TBFilesDock", 1, Always, INI(TBFilesDock), codes(0, 4, 0)),
    num("ToolBar_Pos", "TBFilesDockPos", 0, Always, INI(TBFilesDockPos)),
    num("ToolBar_Pos", "TBFilesDockRow", 0, Always, INI(TBFilesDockRow)),
    num("ToolBar_Pos", "TBEditorDock", 2, Always, INI(TBEditorDock), codes(0, 4, 0)),
    num("ToolBar_Pos", "TBEditorDockPos", 1, Always, INI(TBEditorDockPos)),
    num("ToolBar_Pos", "TBEditorDockRow", 0, Always, INI(TBEditorDockRow)),
    num("ToolBar_Pos", "TBMovieDock", 1, Always, INI(TBMovieDock), codes(0, 4, 0)),
    num("ToolBar_Pos", "TBMovieDockPos", 2, Always, INI(TBMovieDockPos)),
    num("ToolBar_Pos", "TBMovieDockRow", 0, Always, INI(TBMovieDockRow)),
    num("ToolBar_Pos", "TBAppDock", 1, Always, INI(TBAppDock), codes(0, 4, 0)),
    num("ToolBar_Pos", "TBAppDockPos", 3, Always, INI(TBAppDockPos)),
    num("ToolBar_Pos", "TBAppDockRow", 0, Always, INI(TBAppDockRow)),
    num("ToolBar_Pos", "CTRLNaviDockPos", -1, Always, INI(CTRLNaviDockPos)),
    num("ToolBar_Pos", "CTRLNaviDockRow", 1, Always, INI(CTRLNaviDockRow)),
    num("ToolBar_Pos", "CTRLTBDockPos", -1, Always, INI(CTRLTBDockPos)),
    num("ToolBar_Pos", "CTRLTBDockRow", 0, Always, INI(CTRLTBDockRow)),

    // [ToolBar] Look of the toolbars; the Menu_ flags are the visibility of their buttons.
    flag("ToolBar", "MenuBreackable", false, All, INI(MenuBreackable)),
    flag("ToolBar", "UseSkinOnMenu", false, Always, INI(UseSkinOnMenu)),
    flag("ToolBar", "ToolBarCaptions", false, All, INI(ToolBarCaptions)),
    str("ToolBar", "Theme", "OfficeXP", All, INI(Theme)),
    num("ToolBar", "IconsTheme", 0, All, INI(IconsTheme)),
    str("ToolBar", "ExternalIconTheme", "", All, INI(ExternalIconTheme)),
    flag("ToolBar", "Menu_OpenVideo", true, All, INI(Menu_OpenVideo)),
    flag("ToolBar", "Menu_OpenSub", true, All, INI(Menu_OpenSub)),
    flag("ToolBar", "Menu_OpenSubWWW", true, All, INI(Menu_OpenSubWWW)),
    flag("ToolBar", "Menu_New", true, All, INI(Menu_New)),
    flag("ToolBar", "Menu_Save", true, All, INI(Menu_Save)),
    flag("ToolBar", "Menu_Editor", true, All, INI(Menu_Editor)),
    flag("ToolBar", "Menu_Find", true, All, INI(Menu_Find)),
    flag("ToolBar", "Menu_DefaultFormat", false, All, INI(Menu_DefaultFormat)),
    flag("ToolBar", "Menu_Sub_Tracer", true, All, INI(Menu_Sub_Tracer)),
    flag("ToolBar", "Menu_Sub_Convert", true, All, INI(Menu_Sub_Convert)),
    flag("ToolBar", "Menu_Sub_MoveTime", true, All, INI(Menu_Sub_MoveTime)),
    flag("ToolBar", "Menu_Sub_ChangeShowtime", true, All, INI(Menu_Sub_ChangeShowtime)),
    flag("ToolBar", "Menu_Chapters", true, All, INI(Menu_Chapters)),
    flag("ToolBar", "Menu_TransparentSubs", true, All, INI(Menu_TransparentSubs)),
    flag("ToolBar", "Menu_ShowSubs", true, All, INI(Menu_ShowSubs)),
    flag("ToolBar", "Menu_StayOnTop", true, All, INI(Menu_StayOnTop)),
    flag("ToolBar", "Menu_FS", true, All, INI(Menu_FS)),
    flag("ToolBar", "Menu_ShDown", true, All, INI(Menu_ShDown)),
    flag("ToolBar", "Menu_ShDownTime", true, All, INI(Menu_ShDownTime)),
    flag("ToolBar", "Menu_Setup", true, All, INI(Menu_Setup)),
    flag("ToolBar", "Menu_Close", true, All, INI(Menu_Close)),

    // [SubtitlesBrowser] The subtitle search window.
    num("SubtitlesBrowser", "WindowLeft", 0, Always, INI(SubtitlesBrowserWindowLeft), Coordinate),
    num("SubtitlesBrowser", "WindowTop", 0, Always, INI(SubtitlesBrowserWindowTop), Coordinate),
    num("SubtitlesBrowser", "WindowWidth", 0, Always, INI(SubtitlesBrowserWindowWidth), Extent),
    num("SubtitlesBrowser", "WindowHeight", 0, Always, INI(SubtitlesBrowserWindowHeight), Extent),
    flag("SubtitlesBrowser", "isWindowMaximized", false, Always, INI(isWindowMaximized)),
    num("SubtitlesBrowser", "ServiceIndex", 0, Always, INI(ServiceIndex), range(0, 1)),
    flag("SubtitlesBrowser", "AutoOpenSubs", true, Always, INI(AutoOpenSubs)),
    str("SubtitlesBrowser", "OtherDirectory", "", Always, INI(OtherDirectory)),
    // Addresses of the two subtitle-search services; edited in the store only.
    str("SubtitlesBrowser", "ZelvoBaseAddress", "https://www.zelvo.example", All, INI(ZelvoBaseAddress)),
    str("SubtitlesBrowser", "ZelvoArchivePrefix", "https://www.zelvo.example/archive/", All, INI(ZelvoArchivePrefix)),
    str("SubtitlesBrowser", "BrekkoQueryAddress", "https://www.brekko.example/search.php", All, INI(BrekkoQueryAddress)),
    str("SubtitlesBrowser", "BrekkoHomeAddress", "https://www.brekko.example", All, INI(BrekkoHomeAddress)),

    // [Association] Count of the user's extra movie extensions, which follow as entries
    // (AssociationEntries); the list as a whole is the member.
    num("Association", "Count", 3, All, INI(Association)),

    // [StatusBar]
    flag("StatusBar", "ShowFrameStatus", true, All, INI(ShowFrameStatus)),
    flag("StatusBar", "ShowMPL2Status", false, All, INI(ShowMPL2Status)),
    flag("StatusBar", "ShowTimeStatus", true, All, INI(ShowTimeStatus)),
    // Percent of the panels' own widths, at most four digits.
    num("StatusBar", "Width", 100, All, INI(StatusBarWidth), codes(1, 9999, 100)),

    // [VisibleSlideControls] Sliders shown on the slider panel.
    flag("VisibleSlideControls", "SubtitlesWidth", true, Always, INI(VisibleSlideControls[9])),
    flag("VisibleSlideControls", "FontElevation", true, Always, INI(VisibleSlideControls[8])),
    flag("VisibleSlideControls", "FontSize", true, Always, INI(VisibleSlideControls[7])),
    flag("VisibleSlideControls", "HorizontalMoviePosition", true, Always, INI(VisibleSlideControls[6])),
    flag("VisibleSlideControls", "VerticalMoviePosition", true, Always, INI(VisibleSlideControls[5])),
    flag("VisibleSlideControls", "MovieHeightRatio", true, Always, INI(VisibleSlideControls[4])),
    flag("VisibleSlideControls", "Zoom", true, Always, INI(VisibleSlideControls[3])),
    flag("VisibleSlideControls", "Speed", true, Always, INI(VisibleSlideControls[2])),
    flag("VisibleSlideControls", "Balance", true, Always, INI(VisibleSlideControls[1])),
    flag("VisibleSlideControls", "Volume", true, Always, INI(VisibleSlideControls[0])),

    // [SubtsCorrOptions] Defaults of the repair dialog.
    flag("SubtsCorrOptions", "SustainDisplayTime", true, Always, APP(SustainDisplayTime)),
    flag("SubtsCorrOptions", "CorrectPunctuation", true, Always, APP(CorrectPunctuation)),
    flag("SubtsCorrOptions", "CorrectDash", true, Always, APP(CorrectDash)),
    flag("SubtsCorrOptions", "CorrectDash_space", true, Always, APP(CorrectDash_space)),
    flag("SubtsCorrOptions", "DeleteSpaces", true, Always, APP(DeleteSpaces)),
    flag("SubtsCorrOptions", "DelMultipleSpaces", true, Always, APP(DelMultipleSpaces)),
    flag("SubtsCorrOptions", "DelEmptyLines", true, Always, APP(DelEmptyLines)),
    flag("SubtsCorrOptions", "DelSpacesBeteenDigits", false, Always, APP(DelSpacesBeteenDigits)),
    flag("SubtsCorrOptions", "DeleteColorInfo", false, Always, APP(DeleteColorInfo)),
    flag("SubtsCorrOptions", "DeleteBegDashes", false, Always, APP(DeleteBegDashes)),
    flag("SubtsCorrOptions", "DeleteEllipsis", false, Always, APP(DeleteEllipsis)),
    flag("SubtsCorrOptions", "DeleteDoubledLines", true, Always, APP(DeleteDoubledLines)),

    // [SubtitlesVersionWindow]
    num("SubtitlesVersionWindow", "Width", 600, Always, APP(SubtitlesVersionWindowWidth), Extent),
    num("SubtitlesVersionWindow", "Height", 300, Always, APP(SubtitlesVersionWindowHeight), Extent),

    // [DefaultSubtitleShowTime]
    real("DefaultSubtitleShowTime", "Among50Chars", 3.0, All, INI(Among50Chars), AboveZero),
    real("DefaultSubtitleShowTime", "AdditionalPlus", 2.0, All, INI(AdditionalPlus), AboveZero),

    // [CtrlPanelControls] The slider panel is shown with the control panel.
    flag("CtrlPanelControls", "ShowControls", true, Always, INI(ShowControls)),

    // [Highlighting]
    flag("Highlighting", "Unrecognized", true, All, INI(Unrecognized)),
    flag("Highlighting", "Unsorted", true, All, INI(Unsorted)),
    flag("Highlighting", "LightUpBrieflySubtitles", true, All, INI(LightUpBrieflySubtitles)),
    flag("Highlighting", "GreenBrieflySubtitles", true, All, INI(GreenBrieflySubtitles)),

    // [Chapters]
    num("Chapters", "WindowWidth", 350, Always, APP(ChaptersWindowWidth), Extent),
    num("Chapters", "WindowHeight", 444, Always, APP(ChaptersWindowHeight), Extent),

    // [ShowTimeChange] Defaults of the display-time dialog.
    flag("ShowTimeChange", "ChangeEmpty", false, Always, APP(ChangeEmpty)),
    flag("ShowTimeChange", "DependingOnTime", true, Always, APP(DependingOnTime)),
    flag("ShowTimeChange", "BlockTime", true, Always, APP(BlockTime)),
    real("ShowTimeChange", "Time", 2.5, Always, APP(ShowTime)),
    real("ShowTimeChange", "TimeAdd", 2.0, Always, APP(ShowTimeAdd)),

    // [MergeSubtitles] Defaults of the join dialog.
    real("MergeSubtitles", "50CharsShowTime", 2.0, Always, APP(Merge50CharsShowTime)),
    real("MergeSubtitles", "TimeBetwFirstILast", 4.0, Always, APP(TimeBetwFirstILast)),
    real("MergeSubtitles", "TimeBetwFirstIForst", 2.0, Always, APP(TimeBetwFirstIForst)),
    flag("MergeSubtitles", "TakeLinesCount", true, Always, APP(TakeLinesCount)),
    num("MergeSubtitles", "LinesCount", 3, Always, APP(LinesCount)),
    flag("MergeSubtitles", "TakeCharsLimit", true, Always, APP(TakeCharsLimit)),
    num("MergeSubtitles", "CharsLimit", 110, Always, APP(CharsLimit)),

    // [Resolution] Display mode in full screen.
    num("Resolution", "KindOfResChange", 0, All, INI(KindOfResChange), range(0, 2)),
    num("Resolution", "ChangeXRes", 800, All, INI(ChangeXRes)),
    num("Resolution", "ChangeYRes", 600, All, INI(ChangeYRes)),
    flag("Resolution", "NoMoreThen", false, All, INI(NoMoreThen)),
    num("Resolution", "NoMoreXRes", 800, All, INI(NoMoreXRes)),
    num("Resolution", "NoMoreYRes", 600, All, INI(NoMoreYRes)),
    num("Resolution", "KindOfColChange", 0, All, INI(KindOfColChange), range(0, 1)),

    // [Skin]
    str("Skin", "SkinFileName", "", Always, INI(SkinFileName)),
    num("Skin", "WindowBright", 15, Always, INI(WindowBright)),
    num("Skin", "WindowBrightTrack", 80, Always, INI(WindowBrightTrack)),
    num("Skin", "FullScrBright", 180, Always, INI(FullScrBright)),
    num("Skin", "FullScrBrightTrack", 160, Always, INI(FullScrBrightTrack)),

    // [TrackerWidth] Thumb widths of the setting sliders and of the seek sliders.
    num("TrackerWidth", "SettingsTracker", 6, Always, INI(SettingsTracker), range(5, 40)),
    num("TrackerWidth", "VideoSeekTracker", 10, Always, INI(VideoSeekTracker), range(5, 40)),

    // [SSA] Header values of SubStation Alpha files.
    str("SSA", "Font", "Courier New", Always, INI(SSAFont)),
    num("SSA", "FontSize", 28, Always, INI(SSAFontSize)),
    num("SSA", "Outline", 3, Always, INI(SSAOutline)),
    num("SSA", "Shadow", 0, Always, INI(SSAShadow)),
    num("SSA", "MarginV", 10, Always, INI(SSAMarginV)),
    num("SSA", "PlayResY", 304, Always, INI(SSAPlayResY)),

    // [LastMovie] The movie of the last run, resumed after an abnormal end.
    str("LastMovie", "Filename", "", Always, INI(LastMovieFilename)),
    str("LastMovie", "SubtitleFilename", "", Always, INI(LastMovieSubtitleFilename)),
    real("LastMovie", "MoviePosition", 0.0, Always, INI(MoviePosition)),
    flag("LastMovie", "SystemCrashed", false, Always, INI(SystemCrashed)),
    flag("LastMovie", "RestorePosition", true, Always, INI(RestorePosition)),
    flag("LastMovie", "ResumeWhenCrashed", false, Always, INI(ResumeWhenCrashed)),
    flag("LastMovie", "wasFullScreen", false, Always, INI(wasFullScreen)),

    // [Reopen] Recent movies.
    str("Reopen", "Filename1", "", Always, INI(ReopenMovies[0])),
    str("Reopen", "Filename2", "", Always, INI(ReopenMovies[1])),
    str("Reopen", "Filename3", "", Always, INI(ReopenMovies[2])),
    str("Reopen", "Filename4", "", Always, INI(ReopenMovies[3])),
    str("Reopen", "Filename5", "", Always, INI(ReopenMovies[4])),

    // [ReopenTxt] Recent subtitle files.
    str("ReopenTxt", "Filename1", "", Always, INI(ReopenSubtitles[0])),
    str("ReopenTxt", "Filename2", "", Always, INI(ReopenSubtitles[1])),
    str("ReopenTxt", "Filename3", "", Always, INI(ReopenSubtitles[2])),
    str("ReopenTxt", "Filename4", "", Always, INI(ReopenSubtitles[3])),
    str("ReopenTxt", "Filename5", "", Always, INI(ReopenSubtitles[4])),

    // [Statistics] Usage statistics.
    str("Statistics", "DateFrom", nullptr, Always, APP(DateFrom)),
    num("Statistics", "ExecuteCount", 0, Always, APP(ExecuteCount), Counter),
    num("Statistics", "MovieCount", 0, Always, APP(MovieCount), Counter),
    num("Statistics", "SubtitleCount", 0, Always, APP(SubtitleCount), Counter),
    real("Statistics", "WorkingTime", 0.0, Always, APP(WorkingTime)),
    real("Statistics", "TotalMovieTime", 0.0, Always, APP(TotalMovieTime)),
    real("Statistics", "TotalMovieSize", 0.0, Always, APP(TotalMovieSize)),
    real("Statistics", "TotalSubtitlesSize", 0.0, Always, APP(TotalSubtitlesSize)),
};

#undef INI
#undef APP

// The number of texts here and the default of the Association Count row, also 3, must change
// together. numberedDefault has no text past the end of this array, so a count of 4 would give the
// fourth entry an empty default, and a count of 2 would leave rmvb out.
constexpr std::array<const char*, 3> associationDefaults{"ogm", "asx", "rmvb"};

} // namespace

// The entries share their section with the rows Count and Selected, and the prefix keeps their
// names apart from those two: numberedKey gives p3 for n 3. No default texts are listed, so
// numberedDefault answers with an empty QString for any n.
const NumberedEntries PlaylistEntries{"PlayLista_Contains", "p", {}, true};
// The texts of associationDefaults belong to the entries by position, counted from 0: ogm is the
// default of entry 0, asx of entry 1 and rmvb of entry 2. Reordering that array changes which
// numbered key gets which default.
const NumberedEntries AssociationEntries{"Association", "", associationDefaults, false};

// Gives a view of the whole table, in its written order, for code that goes through the rows
// instead of looking one up. The span takes its length from the array, so a new row needs no count
// to be changed. The table has static storage, so the view and pointers to its rows stay valid
// while the program runs. Numbered entries do not appear in it; code that needs them has to handle
// PlaylistEntries and AssociationEntries as well.
std::span<const SettingKey> settingKeys() { return keys; }

// Finds a row with a linear scan and returns a pointer into the table. The caller may keep that
// pointer and must not delete it. Null means that no row has this pair of names, which is also the
// answer for a numbered entry such as p0 in PlayLista_Contains. The parameters are views, so a
// QString or a Latin-1 text can be passed without being converted first.
const SettingKey* findSettingKey(QAnyStringView section, QAnyStringView key)
{
    // Both names have to match, as a key alone is not unique: Width stands in Window, StatusBar
    // and SubtitlesVersionWindow with the defaults 500, 100 and 600. Case is ignored, so "window"
    // with "WIDTH" finds the first of these. The section is compared first, which saves the key
    // comparison for rows of other sections. The loop variable must stay a reference: with a copy,
    // the returned address would point to an object that is gone after the return.
    for (const SettingKey& k : keys)
        if (QAnyStringView::compare(section, QLatin1String(k.section), Qt::CaseInsensitive) == 0
            && QAnyStringView::compare(key, QLatin1String(k.key), Qt::CaseInsensitive) == 0)
            return &k;
    // An unknown pair is an ordinary result here, not an error. Callers have to test for null
    // before they read a field, as settingRange does.
    return nullptr;
}

// Reports whether a value meets a range and changes nothing. The replacement number that codes
// puts into a range is not read here, so a caller that gets false has to decide itself what to
// use. The value is a double so that whole and fractional settings share one test.
bool InSettingRange(const SettingRange& range, double value)
{
    // Without limits everything passes, NaN and infinity included, and the bounds are not looked
    // at because they mean nothing then. This covers rows such as KindOfShutDown, whose odd values
    // are dealt with where they are used.
    if (!range.limited)
        return true;
    // This test has to come before the plain comparison: AboveZero carries 0 for both bounds, so
    // the comparison would let only 0 through. The lower end is open, so 0.1 passes while 0 and -3
    // fail. NaN already fails value > 0, but infinity is greater than 0 and is refused only by
    // isfinite.
    if (range.aboveZero)
        return value > 0 && std::isfinite(value);
    // Both ends belong to the range: for range(-251, 250) the values -251 and 250 pass and 250.5
    // fails. NaN fails too, since comparisons with it are false. The largest int, the upper bound
    // made by atLeast and positive, is exact as a double, so the comparison holds at that end as
    // well.
    return value >= range.min && value <= range.max;
}

// Gives the limits of a key to code that knows its names but does not have its row. The range is
// returned by value, so changing the result leaves the table untouched. An unknown key and a row
// without limits both give an unlimited range, so this cannot tell whether a key exists;
// findSettingKey can.
SettingRange settingRange(QAnyStringView section, QAnyStringView key)
{
    const SettingKey* k = findSettingKey(section, key);
    // The pointer is tested before the read because an unknown pair gives null. The section
    // decides between equal keys: Width in Window gives Extent, 0 to 32767, while Width in
    // StatusBar gives 1 to 9999 with 100 for any other number.
    return k ? k->range : SettingRange{};
}

// Turns the default kept in a row into a QVariant holding a QString, int, bool or double according
// to the row's type. The three numeric cases read the same field and still stay separate, because
// the type inside the QVariant differs. The result depends on the row alone, except for a text row
// with a null default, where it also depends on the day of the call.
QVariant settingDefault(const SettingKey& key)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when SettingType gets a new value.
    switch (key.type) {
    case SettingType::String:
        // A null text marks a default that cannot be written into the table because it is known
        // only at run time. The test must be on the pointer and not on the length: an empty text
        // that is not null is a real default and must not become a date. Default texts are read as
        // UTF-8 and may hold any characters, whereas findSettingKey reads the names as Latin-1.
        return key.text ? QString::fromUtf8(key.text) : todaysDateText();
    case SettingType::Integer:
        // The cast chooses the type as well as the value. Without it the 24 of the Fonts key Size
        // would arrive as a double, the type of a Float setting.
        return int(key.number);
    case SettingType::Flag:
        // The comparison gives a bool from the 1.0 or 0.0 stored by flag, so the QVariant holds
        // true or false and not a number.
        return key.number != 0;
    case SettingType::Float:
        // Kept as a double even when the value is whole: the 1.0 of VideoPlayingSpeed does not
        // become an int.
        return key.number;
    }
    // Reached only if the type is none of the four above. The invalid QVariant can be told apart
    // from a real default such as 0 or false, and the return keeps the function from running off
    // its end without a value.
    return {};
}

// Makes the key name of one numbered entry. The section is not part of the result and has to be
// taken from entries. n is not checked, so a negative number would go into the name with its sign;
// keeping it in range is the caller's task. The same n goes to numberedDefault, which counts from
// 0.
QString numberedKey(const NumberedEntries& entries, int n)
{
    // QString::number writes plain decimal digits whatever the locale and adds no leading zeros:
    // 12 in the playlist gives p12. The name is thus the same under every language setting, and an
    // entry stored under one is found under another.
    return QLatin1String(entries.prefix) + QString::number(n);
}

// Gives the default text of one numbered entry. A position past the listed defaults is an ordinary
// case, since a stored list may be longer than the built-in one, and it gives an empty QString. A
// caller that must know whether a default exists has to compare n with the size of defaults
// itself.
QString numberedDefault(const NumberedEntries& entries, int n)
{
    // The bounds are checked before the array is read. The sign is tested first because size_t(-1)
    // would be a huge number, and the cast then makes the comparison one between unsigned values.
    // For AssociationEntries, 2 gives rmvb, while 3 equals the size and gives the empty QString.
    return n >= 0 && size_t(n) < entries.defaults.size() ? QString::fromUtf8(entries.defaults[n]) : QString();
}
