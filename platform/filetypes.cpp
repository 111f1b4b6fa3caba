// File types in the XDG databases of the user.
#include "platform/filetypes.h"

#include "platform/core/inifile.h"
#include "platform/crashresumeentry.h"
#include "platform/core/textfile.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <functional>

namespace {

// Makes the program the default opener of file extensions in the user's XDG databases and gives
// the types back later. Every change goes through applyChanges, which reads the kept Registration
// and mimeapps.list, works out the whole batch in memory and only then writes. The order of
// writing matters: packages and the MIME database, then the desktop entry, then the defaults that
// name it, and last the removal of an entry left without types. A failed step makes the result
// false but mostly does not stop the later ones. isRegistered checks the same files, and the fake
// registry at the end only records its calls in memory.
constexpr int ToolTimeoutMs = 10000;
const QString EntrySection = QStringLiteral("Desktop Entry");
const QString DefaultsSection = QStringLiteral("Default Applications");
// Our file that keeps, per type of our entry, the default it had before (key: the type,
// value: the desktop entry, empty for none).
const QString PreviousSection = QStringLiteral("Previous Defaults");
// Key of the one-extension entries of earlier versions that kept the default before.
const QString OldPreviousKey = QStringLiteral("X-Tavimor-Previous-Default");

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString mimeDir()
{
    return dataHome() + QStringLiteral("/mime");
}

QString packagePath(const QString& extension)
{
    // Lower case here and in the type's name, so "MKV" and "mkv" share one package.
    return mimeDir() + QStringLiteral("/packages/tavimor-") + extension.toLower() + QStringLiteral(".xml");
}

QString applicationsDir()
{
    return dataHome() + QStringLiteral("/applications");
}

QString entryPath(const QString& desktopId)
{
    return applicationsDir() + u'/' + desktopId;
}

QString previousDefaultsPath()
{
    return dataHome() + QStringLiteral("/tavimor/previous-defaults.ini");
}

bool fileHolds(const QString& path, const QString& expected)
{
    QString text;
    TextFormat format;
    // A file that cannot be read counts as different, so the caller writes it anew.
    return TextFile::read(path, text, format) && text == expected;
}

TextFormat unixText()
{
    TextFormat format = TextFormat::newText();
    format.crlf = false;
    return format;
}

bool writeUnixText(const QString& path, const QString& text)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && TextFile::write(path, text, unixText());
}

