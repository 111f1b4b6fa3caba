#pragma once
// TAppInfo: the application-state record, one instance (AppInfo) for the whole run: the
// count of open modal windows, stay-on-top and embedded-mode flags, the full-screen
// monitor, usage statistics, the defaults of several operation dialogs and the values
// of the running SubStation Alpha conversion and SAMI import. Fields that hold a
// setting start at its default (the key table in settingkeys.cpp; a test checks that
// both agree), the others at zero or empty.

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <optional>

// Style flags of TAppInfo::MessageBox (buttons, icon and default button added together)
// and the numbers of the buttons it returns.
namespace MsgBox {
enum Flags : int {
    Ok = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    IconError = 16,
    IconQuestion = 32,
    IconWarning = 48,
    IconInformation = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
    // A letter typed alone answers nothing, where it would press the button it marks: the
    // buttons answer a click, Enter, Space and Alt with their letter (a box that comes
    // unasked while the user may be typing).
    NoLetterAnswers = 4096,
};
enum Result : int {
    IdNone = 0, // nothing was shown (embedded mode)
    IdOk = 1,
    IdCancel = 2,
    IdAbort = 3,
    IdRetry = 4,
    IdIgnore = 5,
    IdYes = 6,
    IdNo = 7,
};
} // namespace MsgBox

// Today's date in the program's short date format: two-digit year, month and day
// joined by "-" ("26-12-14"). The statistics start from it when none is stored.
QString todaysDateText();

struct TAppInfo {
    int ModalCount = 0;        // open modal windows and message boxes
    int VisiblePanelCount = 0; // shown full-screen panels
    double Fps = 0.0;          // copy of the frame rate in use, for the dialogs
    bool StayOnTop = false;    // the main window is topmost
    int Priority = 32;         // process priority class: 32 normal, 64 idle, 128 high, 256 real time
    bool PluginMode = false; // embedded mode
    int PlayerPanelHeight = 0;
    bool SimpleTransform = true;
    bool SimpleTransformFSOnly = true;
    int DefaultMonitor = 0;    // monitor chosen for full screen
    int MonitorLeft = 0;       // rectangle of the full-screen monitor
    int MonitorTop = 0;
    int MonitorWidth = 0;
    int MonitorHeight = 0;
    int SubtitlesVersionWindowWidth = 600;
    int SubtitlesVersionWindowHeight = 300;
    QString BuildVersion; // build number of the program's own version
    QDateTime RunStart;   // when this run started (or the statistics were reset)
    // Measures the running time of this run from the same moment, steadily: changes of
    // the clock and midnight do not disturb it.
    QElapsedTimer RunClock;
    // Whole seconds of this run so far; 0 before it was started.
    qint64 RunSeconds() const { return RunClock.isValid() ? RunClock.elapsed() / 1000 : 0; }
    // Starts the running time of this run now.
    void StartRun()
    {
        RunStart = QDateTime::currentDateTime();
        RunClock.start();
    }

    // Usage statistics.
    double WorkingTime = 0.0;        // seconds of earlier runs
    double TotalMovieTime = 0.0;     // hours
    double TotalMovieSize = 0.0;     // bytes
    double TotalSubtitlesSize = 0.0; // bytes
    int MovieCount = 0;
    int SubtitleCount = 0;
    QString DateFrom = todaysDateText();
    QString ExecuteCount = QStringLiteral("0"); // a decimal number, edited as text

    // Working copies of the skin brightness settings.
    int WindowBright = 15;
    int WindowBrightTrack = 80;
    int FullScrBright = 180;
    int FullScrBrightTrack = 160;

    int ChaptersWindowWidth = 350;
    int ChaptersWindowHeight = 444;

    // Header values of the running SubStation Alpha conversion, as typed.
    QString SsaFont;
    QString SsaFontSize;
    QString SsaOutline;
    QString SsaShadow;
    QString SsaMarginV;
    QString SsaPlayResY;

    QString MeasuredDelay = QStringLiteral("0.0"); // last measured subtitle delay

    // Defaults of the display-time dialog.
    bool ChangeEmpty = false;
    bool DependingOnTime = true;
    bool BlockTime = true;
    double ShowTime = 2.5;
    double ShowTimeAdd = 2.0;

    QString FpsText;                 // frame rate in use as text
    QString MeasuredSubtitleFpsText; // subtitle frame rate from two delay measurements

    // Defaults of the finder dialogs (texts as typed).
    QString BreakFindValue = QStringLiteral("10.0");
    QString QuickSubtitleTime = QStringLiteral("1.0");
    bool QuickSubtitleFor30 = true;

    // Defaults of the repair dialog.
    bool SustainDisplayTime = true;
    bool CorrectPunctuation = true;
    bool CorrectDash = true;
    bool CorrectDash_space = true;
    bool DeleteSpaces = true;
    bool DelMultipleSpaces = true;
    bool DelEmptyLines = true;
    bool DelSpacesBeteenDigits = false;
    bool DeleteColorInfo = false;
    bool DeleteBegDashes = false;
    bool DeleteEllipsis = false;
    bool DeleteDoubledLines = true;

    // Defaults of the join dialog.
    double Merge50CharsShowTime = 2.0;
    double TimeBetwFirstILast = 4.0;
    double TimeBetwFirstIForst = 2.0;
    bool TakeLinesCount = true;
    int LinesCount = 3;
    bool TakeCharsLimit = true;
    int CharsLimit = 110;

    // Defaults of the row dialogs.
    QString FindLongSublineLengtg = QStringLiteral("40");
    int MaxLineLen = 40;
    int MaxSublinesCount = 3;
    bool UseSublinesLimit = true;
    bool RemoveBeforSplit = false;
    bool IgnoreBeforeDialog = true;
    int SublinesLimitCount = 3;

    // Defaults of the SAMI import dialog, and the choices of the running import.
    bool SAMIIgnoreEmptyLines = true;
    bool SAMIDeleteSAMICodes = true;
    bool SAMIhideTimeAsEmptyLine = true;
    bool SamiRunIgnoreEmptyLines = false;
    bool SamiRunDeleteCodes = false;
    bool SamiRunHideTimeAsEmptyLine = false;
    int SamiClassIndex = 0;

    // The one message box of the program: counted in ModalCount while shown, "\n" in
    // the text (a backslash and an n) breaks the line, the main window leaves the top
    // of the stack while it is shown when it stays on top. Returns the number of the
    // button pressed, or IdNone at once in embedded mode.
    int MessageBox(const QString& text, const QString& caption, int flags);

    // A byte count as text: below 1024 "<n> B", else one truncated decimal and the unit
    // ("1.5 kB", "698.3 MB", up to "TB"); noBlank leaves out the blank before the unit.
    static QString FormatSize(double bytes, bool noBlank);
    // Size in bytes of a file (hidden and read-only ones too); 0 when there is none.
    static qint64 FileSize(const QString& path);
    // Replaces every "," by "." in place and returns the text.
    static QString& CommaToDot(QString& text);
    // A copy of the text with every "," replaced by ".".
    static QString CommaToDotString(const QString& text);
    // A decimal number typed with "." or ","; none when the text is no finite number.
    static std::optional<double> StrToFloatDot(const QString& text);
    // The same with a default for a text that is no number.
    static double StrToFloatDot(const QString& text, double def);
};

// The one application-state record; created by the main window's constructor and
// never freed.
extern TAppInfo* AppInfo;
