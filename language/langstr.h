#pragma once
// The message table: 156 texts addressed by number that every message box, on-screen
// message and run-time caption of the program is built from. Entries come from the
// current language file; entries 1, 4 and 5 are built from other texts.

#include "platform/core/inifile.h"
#include "platform/core/textfile.h"

#include <QString>
#include <array>

// Names of the entries; the numbers are fixed, the rest of the program addresses
// entries by them.
namespace LangId {
enum : int {
    LabelDefaultFileName = 0,
    ShowSubsHint = 1,
    UserForwardStem = 2,
    UserBackwardStem = 3,
    UserForwardCaption = 4,
    UserBackwardCaption = 5,
    MsgStop = 6,
    MsgPause = 7,
    MsgPlay = 8,
    MsgSecFwd = 9,
    MsgFrameFwd = 10,
    MsgFrameRew = 11,
    MsgMinutFwd = 12,
    MsgMinutRew = 13,
    MsgProgressOff = 14,
    MsgProgressOn = 15,
    MsgPregressChange = 16,
    Msg5SecFrw = 17,
    Msg5SecRew = 18,
    MsgMovieStart = 19,
    MsgSubtitlesOn = 20,
    MsgSubtitlesOff = 21,
    MsgMovieEnd = 22,
    MsgNextVolOpening = 23,
    MsgVolume = 24,
    MsgMute = 25,
    MsgBalance = 26,
    MsgTurnOffComp = 27,
    MsgTimerTime = 28,
    MsgTimerTimeUnit = 29,
    MsgTimerTimeOff = 30,
    MsgFFwd = 31,
    MsgRew = 32,
    MsgBack = 33,
    MsgPlayingSpeed = 34,
    MsgNotTurnOffComp = 35,
    MsgRepeat = 36,
    MsgNotRepeat = 37,
    MsgZoom = 38,
    MsgMovieElevation = 39,
    MsgMovieHorizonPos = 40,
    MsgMovieHeightStretch = 41,
    MsgPlayDirectoryOn = 42,
    MsgPlayDirectoryOff = 43,
    MsgNextFileInDir = 44,
    MsgPrevFileInDir = 45,
    MsgFontSize = 46,
    MsgFontElevation = 47,
    MsgTransparentOn = 48,
    MsgTransparentOff = 49,
    MsgSubtitlesWidth = 50,
    MsgTransformCleared = 51,
    MsgAdjustPanScan = 52,
    MsgAdjust169 = 53,
    MsgAdjust43 = 54,
    MsgFileClosed = 55,
    MsgFileOpening = 56,
    MsgAnnouncerOn = 57,
    MsgAnnouncerOff = 58,
    MsgFullScreenOn = 59,
    MsgFullScreenOff = 60,
    MsgStayOnTopOn = 61,
    MsgStayOnTopOff = 62,
    MsgPlayListOn = 63,
    MsgPlayListOff = 64,
    MsgPlayListSaved = 65,
    MsgPlayListLoaded = 66,
    MsgPlayListAdded = 67,
    MsgPlayListDeleted = 68,
    MsgPlayListCleared = 69,
    MsgPlayListRandomOn = 70,
    MsgPlayListRandomOff = 71,
    MsgPlayListRestorePosOn = 72,
    MsgPlayListRestorePosOff = 73,
    MsgPlayListSubtitlesOn = 74,
    MsgPlayListSubtitlesOff = 75,
    MsgPlayListSubtitlesQOn = 76,
    MsgPlayListSubtitlesQOff = 77,
    CaptionQuestion = 78,
    CaptionError = 79,
    CaptionWarning = 80,
    CaptionInformation = 81,
    MsgClearHistory = 82,
    RunGSpotInfo = 83,
    TxtFileModify = 84,
    TxtFileOpenError = 85,
    SRTOpening = 86,
    FileExists = 87,
    FileSubstituteError = 88,
    SortSubtitles = 89,
    SubDelayUnit = 90,
    MovieDelay = 91,
    CantLocalizeFile = 92,
    CantRecognizeExt = 93,
    SubtitlesNotSorted = 94,
    IncorrectVal = 95,
    NothToDo = 96,
    NoDescription = 97,
    GreatEqualVal = 98,
    SearchingComplete = 99,
    ReplacedCounter = 100,
    AssociateAllVideoFiles = 101,
    FileWriteError = 102,
    FileWriteErrorSubDir = 103,
    MergeSubsInfo = 104,
    MergeSubsInfoNPart = 105,
    DeleteMovie = 106,
    DeleteMovieRO = 107,
    DeleteMovieNA = 108,
    HintPlay = 109,
    HintPause = 110,
    HintStop = 111,
    HintForward = 112,
    HintBackword = 113,
    HintRepeat = 114,
    HintPrevFile = 115,
    HintNextFile = 116,
    HintPlayFilesInDir = 117,
    HintVolume = 118,
    HintMute = 119,
    FPSNotAccesible = 120,
    ClickToWriteDown = 121,
    TBXActiveSubtitlesFormat = 122,
    FontSizeExample = 123,
    WithOut = 124,
    TrackerWidth = 125,
    CorruptFile = 126,
    Reset = 127,
    FntSize = 128,
    Delay = 129,
    SubtitDir = 130,
    DirDoesntExists = 131,
    EdSSANoLegend = 132,
    EdSSALegendError = 133,
    ApperNotSorted = 134,
    TheSameShowTime = 135,
    NegativeShowTime = 136,
    SubtitlesMergeCount = 137,
    DeleteChapter = 138,
    FormatNameTime1 = 139,
    FormatNameTime2 = 140,
    FormatNamemDVD = 141,
    FormatNameMPL2 = 142,
    FormatNameSSA = 143,
    SrtNoTimeLine = 144,
    SrtLinesSkipped = 145,
    SamiNoClass = 146,
    SamiNothingImported = 147,
    PlayerEngineMissing = 148,
    MeasureStartDelayFirst = 149,
    // The type names of the subtitle and movie file dialogs.
    FileTypeRecognised = 150,
    FileTypeText = 151,
    FileTypeAll = 152,
    FileTypeVideo = 153,
    FileTypeAudio = 154,
    PictureUnavailable = 155,
};
} // namespace LangId

