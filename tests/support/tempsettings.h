#pragma once
// A temporary home for everything the program keeps between runs: $XDG_CONFIG_HOME and
// the program's own folder point into a temporary folder while the object lives.

#include "platform/core/programpaths.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

class TempSettingsFolders {
public:
    TempSettingsFolders()
        : m_oldConfigHome(qgetenv("XDG_CONFIG_HOME"))
        , m_hadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        QDir().mkpath(configHome());
        QDir().mkpath(programDir());
        qputenv("XDG_CONFIG_HOME", configHome().toUtf8());
        ProgramPaths::setExecutableDirForTesting(programDir());
    }
    ~TempSettingsFolders()
    {
        ProgramPaths::setExecutableDirForTesting(QString());
        if (m_hadConfigHome)
            qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    TempSettingsFolders(const TempSettingsFolders&) = delete;
    TempSettingsFolders& operator=(const TempSettingsFolders&) = delete;

    QString configHome() const { return m_dir.filePath(QStringLiteral("config")); }
    QString programDir() const { return m_dir.filePath(QStringLiteral("program")); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfigHome;
    bool m_hadConfigHome;
};
