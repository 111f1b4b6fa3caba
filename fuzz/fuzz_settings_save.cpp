// Whatever lies where the settings store belongs (any bytes, a link to them, another user's
// file behind a link, a folder, a pipe, a device, a file too large to read, a link to
// nothing), loading and saving the settings keep their word:
//  - the loader reads what it can and refuses the rest, which then reads as the defaults;
//  - a refused store is set aside whole, under a name of its own, or, left where it is,
//    never written over;
//  - a save writes a store the next start reads, never larger than it reads back, or
//    nothing at all; the file it replaces keeps its owner, group and mode, a link stays;
//  - a save of the text layer puts a file only where nothing or an ordinary file is, and
//    leaves anything else as it was.
// The first byte picks what lies there, the second what the run does (the save's flags,
// whether a refused store is set aside, whether the settings grow to the size the program
// reads back), the next two how far from that size; the rest are the store's bytes.
#include "fuzz/fuzzing.h"
#include "platform/core/programpaths.h"
#include "platform/core/textfile.h"
#include "settings/settingsio.h"
#include "settings/settingsstore.h"
#include "settings/tappinfo.h"
#include "settings/tini.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum Kind : uint8_t {
    File,
    LinkToFile,
    OthersFileBehindLink,
    Folder,
    Pipe,
    LinkToDevice,
    TooLarge,
    LinkToNothing,
    LinkToFolder,
    Nothing,
    KindCount
};

enum Flag : uint8_t {
    SaveAll = 1,
    SaveVideo = 2,
    FromOptions = 4,
    SetAside = 8,
    // Four bits, so that few runs take the time of writing the largest store there is.
    Grow = 16 | 32 | 64 | 128,
};

// A user who is not the one running the target, for the file behind a link.
constexpr uid_t OtherUser = 65534;
constexpr gid_t OtherGroup = 65534;

struct Found {
    bool there = false;
    struct stat st {};
};

Found look(const QString& path, bool follow)
{
    Found found;
    const QByteArray name = QFile::encodeName(path);
    found.there = (follow ? ::stat(name.constData(), &found.st) : ::lstat(name.constData(), &found.st)) == 0;
    return found;
}

bool same(const Found& a, const Found& b)
{
    return a.there == b.there && (!a.there
                                  || (a.st.st_dev == b.st.st_dev && a.st.st_ino == b.st.st_ino
                                      && a.st.st_mode == b.st.st_mode && a.st.st_size == b.st.st_size
                                      && a.st.st_uid == b.st.st_uid && a.st.st_gid == b.st.st_gid));
}

bool writeRaw(const QString& path, const QByteArray& bytes, qint64 size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::ftruncate(fd, size) == 0;
    ::close(fd);
    return ok;
}

bool link(const QString& target, const QString& path)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

// Puts a thing of the kind at path; false when the system would not make it.
bool place(Kind kind, const QString& path, const QString& elsewhere, const QByteArray& bytes)
{
    const QString target = elsewhere + QStringLiteral("/registry.ini");
    switch (kind) {
    case File: return writeRaw(path, bytes, bytes.size());
    case LinkToFile: return writeRaw(target, bytes, bytes.size()) && link(target, path);
    case OthersFileBehindLink:
        return writeRaw(target, bytes, bytes.size()) && link(target, path)
               && (::geteuid() != 0
                   || (::chown(QFile::encodeName(target).constData(), OtherUser, OtherGroup) == 0
                       && ::chmod(QFile::encodeName(target).constData(), 0600) == 0));
    case Folder: return QDir().mkdir(path);
    case Pipe: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case LinkToDevice: return link(QStringLiteral("/dev/null"), path);
    // Sparse beyond the bytes: the size is what the reader refuses, the disk holds nothing.
    case TooLarge: return writeRaw(path, bytes, TextFile::MaxTextFileBytes + 1 + bytes.size());
    case LinkToNothing: return link(target, path);
    case LinkToFolder: return QDir().mkdir(target) && link(target, path);
    case Nothing:
    case KindCount: return true;
    }
    return true;
}

bool refusedKind(Kind kind)
{
    return kind == Folder || kind == Pipe || kind == LinkToDevice || kind == TooLarge || kind == LinkToFolder;
}

