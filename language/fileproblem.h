#pragma once
// Why a file the user named could not be opened, told in the user's language.

#include "platform/core/textfile.h"

#include <QList>
#include <QString>

struct UnopenedFile {
    QString path;
    TextFile::ReadProblem problem;
};

// The reason a problem gives, from the [FormTavimor] section of the language file.
QString ReadProblemText(TextFile::ReadProblem problem, const QString& languageFile);

// A text of the language file (a name in the language folder), as the message table reads
// its entries; MainWindowText for one of its [FormTavimor] section.
QString LanguageText(const char* section, const char* key, const QString& languageFile);
QString MainWindowText(const char* key, const QString& languageFile);

// Why a language file (a name in the language folder) cannot be used, from the language
// file `languageFile`; empty when it can be used.
QString LanguageFileProblemText(const QString& fileName, const QString& languageFile);

// The cause of a failed save as the user reads it: the save's own refusals
// (TextFile::WriteProblem) from the language file `languageFile`, any other cause as the
// system gave it.
QString WriteCauseText(const QString& cause, const QString& languageFile);

// A file that could not be written, told as a message text: the headline, the file, then
// the cause (WriteCauseText). Lines are separated by the two characters \n.
QString FileNotWrittenText(const QString& headline, const QString& path, const QString& cause,
                           const QString& languageFile);

// One message for every file that could not be opened: a heading, then each file on a
// line of its own with its reason. Lines are separated by the two characters \n, as
// message texts are. The box stays on the screen: the first UnopenedFilesShown files are
// named, a path longer than UnopenedPathShown keeps its two ends, and one line counts
// the files left out.
inline constexpr int UnopenedFilesShown = 20;
inline constexpr int UnopenedPathShown = 200;
// A path as a box names it: one longer than UnopenedPathShown keeps its two ends (where
// it begins and the file's name).
QString PathShownInBox(const QString& path);
QString UnopenedFilesMessage(const QList<UnopenedFile>& files, const QString& languageFile);
