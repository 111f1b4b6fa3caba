// The subtitle search window and the services' protocol: the tag reader, query
// addresses, the reply parsers, and searches, downloads and unpacking against a server of
// the test's own on the loopback interface.
#include "language/langstr.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/search/formsubtitlessearch.h"
#include "mainwindow/search/searchreplies.h"
#include "platform/httpget.h"
#include "settings/settingkeys.h"
#include "settings/tappinfo.h"
#include "support/fakecrashresumeentry.h"
#include "support/fakeplatform.h"
#include "support/loopbackhttpserver.h"
#include "support/movietestwindow.h"
#include "support/modalanswer.h"
#include "support/shippedlanguages.h"
#include "support/tempdir.h"
#include "support/testarchives.h"
#include "support/waituntil.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Elements count from zero. The text runs from the nth opening tag to the first closing tag after
// it and is trimmed, and the search for the next element goes on behind that closing tag. An index
// below zero or past the last element gives an empty text. The tag name must match up to its
// bracket, so "results" does not find "results.count".
TEST(GetTagText, ReadsTheNthElement)
{
    const QString two = QStringLiteral("<item> a </item><item>\tb\r\n</item>");
    const struct {
        QString text;
        const char* tag;
        int n;
        const char* expected;
    } cases[] = {
        {two, "item", 0, "a"},
        {two, "item", 1, "b"},
        {two, "item", 2, ""},
        {two, "item", -1, ""},
        {"<id> 12 ", "id", 0, "12"},            // no closing tag: the rest, trimmed
        {"<ID>1</ID>", "id", 0, ""},            // case-sensitive
        {"<a><a>in</a></a>", "a", 0, "<a>in"},  // not balanced: up to the first close
        {"<a><a>in</a></a><a>2</a>", "a", 1, "2"}, // the next element after that close
        {"<a>1<a>2", "a", 1, ""},               // an unclosed element is the last
        {"<a>x &amp; y</a>", "a", 0, "x &amp; y"}, // nothing decoded
        {"<results.count>3</results.count><results>r</results>", "results", 0, "r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetTagText(c.text, QLatin1String(c.tag), c.n), QString::fromUtf8(c.expected)) << c.text.toStdString() << c.n;
    // The list ends at the first empty element, so the 4 behind it is not read.
    EXPECT_EQ(TagTexts(QStringLiteral("<i>1</i><i>2</i><i></i><i>4</i>"), QStringLiteral("i")),
              QStringList({"1", "2"}));
}

// Values are written as form data: a space becomes a plus, a real plus becomes %2B, and é becomes
// its two UTF-8 bytes. An ampersand still spelled as an entity, in any case, is decoded before it
// is encoded. A slash in an archive's id becomes %2F, so the id stays one part of the path.
TEST(QueryAddresses, EncodeEveryValue)
{
    const QString base = QStringLiteral("http://h");
    const struct {
        QUrl address;
        const char* expected;
    } cases[] = {
        {ZelvoTitlesAddress(base, QStringLiteral("The Matrix")), "/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=The+Matrix"},
        {ZelvoTitlesAddress(base, QStringLiteral("Tom & Jerry")), "/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=Tom+%26+Jerry"},
        {ZelvoTitlesAddress(base, QStringLiteral("a+b=c#d/é")), "/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=a%2Bb%3Dc%23d%2F%C3%A9"},
        {ZelvoSubtitlesAddress(base, QStringLiteral("Tom &AMP; Jerry"), QStringLiteral("Tom i Jerry")),
         "/plugin/SzukajNapisow.xml?sid=TavimorPlayer&to=Tom+%26+Jerry&tp=Tom+i+Jerry"},
        {ZelvoArchiveAddress(base + QStringLiteral("/archive/"), QStringLiteral("12/../3")), "/archive/12%2F..%2F3.zip"},
        {BrekkoTitlesAddress(base + QStringLiteral("/q.php"), QStringLiteral("x&y z")), "/q.php?t=x%26y+z"},
    };
    // The encoded bytes are compared because the readable form of a QUrl may show some escapes
    // decoded.
    for (const auto& c : cases)
        EXPECT_EQ(c.address.toEncoded(), QByteArray("http://h") + c.expected);
}

// An address passes when its scheme is http or https and its host is the service's domain, with or
// without "www", or a name under it. The match has to begin at a dot: "evilbrekko.example" only
// ends in the same letters, and in "brekko.example.evil.example" the domain stands at the wrong
// end. An address without a host is refused as well.
TEST(ServiceAddress, FollowsOnlyTheServicesOwnWebAddresses)
{
    const QStringList service = {QStringLiteral("https://www.brekko.example/search.php"),
                                 QStringLiteral("https://www.brekko.example")};
    const struct {
        const char* address;
        bool followed;
    } cases[] = {
        {"https://www.brekko.example/napisy?id=1", true},
        {"http://brekko.example/a.zip", true},
        {"https://dl.brekko.example/a.zip", true},
        {"https://brekko.example.evil.example/a.zip", false},
        {"https://evilbrekko.example/a.zip", false},
        {"file:///etc/passwd", false},
        {"ftp://www.brekko.example/a.zip", false},
        {"javascript:alert(1)", false},
        {"/relative/path", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsServiceAddress(QString::fromUtf8(c.address), service), c.followed) << c.address;
}

TEST(SearchTexts, FileNamesAndTitleProposals)
{
    // Each character that is replaced gives one underscore of its own. The space and the bracket
    // before 2001 make two, and the closing bracket and the joining underscore make two more.
    EXPECT_EQ(SafeFileName(QStringLiteral("Amélie (2001)")) + u'_' + SafeFileName(QStringLiteral("12345")),
              QStringLiteral("Am_lie__2001__12345"));
    // Outer spaces are trimmed first. Dots stay, but both kinds of slash and the colon are
    // replaced, so the result can't name another folder.
    EXPECT_EQ(SafeFileName(QStringLiteral(" ..\\..//x:y ")), QStringLiteral(".._..__x_y"));
    EXPECT_EQ(BlankNonAlphanumerics(QStringLiteral("The.Matrix-1999")), QStringLiteral("The Matrix 1999"));
    // Each control character gives one space, so the line break of two characters leaves two.
    EXPECT_EQ(ControlCharsToSpaces(QStringLiteral("a\tb\r\nc")), QStringLiteral("a b  c"));
    // Decoding repeats until nothing is left to decode: "&amp;amp;" first becomes "&amp;" and then
    // "&".
    EXPECT_EQ(DecodeAmpersands(QStringLiteral("a &amp;amp; b &AmP; c")), QStringLiteral("a & b & c"));
    // A file with a subtitle extension wins over an earlier one without, in either case. If there
    // is none, the first file is taken, and an empty list gives an empty name.
    EXPECT_EQ(ChooseUnpackedFile({"/d/readme.nfo", "/d/movie.SRT", "/d/b.txt"}), QStringLiteral("/d/movie.SRT"));
    EXPECT_EQ(ChooseUnpackedFile({"/d/readme.nfo", "/d/x.jpg"}), QStringLiteral("/d/readme.nfo"));
    EXPECT_EQ(ChooseUnpackedFile({}), QString());
}

TEST(ReplyParsers, RowsAsTheServicesSendThem)
{
    // The count says 5, two items are present: two rows.
    const QString zelvoTitles = QStringLiteral(
        "<found.titles><results.count>5</results.count><results>"
        "<item><title.original>Tom &amp; Jerry</title.original><title.polish>Tom i Jerry</title.polish><count>3</count></item>"
        "<item><title.original>Other</title.original></item></results></found.titles>");
    // The first list of a row holds the texts of the columns, the second the values kept beside
    // them, of which this service's titles have none. Entities are still undecoded at this stage,
    // and a missing tag gives an empty text, so the columns keep their places.
    EXPECT_EQ(ParseTitlesZelvo(zelvoTitles),
              QList<ReplyRow>({{{"Tom &amp; Jerry", "Tom i Jerry", "3"}, {}}, {{"Other", "", ""}, {}}}));
    // A count that is not a number, with no items behind it, gives no rows.
    EXPECT_TRUE(ParseTitlesZelvo(QStringLiteral("<found.titles><results.count>x</results.count>")).isEmpty());

    const QString zelvoSubs = QStringLiteral(
        "<found.subtitles><results><item><id>12345</id><language>pl</language><fps>25</fps><format>mDVD</format>"
        "<cd>1</cd><date>07-01-02</date><user>u</user><score>5</score><info>a\tb\r\nc</info></item></results>"
        "</found.subtitles>");
    // The info text is brought to a single line here, with tab and line break turned into spaces.
    EXPECT_EQ(ParseSubtitlesZelvo(zelvoSubs),
              QList<ReplyRow>({{{"12345", "pl", "25", "mDVD", "1", "07-01-02", "u", "5", "a b  c"}, {}}}));

    const QString brekkoTitles = QStringLiteral(
        "<item><title.org>Matrix</title.org><title.pl>Matrix PL</title.pl><title.imdb>http://imdb/x</title.imdb>"
        "<title.id>7</title.id><title.napisy>http://b/n?id=7</title.napisy></item><item></item><item><title.org>Lost");
    // The empty second item ends the list, so the third is not read although it has a title. The
    // id and the address of the subtitle page go into the second list.
    EXPECT_EQ(ParseTitlesBrekko(brekkoTitles),
              QList<ReplyRow>({{{"Matrix", "Matrix PL", "http://imdb/x"}, {"7", "http://b/n?id=7"}}}));

    const QString brekkoSubs = QStringLiteral(
        "<napis.count>1000000</napis.count><item><napis.id>9</napis.id><napis.lang>pl</napis.lang><napis.res>640x480</napis.res>"
        "<napis.fps>23.976</napis.fps><napis.format>srt</napis.format><napis.cd>2</napis.cd><napis.date>2007-12-27</napis.date>"
        "<napis.author>a</napis.author><napis.pobran>42</napis.pobran><napis.size>12kB</napis.size><napis.rls>DVDRip</napis.rls>"
        "<napis.user>kim</napis.user><napis.link>http://b/get/9.zip</napis.link></item>");
    // The year loses its century, from 2007-12-27 to 07-12-27. Size, release and user are joined
    // into the last column, and the archive's address goes into the second list. The count of a
    // million adds no rows to the one item present.
    EXPECT_EQ(ParseSubtitlesBrekko(brekkoSubs),
              QList<ReplyRow>({{{"9", "pl", "640x480", "23.976", "srt", "2", "07-12-27", "a", "42", "12kB,  DVDRip,  usr: kim"},
                                {"http://b/get/9.zip"}}}));
}

// Opening tags without their closing ones, as a broken or hostile server may send them,
// make no more text than the reply holds: each character lands in at most one element.
TEST(ReplyParsers, OpeningTagsWithoutClosingOnesCopyTheReplyOnce)
{
    // The reply is 600000 characters long. If each opening tag took the text up to the end, the
    // elements would add up to about 30 billion characters.
    const QString opens = QStringLiteral("<item>").repeated(100000);
    for (const QString& reply : {opens, opens + QStringLiteral("</item>")}) {
        const QStringList items = TagTexts(reply, QStringLiteral("item"));
        ASSERT_EQ(items.size(), 1);
        // The 6 is the length of the opening tag and the 7 that of the closing one, so both
        // replies leave a text of 599994 characters.
        EXPECT_EQ(items.at(0).size(), reply.size() - 6 - (reply.endsWith(QStringLiteral("</item>")) ? 7 : 0));
        EXPECT_EQ(ParseTitlesBrekko(reply).size(), 1);
        // Only the upper bound matters here, as this reply names no count.
        EXPECT_LE(ParseSubtitlesBrekko(reply).size(), 1);
    }
}

TEST(ReplyParsers, NeverMoreThanAThousandRows)
{
    // Both the stated count and the 1200 items lie above the bound, so neither of them can be what
    // limits the rows.
    QString many = QStringLiteral("<napis.count>5000</napis.count>");
    for (int i = 0; i < 1200; ++i)
        many += QStringLiteral("<item><napis.id>%1</napis.id></item>").arg(i);
    EXPECT_EQ(ParseSubtitlesBrekko(many).size(), MaxReplyRows);
    // These items hold no title tags, but they are not empty, so they still make rows and reach
    // the same bound.
    EXPECT_EQ(ParseTitlesBrekko(many).size(), MaxReplyRows);
}

// --- The window against the loopback server --------------------------------------------

const QByteArray ZelvoTitlesReply =
    "<found.titles><results.count>5</results.count><results>"
    "<item><title.original>Tom &amp; Jerry</title.original><title.polish>Tom i Jerry</title.polish><count>1</count></item>"
    "<item><title.original>Other</title.original></item></results></found.titles>";
// The id is also the name of the archive: the tests serve it as /archive/12345.zip.
const QByteArray ZelvoSubsReply =
    "<found.subtitles><results><item><id>12345</id><language>pl</language><info>x</info></item></results></found.subtitles>";

// Runs the real window against a server inside the test process, so requests, replies and status
// texts take their normal path through the event loop. A test serves its addresses first, then
// searches, then waits for the outcome of an activity to appear among the recorded statuses. The
// window is declared after the server, the application data and the folder, and so is destroyed
// before them.
class SearchWindow : public ::testing::Test {
protected:
    LoopbackHttpServer server;
    TAppInfo appInfo;
    QTemporaryDir dir;
    std::unique_ptr<TFormSubtitlesSearch> form;

    // A failed ASSERT here keeps the test body from running, so the tests may use the window
    // without checking it.
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        ASSERT_TRUE(dir.isValid());
        form = std::make_unique<TFormSubtitlesSearch>(
            appInfo, SearchAddresses{server.base(), server.base() + QStringLiteral("/archive/"),
                                     server.base() + QStringLiteral("/search.php"), server.base()});
        // With an interval of zero the timer fires on the next pass of the event loop, so the
        // subtitle list follows the titles without a pause.
        form->TimerGetSubs->setInterval(0); // the debounce is not what these tests wait for
        // Both folders are the temporary one, so a download lands there whichever choice is
        // active.
        form->SubsDir = dir.path();
        form->OtherDir = dir.path();
        // The texts are recorded as they change because one activity may follow another within a
        // single wait, and the bar itself keeps only the last. The window is the context object,
        // so the connection ends with it.
        QObject::connect(form->TBXStatusBar, &QStatusBar::messageChanged, form.get(),
                         [this](const QString& text) { statuses.append(text); });
        form->show();
    }

    QStringList statuses; // every status text shown since the last search

    QString status() const { return form->StatusText(); }
    // The last status of an activity that tells its outcome; empty while there is none.
    QString endOf(const QString& activity) const
    {
        const auto& m = form->TSMessages;
        const QString sep = TFormSubtitlesSearch::StatusSeparator;
        // Going backwards finds the latest outcome. A progress text of the same activity begins
        // with neither state and is passed over.
        for (auto it = statuses.crbegin(); it != statuses.crend(); ++it)
            if (it->startsWith(activity + sep + m.stateSuccess) || it->startsWith(activity + sep + m.stateError))
                return *it;
        return QString();
    }
    bool ended(const QString& activity) const { return !endOf(activity).isEmpty(); }
    // Returns when the title list has succeeded or failed, not when the subtitles are there. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void search(const QString& title)
    {
        // Old statuses must go first, or the outcome of an earlier search would end the wait at
        // once.
        statuses.clear();
        form->ComboBoxTitle->setEditText(title);
        ASSERT_TRUE(form->ButtonSearch->isEnabled());
        form->ButtonSearch->click();
        ASSERT_TRUE(WaitUntil([&] { return ended(form->TSMessages.titlesList); }));
    }
    // Sends nothing itself: the window asks for subtitles when a title becomes current. The
    // statuses are not cleared, so an outcome that has already come in counts too.
    void waitForSubtitles()
    {
        ASSERT_TRUE(WaitUntil([&] { return ended(form->TSMessages.subsList); }));
    }
    // Builds the start of an outcome text. A failure may carry a reason after another separator,
    // which the tests append or leave open by comparing only the start.
    QString outcome(const QString& activity, bool success) const
    {
        const auto& m = form->TSMessages;
        return activity + TFormSubtitlesSearch::StatusSeparator + (success ? m.stateSuccess : m.stateError);
    }
};

// Follows one search from title to unpacked file. The user's part is the search and one click; the
// subtitle list is asked for by the window itself.
TEST_F(SearchWindow, ZelvoSearchDownloadAndUnpack)
{
    server.serve("/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=Tom+%26+Jerry", ZelvoTitlesReply);
    // This address carries the titles of the first item, with its ampersand entity decoded and
    // encoded again, so it is only asked for if the first title was selected.
    server.serve("/plugin/SzukajNapisow.xml?sid=TavimorPlayer&to=Tom+%26+Jerry&tp=Tom+i+Jerry", ZelvoSubsReply);
    QTemporaryDir source;
    const QString zip = source.filePath("a.zip");
    // The subtitle file is second in the archive, so taking simply the first file would give
    // readme.nfo.
    ASSERT_TRUE(TestArchives::write(zip, {{"readme.nfo", "n"}, {"Tom.srt", "1\r\n"}}));
    server.serve("/archive/12345.zip", TestFiles::readBytes(zip));

    // The window counts as modal from its creation until it is closed, as the check after
    // ButtonClose shows.
    EXPECT_EQ(appInfo.ModalCount, 1);
    EXPECT_TRUE(form->RadioButtonDirSubs->isChecked()); // no movie folder
    EXPECT_EQ(form->DestDir, dir.path() + u'/');
    search("Tom & Jerry");
    // The recorded outcome is used instead of the current status, because the subtitle request may
    // already have replaced the text in the bar.
    EXPECT_EQ(endOf(form->TSMessages.titlesList), outcome(form->TSMessages.titlesList, true));
    EXPECT_EQ(form->ListViewTitlesZV->topLevelItemCount(), 2); // the count is capped to the items
    waitForSubtitles();
    ASSERT_EQ(form->ListViewSubsZV->topLevelItemCount(), 1);
    EXPECT_TRUE(form->ButtonDownload->isEnabled());
    EXPECT_TRUE(form->ButtonDownUnpack->isEnabled());
    EXPECT_TRUE(form->CheckBoxOpen->isEnabled());

    form->ButtonDownUnpack->click();
    ASSERT_TRUE(WaitUntil([&] { return ended(form->TSMessages.unpack); }));
    EXPECT_EQ(status(), outcome(form->TSMessages.unpack, true));
    // The window reports the path with symbolic links resolved, and the temporary folder may be
    // reached through one.
    EXPECT_EQ(form->UnpackedFile, QDir(dir.path()).canonicalPath() + "/Tom.srt");
    // The archive is removed once it is unpacked. Its name is the title made fit for a file, then
    // an underscore and the id: "Tom & Jerry" gives three underscores between the words.
    EXPECT_FALSE(QFile::exists(dir.filePath("Tom___Jerry_12345.zip")));
    // The whole list is compared, so a repeated or additional request would fail the test as well.
    EXPECT_EQ(server.requests, QStringList({"/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=Tom+%26+Jerry",
                                            "/plugin/SzukajNapisow.xml?sid=TavimorPlayer&to=Tom+%26+Jerry&tp=Tom+i+Jerry",
                                            "/archive/12345.zip"}));
    form->ButtonClose->click();
    EXPECT_EQ(appInfo.ModalCount, 0);
}

// The archive's address answers with a redirect to the same host on another port: that
// is another service, so the download fails and nothing is unpacked.
TEST_F(SearchWindow, ADownloadRedirectedToAnotherPortIsRefused)
{
    // Both servers share the loopback host and differ only in their port.
    LoopbackHttpServer other;
    ASSERT_TRUE(other.isListening());
    server.serve("/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=Tom", ZelvoTitlesReply);
    server.serve("/plugin/SzukajNapisow.xml?sid=TavimorPlayer&to=Tom+%26+Jerry&tp=Tom+i+Jerry", ZelvoSubsReply);
    QTemporaryDir source;
    const QString zip = source.filePath("a.zip");
    ASSERT_TRUE(TestArchives::write(zip, {{"Tom.srt", "1\r\n"}}));
    server.serveRedirect("/archive/12345.zip", (other.base() + "/archive/12345.zip").toUtf8());
    // The second server could deliver a good archive, so a failure can only come from refusing the
    // redirect.
    other.serve("/archive/12345.zip", TestFiles::readBytes(zip));

    search("Tom");
    waitForSubtitles();
    ASSERT_EQ(form->ListViewSubsZV->topLevelItemCount(), 1);
    form->ButtonDownUnpack->click();
    // The wait is for the download, as unpacking must not begin and would have no outcome to wait
    // for.
    ASSERT_TRUE(WaitUntil([&] { return ended(form->TSMessages.downSubs); }));
    EXPECT_TRUE(endOf(form->TSMessages.downSubs).startsWith(outcome(form->TSMessages.downSubs, false)))
        << endOf(form->TSMessages.downSubs).toStdString();
    EXPECT_FALSE(ended(form->TSMessages.unpack));
    EXPECT_TRUE(form->UnpackedFile.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    // The redirect is refused before the other server is contacted, not after its reply has been
    // read.
    EXPECT_TRUE(other.requests.isEmpty());
}

TEST_F(SearchWindow, BrekkoSearchDownloadsAndRefusesForeignAddresses)
{
    const QString base = server.base();
    // This service names the subtitle page of each title in its reply. The first address belongs
    // to the server, the second is a local file that must not be followed.
    server.serve("/search.php?t=The+Matrix",
                 ("<item><title.org>Matrix</title.org><title.napisy>" + base + "/napisy?id=7</title.napisy></item>"
                  "<item><title.org>Evil</title.org><title.napisy>file:///etc/passwd</title.napisy></item>")
                     .toUtf8());
    server.serve("/napisy?id=7", ("<napis.count>1</napis.count><item><napis.id>7</napis.id><napis.date>2007-12-27</napis.date>"
                                  "<napis.link>" + base + "/get/7.zip</napis.link></item>").toUtf8());
    // These bytes are no archive, which does not matter to a plain download: they have to be
    // stored just as they came.
    server.serve("/get/7.zip", QByteArray("PK-not-really"));

    // The service is chosen before the search, since it decides which address is asked and which
    // lists are filled.
    form->SetServiceIndex(ServiceBrekko);
    EXPECT_TRUE(form->PanelBrekko->isVisible());
    EXPECT_FALSE(form->PanelZelvo->isVisible());
    search("The Matrix");
    EXPECT_EQ(form->ListViewTitlesBK->topLevelItemCount(), 2);
    waitForSubtitles();
    ASSERT_EQ(form->ListViewSubsBK->topLevelItemCount(), 1);
    EXPECT_EQ(form->ListViewSubsBK->topLevelItem(0)->text(6), QStringLiteral("07-12-27"));

    form->ButtonDownload->click(); // download only
    ASSERT_TRUE(WaitUntil([&] { return ended(form->TSMessages.downSubs); }));
    EXPECT_EQ(status(), outcome(form->TSMessages.downSubs, true));
    // The name is made of the title and the id, and the archive stays because nothing was
    // unpacked.
    EXPECT_EQ(TestFiles::readBytes(dir.filePath("Matrix_7.zip")), "PK-not-really");
    EXPECT_TRUE(form->UnpackedFile.isEmpty());

    // The number of requests is kept to show that the next step sends none. Without clearing the
    // statuses, the success of the first subtitle list would end the wait.
    const qsizetype asked = server.requests.size();
    statuses.clear();
    form->ListViewTitlesBK->setCurrentItem(form->ListViewTitlesBK->topLevelItem(1));
    waitForSubtitles();
    // The refusal is reported as a failed subtitle list with its own reason, so the user sees an
    // end to the activity.
    EXPECT_EQ(status(), outcome(form->TSMessages.subsList, false) + TFormSubtitlesSearch::StatusSeparator
                            + form->TSMessages.badAddress);
    EXPECT_EQ(server.requests.size(), asked);
    // The list of the previous title no longer counts, so there is nothing left to download.
    EXPECT_FALSE(form->ButtonDownload->isEnabled());

    // Switching back shows the first service's (empty) panel and its buttons.
    form->SetServiceIndex(ServiceZelvo);
    EXPECT_TRUE(form->PanelZelvo->isVisible());
    // Each service has its own lists, and switching does not empty the other's.
    EXPECT_EQ(form->ListViewTitlesBK->topLevelItemCount(), 2);
}

TEST_F(SearchWindow, EmptyAndBrokenRepliesEndTheSearch)
{
    // A reply is made of the HTTP status, the body and whether it is held back until release().
    // Success depends on the status: an unreadable body with 200 is a search without results,
    // while a 500 fails even though its body holds two good titles.
    const struct {
        const char* what;
        LoopbackHttpServer::Reply reply;
        bool success;
    } cases[] = {
        {"empty", {200, "", false}, true},
        {"garbage", {200, "<html><item>\x01\xff</html>", false}, true},
        {"missing", {404, "gone", false}, false},
        {"server error", {500, ZelvoTitlesReply, false}, false},
    };
    for (const auto& c : cases) {
        // The same address is served anew for each case, so one window goes through all of them
        // and has to recover from the case before.
        server.serve("/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=x", c.reply);
        search("x");
        EXPECT_EQ(endOf(form->TSMessages.titlesList), outcome(form->TSMessages.titlesList, c.success)) << c.what;
        EXPECT_EQ(form->ListViewTitlesZV->topLevelItemCount(), 0) << c.what;
        // Whatever the outcome, the window must be ready for another search, with nothing to abort
        // or download.
        EXPECT_TRUE(form->ButtonSearch->isEnabled()) << c.what;
        EXPECT_FALSE(form->ButtonAbort->isEnabled()) << c.what;
        EXPECT_FALSE(form->ButtonDownload->isEnabled()) << c.what;
    }
}

TEST_F(SearchWindow, RepliesAndArchivesOverTheirBoundAreCutOff)
{
    const QString tooLarge = TFormSubtitlesSearch::StatusSeparator + form->TSMessages.tooLarge;
    // This body has no end, so the request can't finish by being complete.
    server.serveEndless("/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=x");
    search("x");
    EXPECT_EQ(status(), outcome(form->TSMessages.titlesList, false) + tooLarge);
    // What was received before the cut is dropped and never reaches the parser.
    EXPECT_TRUE(form->NMHTTPTitles->body().isEmpty());
    EXPECT_TRUE(form->ButtonSearch->isEnabled());

    server.serve("/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=Tom", ZelvoTitlesReply);
    server.serve("/plugin/SzukajNapisow.xml?sid=TavimorPlayer&to=Tom+%26+Jerry&tp=Tom+i+Jerry", ZelvoSubsReply);
    server.serveEndless("/archive/12345.zip");
    search("Tom");
    waitForSubtitles();
    form->ButtonDownUnpack->click();
    // The download has to grow to its bound before it fails, which may take longer than the usual
    // wait allows.
    ASSERT_TRUE(WaitUntil([&] { return ended(form->TSMessages.downSubs); }, 60000));
    EXPECT_EQ(status(), outcome(form->TSMessages.downSubs, false) + tooLarge);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()); // nothing of it is left
}

TEST_F(SearchWindow, TimeOutAndAbortEndTheRequestAsAFailure)
{
    // The reply is held back, so first the time-out and then the user has to end the request.
    server.serve("/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=slow", {200, ZelvoTitlesReply, true});
    form->SetRequestTimeout(200);
    search("slow"); // nothing comes back: the time-out ends it
    EXPECT_EQ(status(), outcome(form->TSMessages.titlesList, false));
    EXPECT_FALSE(form->ButtonAbort->isEnabled());

    // The short time-out must go before the second request, or it could end that one while its
    // buttons are being checked.
    form->SetRequestTimeout(HttpGet::DefaultTimeoutMs);
    // The button is clicked directly because search() would wait for an end that only the abort
    // brings.
    form->ButtonSearch->click();
    // The request that timed out was the first, so the second has reached the server when the
    // count is 2.
    ASSERT_TRUE(WaitUntil([&] { return server.requests.size() == 2; }));
    EXPECT_TRUE(form->ButtonAbort->isEnabled());
    EXPECT_FALSE(form->ButtonSearch->isEnabled());
    form->ButtonAbort->click();
    // No wait is needed: the abort reports its outcome before the click returns.
    EXPECT_EQ(status(), outcome(form->TSMessages.titlesList, false));
    EXPECT_FALSE(form->ButtonAbort->isEnabled());
    EXPECT_TRUE(form->ButtonSearch->isEnabled());
    server.release(); // a late reply changes nothing
    // Gives the released reply the chance to arrive, otherwise the check below would prove
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ListViewTitlesZV->topLevelItemCount(), 0);
}

// The service is switched while the request is under way. The reply still has to go through the
// parser and into the list of the service that was asked, not of the one now shown.
TEST_F(SearchWindow, AReplyIsReadWithTheServiceThatWasAsked)
{
    server.serve("/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=Tom", {200, ZelvoTitlesReply, true});
    form->TimerGetSubs->setInterval(100000); // no subtitle list meanwhile
    form->ComboBoxTitle->setEditText("Tom");
    form->ButtonSearch->click();
    // The request must have reached the server before the switch, so that it surely went to the
    // first service.
    ASSERT_TRUE(WaitUntil([&] { return server.requests.size() == 1; }));
    form->SetServiceIndex(ServiceBrekko);
    server.release();
    ASSERT_TRUE(WaitUntil([&] { return ended(form->TSMessages.titlesList); }));
    EXPECT_EQ(form->ListViewTitlesZV->topLevelItemCount(), 2);
    EXPECT_EQ(form->ListViewTitlesBK->topLevelItemCount(), 0);
}

TEST_F(SearchWindow, OneDownloadAtATimeAndNoneWithoutAFolder)
{
    server.serve("/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=Tom", ZelvoTitlesReply);
    server.serve("/plugin/SzukajNapisow.xml?sid=TavimorPlayer&to=Tom+%26+Jerry&tp=Tom+i+Jerry", ZelvoSubsReply);
    // Holding the archive back keeps the download running while the buttons are checked.
    server.serve("/archive/12345.zip", {200, "zip", true});
    search("Tom");
    waitForSubtitles();

    form->ButtonDownload->click();
    // The archive is the third request, after the titles and the subtitles.
    ASSERT_TRUE(WaitUntil([&] { return server.requests.size() == 3; }));
    EXPECT_FALSE(form->ButtonDownload->isEnabled());
    EXPECT_FALSE(form->ButtonDownUnpack->isEnabled());
    EXPECT_TRUE(form->ButtonAbort->isEnabled());
    form->ButtonAbort->click();
    EXPECT_EQ(status(), outcome(form->TSMessages.downSubs, false));
    EXPECT_TRUE(form->ButtonDownload->isEnabled());
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()); // no partial archive

    // "Inny katalog" with an empty edit is no destination.
    form->RadioButtonDirOther->click();
    form->EditDir->clear();
    // DestDir follows the edit at once, and an empty text gives an empty folder, not the root or
    // the current one.
    EXPECT_EQ(form->DestDir, QString());
    form->ButtonDownload->click();
    // The aborted download has already left an outcome among the statuses, so ended() alone would
    // be true at once. The reason in the current status tells the new attempt from the old one.
    ASSERT_TRUE(WaitUntil([&] { return ended(form->TSMessages.downSubs) && status().contains(form->TSMessages.noDestDir); }));
    // The missing folder is noticed before anything is asked of the server.
    EXPECT_EQ(server.requests.size(), 3);
}