bool removeFile(const QString& path)
{
    // A file that is already missing counts as removed, so giving a type back twice does not fail
    // here.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // Blocks the calling thread until the tool ends or the timeout passes, and needs no event loop
    // there. A tool that is not installed, crashes, runs out of time or returns a code other than
    // 0 gives false.
    return tool.waitForFinished(ToolTimeoutMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QString defaultsList()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

QString defaultApplication(const IniFile& apps, const QString& mimeType)
{
    // The value may list several entries in order of preference: "a.desktop;b.desktop;" gives
    // "a.desktop". An empty result stands for no default.
    return apps.readString(DefaultsSection, mimeType).section(u';', 0, 0).trimmed();
}

bool ownType(const QString& mimeType)
{
    return mimeType.startsWith(QStringLiteral("application/x-tavimor-"));
}

// A one-extension entry of an earlier version ("tavimor-avi.desktop").
bool oldEntry(const QString& desktopId)
{
    // The shared entry's own name has the same beginning and end, so it must be ruled out by name;
    // otherwise applyChanges would delete it as an old one.
    return desktopId != XdgFileTypeRegistry::DesktopId && desktopId.startsWith(QStringLiteral("tavimor-")) &&
           desktopId.endsWith(QStringLiteral(".desktop"));
}

// What the program keeps of its registration: the types of its entry with the default
// each had before, and the command the entry runs.
struct Registration {
    QMap<QString, QString> previous; // type -> desktop entry, empty for none
    QString exec;

    static Registration read()
    {
        Registration r;
        const IniFile kept(previousDefaultsPath());
        // The kept file, not the entry's MimeType line, is the source of the list of types;
        // writeEntry builds that line again from it.
        for (const QString& type : kept.keys(PreviousSection))
            r.previous.insert(type, kept.readString(PreviousSection, type));
        r.exec = IniFile(entryPath(XdgFileTypeRegistry::DesktopId)).readString(EntrySection, QStringLiteral("Exec"));
        return r;
    }

    // The entry first, so a default never names a missing entry.
    bool writeEntry() const
    {
        // Nothing is written for an empty list, but the entry is not removed yet either: defaults
        // may still name it until setDefaults has run.
        if (previous.isEmpty())
            return true;
        IniFile desktop;
        desktop.setFormat(unixText());
        desktop.setFileName(entryPath(XdgFileTypeRegistry::DesktopId));
        desktop.writeString(EntrySection, QStringLiteral("Type"), QStringLiteral("Application"));
        desktop.writeString(EntrySection, QStringLiteral("Name"), QStringLiteral("Tavimor-Player"));
        desktop.writeString(EntrySection, QStringLiteral("Exec"), exec);
        // The map's keys come sorted and each ends with a semicolon, as the desktop entry format
        // wants for lists: "video/mp4;video/x-msvideo;".
        desktop.writeString(EntrySection, QStringLiteral("MimeType"), previous.keys().join(u';') + u';');
        desktop.writeString(EntrySection, QStringLiteral("NoDisplay"), QStringLiteral("true"));
        // Starts empty instead of loading the old file, so types that were given back drop out of
        // it.
        IniFile kept;
        kept.setFormat(unixText());
        kept.setFileName(previousDefaultsPath());
        for (auto it = previous.cbegin(); it != previous.cend(); ++it)
            kept.writeString(PreviousSection, it.key(), it.value());
        return QDir().mkpath(applicationsDir()) && desktop.save() &&
               QDir().mkpath(QFileInfo(kept.fileName()).absolutePath()) && kept.save();
    }

    // With its last type the entry goes, after the defaults were given back.
    bool removeWhenEmpty() const
    {
        if (!previous.isEmpty())
            return true;
        // Taken into a variable first, so the second file is removed even when the first could not
        // be.
        const bool entryGone = removeFile(entryPath(XdgFileTypeRegistry::DesktopId));
        return removeFile(previousDefaultsPath()) && entryGone;
    }
};

// Sets the defaults: one xdg-mime call per application; a type without one goes out of
// the user's list, so the system's default holds again.
bool setDefaults(const QMap<QString, QString>& defaults)
{
    bool ok = true;
    // Turned round to application -> types. If video/mp4 and video/x-msvideo both go to our entry,
    // one call sets both: xdg-mime default tavimor-player.desktop video/mp4 video/x-msvideo.
    QMap<QString, QStringList> typesOf;
    {
        const IniFile apps(defaultsList());
        // Types that already have the wanted default are left out. A type that should have none
        // but whose key is there with an empty value reads as equal, so the key itself is looked
        // for and dropped too.
        for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
            if (defaultApplication(apps, it.key()) != it.value() || (it.value().isEmpty() &&
                                                                      apps.valueExists(DefaultsSection, it.key())))
                typesOf[it.value()] << it.key();
    }
    for (auto it = typesOf.cbegin(); it != typesOf.cend(); ++it)
        if (!it.key().isEmpty())
            ok = runTool(QStringLiteral("xdg-mime"), QStringList{QStringLiteral("default"), it.key()} + it.value()) &&
                 ok;
    if (const QStringList dropped = typesOf.value(QString()); !dropped.isEmpty()) {
        // Read again rather than reused from above: xdg-mime may have changed the file in between,
        // and saving the earlier state would undo that. If it cannot be loaded, it is not saved
        // over.
        IniFile apps;
        if (!apps.load(defaultsList()))
            return false;
        for (const QString& type : dropped)
            apps.deleteKey(DefaultsSection, type);
        ok = apps.save() && ok;
    }
    return ok;
}

} // namespace

bool IsUsableExtension(const QString& extension)
{
    const auto alphanumeric = [](char16_t u) {
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
    };
    // The extension becomes part of a file name, a type name, a glob pattern and XML text, so
    // dots, slashes, spaces and markup are refused. "mp4" and "c++" pass; "tar.gz", "-x" and an
    // empty one do not.
    if (extension.isEmpty() || extension.size() > MaxExtensionLength || !alphanumeric(extension.front().unicode()))
        return false;
    return std::all_of(extension.begin(), extension.end(), [&](QChar c) {
        const char16_t u = c.unicode();
        return alphanumeric(u) || u == u'+' || u == u'_' || u == u'-';
    });
}

QString WithoutExtensionDot(const QString& typed)
{
    return typed.startsWith(u'.') ? typed.mid(1) : typed;
}

QString XdgFileTypeRegistry::typeOfExtension(const QString& extension)
{
    // Only the name is matched, so no such file has to exist.
    const QMimeType known = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + extension.toLower(),
                                                            QMimeDatabase::MatchExtension);
    // The default type is what Qt answers when it knows no match. Finding a type of ours means our
    // package is already installed; using our name in both cases keeps the answer the same before
    // and after registering.
    if (!known.isValid() || known.isDefault() || ownType(known.name()))
        return mimeTypeFor(extension);
    return known.name();
}