bool linkKind(Kind kind)
{
    return kind == LinkToFile || kind == OthersFileBehindLink || kind == LinkToNothing;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir root(FuzzScratchFolder());
    static const QString config = root.filePath(QStringLiteral("config"));
    static const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    static const bool ready = [] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        ProgramPaths::setExecutableDirForTesting(root.filePath(QStringLiteral("program")));
        return true;
    }();
    (void)ready;
    QDir(config).removeRecursively();
    QDir(elsewhere).removeRecursively();
    const QString store = SettingsStore::registryFilePath();
    check(QDir().mkpath(QFileInfo(store).absolutePath()) && QDir().mkpath(elsewhere));

    const Kind kind = size > 0 ? Kind(data[0] % KindCount) : Nothing;
    const uint8_t flags = size > 1 ? data[1] : 0;
    const int offset = size > 3 ? int(int16_t(uint16_t(data[2] | data[3] << 8))) : 0;
    const QByteArray bytes =
        size > 4 ? QByteArray(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4)) : QByteArray();
    check(place(kind, store, elsewhere, bytes));
    const Found before = look(store, false);
    const Found targetBefore = look(store, true);

    // The check of a save's path follows the links to what is there.
    check(TextFile::replaceProblem(store).isEmpty() == (!targetBefore.there || S_ISREG(targetBefore.st.st_mode)));

    TIni ini;
    TAppInfo app;
    const StoreReading reading = LoadSettings(ini, app);
    check(reading.path == store);
    check(reading.problem == TextFile::check(store));
    check(reading.refused() == refusedKind(kind));
    check(same(look(store, false), before)); // reading changes nothing

    bool setAside = false;
    if (reading.refused() && (flags & SetAside)) {
        QString error;
        const QString kept = SettingsStore::keepAside(store, &error);
        check(kept.startsWith(store + QStringLiteral(".refused-")));
        check(!look(store, false).there && errno == ENOENT);
        check(same(look(kept, false), before)); // the same thing, whole, under the new name
        setAside = true;
    }

    // Settings grown to about the size the program reads back: a value of that length
    // (ASCII, so that its bytes are its characters) beside everything else.
    qsizetype grown = 0;
    if ((flags & Grow) == Grow) {
        grown = TextFile::MaxTextFileBytes - 16384 + offset;
        QByteArray pattern = bytes.isEmpty() ? QByteArray("x") : bytes;
        for (char& c : pattern)
            c &= 0x7F;
        ini.GSpotPath = QString::fromLatin1(pattern.repeated(grown / pattern.size() + 1).left(grown));
    }
    SettingsNotSaved failure;
    const bool saved = SaveSettings(ini, app, flags & SaveAll, flags & SaveVideo, flags & FromOptions, &failure);
    const Found after = look(store, false);
    const Found targetAfter = look(store, true);
    if (reading.refused() && !setAside) {
        // A store that could not be read stays as it is.
        check(!saved && failure.path == store && !failure.cause.isEmpty());
        check(same(after, before) && same(targetAfter, targetBefore));
    } else if (saved) {
        check(TextFile::check(store) == TextFile::ReadProblem::None);
        check(targetAfter.st.st_size <= TextFile::MaxTextFileBytes);
        check(grown <= TextFile::MaxTextFileBytes);
        if (linkKind(kind) && !setAside) {
            check(S_ISLNK(after.st.st_mode) && after.st.st_ino == before.st.st_ino);
            check(QFileInfo(store).symLinkTarget() == elsewhere + QStringLiteral("/registry.ini"));
        }
        if (kind == OthersFileBehindLink) {
            check(targetAfter.st.st_uid == targetBefore.st.st_uid && targetAfter.st.st_gid == targetBefore.st.st_gid);
            check((targetAfter.st.st_mode & 07777) == (targetBefore.st.st_mode & 07777));
        }
    } else {
        // Only settings that would not read back are refused, and nothing is written.
        check(grown > 0 && failure.path == store && !failure.cause.isEmpty());
        check(same(after, setAside ? Found{} : before) && same(targetAfter, setAside ? Found{} : targetBefore));
    }

    // A save of the text layer over what was put there: where no ordinary file is (through
    // the links) it fails with the reason and leaves it; anything else gets the bytes.
    if (!setAside && !saved) {
        QString error;
        const bool written = TextFile::writeBytes(store, QByteArrayLiteral("[Settings]\r\n"), &error);
        check(written == TextFile::replaceProblem(store).isEmpty());
        if (!written) {
            check(error == TextFile::replaceProblem(store));
            check(same(look(store, false), before) && same(look(store, true), targetBefore));
        } else {
            QByteArray back;
            check(TextFile::readBytes(store, back) && back == "[Settings]\r\n");
            if (kind == OthersFileBehindLink) {
                const Found target = look(store, true);
                check(target.st.st_uid == targetBefore.st.st_uid && target.st.st_mode == targetBefore.st.st_mode);
            }
        }
    }
    return 0;
}