TEST_F(SearchWindow, QuickTitleChangesAskForTheLastTitleOnce)
{
    server.serve("/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=Tom", ZelvoTitlesReply);
    server.serve("/plugin/SzukajNapisow.xml?sid=TavimorPlayer&to=Tom+%26+Jerry&tp=Tom+i+Jerry", ZelvoSubsReply);
    // A long interval keeps the timer from firing until the test lets it, so no subtitle request
    // goes out during the changes.
    form->TimerGetSubs->setInterval(100000);
    search("Tom");
    QTreeWidget* titles = form->ListViewTitlesZV;
    // Ends on the second title after passing the first, so a request sent too early would be seen
    // by its address.
    for (int row : {1, 0, 1})
        titles->setCurrentItem(titles->topLevelItem(row));
    // Shortening the interval and starting the timer again stands for the pause after the last
    // change.
    form->TimerGetSubs->setInterval(0);
    form->TimerGetSubs->start();
    waitForSubtitles();
    // There is a single subtitle request, for the last title. "Other" has no second title, so its
    // value is sent empty and not left out.
    EXPECT_EQ(server.requests, QStringList({"/plugin/SzukajTytulow.xml?sid=TavimorPlayer&t=Tom",
                                            "/plugin/SzukajNapisow.xml?sid=TavimorPlayer&to=Other&tp="}));
}

