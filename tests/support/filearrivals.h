#pragma once
// The order in which files come to their names in some folders, as the kernel tells it
// (inotify): a file made there or renamed there, by this process or another. One queue
// holds the events of every folder watched in the order they happened, so what a process
// wrote first is known without timing it.

#include <QFile>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <map>

class FileArrivals {
public:
    // Watches the folders, which must exist.
    explicit FileArrivals(const QStringList& folders) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& folder : folders) {
            const int watch = m_fd < 0 ? -1
                                       : ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                                             IN_CREATE | IN_MOVED_TO);
            if (watch < 0)
                m_watching = false;
            m_folders[watch] = folder;
        }
    }
    ~FileArrivals()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileArrivals(const FileArrivals&) = delete;
    FileArrivals& operator=(const FileArrivals&) = delete;

    // Every folder is watched.
    bool watching() const { return m_fd >= 0 && m_watching; }

    // The paths that files came to since the last call, in the order they came.
    QStringList arrived()
    {
        QStringList paths;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return paths; // none waits any more
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    paths << m_folders[event->wd] + u'/' + QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
    bool m_watching = true;
    std::map<int, QString> m_folders;
};

// Whether a file came to `first` before anything came to `later`, or to a name beginning
// with it (the temporary file of its write): present in `arrived`, and earlier.
inline bool CameBefore(const QStringList& arrived, const QString& first, const QString& later)
{
    const qsizetype at = arrived.indexOf(first);
    for (qsizetype i = 0; i < at; ++i)
        if (arrived[i].startsWith(later))
            return false;
    return at >= 0;
}
