#pragma once
// The crash-resume entry: while a movie plays with crash resume on, the program leaves
// an entry that makes the desktop start it once more at the next login, so the movie
// can be resumed after a crash or a power loss. On Linux it is an XDG autostart entry
// ($XDG_CONFIG_HOME/autostart/tavimor-resume.desktop); the program removes it at start
// and at a clean close.

#include <QString>
#include <QStringList>

class CrashResumeEntry {
public:
    virtual ~CrashResumeEntry() = default;

    // Writes the entry, which starts the program with no arguments. False when it
    // cannot be written.
    virtual bool set() = 0;
    // Removes the entry; a missing entry is no error. False when it stays.
    virtual bool remove() = 0;

    // The entry the program uses: the desktop services' entry (platform/services.h).
    static CrashResumeEntry& current();
};

class XdgCrashResumeEntry final : public CrashResumeEntry {
public:
    // programPath: the program to start; empty means this program.
    explicit XdgCrashResumeEntry(const QString& programPath = QString());

    bool set() override;
    bool remove() override;

    // $XDG_CONFIG_HOME/autostart/tavimor-resume.desktop
    static QString filePath();
    // The Exec value that runs the program: its path as one argument, escaped as the
    // Desktop Entry format requires: as it stands when it holds none of the format's
    // reserved characters (tools that take the program as the value's first word and read
    // no quotes, as xdg-utils does on a desktop without a name, find it), else quoted.
    // Empty for a path that holds control characters, which an entry cannot carry.
    static QString execValue(const QString& programPath);

private:
    QString m_programPath;
};

// Records what the program asked of it instead of writing an entry.
class FakeCrashResumeEntry : public CrashResumeEntry {
public:
    bool set() override
    {
        calls.append(QStringLiteral("set"));
        present = present || succeed;
        return succeed;
    }
    bool remove() override
    {
        calls.append(QStringLiteral("remove"));
        present = present && !succeed;
        return succeed;
    }

    QStringList calls;    // "set" and "remove", in order
    bool present = false; // whether an entry exists now
    bool succeed = true;  // false: every call fails
};
