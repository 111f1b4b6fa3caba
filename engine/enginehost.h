#pragma once
// What the engine reads from the rest of the program: the settings it honours, values of
// the running program that other parts own, and the way it shows a message box. The
// settings and values reach the engine's functions as an argument (`EngineContext`),
// held by the main window (a test holds its own); the message boxes are installed.

#include <QString>

#include <array>

// Settings the engine honours, filled from the settings store when they are loaded.
struct EngineOptions {
    // [Fonts] italic row markers: "/" (LetItalic), "*" (LetItalicAster), "#" (LetItalicHash).
    bool LetItalic = true;
    bool LetItalicAster = true;
    bool LetItalicHash = true;
    // [DefaultSubtitleShowTime]: seconds of display per 50 characters, and seconds added to
    // every derived display time; both kept as 32-bit floats like the stored values.
    float Among50Chars = 3.0f;
    float AdditionalPlus = 2.0f;
    // [Settings] HideTimeDifferent: frames kept free before the next subtitle.
    int HideTimeDifferent = 4;
    // [Settings] options of a SAMI import that runs without its window: leave out empty
    // subtitles, remove SAMI codes, end a subtitle at an empty SYNC.
    bool SAMIIgnoreEmptyLines = true;
    bool SAMIDeleteSAMICodes = true;
    bool SAMIhideTimeAsEmptyLine = true;
};

// What the last scan of a SubStation Alpha text found (ssaheader.h): its styles and where
// Start, End, Style and Text stand in its Dialogue lines.
struct TssaDesc {
    static constexpr int MaxStyles = 10;

    int LastStyle = -1; // index of the last stored style; -1 when none
    std::array<QString, MaxStyles> StyleName;
    std::array<bool, MaxStyles> StyleItalic{}; // the style's Italic field is exactly "1"
    // 0-based positions in the events "Format:" list; -1 while unknown.
    int StartField = -1;
    int EndField = -1;
    int StyleField = -1;
    int TextField = -1;
    int FirstDialogueLine = -1; // editor line of the first "Dialogue:" line; -1 none
};

// The settings the engine honours and the values of the running program it reads and
// keeps, passed to every engine function that reads them. The main window holds one.
struct EngineContext {
    EngineOptions Options;
    // The format code of the editor text (the main window's subtitle format).
    int SubtitleFormat = 0;
    // SubStation Alpha header values of the running conversion, as texts.
    QString SsaFont;
    QString SsaFontSize;
    QString SsaOutline;
    QString SsaShadow;
    QString SsaMarginV;
    QString SsaPlayResY;
    // What the last scan of the text found; the reading of Dialogue lines depends on it.
    TssaDesc Ssa;
    // Set by a check of lines when the user chose to treat unrecognised lines as subtitle
    // text; only the row-limit, row-split, Polish-letter and repair operations honour it.
    bool TreatUnknownAsText = false;
};

// Message-box flags the engine uses (the platform's style flags).
enum : int {
    MessageBoxIconError = 16,
    MessageBoxIconWarning = 48,
    MessageBoxIconInformation = 64,
};

// The program's one way of showing a message box and its message table.
class EngineMessages {
public:
    virtual ~EngineMessages() = default;
    // Shows a message box; returns the button pressed (0 when nothing was shown).
    virtual int MessageBox(const QString& text, const QString& caption, int flags) = 0;
    // Text of a message-table entry.
    virtual QString Message(int entry) const = 0;
    // Sounds the system beep.
    virtual void Beep() {}
};

// Installs the message boxes of the program; without one the engine shows nothing.
void SetEngineMessages(EngineMessages* messages);

// Shows a message box through the installed messages; 0 without any.
int EngineMessageBox(const QString& text, const QString& caption, int flags);

// Text of a message-table entry through the installed messages; empty without any.
QString EngineMessage(int entry);

// Sounds the system beep through the installed messages; nothing without any.
void EngineBeep();
