#pragma once
// What the engine reads from the rest of the program: the settings it honours, values of
// the running program that other parts own, and the way it shows a message box. The
// main window fills and installs them; tests set them directly.

#include <QString>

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

extern EngineOptions engineOptions;

// Values of the running program that the main window owns and keeps here for the engine.
struct EngineContext {
    // The format code of the editor text (the main window's subtitle format).
    int SubtitleFormat = 0;
    // SubStation Alpha header values of the running conversion, as texts.
    QString SsaFont;
    QString SsaFontSize;
    QString SsaOutline;
    QString SsaShadow;
    QString SsaMarginV;
    QString SsaPlayResY;
};

extern EngineContext engineContext;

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
