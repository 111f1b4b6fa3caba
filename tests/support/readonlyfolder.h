#pragma once
// A folder in which nothing can be written, created, renamed or deleted while the guard
// lives, for the superuser too: an ordinary user loses the folder's write permission; the
// superuser, whom permissions do not stop, gets the folder mounted read-only over itself.
// Tests of failed writes and deletions so run the same as root (as in CI) as for a user.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/mount.h>
#include <unistd.h>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path))
    {
        if (geteuid() != 0) {
            permissions_ = QFile::permissions(path);
            changed_ = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        } else if (mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) == 0) {
            mounted_ = true;
            changed_ = mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        }
    }
    ~ReadOnlyFolder() { release(); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // True when nothing can be written in the folder now.
    bool holds() const { return changed_ && access(path_.constData(), W_OK) != 0; }

    // The folder can be written again.
    void release()
    {
        if (mounted_)
            umount2(path_.constData(), MNT_DETACH);
        else if (changed_)
            QFile::setPermissions(QFile::decodeName(path_), permissions_);
        mounted_ = changed_ = false;
    }

private:
    QByteArray path_;
    QFile::Permissions permissions_;
    bool mounted_ = false;
    bool changed_ = false;
};
