// The desktop services: process priority, file types in the XDG databases.
#include "platform/core/inifile.h"
#include "platform/filetypes.h"
#include "platform/processpriority.h"

#include "support/desktopcommand.h"
#include "support/tempdir.h"
#include "support/waituntil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProcessPriority, ClassesMapToNiceValues)
{
    const struct {
        int priorityClass;
        int nice;
    } cases[] = {{PriorityNormal, 0}, {PriorityIdle, 19}, {PriorityHigh, -10}, {PriorityRealtime, -20},
                 {0, 0}, {33, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ProcessPriority::niceValue(c.priorityClass), c.nice) << c.priorityClass;
}

// The program's path stands as it is where it needs no quotes, and is quoted only where it
// holds a character the Desktop Entry format reserves; a launcher reading the command by
// the format's rules starts that program with the file.
TEST(XdgFileTypes, ExecLineOpensTheFileWithTheProgram)
{
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/tavimor", "/usr/bin/tavimor %f"},
        {"/opt/100%/tavimor", "/opt/100%%/tavimor %f"},
        {"/opt/my player/tavimor", R"("/opt/my player/tavimor" %f)"},
        {"/opt/it's \"$HOME\" `id` (1)/tavimor", R"("/opt/it's \\"\\$HOME\\" \\`id\\` (1)/tavimor" %f)"},
        {"/opt/back\\slash/tavimor", R"("/opt/back\\\\slash/tavimor" %f)"},
        {"/opt/a\nb", ""},
    };
    const QString file = QStringLiteral("/films/a film.avi");
    for (const auto& c : cases) {
        const QString exec = XdgFileTypeRegistry::execLine(QString::fromUtf8(c.path));
        EXPECT_EQ(exec, QString::fromUtf8(c.exec)) << c.path;
        if (!exec.isEmpty()) {
            EXPECT_EQ(DesktopLaunchArguments(exec, file), QStringList({QString::fromUtf8(c.path), file})) << c.path;
        }
    }
}

TEST(XdgFileTypes, PackageEscapesTheDescription)
{
    const QString text = XdgFileTypeRegistry::mimePackageText(QStringLiteral("LZP"), QStringLiteral("A <b> & c"));
    EXPECT_TRUE(text.contains(QStringLiteral("type=\"application/x-tavimor-lzp\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("<comment>A &lt;b&gt; &amp; c</comment>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<glob pattern=\"*.lzp\"/>")));
}

// Runs update-mime-database and xdg-mime on databases in a temporary home.
class XdgFileTypeRegistration : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldData = qgetenv("XDG_DATA_HOME");
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        QDir().mkpath(home.filePath(QStringLiteral("config")));
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", oldData);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    // Sets the user's default of each type ("" takes it out of the list).
    void setDefaults(const QMap<QString, QString>& defaults)
    {
        const QString path = home.filePath(QStringLiteral("config/mimeapps.list"));
        IniFile list(path);
        for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
            list.writeString(QStringLiteral("Default Applications"), it.key(), it.value());
            if (it.value().isEmpty())
                list.deleteKey(QStringLiteral("Default Applications"), it.key());
        }
        list.setFileName(path);
        ASSERT_TRUE(list.save());
    }
    QString defaultOf(const QString& type) const
    {
        return IniFile(home.filePath(QStringLiteral("config/mimeapps.list")))
            .readString(QStringLiteral("Default Applications"), type)
            .section(u';', 0, 0);
    }
    QString entryValue(const QString& key) const
    {
        return IniFile(home.filePath(QStringLiteral("data/applications/") + XdgFileTypeRegistry::DesktopId))
            .readString(QStringLiteral("Desktop Entry"), key);
    }
    // Desktop entries and files of ours left in the data home (the MIME database aside).
    QStringList ourFiles() const
    {
        QStringList files = QDir(home.filePath(QStringLiteral("data/applications"))).entryList(QDir::Files);
        files += QDir(home.filePath(QStringLiteral("data/tavimor"))).entryList(QDir::Files);
        return files;
    }

    QTemporaryDir home;
    QByteArray oldData, oldConfig;
};

