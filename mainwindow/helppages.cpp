// Where the help files lie and how the help commands name them.
#include "mainwindow/helppages.h"

#include "language/fileproblem.h"
#include "language/langstr.h"
#include "platform/core/programpaths.h"
#include "platform/core/textfile.h"
#include "platform/services.h"
#include "platform/urlopener.h"
#include "settings/tappinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>

// Turns a language file name or a topic number into help paths and addresses, and opens addresses
// with a warning on failure. The language name picks a Polish or English path, the path becomes a
// file address, and a fragment is added when the page text holds the topic's id. Opening hands the
// address to the desktop's opener with a callback, and the warning is built only when that
// callback runs, which may read the page again for a heading.
const char* const ProductWebAddress = "https://tavimor.example.org/";
const char* const MakerWebAddress = "https://tavimor.example.org/autor/";
const char* const MakerMailAddress = "tavimor@example.org";

QString HelpDocPath(const QString& relative)
{
    return QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("doc/") + relative);
}

namespace {

bool isPolish(const QString& languageFile)
{
    // The whole name is compared, so a name with a folder before it does not count as Polish.
    return languageFile.toLower() == QStringLiteral("polski.slg");
}

} // namespace

QString ShortcutListPath(const QString& languageFile)
{
    return HelpDocPath(isPolish(languageFile) ? QStringLiteral("SkrotyKlawiszowe.txt") : QStringLiteral("eng/ShortCuts.txt"));
}

QString HelpPagePath(const QString& polishPage, const QString& languageFile)
{
    if (isPolish(languageFile))
        return polishPage;
    const QFileInfo page(polishPage);
    // For example, "doc/faq.html" becomes "doc/eng/faq.html".
    return page.dir().filePath(QStringLiteral("eng/") + page.fileName());
}

QString HelpTopicAnchor(int topic)
{
    return QStringLiteral("topic-") + QString::number(topic);
}

QUrl HelpTopicAddress(const QString& page, const QString& pageText, int topic)
{
    QUrl address = QUrl::fromLocalFile(page);
    const QString anchor = HelpTopicAnchor(topic);
    // The closing quote is part of the search, so topic 30 does not match id="topic-305". The id
    // must stand in double quotes with no blanks around the equals sign.
    if (topic > 0 && pageText.contains(QStringLiteral("id=\"") + anchor + u'"'))
        address.setFragment(anchor);
    return address;
}

QString MissingFileText(const QString& path)
{
    return LangStr[LangId::CantLocalizeFile] + QStringLiteral(" \"") + QDir::toNativeSeparators(path) + u'"';
}

QString HelpSectionHeading(const QString& pageText, const QString& id)
{
    // The back reference pairs a closing tag with an opening one of the same level.
    static const QRegularExpression heading(QStringLiteral("<h([1-6])\\b[^>]*>(.*?)</h\\1\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression element(QStringLiteral("<[a-z][a-z0-9]*\\b[^>]*\\bid\\s*=\\s*[\"']")
                                         + QRegularExpression::escape(id) + QStringLiteral("[\"'][^>]*>"),
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = element.match(pageText);
    if (!found.hasMatch())
        return {};
    // The last heading that starts at the element or before it.
    QString html;
    for (auto it = heading.globalMatch(pageText); it.hasNext();) {
        const QRegularExpressionMatch h = it.next();
        // With headings at 100 and 400 and the element at 250, the heading at 100 is kept. An
        // element above the first heading leaves the text empty.
        if (h.capturedStart() > found.capturedStart())
            break;
        html = h.captured(2);
    }
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QString AddressNotOpenedText(const QUrl& address, const QString& languageFile)
{
    if (address.scheme() == QLatin1String("mailto"))
        return MainWindowText("MailNotOpened", languageFile).arg(address.path());
    if (address.isLocalFile() && address.hasFragment()) {
        // The page at a section: its address says where, its heading what the user looks for.
        QString page;
        TextFormat format;
        QString heading;
        // An unreadable page leaves the heading empty, and the warning then names the bare
        // fragment, such as topic-305.
        if (TextFile::read(address.toLocalFile(), page, format))
            heading = HelpSectionHeading(page, address.fragment());
        // Both values go in through one call, so a percent sequence inside the address is not
        // taken for the second placeholder.
        return MainWindowText("SectionNotOpened", languageFile)
            .arg(address.toDisplayString(), heading.isEmpty() ? address.fragment() : heading);
    }
    const QString shown = address.isLocalFile() ? QDir::toNativeSeparators(address.toLocalFile()) : address.toString();
    return MainWindowText("AddressNotOpened", languageFile).arg(shown);
}

void OpenAddress(const QUrl& address, const QString& languageFile)
{
    // The address and language are captured by value because the callback can run after this
    // function has returned.
    Platform().urls->open(address, [address, languageFile] {
        if (AppInfo)
            AppInfo->MessageBox(AddressNotOpenedText(address, languageFile), LangStr[LangId::CaptionWarning],
                                MsgBox::Ok | MsgBox::IconWarning);
    });
}

QString WithoutFirstAmpersand(const QString& caption)
{
    QString text = caption;
    const qsizetype mark = text.indexOf(u'&');
    if (mark >= 0)
        text.remove(mark, 1);
    return text;
}
