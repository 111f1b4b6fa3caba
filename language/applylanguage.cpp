// Translating windows.
#include "language/applylanguage.h"

#include "language/langstr.h"

bool ApplyLanguage(QObject*, int formCode, const QString& fileName)
{
    const QString path = LanguageFilePath(fileName);
    if (path.isEmpty())
        return false;
    // The captions and hints of the windows keep their built-in texts until window
    // translation is built; code 1 fills the message table.
    if (formCode == FormCode::MainAndPlayer)
        LoadMessageTable(IniFile(path));
    return true;
}