TEST_F(XdgFileTypeRegistration, RegisteredTypeOpensWithThatProgramOnly)
{
    XdgFileTypeRegistry registry;
    const QString program = QStringLiteral("/opt/tavimor dir/tavimor");
    EXPECT_FALSE(registry.isRegistered(QStringLiteral("lzp"), program));
    EXPECT_TRUE(registry.registerType(QStringLiteral("lzp"), QStringLiteral("Tavimor playlist (lzp)"), program));
    EXPECT_TRUE(registry.isRegistered(QStringLiteral("lzp"), program));
    EXPECT_FALSE(registry.isRegistered(QStringLiteral("lzp"), QStringLiteral("/elsewhere/tavimor")));
    EXPECT_FALSE(registry.isRegistered(QStringLiteral("avi"), program));
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("data/mime/packages/tavimor-lzp.xml"))));
}

TEST_F(XdgFileTypeRegistration, RemovingGivesTheTypeBackToTheDefaultBefore)
{
    const QString program = QStringLiteral("/opt/tavimor");
    const QString defaults = home.filePath(QStringLiteral("config/mimeapps.list"));
    const struct {
        const char* extension;
        const char* before; // default application before ours; "" for none
    } cases[] = {{"avi", "other-player.desktop"}, {"mpg", ""}, {"lzp", ""}, {"Xyzzy9", "viewer.desktop"}};
    for (const auto& c : cases) {
        const QString ext = QString::fromUtf8(c.extension);
        const QString type = XdgFileTypeRegistry::typeOfExtension(ext);
        IniFile list(defaults);
        list.writeString(QStringLiteral("Default Applications"), type, QString::fromUtf8(c.before));
        if (!*c.before)
            list.deleteKey(QStringLiteral("Default Applications"), type);
        list.setFileName(defaults);
        ASSERT_TRUE(list.save()) << c.extension;

        XdgFileTypeRegistry registry;
        ASSERT_TRUE(registry.registerType(ext, QStringLiteral("Plik ") + ext, program)) << c.extension;
        ASSERT_TRUE(registry.registerType(ext, QStringLiteral("Plik ") + ext, program)) << c.extension; // again
        EXPECT_TRUE(registry.isRegistered(ext, program)) << c.extension;
        EXPECT_TRUE(registry.unregisterType(ext)) << c.extension;
        EXPECT_FALSE(registry.isRegistered(ext, program)) << c.extension;
        EXPECT_EQ(IniFile(defaults).readString(QStringLiteral("Default Applications"), type).section(u';', 0, 0),
                  QString::fromUtf8(c.before))
            << c.extension;
        EXPECT_EQ(ourFiles(), QStringList()) << c.extension;
        EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("data/mime/packages/tavimor-") + ext.toLower() +
                                                     QStringLiteral(".xml"))))
            << c.extension;
    }
    // A known type keeps the system's name; an unknown one gets ours.
    EXPECT_EQ(XdgFileTypeRegistry::typeOfExtension(QStringLiteral("avi")), QStringLiteral("video/x-msvideo"));
    EXPECT_EQ(XdgFileTypeRegistry::typeOfExtension(QStringLiteral("lzp")), QStringLiteral("application/x-tavimor-lzp"));
}

// Extensions the desktop gives one type share its default: each shows as associated
// exactly while the program is that default, and removing any gives the type back.
TEST_F(XdgFileTypeRegistration, ExtensionsOfOneTypeShareItsDefault)
{
    const QString program = QStringLiteral("/opt/tavimor");
    const QString defaults = home.filePath(QStringLiteral("config/mimeapps.list"));
    const QStringList groups[] = {{QStringLiteral("avi"), QStringLiteral("divx")},
                                  {QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("vob")}};
    for (const QStringList& group : groups) {
        const QString type = XdgFileTypeRegistry::typeOfExtension(group[0]);
        for (const QString& ext : group)
            ASSERT_EQ(XdgFileTypeRegistry::typeOfExtension(ext), type) << ext.toStdString();
        IniFile list(defaults);
        list.writeString(QStringLiteral("Default Applications"), type, QStringLiteral("other-player.desktop"));
        list.setFileName(defaults);
        ASSERT_TRUE(list.save());

        XdgFileTypeRegistry registry;
        for (const QString& ext : group)
            ASSERT_TRUE(registry.registerType(ext, QStringLiteral("Plik ") + ext, program)) << ext.toStdString();
        for (const QString& ext : group)
            EXPECT_TRUE(registry.isRegistered(ext, program)) << ext.toStdString();
        EXPECT_TRUE(registry.unregisterType(group[0]));
        for (const QString& ext : group)
            EXPECT_FALSE(registry.isRegistered(ext, program)) << ext.toStdString();
        for (const QString& ext : group.mid(1))
            EXPECT_TRUE(registry.unregisterType(ext)) << ext.toStdString();
        EXPECT_EQ(IniFile(defaults).readString(QStringLiteral("Default Applications"), type).section(u';', 0, 0),
                  QStringLiteral("other-player.desktop"));
        EXPECT_EQ(ourFiles(), QStringList());
    }
}