class TLangStr {
public:
    static constexpr int Count = 156;

    const QString& operator[](int n) const;
    QString& operator[](int n);
    // Every entry empty, as when the main window is created.
    void clear();

private:
    std::array<QString, Count> m_entries;
    QString m_outOfRange;
};

// The one message table of the program; empty until a language is applied.
extern TLangStr LangStr;

// The text a missing key gives.
inline constexpr const char* LanguageFileErrorText = "LANGUAGE FILE ERROR";

struct MessageTableEntry {
    int entry;
    const char* section;
    const char* key;
};

// The 153 entries that have a section and a key, in entry order.
const std::array<MessageTableEntry, 153>& messageTableKeys();

// Value of a key of a language file, or "LANGUAGE FILE ERROR" when the key is absent
// (a key present with an empty value gives the empty text).
QString ReadLangString(const IniFile& reader, const QString& section, const QString& key);

// Fills the 153 keyed entries of the table from the reader; entries 1, 4 and 5 stay.
void LoadMessageTable(const IniFile& reader, TLangStr& table = LangStr);

// The folder that holds the language files.
QString LanguageFolder();

// Full path of a language file chosen by name: only the file name counts (any folder
// part is dropped) and it is found in the language folder ignoring case. Empty when
// there is no such file or it cannot be used (LanguageFileProblem).
QString LanguageFilePath(const QString& fileName);

// The texts of the language folder's file of that name, for reading: the file as it is
// now; when it can no longer be used, the texts it had the last time it was read in this
// run, so that what the program shows meanwhile stays in the language in use; empty when
// it was never read.
IniFile LanguageFileTexts(const QString& fileName);
// Whether the file of that name can no longer be used but its texts of an earlier reading
// are kept.
bool LanguageFileTextsKept(const QString& fileName);

// Why the language folder's file of that name cannot be used: the text layer's refusal
// (Missing when there is no such file; too large, not a regular file, no access), or
// `notLanguage` set (and None) when it is read but holds none of the program's sections:
// random bytes or another kind of file, whose every text would be missing. None and
// notLanguage clear when it can be used. The answer for a file is kept while its size,
// time and inode stay.
TextFile::ReadProblem LanguageFileProblem(const QString& fileName, bool* notLanguage = nullptr);

// Caption of a user skip item: the stem, a space, the skip length in seconds as a
// decimal text cut to its first six characters, a space and the unit word.
QString BuildUserRewindCaption(const QString& stem, double seconds, const QString& unit);
