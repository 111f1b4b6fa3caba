// The message table and the lookups of language files.
#include "language/langstr.h"

#include "platform/core/programpaths.h"
#include "platform/core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <sys/stat.h>
#include <vector>

// Keeps the program's numbered texts and finds, checks and reads the language files that supply
// them. A request for a file by name goes through examine(), which locates it, lets the text layer
// check it and looks for a section the program knows, remembering the answer by path, size, time
// and inode. LanguageFileTexts() returns the texts of a usable file and keeps a copy to fall back
// on when the file can no longer be used. LoadMessageTable() stores such texts under their entry
// numbers. The remembered data are function statics with no lock, so the lookups belong on one
// thread.
TLangStr LangStr;

// The test for a negative n has to come before the cast to size_t, which would turn -1 into a huge
// index. Indices 0 to 155 reach an entry; any other gives the spare text, so the reference is
// valid as long as the table is.
const QString& TLangStr::operator[](int n) const
{
    return n >= 0 && n < Count ? m_entries[size_t(n)] : m_outOfRange;
}

QString& TLangStr::operator[](int n)
{
    if (n >= 0 && n < Count)
        return m_entries[size_t(n)];
    // Emptied before it is handed out, so that a text written earlier through a bad index does not
    // show at the next such access. A write to entry 156 lands here and leaves the real entries
    // alone.
    m_outOfRange.clear();
    return m_outOfRange;
}

// Entries 1, 4 and 5 are emptied with the rest, and LoadMessageTable() does not fill them, so they
// have to be built again after a clear.
void TLangStr::clear()
{
    for (QString& s : m_entries)
        s.clear();
}