// The program has one desktop entry listing every type it opens; it shrinks with each type
// given back and goes with the last.
TEST_F(XdgFileTypeRegistration, OneEntryListsEveryType)
{
    XdgFileTypeRegistry registry;
    const QString program = QStringLiteral("/opt/tavimor");
    ASSERT_TRUE(registry.registerTypes({QStringLiteral("avi"), QStringLiteral("mpg"), QStringLiteral("lzp")},
                                       QStringLiteral("Plik "), program));
    const QStringList types{QStringLiteral("application/x-tavimor-lzp"), QStringLiteral("video/mpeg"),
                            QStringLiteral("video/x-msvideo")};
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("data/applications"))).entryList(QDir::Files),
              QStringList{XdgFileTypeRegistry::DesktopId});
    EXPECT_EQ(entryValue(QStringLiteral("MimeType")), types.join(u';') + u';');
    EXPECT_EQ(entryValue(QStringLiteral("Exec")), XdgFileTypeRegistry::execLine(program));
    for (const QString& type : types)
        EXPECT_EQ(defaultOf(type), XdgFileTypeRegistry::DesktopId) << type.toStdString();

    EXPECT_TRUE(registry.unregisterType(QStringLiteral("mpg")));
    EXPECT_EQ(entryValue(QStringLiteral("MimeType")), types[0] + u';' + types[2] + u';');
    EXPECT_TRUE(registry.isRegistered(QStringLiteral("avi"), program));
    EXPECT_FALSE(registry.isRegistered(QStringLiteral("mpg"), program));
    EXPECT_TRUE(registry.unregisterType(QStringLiteral("lzp")));
    EXPECT_TRUE(registry.unregisterType(QStringLiteral("avi")));
    EXPECT_EQ(ourFiles(), QStringList());

    // A type whose default names our entry though nothing of ours is left is listed again.
    setDefaults({{types[1], XdgFileTypeRegistry::DesktopId}});
    ASSERT_TRUE(registry.registerType(QStringLiteral("mpg"), QStringLiteral("Plik mpg"), program));
    EXPECT_TRUE(registry.isRegistered(QStringLiteral("mpg"), program));
    EXPECT_TRUE(registry.unregisterType(QStringLiteral("mpg")));
    EXPECT_EQ(defaultOf(types[1]), QString());
    EXPECT_EQ(ourFiles(), QStringList());
}

// "None" on the options page: every type gets back the default it had before, in one
// batch, also one the user chose after the program had registered it.
TEST_F(XdgFileTypeRegistration, GivingEveryTypeBackRestoresEachDefault)
{
    XdgFileTypeRegistry registry;
    const QString program = QStringLiteral("/opt/tavimor");
    const QMap<QString, QString> before{{QStringLiteral("video/x-msvideo"), QStringLiteral("other-player.desktop")},
                                        {QStringLiteral("video/mpeg"), QString()},
                                        {QStringLiteral("video/quicktime"), QStringLiteral("viewer.desktop")}};
    setDefaults(before);
    const QStringList extensions{QStringLiteral("avi"), QStringLiteral("divx"), QStringLiteral("mpg"),
                                 QStringLiteral("mov"), QStringLiteral("qt"),   QStringLiteral("lzp")};
    ASSERT_TRUE(registry.registerTypes(extensions, QStringLiteral("Plik "), program));
    for (const QString& ext : extensions)
        EXPECT_TRUE(registry.isRegistered(ext, program)) << ext.toStdString();
    // The user picks another player for mov; registering again remembers that choice.
    setDefaults({{QStringLiteral("video/quicktime"), QStringLiteral("chosen.desktop")}});
    EXPECT_FALSE(registry.isRegistered(QStringLiteral("mov"), program));
    ASSERT_TRUE(registry.registerType(QStringLiteral("mov"), QStringLiteral("Plik mov"), program));

    QList<FileTypeChange> none;
    for (const QString& ext : extensions)
        none.append({ext, false});
    EXPECT_TRUE(registry.changeTypes(none, QStringLiteral("Plik "), program));
    for (const QString& ext : extensions)
        EXPECT_FALSE(registry.isRegistered(ext, program)) << ext.toStdString();
    EXPECT_EQ(defaultOf(QStringLiteral("video/x-msvideo")), QStringLiteral("other-player.desktop"));
    EXPECT_EQ(defaultOf(QStringLiteral("video/mpeg")), QString());
    EXPECT_EQ(defaultOf(QStringLiteral("video/quicktime")), QStringLiteral("chosen.desktop"));
    EXPECT_EQ(defaultOf(QStringLiteral("application/x-tavimor-lzp")), QString());
    EXPECT_EQ(ourFiles(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("data/mime/packages/tavimor-lzp.xml"))));
}