QString XdgFileTypeRegistry::mimeTypeFor(const QString& extension)
{
    return QStringLiteral("application/x-tavimor-") + extension.toLower();
}

const QString XdgFileTypeRegistry::DesktopId = QStringLiteral("tavimor-player.desktop");

QString XdgFileTypeRegistry::mimePackageText(const QString& extension, const QString& description)
{
    // The description is escaped for XML, while the extension goes in as it is and relies on
    // IsUsableExtension. The call with several arguments replaces all markers in one pass, so a
    // "%1" inside a description stays as text.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <glob pattern=\"*.%3\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>")
        .arg(mimeTypeFor(extension), description.toHtmlEscaped(), extension.toLower());
}

QString XdgFileTypeRegistry::execLine(const QString& programPath)
{
    // %f stands for the one file to open. An empty line means that the path cannot be used, and
    // callers treat that as a failure.
    const QString program = XdgCrashResumeEntry::execValue(programPath);
    return program.isEmpty() ? QString() : program + QStringLiteral(" %f");
}

bool XdgFileTypeRegistry::isRegistered(const QString& extension, const QString& programPath) const
{
    if (!IsUsableExtension(extension))
        return false;
    // The type opens with the program when its default is our entry, the entry runs the
    // program and lists the type, whichever extension of the type put it there; the
    // package text does not depend on the program.
    const QString exec = execLine(programPath);
    const QString type = typeOfExtension(extension);
    const Registration registration = Registration::read();
    if (exec.isEmpty() || registration.exec != exec || !registration.previous.contains(type) ||
        defaultApplication(IniFile(defaultsList()), type) != DesktopId)
        return false;
    // typeOfExtension gives our type's name for an unknown extension even when no package exists,
    // so the package must be checked as well. Types of the system need none.
    if (ownType(type)) {
        QString package;
        TextFormat format;
        if (!TextFile::read(packagePath(extension), package, format) ||
            !package.contains(QStringLiteral("type=\"%1\"").arg(type)))
            return false;
    }
    return true;
}

namespace {

// The batch behind every change of the registry. `describe` gives the description of a
// registered extension.
bool applyChanges(const QList<FileTypeChange>& changes, const std::function<QString(const QString&)>& describe,
                  const QString& programPath)
{
    bool ok = true;
    Registration registration = Registration::read();
    const QString exec = programPath.isEmpty() ? QString() : XdgFileTypeRegistry::execLine(programPath);
    // Giving types back passes no program path; the command already kept then stays in the entry
    // for the types that remain.
    if (!exec.isEmpty())
        registration.exec = exec;
    const IniFile apps(defaultsList());
    QMap<QString, QString> defaults; // type -> the default it gets
    // Sees the defaults already decided in this batch before those on disk. With avi and divx both
    // video/x-msvideo, registering avi plans our entry, so divx finds it there and does not
    // overwrite the earlier default that was kept.
    const auto currentDefault = [&](const QString& type) {
        return defaults.contains(type) ? defaults.value(type) : defaultApplication(apps, type);
    };

    // One-extension entries of earlier versions join the one entry.
    for (const QString& id : QDir(applicationsDir()).entryList({QStringLiteral("tavimor-*.desktop")}, QDir::Files)) {
        // The name pattern also matches the shared entry, which must stay.
        if (!oldEntry(id))
            continue;
        const IniFile old(entryPath(id));
        const QString type = old.readString(EntrySection, QStringLiteral("MimeType")).section(u';', 0, 0).trimmed();
        // An old entry is taken over only while it is still its type's default. If the user has
        // chosen another application since, the old file just goes and that choice stands.
        if (!type.isEmpty() && currentDefault(type) == id) {
            // The old command is used only when neither the caller nor the shared entry gave one,
            // so the types taken over still have something to run.
            if (registration.exec.isEmpty())
                registration.exec = old.readString(EntrySection, QStringLiteral("Exec"));
            registration.previous.insert(type, old.readString(EntrySection, OldPreviousKey));
            defaults.insert(type, XdgFileTypeRegistry::DesktopId);
        }
        ok = QFile::remove(entryPath(id)) && ok;
    }

    // Keyed by path, so the last change for an extension in the batch decides whether its package
    // is written or removed.
    QMap<QString, QString> packages; // path -> text, empty to remove
    for (const FileTypeChange& change : changes) {
        const QString& extension = change.extension;
        // A bad extension, or a registration without a usable command, fails alone: the result
        // becomes false and the rest of the batch goes on.
        if (!IsUsableExtension(extension) || (change.registered && exec.isEmpty())) {
            ok = false;
            continue;
        }
        const QString type = XdgFileTypeRegistry::typeOfExtension(extension);
        if (ownType(type))
            packages.insert(packagePath(extension),
                            change.registered ? XdgFileTypeRegistry::mimePackageText(extension, describe(extension))
                                              : QString());
        // A default that names an old one-extension entry is kept as none, since those files were
        // deleted above and giving the type back to one would name a missing entry.
        if (change.registered) {
            // The default before ours is kept across registrations, so a second one does
            // not remember ourselves; one the user chose since then replaces it.
            if (const QString current = currentDefault(type); current != XdgFileTypeRegistry::DesktopId)
                registration.previous.insert(type, oldEntry(current) ? QString() : current);
            else if (!registration.previous.contains(type))
                registration.previous.insert(type, QString()); // ours already, with nothing kept
            defaults.insert(type, XdgFileTypeRegistry::DesktopId);
        } else {
            // The type goes back to its default before ours, also when another extension
            // of the type made it ours.
            if (currentDefault(type) == XdgFileTypeRegistry::DesktopId)
                defaults.insert(type, registration.previous.value(type));
            // Forgotten even when the default is no longer ours: the user's later choice is left
            // alone, and the type still leaves our entry. Where nothing was kept, the lookup above
            // gives an empty name, which setDefaults takes as no default.
            registration.previous.remove(type);
        }
    }

    bool packagesChanged = false;
    for (auto it = packages.cbegin(); it != packages.cend(); ++it) {
        // Compared with the disk first, so registering the same extension again with the same
        // description writes no package and does not run update-mime-database.
        if (it.value().isEmpty() ? QFileInfo::exists(it.key()) : !fileHolds(it.key(), it.value())) {
            ok = (it.value().isEmpty() ? QFile::remove(it.key()) : writeUnixText(it.key(), it.value())) && ok;
            packagesChanged = true;
        }
    }
    if (packagesChanged)
        ok = runTool(QStringLiteral("update-mime-database"), {mimeDir()}) && ok;
    // Here and below the step stands left of "&& ok", so it runs even after an earlier failure.
    // The entry must be there before the defaults point to it, and may go only after they were
    // given back.
    ok = registration.writeEntry() && ok;
    ok = setDefaults(defaults) && ok;
    return registration.removeWhenEmpty() && ok;
}

} // namespace

