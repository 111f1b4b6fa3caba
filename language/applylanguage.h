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
    VersionChooser = 4,
    TimeDisplay = 7,
    ShutDown = 12,     // the power-off countdown
    Support = 13,
    PlayList = 14,
    SubtitlesSearch = 16,
};
}

// Translates the window(s) of a form code from the language file of that name in the
// language folder. False, changing nothing, when there is no such file.
bool ApplyLanguage(QObject* form, int formCode, const QString& fileName);
