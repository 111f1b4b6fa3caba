#pragma once
// Translating windows from the chosen language file.

#include <QString>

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
    About = 11,
    ShutDown = 12,     // the power-off countdown
    Support = 13,
    PlayList = 14,
    FrameShot = 15,
    SubtitlesSearch = 16,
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
};
}

// Translates the window(s) of a form code from the language file of that name in the
// language folder. False, changing nothing, when there is no such file.
bool ApplyLanguage(QObject* form, int formCode, const QString& fileName);