// The two title columns of each service share what the list's width leaves beside its
// last column, whatever the window's size.
TEST_F(SearchWindow, TheTitleColumnsFillTheListAsItIsResized)
{
    const struct {
        int service;
        QTreeWidget* list;
    } lists[] = {{ServiceZelvo, form->ListViewTitlesZV}, {ServiceBrekko, form->ListViewTitlesBK}};
    for (const auto& l : lists) {
        form->SetServiceIndex(l.service);
        // Taken before the first resize: this column has to keep its width while the other two
        // change.
        const int last = l.list->columnWidth(2);
        for (const QSize size : {QSize(720, 560), QSize(1100, 600), QSize(500, 450)}) {
            SCOPED_TRACE(size.width());
            form->resize(size);
            // The new size reaches the lists only when the pending layout and resize events have
            // run.
            QCoreApplication::processEvents();
            const int width = l.list->viewport()->width();
            EXPECT_EQ(l.list->columnWidth(0) + l.list->columnWidth(1) + l.list->columnWidth(2), width);
            // An odd remainder can't be halved: if 599 pixels are left, one column gets 299 and
            // the other 300.
            EXPECT_LE(std::abs(l.list->columnWidth(0) - l.list->columnWidth(1)), 1);
            EXPECT_EQ(l.list->columnWidth(2), last);
        }
    }
}