// The position in the array is not the entry number, because 1, 4 and 5 are left out: position 1
// holds entry 2, position 2 entry 3, and from position 3 on the entry is the position plus 3, up
// to position 152 for entry 155. Use the `entry` field to address the table.
const std::array<MessageTableEntry, 153>& messageTableKeys()
{
    // A new row needs the array size raised here and in the header. A size larger than the number
    // of rows still compiles, and leaves rows with entry 0 and null names at the end, which
    // LoadMessageTable() would store over entry 0.
    static const std::array<MessageTableEntry, 153> table = {
        MessageTableEntry{0, "FormTavimor", "LabelDefaultFileName_Cpt"},
        MessageTableEntry{2, "FormTavimor", "TBXPrzewinicieuytkownikawprzd1_Cpt"},
        MessageTableEntry{3, "FormTavimor", "TBXPrzewinicieuytkownikawstecz1_Cpt"},
        MessageTableEntry{6, "Messages", "Stop"},
        MessageTableEntry{7, "Messages", "Pause"},
        MessageTableEntry{8, "Messages", "Play"},
        MessageTableEntry{9, "Messages", "SecFwd"},
        MessageTableEntry{10, "Messages", "FrameFwd"},
        MessageTableEntry{11, "Messages", "FrameRew"},
        MessageTableEntry{12, "Messages", "MinutFwd"},
        MessageTableEntry{13, "Messages", "MinutRew"},
        MessageTableEntry{14, "Messages", "ProgressOff"},
        MessageTableEntry{15, "Messages", "ProgressOn"},
        MessageTableEntry{16, "Messages", "PregressChange"},
        MessageTableEntry{17, "Messages", "5SecFrw"},
        MessageTableEntry{18, "Messages", "5SecRew"},
        MessageTableEntry{19, "Messages", "MovieStart"},
        MessageTableEntry{20, "Messages", "SubtitlesOn"},
        MessageTableEntry{21, "Messages", "SubtitlesOff"},
        MessageTableEntry{22, "Messages", "MovieEnd"},
        MessageTableEntry{23, "Messages", "NextVolOpening"},
        MessageTableEntry{24, "Messages", "Volume"},
        MessageTableEntry{25, "Messages", "Mute"},
        MessageTableEntry{26, "Messages", "Balance"},
        MessageTableEntry{27, "Messages", "TurnOffComp"},
        MessageTableEntry{28, "Messages", "TimerTime"},
        MessageTableEntry{29, "Messages", "TimerTimeUnit"},
        MessageTableEntry{30, "Messages", "TimerTimeOff"},
        MessageTableEntry{31, "Messages", "FFwd"},
        MessageTableEntry{32, "Messages", "Rew"},
        MessageTableEntry{33, "Messages", "Back"},
        MessageTableEntry{34, "Messages", "PlayingSpeed"},
        MessageTableEntry{35, "Messages", "NotTurnOffComp"},
        MessageTableEntry{36, "Messages", "Repeat"},
        MessageTableEntry{37, "Messages", "NotRepeat"},
        MessageTableEntry{38, "Messages", "Zoom"},
        MessageTableEntry{39, "Messages", "MovieElevation"},
        MessageTableEntry{40, "Messages", "MovieHorizonPos"},
        MessageTableEntry{41, "Messages", "MovieHeightStretch"},
        MessageTableEntry{42, "Messages", "PlayDirectoryOn"},
        MessageTableEntry{43, "Messages", "PlayDirectoryOff"},
        MessageTableEntry{44, "Messages", "NextFileInDir"},
        MessageTableEntry{45, "Messages", "PrevFileInDir"},
        MessageTableEntry{46, "Messages", "FontSize"},
        MessageTableEntry{47, "Messages", "FontElevation"},
        MessageTableEntry{48, "Messages", "TransparentOn"},
        MessageTableEntry{49, "Messages", "TransparentOff"},
        MessageTableEntry{50, "Messages", "SubtitlesWidth"},
        MessageTableEntry{51, "Messages", "TransformCleared"},
        MessageTableEntry{52, "Messages", "AdjustPanScan"},
        MessageTableEntry{53, "Messages", "Adjust16_9"},
        MessageTableEntry{54, "Messages", "Adjust4_3"},
        MessageTableEntry{55, "Messages", "FileClosed"},
        MessageTableEntry{56, "Messages", "FileOpening"},
        MessageTableEntry{57, "Messages", "AnnouncerOn"},
        MessageTableEntry{58, "Messages", "AnnouncerOff"},
        MessageTableEntry{59, "Messages", "FullScreenOn"},
        MessageTableEntry{60, "Messages", "FullScreenOff"},
        MessageTableEntry{61, "Messages", "StayOnTopOn"},
        MessageTableEntry{62, "Messages", "StayOnTopOff"},
        MessageTableEntry{63, "Messages", "PlayListOn"},
        MessageTableEntry{64, "Messages", "PlayListOff"},
        MessageTableEntry{65, "Messages", "PlayListSaved"},
        MessageTableEntry{66, "Messages", "PlayListLoaded"},
        MessageTableEntry{67, "Messages", "PlayListAdded"},
        MessageTableEntry{68, "Messages", "PlayListDeleted"},
        MessageTableEntry{69, "Messages", "PlayListCleared"},
        MessageTableEntry{70, "Messages", "PlayListRandomOn"},
        MessageTableEntry{71, "Messages", "PlayListRandomOff"},
        MessageTableEntry{72, "Messages", "PlayListRestorePosOn"},
        MessageTableEntry{73, "Messages", "PlayListRestorePosOff"},
        MessageTableEntry{74, "Messages", "PlayListSubtitlesOn"},
        MessageTableEntry{75, "Messages", "PlayListSubtitlesOff"},
        MessageTableEntry{76, "Messages", "PlayListSubtitlesQOn"},
        MessageTableEntry{77, "Messages", "PlayListSubtitlesQOff"},
        MessageTableEntry{78, "TypeMessages", "Question"},
        MessageTableEntry{79, "TypeMessages", "Error"},
        MessageTableEntry{80, "TypeMessages", "Warning"},
        MessageTableEntry{81, "TypeMessages", "Information"},
        MessageTableEntry{82, "FormTavimor", "MsgClearHistory"},
        MessageTableEntry{83, "FormTavimor", "RunGSpotInfo"},
        MessageTableEntry{84, "FormTavimor", "TxtFileModify"},
        MessageTableEntry{85, "FormTavimor", "TxtFileOpenError"},
        MessageTableEntry{86, "FormTavimor", "SRTOpening"},
        MessageTableEntry{87, "FormTavimor", "FileExists"},
        MessageTableEntry{88, "FormTavimor", "FileSubstituteError"},
        MessageTableEntry{89, "FormTavimor", "SortSubtitles"},
        MessageTableEntry{90, "FormPytanie02Geom", "SubDelayUnit"},
        MessageTableEntry{91, "FormTavimor", "MovieDelay"},
        MessageTableEntry{92, "FormTavimor", "CantLocalizeFile"},
        MessageTableEntry{93, "FormTavimor", "CantRecognizeExt"},
        MessageTableEntry{94, "FormTavimor", "SubtitlesNotSorted"},
        MessageTableEntry{95, "FormPytanie01Konwert", "IncorrectVal"},
        MessageTableEntry{96, "FormPytanie03PrzesNap", "NothToDo"},
        MessageTableEntry{97, "FormTavimor", "NoDescription"},
        MessageTableEntry{98, "FormPytanie13PolaczNapisy", "GreatEqualVal"},
        MessageTableEntry{99, "FormTavimor", "SearchingComplete"},
        MessageTableEntry{100, "FormTavimor", "ReplacedCounter"},
        MessageTableEntry{101, "FormTavimor", "AssociateAllVideoFiles"},
        MessageTableEntry{102, "FormTavimor", "FileWriteError"},
        MessageTableEntry{103, "FormTavimor", "FileWriteErrorSubDir"},
        MessageTableEntry{104, "FormTavimor", "MergeSubsInfo"},
        MessageTableEntry{105, "FormTavimor", "MergeSubsInfoNPart"},
        MessageTableEntry{106, "FormTavimor", "DeleteMovie"},
        MessageTableEntry{107, "FormTavimor", "DeleteMovieRO"},
        MessageTableEntry{108, "FormTavimor", "DeleteMovieNA"},
        MessageTableEntry{109, "FormTavimor", "Play"},
        MessageTableEntry{110, "FormTavimor", "Pause"},
        MessageTableEntry{111, "FormTavimor", "Stop"},
        MessageTableEntry{112, "FormTavimor", "Forward"},
        MessageTableEntry{113, "FormTavimor", "Backword"},
        MessageTableEntry{114, "FormTavimor", "Repeat"},
        MessageTableEntry{115, "FormTavimor", "PrevFile"},
        MessageTableEntry{116, "FormTavimor", "NextFile"},
        MessageTableEntry{117, "FormTavimor", "PlayFilesInDir"},
        MessageTableEntry{118, "FormTavimor", "Volume"},
        MessageTableEntry{119, "FormTavimor", "Mute"},
        MessageTableEntry{120, "FormPytanie06ZmianaFPSNap", "FPSNotAccesible"},
        MessageTableEntry{121, "FormPytanie06ZmianaFPSNap", "ClickToWriteDown"},
        MessageTableEntry{122, "FormTavimor", "TBXActiveSubtitlesFormat_Cpt"},
        MessageTableEntry{123, "ExampleText", "FontSizeExample"},
        MessageTableEntry{124, "FormSkin", "WithOut"},
        MessageTableEntry{125, "FormSkin", "TrackerWidth"},
        MessageTableEntry{126, "FormSkin", "CorruptFile"},
        MessageTableEntry{127, "FormStatistics", "Reset"},
        MessageTableEntry{128, "FormUstawienia", "FntSize"},
        MessageTableEntry{129, "FormUstawienia", "Delay"},
        MessageTableEntry{130, "FormUstawienia", "SubtitDir"},
        MessageTableEntry{131, "FormUstawienia", "DirDoesntExists"},
        MessageTableEntry{132, "Editor", "EdSSANoLegend"},
        MessageTableEntry{133, "Editor", "EdSSALegendError"},
        MessageTableEntry{134, "Editor", "ApperNotSorted"},
        MessageTableEntry{135, "Editor", "TheSameShowTime"},
        MessageTableEntry{136, "Editor", "NegativeShowTime"},
        MessageTableEntry{137, "Editor", "SubtitlesMergeCount"},
        MessageTableEntry{138, "FormChapters", "DeleteChapter"},
        MessageTableEntry{139, "FormTavimor", "Time1"},
        MessageTableEntry{140, "FormTavimor", "Time2"},
        MessageTableEntry{141, "FormTavimor", "mDVD"},
        MessageTableEntry{142, "FormTavimor", "MPL2"},
        MessageTableEntry{143, "FormTavimor", "SSA"},
        MessageTableEntry{144, "Editor", "SrtNoTimeLine"},
        MessageTableEntry{145, "Editor", "SrtLinesSkipped"},
        MessageTableEntry{146, "Editor", "SamiNoClass"},
        MessageTableEntry{147, "Editor", "SamiNothingImported"},
        MessageTableEntry{148, "Messages", "PlayerEngineMissing"},
        MessageTableEntry{149, "Messages", "MeasureStartDelayFirst"},
        MessageTableEntry{150, "FormTavimor", "FileTypeRecognised"},
        MessageTableEntry{151, "FormTavimor", "FileTypeText"},
        MessageTableEntry{152, "FormTavimor", "FileTypeAll"},
        MessageTableEntry{153, "FormTavimor", "FileTypeVideo"},
        MessageTableEntry{154, "FormTavimor", "FileTypeAudio"},
        MessageTableEntry{155, "Messages", "PictureUnavailable"},
    };
    return table;
}

