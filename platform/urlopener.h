#pragma once
// Opening a page or a mail address with the user's own programs: a local HTML file or
// a web address in the browser, a "mailto:" address in the mail program (the desktop's
// defaults, through xdg-open).

#include <QList>
#include <QUrl>

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Hands the address to the desktop; false when no program took it.
    virtual bool open(const QUrl& url) = 0;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override;
};

// Records the addresses instead of starting a program.
class FakeUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override
    {
        opened << url;
        return true;
    }

    QList<QUrl> opened;
};
