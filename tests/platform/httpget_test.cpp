// The HTTP client against a server of the test's own on 127.0.0.1: the bound on a reply's
// size and the redirects it follows.
#include "platform/httpget.h"
#include "support/loopbackhttpserver.h"
#include "support/waituntil.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Runs one GET; true when it succeeded.
bool get(HttpGet& client, const QString& address, const QString& file = QString())
{
    // Both spies are connected before the request starts, so a result signalled during start()
    // itself is counted too.
    QSignalSpy succeeded(&client, &HttpGet::succeeded);
    QSignalSpy failed(&client, &HttpGet::failed);
    if (!client.start(QUrl(address), file))
        return false;
    // Either signal ends the wait. EXPECT does not stop the function, so a request that never ends
    // is marked as a failure here even when the caller expects false.
    EXPECT_TRUE(WaitUntil([&] { return succeeded.size() + failed.size() > 0; }, 60000)) << address.toStdString();
    return succeeded.size() == 1;
}

TEST(HttpGet, AReplyOverTheBoundIsCutOffAndGivenBack)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.serveEndless(u"/endless"_s);
    // Twice the bound of 1 << 20 bytes set below.
    server.serve(u"/announced"_s, QByteArray(2 << 20, 'a'));
    // Exactly as many bytes as the bound, so these rows show that a reply equal to it still
    // passes.
    server.serve(u"/fits"_s, QByteArray(1 << 20, 'b'));
    QTemporaryDir dir;
    const struct {
        const char* target;
        bool toFile;
        bool fits;
    } cases[] = {
        {"/endless", false, false}, {"/endless", true, false}, {"/announced", false, false},
        {"/fits", false, true},     {"/fits", true, true},
    };
    for (const auto& c : cases) {
        // A fresh client for each row, so no body or tooLarge() state carries over from the row
        // before.
        HttpGet client;
        client.setMaxBytes(1 << 20);
        const QString file = c.toFile ? dir.filePath(u"download"_s) : QString();
        EXPECT_EQ(get(client, server.base() + QLatin1String(c.target), file), c.fits) << c.target;
        EXPECT_EQ(client.tooLarge(), !c.fits) << c.target;
        // The body is empty for two reasons: the reply was cut off, or it went to a file. Only
        // "/fits" without a file leaves its 1048576 bytes here.
        EXPECT_EQ(client.body().size(), c.fits && !c.toFile ? 1 << 20 : 0) << c.target;
        if (c.toFile) {
            // A download cut off part way must leave nothing at the target path.
            EXPECT_EQ(QFileInfo::exists(file), c.fits) << c.target;
        }
        // The rows share one path, so a file left behind would spoil the existence check of the
        // next row that downloads to it.
        if (c.toFile)
            QFile::remove(file);
    }
}

TEST(HttpGet, RedirectsStayOnTheSchemeHostAndPortFirstAsked)
{
    const struct {
        const char* from;
        const char* to;
        bool followed;
    } cases[] = {
        {"http://a.example/x", "/y", true},
        {"http://a.example/x", "http://A.example:80/y", true}, // the scheme's own port
        {"https://a.example/x", "https://a.example:443/y", true},
        {"http://a.example:8080/x", "/y", true},
        {"http://a.example/x", "http://a.example:8080/y", false}, // another port
        {"http://a.example:8080/x", "http://a.example/y", false},
        {"http://a.example/x", "https://a.example/y", false}, // another scheme
        {"https://a.example/x", "http://a.example/y", false},
        {"http://a.example/x", "http://b.example/y", false},
        {"http://a.example/x", "file:///etc/passwd", false},
        {"http://a.example/x", "//a.example.evil/y", false},
    };
    // Relative targets count as resolved against the first address: "/y" keeps port 8080, while
    // "//a.example.evil/y" takes over only the scheme and names another host.
    for (const auto& c : cases)
        EXPECT_EQ(SameServiceRedirect(QUrl(QLatin1String(c.from)), QUrl(QLatin1String(c.to))), c.followed) << c.to;

    // Two servers on the loopback address: the same host, two ports.
    LoopbackHttpServer server;
    LoopbackHttpServer other;
    ASSERT_TRUE(server.isListening());
    ASSERT_TRUE(other.isListening());
    // Hosts are compared by name, not by where they lead: this name reaches the same server and
    // port, yet the redirect to it must be refused.
    const QString otherName = server.base().replace(u"127.0.0.1"_s, u"localhost"_s); // the same server, another name
    server.serveRedirect(u"/here"_s, "/target");
    server.serveRedirect(u"/away"_s, (otherName + u"/target"_s).toUtf8());
    server.serveRedirect(u"/port"_s, (other.base() + u"/target"_s).toUtf8());
    server.serve(u"/target"_s, QByteArray("reached"));
    other.serve(u"/target"_s, QByteArray("elsewhere"));
    HttpGet client;
    EXPECT_TRUE(get(client, server.base() + u"/here"_s));
    EXPECT_EQ(client.body(), "reached");
    EXPECT_FALSE(get(client, server.base() + u"/away"_s));
    EXPECT_FALSE(get(client, server.base() + u"/port"_s));
    // The same client held "reached" after the first request, so this also shows that a refused
    // redirect leaves no earlier body behind.
    EXPECT_TRUE(client.body().isEmpty());
    // The order tells which redirects were followed: "/here" has "/target" after it, while "/away"
    // and "/port" stand alone. Had "/away" been followed, a second "/target" would come after it.
    EXPECT_EQ(server.requests, (QStringList{u"/here"_s, u"/target"_s, u"/away"_s, u"/port"_s}));
    EXPECT_TRUE(other.requests.isEmpty());
}

} // namespace