QString ReadLangString(const IniFile& reader, const QString& section, const QString& key)
{
    static const QString error = QString::fromLatin1(LanguageFileErrorText); // shared, not copied
    // Presence is asked separately because an empty value is a legitimate text; testing the read
    // text for emptiness would turn it into the error text.
    if (!reader.valueExists(section, key))
        return error;
    return reader.readString(section, key);
}

// Every keyed entry is written on each call: a key the reader lacks gets the error text, so no
// text of the previous language survives in a keyed entry.
void LoadMessageTable(const IniFile& reader, TLangStr& table)
{
    // The section and key names as texts, made once: every language file read goes
    // through all of them.
    struct Names {
        QString section;
        QString key;
    };
    // Built in the order of messageTableKeys(), so that one index serves both lists in the loop
    // below.
    static const std::vector<Names> names = [] {
        std::vector<Names> out;
        for (const MessageTableEntry& e : messageTableKeys())
            out.push_back({QString::fromLatin1(e.section), QString::fromLatin1(e.key)});
        return out;
    }();
    // The target is the row's entry number, not i: for i = 3 the text of [Messages] Stop goes to
    // entry 6.
    for (size_t i = 0; i < names.size(); ++i)
        table[messageTableKeys()[i].entry] = ReadLangString(reader, names[i].section, names[i].key);
}

