/*
 * Words file problems for message boxes in the language of a given language file. Read problems
 * and recognised write causes become a key of the FormTavimor section, looked up in the texts that
 * languageReader gets for that file. The functions taking a languageFile name get those texts anew
 * on each call, while the helpers taking an IniFile share one already loaded. Line breaks in the
 * messages are put together as a backslash and the letter n, not as a newline character.
 */
#include "language/fileproblem.h"

#include "language/langstr.h"

#include <QDir>

#include <algorithm>

namespace {

QString formText(const IniFile& language, const char* key)
{
    return ReadLangString(language, QStringLiteral("FormTavimor"), QLatin1String(key));
}

IniFile languageReader(const QString& languageFile)
{
    return LanguageFileTexts(languageFile);
}

QString problemText(const IniFile& language, TextFile::ReadProblem problem)
{
    using P = TextFile::ReadProblem;
    switch (problem) {
    case P::None: return {};
    case P::Missing: return formText(language, "FileMissing");
    case P::Folder: return formText(language, "FileIsFolder");
    case P::NotRegular: return formText(language, "FileNotRegular");
    case P::TooLarge: return formText(language, "FileTooLarge");
    case P::Unreadable: return formText(language, "FileUnreadable");
    }
    return {};
}

} // namespace

QString ReadProblemText(TextFile::ReadProblem problem, const QString& languageFile)
{
    return problemText(languageReader(languageFile), problem);
}

QString LanguageText(const char* section, const char* key, const QString& languageFile)
{
    return ReadLangString(languageReader(languageFile), QLatin1String(section), QLatin1String(key));
}

QString MainWindowText(const char* key, const QString& languageFile)
{
    return formText(languageReader(languageFile), key);
}

// fileName is the file being judged, languageFile the one whose language words the answer. The
// notLanguage flag is tested first, so it wins over whatever read problem was returned.
QString LanguageFileProblemText(const QString& fileName, const QString& languageFile)
{
    bool notLanguage = false;
    const TextFile::ReadProblem problem = LanguageFileProblem(fileName, &notLanguage);
    if (notLanguage)
        return MainWindowText("FileNotLanguage", languageFile);
    return ReadProblemText(problem, languageFile);
}

// The cause arrives as text and is mapped back to a problem; one that maps to none is returned
// unchanged, untranslated.
QString WriteCauseText(const QString& cause, const QString& languageFile)
{
    using P = TextFile::WriteProblem;
    switch (TextFile::writeProblemOf(cause)) {
    case P::None: return cause;
    case P::Folder: return MainWindowText("FileIsFolder", languageFile);
    case P::NotRegular: return MainWindowText("FileNotRegular", languageFile);
    case P::OwnerNotKept: return MainWindowText("FileOwnerNotKept", languageFile);
    }
    return cause;
}

QString FileNotWrittenText(const QString& headline, const QString& path, const QString& cause,
                           const QString& languageFile)
{
    return headline + QStringLiteral("\\n\\n") + QDir::toNativeSeparators(path) + QStringLiteral("\\n")
           + WriteCauseText(cause, languageFile);
}

QString PathShownInBox(const QString& path)
{
    // The limit counts QChars without the ellipsis: were it 100, a path of 101 or more would show
    // its first 50, the ellipsis and its last 50.
    if (path.size() <= UnopenedPathShown)
        return path;
    return path.left(UnopenedPathShown / 2) + u'…' + path.right(UnopenedPathShown / 2);
}

QString UnopenedFilesMessage(const QList<UnopenedFile>& files, const QString& languageFile)
{
    // Loaded once here and passed to problemText, since ReadProblemText would get the texts again
    // for each file.
    const IniFile language = languageReader(languageFile);
    QString message = formText(language, "FilesNotOpened");
    const qsizetype shown = std::min(files.size(), qsizetype(UnopenedFilesShown));
    for (qsizetype i = 0; i < shown; ++i) {
        message += QStringLiteral("\\n") + PathShownInBox(files[i].path) + QStringLiteral(" - ")
                   + problemText(language, files[i].problem);
    }
    // With 12 files and a limit of 10, say, the closing line gets the number 2.
    if (files.size() > shown)
        message += QStringLiteral("\\n") + formText(language, "FilesNotOpenedMore").arg(files.size() - shown);
    return message;
}