// Earlier versions wrote one entry per extension: the next change takes such entries into
// the one entry with the defaults they kept.
TEST_F(XdgFileTypeRegistration, OneExtensionEntriesJoinTheOneEntry)
{
    const QString program = QStringLiteral("/opt/tavimor");
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/applications"))));
    IniFile old;
    old.setFileName(home.filePath(QStringLiteral("data/applications/tavimor-avi.desktop")));
    old.writeString(QStringLiteral("Desktop Entry"), QStringLiteral("Exec"), XdgFileTypeRegistry::execLine(program));
    old.writeString(QStringLiteral("Desktop Entry"), QStringLiteral("MimeType"), QStringLiteral("video/x-msvideo;"));
    old.writeString(QStringLiteral("Desktop Entry"), QStringLiteral("X-Tavimor-Previous-Default"),
                    QStringLiteral("other-player.desktop"));
    ASSERT_TRUE(old.save());
    setDefaults({{QStringLiteral("video/x-msvideo"), QStringLiteral("tavimor-avi.desktop")}});

    XdgFileTypeRegistry registry;
    ASSERT_TRUE(registry.registerType(QStringLiteral("mpg"), QStringLiteral("Plik mpg"), program));
    EXPECT_FALSE(QFileInfo::exists(old.fileName()));
    EXPECT_TRUE(registry.isRegistered(QStringLiteral("avi"), program));
    EXPECT_TRUE(registry.unregisterType(QStringLiteral("avi")));
    EXPECT_EQ(defaultOf(QStringLiteral("video/x-msvideo")), QStringLiteral("other-player.desktop"));
}

TEST_F(XdgFileTypeRegistration, ManyTypesAtOnceAreEachRegistered)
{
    XdgFileTypeRegistry registry;
    const QString program = QStringLiteral("/opt/tavimor");
    const QStringList extensions{QStringLiteral("lzp"), QStringLiteral("Xyzzy9"), QStringLiteral("avi")};
    EXPECT_TRUE(registry.registerTypes(extensions, QStringLiteral("Plik "), program));
    for (const QString& ext : extensions)
        EXPECT_TRUE(registry.isRegistered(ext, program)) << ext.toStdString();
    // The database was brought up to date: it knows both new types.
    for (const char* type : {"lzp", "xyzzy9"})
        EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("data/mime/application/x-tavimor-%1.xml")
                                                        .arg(QLatin1String(type)))))
            << type;
    EXPECT_FALSE(registry.registerTypes({QStringLiteral("a.b")}, QStringLiteral("Plik "), program));
}

