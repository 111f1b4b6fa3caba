#pragma once
// Translating windows from the chosen language file.

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// Form codes of the windows translated from a language file.
namespace FormCode {
enum : int {
    None = 0,          // a window without translation
    MainAndPlayer = 1, // the main and player windows; also fills the message table
    ControlPanels = 2,
    Options = 3,       // the options dialog
    VersionChooser = 4,
    Chapters = 5,
    ChapterEditor = 6,
    TimeDisplay = 7,
    Skin = 8,
    Statistics = 9,
    Language = 10,     // the language chooser
    About = 11,
    ShutDown = 12,     // the power-off countdown
    Support = 13,
    PlayList = 14,
    FrameShot = 15,
    SubtitlesSearch = 16,
    MovieProperties = 17, // the movie file's properties
    // The operation dialogs.
    Pytanie01Konwert = 101,
    Pytanie02Geom = 102,
    Pytanie03PrzesNap = 103,
    Pytanie04CzasWysw = 104,
    Pytanie05SkokDo = 105,
    Pytanie06ZmianaFPSNap = 106,
    Pytanie07ZnajdzPrzerwe = 107,
    Pytanie08PrzejdzDoNapisu = 108,
    Pytanie09OkreslFPS = 109,
    Pytanie10ZnajdzSzybkiNapis = 110,
    Pytanie11PoprawNapisy = 111,
    Pytanie12BladLinii = 112,
    Pytanie13PolaczNapisy = 113,
    Pytanie14SetFormat = 114,
    Pytanie15ZnajdzDlugaSublinie = 115,
    Pytanie16OgrDlugoscWiersza = 116,
    Pytanie17Wiersze = 117,
    Pytanie18SAMIconvert = 118,
    Pytanie19SAMIExport = 119,
    Pytanie20SelectFirstLine = 120,
    Pytanie21PLConvert = 121,
    // The editor's non-modal Find and Replace dialogs.
    Find = 201,
    Replace = 202,
};
}

// Translates the window(s) of a form code from the language file of that name in the
// language folder (found ignoring case), then sets the texts of that code which the walk
// over components cannot reach. Code 1 translates the main window and the player window
// and fills the message table; code 2 the control panel and the slider panel. Codes
// outside 1..17, 101..121 and 201..202 translate nothing. When there is no such file the
// missing-file handler runs first; then, if the file was read earlier in this run, the
// windows take the texts it had (the program going on without it keeps its language),
// else it is false, changing nothing.
// Implemented in language/forms (Qt Widgets).
bool ApplyLanguage(QObject* form, int formCode, const QString& fileName);

// What the program does when a language file it applies is missing (it ends itself);
// given the file name as asked for. None by default.
using MissingLanguageFileHandler = std::function<void(const QString& fileName)>;
void SetMissingLanguageFileHandler(MissingLanguageFileHandler handler);
// The text of the missing-file message: the language folder and the file name as written
// between double quotes, and that the program ends.
QString MissingLanguageFileText(const QString& fileName);

// A menu caption as a toolbar button or dialog title shows it: every "&" and every
// "..." removed.
QString StripMenuMarks(const QString& text);
// The text without its first parenthesised part and without trailing blanks and control
// characters.
QString StripParenthesised(const QString& text);
// The component keys ("Name_Cpt", "Name_Hnt") whose texts the code sets from other
// texts rather than from the file (twin items, numbered items, toolbar buttons named
// after menu items, hints copied between controls).
QStringList FixedUpKeys(int formCode);
// The stem of a numbered item's caption: the caption without its trailing number.
QString NumberedItemStem(const QString& caption);
