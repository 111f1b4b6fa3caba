#pragma once
// A folder whose disk has no room left once fill() is called, until the guard goes: the
// superuser mounts a small file system of its own over the folder (so files written there
// before fill() stay) and fills it, and a write then fails with "No space left on device";
// for an ordinary user, who cannot mount, a file-size limit of the process stands for it
// (the system then says the file is too large). cause() is the text the system gives for
// the failed write, as the program shows it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

class FullFolder {
public:
    explicit FullFolder(const QString& path) : path_(QFile::encodeName(path))
    {
        if (geteuid() == 0)
            mounted_ = mount("tmpfs", path_.constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~FullFolder() { release(); }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    // From now on nothing more can be written into the folder.
    void fill()
    {
        if (mounted_) {
            const QByteArray filler = path_ + "/.filler";
            const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            static const char block[4096] = {};
            while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
            }
            if (fd >= 0)
                ::close(fd);
            full_ = true;
            return;
        }
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
            return;
        oldLimit_ = limit;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = 0;
        full_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }

    bool holds() const { return full_; }
    QString cause() const { return qt_error_string(mounted_ ? ENOSPC : EFBIG); }

    // The folder can be written again (its file system goes, with what was written there).
    void release()
    {
        if (oldLimit_) {
            ::setrlimit(RLIMIT_FSIZE, &*oldLimit_);
            std::signal(SIGXFSZ, oldHandler_);
            oldLimit_.reset();
        }
        if (mounted_)
            umount2(path_.constData(), MNT_DETACH);
        mounted_ = full_ = false;
    }

private:
    QByteArray path_;
    bool mounted_ = false;
    bool full_ = false;
    std::optional<rlimit> oldLimit_;
    void (*oldHandler_)(int) = SIG_DFL;
};