// A program that writes the arguments it was started with (itself first), one a line.
// The record appears whole: it is written aside and renamed into place, as a waiting
// test may look at any moment.
bool writeRecordingProgram(const QString& path, const QString& record)
{
    const QByteArray to = '\'' + record.toUtf8() + '\'';
    const QByteArray aside = '\'' + record.toUtf8() + ".part'";
    return QDir().mkpath(QFileInfo(path).absolutePath()) &&
           TestFiles::writeBytes(path, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > " + aside + " && mv " + aside +
                                           ' ' + to + '\n') &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What a desktop tool started with `arguments` in `env` printed, trimmed; empty when it
// failed.
QString toolOutput(const QString& tool, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(tool, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A type given to the program opens with it, though another program declares the type
// too: on a session that names no desktop, xdg-utils take the program as the first word of
// the entry's command and read no quotes (a plain path needs none); GLib's launcher reads
// the command as the format writes it, a path with reserved characters too.
TEST_F(XdgFileTypeRegistration, TheDesktopsToolsOpenARegisteredTypeWithTheProgram)
{
    const QString record = home.filePath(QStringLiteral("started"));
    const QString other = home.filePath(QStringLiteral("other/player"));
    ASSERT_TRUE(writeRecordingProgram(other, record));
    ASSERT_TRUE(TestFiles::writeBytes(home.filePath(QStringLiteral("data/applications/another-player.desktop")),
                                      "[Desktop Entry]\nType=Application\nName=Another player\nExec=" +
                                          other.toUtf8() + " %f\nMimeType=video/x-msvideo;\n"));
    const QString movie = home.filePath(QStringLiteral("a film.avi"));
    ASSERT_TRUE(TestFiles::writeBytes(movie, QByteArray("RIFF\0\0\0\0AVI LIST", 16)));

    // No desktop named; xdg-open asks the databases only in a graphical session, whose
    // display and bus the tools do not reach here.
    QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "BROWSER"})
        session.remove(QLatin1String(name));
    session.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    session.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    const auto startedWith = [&](const QString& tool, const QStringList& arguments) {
        QFile::remove(record);
        toolOutput(tool, arguments, session);
        WaitUntil([&] { return QFileInfo::exists(record); }, 20000); // GLib's launcher does not wait
        return QString::fromUtf8(TestFiles::readBytes(record)).split(u'\n', Qt::SkipEmptyParts);
    };

    const struct {
        const char* folder;
        bool plain; // read by xdg-utils too
    } cases[] = {{"bin", true}, {"my apps", false}, {"it's \"$HOME\" (1)", false}};
    for (const auto& c : cases) {
        const QString program = home.filePath(QString::fromUtf8(c.folder) + QStringLiteral("/tavimor"));
        ASSERT_TRUE(writeRecordingProgram(program, record)) << c.folder;
        XdgFileTypeRegistry registry;
        ASSERT_TRUE(registry.registerType(QStringLiteral("avi"), QStringLiteral("Plik avi"), program)) << c.folder;
        ASSERT_EQ(defaultOf(QStringLiteral("video/x-msvideo")), XdgFileTypeRegistry::DesktopId) << c.folder;
        EXPECT_EQ(entryValue(QStringLiteral("Exec")).startsWith(u'"'), !c.plain) << c.folder;

        if (c.plain) {
            EXPECT_EQ(toolOutput(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                              QStringLiteral("video/x-msvideo")},
                                 session),
                      XdgFileTypeRegistry::DesktopId);
            EXPECT_EQ(startedWith(QStringLiteral("xdg-open"), {movie}), QStringList({program, movie}));
        }
        EXPECT_EQ(startedWith(QStringLiteral("gio"), {QStringLiteral("open"), movie}), QStringList({program, movie}))
            << c.folder;
        EXPECT_TRUE(registry.unregisterType(QStringLiteral("avi"))) << c.folder;
    }
}

// Earlier versions quoted every program path in the entry's command: such an entry reads
// as another program's until the next registration (the playlist type's, at every start)
// writes the command anew, keeping every type it lists.
TEST_F(XdgFileTypeRegistration, AnEntryWithTheCommandOfAnEarlierVersionTakesTheNewOneAtTheNextRegistration)
{
    XdgFileTypeRegistry registry;
    const QString program = QStringLiteral("/opt/tavimor");
    ASSERT_TRUE(registry.registerType(QStringLiteral("avi"), QStringLiteral("Plik avi"), program));
    IniFile entry(home.filePath(QStringLiteral("data/applications/") + XdgFileTypeRegistry::DesktopId));
    entry.writeString(QStringLiteral("Desktop Entry"), QStringLiteral("Exec"), QStringLiteral("\"/opt/tavimor\" %f"));
    ASSERT_TRUE(entry.save());
    EXPECT_FALSE(registry.isRegistered(QStringLiteral("avi"), program));

    ASSERT_TRUE(registry.registerType(QStringLiteral("lzp"), QStringLiteral("Tavimor playlist (lzp)"), program));
    EXPECT_EQ(entryValue(QStringLiteral("Exec")), QStringLiteral("/opt/tavimor %f"));
    EXPECT_TRUE(registry.isRegistered(QStringLiteral("avi"), program));
    EXPECT_TRUE(registry.isRegistered(QStringLiteral("lzp"), program));
}

TEST_F(XdgFileTypeRegistration, RefusesExtensionsThatAreNoPlainNames)
{
    XdgFileTypeRegistry registry;
    for (const char* ext : {"", "../x", "a/b", ".lzp", "a b"}) {
        EXPECT_FALSE(registry.registerType(QString::fromUtf8(ext), QStringLiteral("x"), QStringLiteral("/p")))
            << ext;
        EXPECT_FALSE(registry.unregisterType(QString::fromUtf8(ext))) << ext;
    }
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("data"))));
}

} // namespace