bool XdgFileTypeRegistry::registerType(const QString& extension, const QString& description,
                                       const QString& programPath)
{
    return applyChanges({{extension, true}}, [&](const QString&) { return description; }, programPath);
}

bool XdgFileTypeRegistry::unregisterType(const QString& extension)
{
    // The empty description function is never called, since only registered changes ask for a
    // description; calling it would throw.
    return applyChanges({{extension, false}}, {}, QString());
}

bool XdgFileTypeRegistry::changeTypes(const QList<FileTypeChange>& changes, const QString& descriptionPrefix,
                                      const QString& programPath)
{
    // One batch for all changes, so the MIME database is updated at most once however many
    // extensions there are.
    return applyChanges(
        changes, [&](const QString& extension) { return descriptionPrefix + extension; }, programPath);
}

bool FakeFileTypeRegistry::isRegistered(const QString& extension, const QString& programPath) const
{
    // Compared as it stands: unlike the real registry, "MKV" and "mkv" count as two extensions
    // here.
    return types.contains(extension + u' ' + programPath);
}

bool FakeFileTypeRegistry::registerType(const QString& extension, const QString& description,
                                        const QString& programPath)
{
    // changeTypes is not overridden, so the base class comes through here once per change and a
    // batch of three leaves three records.
    callThreads << QThread::currentThread();
    calls << QStringLiteral("register %1 %2 %3").arg(extension, description, programPath);
    // Keeps each pair once. The same extension with another program is a pair of its own, so both
    // then read as registered.
    if (!types.contains(extension + u' ' + programPath))
        types << extension + u' ' + programPath;
    return true;
}

bool FakeFileTypeRegistry::unregisterType(const QString& extension)
{
    callThreads << QThread::currentThread();
    calls << QStringLiteral("unregister %1").arg(extension);
    // Compares the part before the first space, so the extension goes for every program that had
    // it.
    types.removeIf([&](const QString& t) { return t.section(u' ', 0, 0) == extension; });
    return true;
}

QString FakeFileTypeRegistry::fileTypeOf(const QString& extension) const
{
    return sharedTypes.value(extension.toLower(), QStringLiteral("application/x-fake-") + extension.toLower());
}
