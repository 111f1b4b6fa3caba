// Where the help files lie and how the help commands name them.
#include "mainwindow/helppages.h"

#include "language/langstr.h"
#include "platform/core/programpaths.h"

#include <QDir>

const char* const ProductWebAddress = "https://tavimor.example.org/";
const char* const MakerWebAddress = "https://tavimor.example.org/autor/";
const char* const MakerMailAddress = "tavimor@example.org";

QString HelpDocPath(const QString& relative)
{
    return QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("doc/") + relative);
}

QString ShortcutListPath(const QString& languageFile)
{
    return HelpDocPath(languageFile.toLower() == QStringLiteral("polski.slg") ? QStringLiteral("SkrotyKlawiszowe.txt")
                                                                              : QStringLiteral("eng/ShortCuts.txt"));
}

QString MissingFileText(const QString& path)
{
    return LangStr[LangId::CantLocalizeFile] + QStringLiteral(" \"") + QDir::toNativeSeparators(path) + u'"';
}

QString WithoutFirstAmpersand(const QString& caption)
{
    QString text = caption;
    const qsizetype mark = text.indexOf(u'&');
    if (mark >= 0)
        text.remove(mark, 1);
    return text;
}