// Every column shows its whole heading in either language ("Language", "Rating"; "Format
// napisów", "Użytkownik", "Ocena"), in the window as it opens and at its smallest, where
// a list wider than the window scrolls.
TEST_F(SearchWindow, EveryColumnShowsItsWholeHeadingInEitherLanguage)
{
    // Lives to the end of the test, as the language files are loaded by name inside the loops.
    const ProgramWithShippedLanguages program;
    ASSERT_TRUE(program.ready());
    const struct {
        int service;
        QTreeWidget* titles;
        QTreeWidget* subtitles;
    } services[] = {{ServiceZelvo, form->ListViewTitlesZV, form->ListViewSubsZV},
                    {ServiceBrekko, form->ListViewTitlesBK, form->ListViewSubsBK}};
    for (const char* file : {"english.slg", "polski.slg"}) {
        ASSERT_TRUE(form->ApplyFormLanguage(QLatin1String(file)));
        // The smallest size is read after the language has been applied, so it is the one that
        // goes with these texts.
        for (const QSize size : {QSize(720, 560), form->minimumSize()}) {
            form->resize(size);
            for (const auto& s : services) {
                // The service is switched before the events run, so that its lists are shown while
                // the layout is made.
                form->SetServiceIndex(s.service);
                QCoreApplication::processEvents();
                for (QTreeWidget* list : {s.titles, s.subtitles}) {
                    QHeaderView* header = list->header();
                    // The style keeps a margin on both sides of the text. A heading of 60 pixels
                    // with margins of 4 needs a section of at least 68.
                    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                    for (int i = 0; i < list->columnCount(); ++i) {
                        const QString heading = list->headerItem()->text(i);
                        EXPECT_GE(header->sectionSize(i), header->fontMetrics().horizontalAdvance(heading) + margins)
                            << file << " " << size.width() << " " << list->objectName().toStdString() << " "
                            << heading.toStdString();
                    }
                }
            }
        }
    }
}