// Only joins the path; whether the folder exists is not looked at here.
QString LanguageFolder()
{
    return QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("language"));
}

namespace {

// Whether the text of a language file holds any section the program reads its texts from.
bool holdsProgramTexts(const QString& path)
{
    IniFile file;
    if (!file.load(path))
        return false;
    // Each section once, in the order of first use, although many rows share one; otherwise the
    // search below would ask for the same section over and over.
    static const QStringList sections = [] {
        QStringList names;
        for (const MessageTableEntry& e : messageTableKeys())
            if (!names.contains(QLatin1String(e.section)))
                names << QString::fromLatin1(e.section);
        return names;
    }();
    // One known section is enough, so an incomplete translation still counts as a language file.
    // Only sections of the message table count: a file with nothing but [StdButtons] does not
    // pass.
    return std::any_of(sections.cbegin(), sections.cend(), [&file](const QString& s) { return file.sectionExists(s); });
}

} // namespace

namespace {

// What examine() found out. An empty path can go with a problem other than Missing, when the name
// belongs to something that is no ordinary file; notLanguage can be set only when the problem is
// None.
struct LanguageFileState {
    QString path; // empty when there is no such file
    TextFile::ReadProblem problem = TextFile::ReadProblem::Missing;
    bool notLanguage = false;
};

// The steps run from cheap to costly: find the name, let the text layer check it, compare the
// file's stamp with the remembered one, and read the file only when the stamp is new.
LanguageFileState examine(const QString& fileName)
{
    LanguageFileState state;
    state.path = ProgramPaths::findFileIgnoringCase(LanguageFolder(), fileName);
    if (state.path.isEmpty()) {
        // No ordinary file of that name; a folder, a device or a broken link of that name
        // is no missing file but one that cannot be read.
        const QString bare = QFileInfo(QString(fileName).replace(u'\\', u'/')).fileName();
        const QDir folder(LanguageFolder());
        // A name ending in a separator has no file part, and the two dot names mean folders; none
        // of them can match an entry, so the state stays Missing.
        if (bare.isEmpty() || bare == QLatin1String(".") || bare == QLatin1String(".."))
            return state;
        // QDir::System is needed for broken links and devices, which Qt leaves out of a listing
        // otherwise.
        for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            if (entry.compare(bare, Qt::CaseInsensitive) == 0) {
                // The path is left empty although the entry exists; LanguageFilePath() therefore
                // gives nothing for it, while LanguageFileProblem() can tell why.
                state.problem = TextFile::check(folder.filePath(entry));
                break;
            }
        return state;
    }
    state.problem = TextFile::check(state.path);
    if (state.problem != TextFile::ReadProblem::None)
        return state;
    // A file is read through for its sections once for each state of it.
    struct Known {
        qint64 size;
        qint64 modified;
        quint64 inode;
        bool language;
    };
    // Keyed by the path as found on disk, and kept for the whole run; a changed file replaces its
    // own entry.
    static QHash<QString, Known> known;
    struct stat st {};
    // The file may vanish between the check above and this call; it is then reported as
    // unreadable.
    if (::stat(QFile::encodeName(state.path).constData(), &st) != 0) {
        state.problem = TextFile::ReadProblem::Unreadable;
        return state;
    }
    // The time is one number of nanoseconds: 2 s and 5 ns give 2000000005. The cast to qint64
    // stands before the multiplication so that it is done in 64 bits. The inode tells a file put
    // in place of another with the same size and time.
    const Known now{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                    quint64(st.st_ino), false};
    auto found = known.find(state.path);
    // The test against end() must stay first, as the others read through the iterator.
    if (found == known.end() || found->size != now.size || found->modified != now.modified || found->inode != now.inode) {
        Known checked = now;
        // The stamp was taken before this reading. If the file changes meanwhile, the remembered
        // stamp is the older one and the next call reads the file again.
        checked.language = holdsProgramTexts(state.path);
        found = known.insert(state.path, checked);
    }
    state.notLanguage = !found->language;
    return state;
}

} // namespace

