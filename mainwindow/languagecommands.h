#pragma once
// The language of the program: the chooser of a language file, the windows translated
// again, the language applied at the start, and the end of the program when a language
// file it needs is missing.

#include "mainwindow/commandcontext.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class HostLink;

// What the language commands need of the main window.
class LanguageWindow {
public:
    virtual ~LanguageWindow() = default;
    // The program is ending: nothing more is asked or shown.
    virtual bool Ending() const = 0;
    // Asks to save a modified document before it is dropped: false when it must stay.
    virtual bool QuerySaveSubtitles() = 0;
    // The program ends on a failure: player events are ignored, the exit status says so.
    virtual void BeginFailedEnd() = 0;
    // The failure has been told: the program ends as soon as the running handlers return.
    virtual void FinishFailedEnd() = 0;
    // Texts the window builds from the language (format, rewind captions, editor labels)
    // again.
    virtual void RefreshLanguageTexts() = 0;
};

class LanguageCommands {
public:
    LanguageCommands(CommandContext context, const HostLink& host, std::unique_ptr<LanguageWindow> window);
    ~LanguageCommands();

    // The chooser (forced: it cannot be cancelled), then the chosen file applied; an
    // unknown file in the settings gives the English one first.
    void ShowLanguageDialog(bool forced);
    // The program in the chosen language file: every window translated again. A file
    // that went missing leaves the texts those of the file the program had.
    void ApplyChosenLanguage(const QString& fileName);
    // The language of the settings at the first showing: a missing file brings the forced
    // chooser (embedded: English). True when it was applied on the first start, so the
    // first start's questions follow.
    bool ApplyAtStart();
    // A language file being applied is missing: the message that the program must end,
    // the save question, the end. Cancel in the question keeps the program running, and
    // the same file missing later is not told again.
    void LanguageFileMissing(const QString& fileName);

private:
    // The chooser of a language file; nothing when none was chosen.
    std::optional<QString> chooseLanguageFile(bool forced);
    // Whether the language file of that name can be used. When it cannot, the user is
    // told which file and why, in the language in use (English when that has none): a
    // file that is not there only when missingToo.
    bool usableOrTold(const QString& fileName, bool missingToo);

    CommandContext m_context;
    const HostLink& m_host;
    std::unique_ptr<LanguageWindow> m_window;
    QStringList m_goingOnWithout; // missing files the user chose to go on without
    bool m_telling = false;       // the user is being told of a missing file
};

class TFormTavimor;
// The main window's object.
std::unique_ptr<LanguageCommands> MakeWindowLanguageCommands(TFormTavimor& window);