// The service's home and a title's IMDB page open in the browser, and only web addresses.
TEST(SearchWindowLinks, OpenOnlyWebAddressesThroughTheDesktop)
{
    // The fake platform records the addresses handed to the desktop, so no browser is started.
    ScopedFakePlatform platform;
    TAppInfo appInfo;
    TFormSubtitlesSearch form(appInfo, SearchAddresses{"https://zelvo.example", "https://zelvo.example/a/",
                                                       "https://brekko.example/q", "https://brekko.example/"});
    form.LabelWWWClick();
    form.SetServiceIndex(ServiceBrekko);
    form.LabelWWWClick();

    QTreeWidget* titles = form.ListViewTitlesBK;
    const QSignalBlocker quiet(titles); // no subtitle list is asked for
    for (const char* imdb : {"https://imdb.example/tt1", "file:///etc/passwd", "javascript:x", ""}) {
        // The list owns the item from its creation. The third column holds the address that a
        // double click opens.
        auto* item = new QTreeWidgetItem(titles, {"title", "tytuł", QString::fromUtf8(imdb)});
        titles->setCurrentItem(item);
        form.ListViewTitlesBKDblClick();
    }
    // Both home pages are there, but of the four titles only the one with a web address: the local
    // file, the script and the empty text are dropped without a trace.
    EXPECT_EQ(platform.urls.opened, QList<QUrl>({QUrl("https://zelvo.example"), QUrl("https://brekko.example/"),
                                                 QUrl("https://imdb.example/tt1")}));
}

