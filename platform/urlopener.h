#pragma once
// Opening a page or a mail address with the user's own programs: a local HTML file or
// a web address in the browser, a "mailto:" address in the mail program (the desktop's
// defaults, through xdg-open).

#include <QList>
#include <QUrl>
#include <functional>

class UrlOpener {
public:
    // Runs, once, when no program of the desktop took the address.
    using Failure = std::function<void()>;

    virtual ~UrlOpener() = default;
    // Hands the address to the desktop. `failed` runs at once when no opener could be
    // started, or later, from the event loop, when the opener reports that it found no
    // program for the address; never once the address is shown.
    virtual void open(const QUrl& url, Failure failed) = 0;
};

// Runs the desktop's xdg-open (Qt's own choice of a browser where there is none) and
// listens to its exit status for OpenerWatchMs: xdg-open may have started a browser and
// wait for it, so a status later than that is the browser's, not a failure to open. The
// opener's messages go to the program's error output; it is never waited for.
class DesktopUrlOpener final : public UrlOpener {
public:
    static constexpr int OpenerWatchMs = 10000;

    void open(const QUrl& url, Failure failed) override;
    // How many openers started here are still listened to.
    int watched() const { return m_watched; }

private:
    int m_watched = 0;
};

// Records the addresses instead of starting a program; with `fails` set, no program takes
// them, and the failure is told at once.
class FakeUrlOpener final : public UrlOpener {
public:
    void open(const QUrl& url, Failure failed) override
    {
        opened << url;
        if (fails && failed)
            failed();
    }

    QList<QUrl> opened;
    bool fails = false;
};
