#include "language/fileproblem.h"

#include "language/langstr.h"

namespace {

QString formText(const IniFile& language, const char* key)
{
    return ReadLangString(language, QStringLiteral("FormTavimor"), QLatin1String(key));
}

IniFile languageReader(const QString& languageFile)
{
    const QString path = LanguageFilePath(languageFile);
    return path.isEmpty() ? IniFile() : IniFile(path);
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

QString UnopenedFilesMessage(const QList<UnopenedFile>& files, const QString& languageFile)
{
    const IniFile language = languageReader(languageFile);
    QString message = formText(language, "FilesNotOpened");
    for (const UnopenedFile& f : files)
        message += QStringLiteral("\\n") + f.path + QStringLiteral(" - ") + problemText(language, f.problem);
    return message;
}
