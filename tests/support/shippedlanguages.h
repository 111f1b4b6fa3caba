#pragma once
// The program's folder, while the object lives, a temporary one holding the shipped
// language files (english.slg, polski.slg), so that windows and texts can be translated
// from them as in the installed program.

#include "platform/core/programpaths.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

class ProgramWithShippedLanguages {
public:
    ProgramWithShippedLanguages()
    {
        m_copied = QDir().mkpath(m_program.filePath(QStringLiteral("language")));
        for (const char* file : {"english.slg", "polski.slg"})
            m_copied = QFile::copy(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/") + QLatin1String(file),
                                   m_program.filePath(QStringLiteral("language/") + QLatin1String(file)))
                       && m_copied;
        ProgramPaths::setExecutableDirForTesting(m_program.path());
    }
    ~ProgramWithShippedLanguages() { ProgramPaths::setExecutableDirForTesting(QString()); }
    ProgramWithShippedLanguages(const ProgramWithShippedLanguages&) = delete;
    ProgramWithShippedLanguages& operator=(const ProgramWithShippedLanguages&) = delete;

    // Both files are there.
    bool ready() const { return m_copied; }

private:
    QTemporaryDir m_program;
    bool m_copied = false;
};