TextFile::ReadProblem LanguageFileProblem(const QString& fileName, bool* notLanguage)
{
    const LanguageFileState state = examine(fileName);
    // Written on every call, also with false, so the caller need not clear the flag first; a null
    // pointer skips it.
    if (notLanguage)
        *notLanguage = state.notLanguage;
    return state.problem;
}

QString LanguageFilePath(const QString& fileName)
{
    // A file that cannot be used counts as missing, so that it is named and replaced,
    // not taken as a file without texts.
    const LanguageFileState state = examine(fileName);
    return state.problem == TextFile::ReadProblem::None && !state.notLanguage ? state.path : QString();
}

namespace {

// The texts of each language file read in this run, by its path in the language folder
// in lower case.
QHash<QString, IniFile>& keptLanguageTexts()
{
    // A function static, so it is made at first use and does not depend on the order in which
    // globals are set up.
    static QHash<QString, IniFile> kept;
    return kept;
}

// Drops the folder part and the case, so "x\\Polski.lng" and "polski.LNG" share one key. The
// result is a key only: the lowered path need not exist on a file system that tells case apart.
QString keptName(const QString& fileName)
{
    return QDir(LanguageFolder()).filePath(QFileInfo(QString(fileName).replace(u'\\', u'/')).fileName()).toLower();
}

} // namespace

IniFile LanguageFileTexts(const QString& fileName)
{
    const QString path = LanguageFilePath(fileName);
    // value() gives a default-made IniFile when nothing was kept under that name.
    if (path.isEmpty())
        return keptLanguageTexts().value(keptName(fileName));
    const IniFile texts(path);
    // Replaces the copy of an earlier reading, so the fallback is the latest usable state of the
    // file.
    keptLanguageTexts().insert(keptName(fileName), texts);
    return texts;
}

bool LanguageFileTextsKept(const QString& fileName)
{
    // The kept copy is asked for first, which spares the look at the disk for a file not read in
    // this run.
    return keptLanguageTexts().contains(keptName(fileName)) && LanguageFilePath(fileName).isEmpty();
}

QString BuildUserRewindCaption(const QString& stem, double seconds, const QString& unit)
{
    // Cut, not rounded: 7.5 stays "7.5", a third of a second becomes "0.3333" and 2.99999 becomes
    // "2.9999". QString::number() writes a decimal point whatever the locale.
    const QString number = QString::number(seconds, 'g', 15).left(6);
    return stem + QLatin1Char(' ') + number + QLatin1Char(' ') + unit;
}