// --- The download command of the main window ----------------------------------------------

TEST(DownloadCommand, StoresTheChoicesAndOpensTheUnpackedFile)
{
    // The menu item (Ctrl+B) and the toolbar button run the command.
    ScopedFakePlatform platform;
    // The fakes are declared before the main window and so outlive it.
    FakeCrashResumeEntry crashEntry;
    QTemporaryDir dir;
    auto form = std::make_unique<TFormTavimor>();
    LangStr.clear();
    form->Ini.SubtitlesFolder = dir.path();
    form->Ini.OtherDirectory = dir.path();
    form->Files->MarkSubtitlesSaved();
    EXPECT_EQ(form->Action("TBXItemDownloadSubs")->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    const QString unpacked = dir.filePath("movie.txt");
    ASSERT_TRUE(TestFiles::writeBytes(unpacked, "{1}{25}Hello\r\n"));

    const struct {
        int service;
        bool open;
    } cases[] = {{ServiceBrekko, true}, {ServiceZelvo, false}};
    for (const auto& c : cases) {
        // The settings start as the opposite of what the window will choose, so the values checked
        // afterwards can only come from the window. This relies on the two service numbers being 0
        // and 1.
        form->Ini.ServiceIndex = 1 - c.service;
        form->Ini.AutoOpenSubs = !c.open;
        bool asked = false;
        // The answer has to be set up before the command runs, because the command does not return
        // while the window is open. The first checks in it show that the settings reached the
        // window, and the lines after them play the user's choices.
        AnswerNextModal<TFormSubtitlesSearch>([&](TFormSubtitlesSearch* search) {
            asked = true;
            EXPECT_EQ(search->ServiceIndex(), 1 - c.service);
            EXPECT_EQ(search->CheckBoxOpen->isChecked(), !c.open);
            EXPECT_EQ(search->DestDir, dir.path() + u'/'); // no movie: the subtitles folder
            search->SetServiceIndex(c.service);
            search->CheckBoxOpen->setChecked(c.open);
            search->OtherDir = QStringLiteral("/elsewhere");
            // The unpacked file is set directly, so the command can be tested without a server or
            // a download.
            search->UnpackedFile = unpacked;
            search->ButtonCloseClick();
        });
        // The first case goes through the menu item and the second through the toolbar button, so
        // both are shown to be connected.
        QAction* command = form->Action(c.open ? "TBXItemDownloadSubs" : "TBXTBOpenSubsWWW");
        ASSERT_TRUE(command);
        command->trigger();
        // Without this a command that opened no window would skip the checks inside the answer
        // unnoticed.
        ASSERT_TRUE(asked);
        EXPECT_EQ(form->Ini.ServiceIndex, c.service);
        EXPECT_EQ(form->Ini.AutoOpenSubs, c.open);
        EXPECT_EQ(form->Ini.OtherDirectory, QStringLiteral("/elsewhere"));
        // An unpacked file is opened only when the box is checked. In the second case the document
        // stays without a name, although there was a file to open.
        EXPECT_EQ(form->Document.FileName, c.open ? unpacked : QString()) << c.open;
        EXPECT_EQ(AppInfo->ModalCount, 0);
        // Closes the file opened by the first case, or its name would still be there in the
        // second.
        form->Zamknijplikznapisami1Click();
        form->Ini.OtherDirectory = dir.path();
    }
}

// With a movie open and no other folder chosen, the other folder starts at the movie's.
TEST_F(MovieWindowTest, TheOtherDownloadFolderStartsAtTheOpenMoviesFolder)
{
    startProgram();
    const QString film = movie(QStringLiteral("film.avi"));
    ASSERT_TRUE(FormTavimor->Movies->OpenVideoFile(film, false, false, true, false, 0));
    // A stored folder that does not exist on this system counts as no choice, which leaves room
    // for the movie's folder.
    FormTavimor->Ini.OtherDirectory = QStringLiteral("C:\\");
    QString shown;
    AnswerNextModal<TFormSubtitlesSearch>([&](TFormSubtitlesSearch* search) {
        shown = search->EditDir->text();
        search->ButtonCloseClick();
    });
    FormTavimor->Action("TBXItemDownloadSubs")->trigger();
    // The text was read while the window was open, and the command has returned only after it was
    // closed.
    EXPECT_EQ(shown, QFileInfo(film).absolutePath());
}

// The other folder of the window starts where the user can save: the folder chosen before
// when it is one here, else the home folder (a first start stores none; another system's
// "C:\\" is no folder here).
TEST(DownloadCommand, TheOtherFolderStartsAtAFolderOfThisSystem)
{
    ScopedFakePlatform platform;
    FakeCrashResumeEntry crashEntry;
    QTemporaryDir dir;
    auto form = std::make_unique<TFormTavimor>();
    LangStr.clear();
    form->Files->MarkSubtitlesSaved();
    const struct {
        const char* name;
        QString stored;
        QString offered;
    } cases[] = {
        {"first start", settingDefault(*findSettingKey("SubtitlesBrowser", "OtherDirectory")).toString(), QDir::homePath()},
        {"another system's drive", QStringLiteral("C:\\"), QDir::homePath()},
        {"a folder gone", dir.filePath("gone"), QDir::homePath()},
        {"a folder chosen before", dir.path(), dir.path()},
    };
    // One main window serves all cases, so each has to store its own folder before the command
    // reads it.
    for (const auto& c : cases) {
        form->Ini.OtherDirectory = c.stored;
        QString shown;
        AnswerNextModal<TFormSubtitlesSearch>([&](TFormSubtitlesSearch* search) {
            shown = search->EditDir->text();
            search->ButtonCloseClick();
        });
        form->Action("TBXItemDownloadSubs")->trigger();
        EXPECT_EQ(shown, c.offered) << c.name;
        // Closing the window stores the folder that was offered, so an unusable one is replaced in
        // the settings even when the user changes nothing.
        EXPECT_EQ(form->Ini.OtherDirectory, c.offered) << c.name;
    }
}

} // namespace
