/*
 * Turns replies of the two services into list rows and turns titles and ids into request
 * addresses. Reading a reply comes down to ForEachTagElement, a forward scan that hands out views
 * into the text; thin wrappers copy out the first element, the n-th or a bounded list. The parsers
 * isolate the items first and then read the cells from one item at a time, so a missing cell
 * cannot be filled from the next item. For addresses, values are encoded one by one before the
 * whole text is parsed strictly, so a value cannot add parameters of its own.
 */
#include "mainwindow/search/searchreplies.h"

#include "engine/subtitleformats.h"
#include "engine/texthelpers.h"

#include <QFileInfo>
#include <QVarLengthArray>
#include <algorithm>
#include <array>

namespace {

// The opening and closing tags of an element, "<tag>" and "</tag>", held without an
// allocation for the names replies use: a reply is searched for a tag many times over.
class TagPair {
public:
    template <typename Name> // QStringView or QLatin1StringView
    explicit TagPair(Name tag)
        : m_size(tag.size())
    {
        // Written in place at its final size: the pair is made for every cell of a reply.
        m_text.resize(2 * m_size + 5);
        // Taken only after the resize, which may move the text to the heap. The size is m + 2 for
        // the opening tag and m + 3 for the closing one: "item" gives 6 + 7 = 13, and names of up
        // to 45 characters fit the 96 inline places.
        char16_t* out = m_text.data();
        *out++ = u'<';
        out = copyName(out, tag);
        *out++ = u'>';
        *out++ = u'<';
        *out++ = u'/';
        out = copyName(out, tag);
        *out = u'>';
    }
    // Both views point into m_text, so the pair must outlive them.
    QStringView open() const { return QStringView(m_text.constData(), m_size + 2); }
    QStringView close() const { return QStringView(m_text.constData() + m_size + 2, m_size + 3); }

private:
    static char16_t* copyName(char16_t* out, QStringView tag)
    {
        return std::copy(tag.utf16(), tag.utf16() + tag.size(), out);
    }
    static char16_t* copyName(char16_t* out, QLatin1StringView tag)
    {
        // Read as unsigned bytes: where char is signed, a Latin-1 character above 127 would
        // otherwise be sign-extended into a wrong UTF-16 unit.
        const uchar* in = reinterpret_cast<const uchar*>(tag.data());
        return std::copy(in, in + tag.size(), out);
    }

    qsizetype m_size;
    QVarLengthArray<char16_t, 96> m_text;
};

// Goes through the contents of the elements of a tag in order (empty ones included),
// trimmed, handing each to `found` until it returns false. Each element is looked for
// after the closing tag of the one before, so that no character is looked at twice:
// opening tags inside an element would otherwise make every element a copy of most of
// the reply.
template <typename Name, typename Found>
void ForEachTagElement(QStringView text, Name tag, Found found)
{
    const TagPair tags(tag);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(tags.open(), from);
        if (at < 0)
            return;
        from = at + tags.open().size();
        const qsizetype end = text.indexOf(tags.close(), from);
        if (end < 0) {
            // The rest of the text is the last element, so "<a>1</a><a>2" yields "1" and then "2".
            // The views handed out are valid only as long as the text is, which is why the callers
            // copy them with toString.
            found(TrimControlsView(text.sliced(from)));
            return;
        }
        if (!found(TrimControlsView(text.sliced(from, end - from))))
            return;
        from = end + tags.close().size();
    }
}

// The contents of the first element of a tag, empty when there is none.
QString FirstTagText(QStringView text, QLatin1StringView tag)
{
    QString element;
    ForEachTagElement(text, tag, [&element](QStringView found) {
        element = found.toString();
        return false;
    });
    return element;
}

// The contents of the elements of a tag in order, at most max of them. Element n is what
// GetTagText gives for n.
QStringList TagElements(const QString& text, const QString& tag, int max)
{
    QStringList found;
    // Needed because the callback appends before it compares sizes: with a max of 0 one element
    // would still get in.
    if (max <= 0)
        return found;
    ForEachTagElement(text, QStringView(tag), [&found, max](QStringView element) {
        found.append(element.toString());
        return found.size() < max;
    });
    return found;
}

// Text that is empty, not a number or too large for an int gives 0, which the parsers using a
// count turn into an empty list.
int WholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Rows a count in a reply announces, capped to the elements present and MaxReplyRows.
int CappedCount(const QString& countText, qsizetype present)
{
    // The service's count can only shorten the list: 50 announced with 3 items present gives 3,
    // and -2 gives 0. The upper bound also keeps the callers' items.at(i) within range.
    return int(std::clamp<qsizetype>(WholeNumber(countText), 0, std::min<qsizetype>(present, MaxReplyRows)));
}

// One cell for each tag, in the order given; a tag the item lacks gives an empty cell, so later
// cells stay in their columns.
QStringList Cells(const QString& item, std::initializer_list<const char*> tags)
{
    QStringList cells;
    cells.reserve(qsizetype(tags.size()));
    for (const char* tag : tags)
        cells.append(FirstTagText(item, QLatin1StringView(tag)));
    return cells;
}

} // namespace

QString GetTagText(const QString& text, const QString& tag, int n)
{
    QString element;
    if (n < 0)
        return element;
    int index = 0;
    ForEachTagElement(text, QStringView(tag), [&element, &index, n](QStringView found) {
        // Empty elements are counted too. For n = 1 the first element is passed over with index 0,
        // and the second is taken with index 1.
        if (index++ < n)
            return true;
        element = found.toString();
        return false;
    });
    return element;
}

QStringList TagTexts(const QString& text, const QString& tag, int max)
{
    QStringList found = TagElements(text, tag, max);
    // An empty QString equals a null one, so this finds either kind. The max has been applied
    // before the cut: elements "a", "", "b" give just "a".
    const qsizetype firstEmpty = found.indexOf(QString());
    if (firstEmpty >= 0)
        found.resize(firstEmpty);
    return found;
}

QString SpacesToPlus(const QString& text)
{
    QString result = text;
    result.replace(u' ', u'+');
    return result;
}

QString ControlCharsToSpaces(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    return result;
}

QString DecodeAmpersands(const QString& text)
{
    static const QString entity = QStringLiteral("&amp;");
    QString result = text;
    // Repeated because one pass does not look again at what it has put in: "&amp;amp;" becomes
    // "&amp;" and then "&". Each replacement shortens the text, so the loop ends.
    while (result.contains(entity, Qt::CaseInsensitive))
        result.replace(entity, QStringLiteral("&"), Qt::CaseInsensitive);
    return result;
}

QString EncodeQueryValue(const QString& text)
{
    // Blanks are left out of the percent encoding and turned into "+" afterwards. By then a "+"
    // typed by the user is already "%2B", so the two stay distinct: "a b+c" becomes "a+b%2Bc".
    return SpacesToPlus(QString::fromLatin1(QUrl::toPercentEncoding(text, " ")));
}

namespace {

QUrl ExactAddress(const QString& text)
{
    // The text is already encoded; strict parsing gives an invalid address for malformed text
    // instead of repairing it.
    return QUrl::fromEncoded(text.toUtf8(), QUrl::StrictMode);
}

} // namespace

QUrl ZelvoTitlesAddress(const QString& base, const QString& title)
{
    return ExactAddress(base + QStringLiteral("/plugin/SzukajTytulow.xml?sid=") + EncodeQueryValue(QLatin1String(SearchClientId))
                        + QStringLiteral("&t=") + EncodeQueryValue(title));
}

QUrl ZelvoSubtitlesAddress(const QString& base, const QString& originalTitle, const QString& polishTitle)
{
    // The tag reader leaves entities as they are, so titles taken from a reply are decoded before
    // encoding: "Tom &amp; Jerry" is sent as "Tom+%26+Jerry", not with "%26amp%3B" in it.
    return ExactAddress(base + QStringLiteral("/plugin/SzukajNapisow.xml?sid=") + EncodeQueryValue(QLatin1String(SearchClientId))
                        + QStringLiteral("&to=") + EncodeQueryValue(DecodeAmpersands(originalTitle))
                        + QStringLiteral("&tp=") + EncodeQueryValue(DecodeAmpersands(polishTitle)));
}

QUrl ZelvoArchiveAddress(const QString& prefix, const QString& subtitleId)
{
    // Encoding keeps the id within one path segment: a "/" in it becomes "%2F" and a "?" becomes
    // "%3F".
    return ExactAddress(prefix + EncodeQueryValue(subtitleId) + QStringLiteral(".zip"));
}

QUrl BrekkoTitlesAddress(const QString& query, const QString& title)
{
    return ExactAddress(query + QStringLiteral("?t=") + EncodeQueryValue(title));
}

bool IsServiceAddress(const QString& address, const QStringList& serviceAddresses)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    for (const QString& service : serviceAddresses) {
        const QString serviceHost = QUrl(service).host().toLower();
        // An empty configured host must be skipped: its suffix below would be a lone ".", which
        // fits every host written with a final dot.
        if (serviceHost.isEmpty())
            continue;
        QString domain = serviceHost;
        if (domain.startsWith(QStringLiteral("www.")))
            domain.remove(0, 4);
        // The dot in front of the domain is essential: without it, a foreign host whose name
        // merely ends in the same letters would pass.
        if (host == serviceHost || host == domain || host.endsWith(u'.' + domain))
            return true;
    }
    return false;
}

QList<ReplyRow> ParseTitlesZelvo(const QString& reply)
{
    const QString found = GetTagText(reply, QStringLiteral("found.titles"), 0);
    const QString count = GetTagText(found, QStringLiteral("results.count"), 0);
    // "<results>" does not match "<results.count>", as the ">" is part of the search. TagElements
    // keeps empty items, so they hold their place in the count, whereas TagTexts would end the
    // list at the first one.
    const QStringList items = TagElements(GetTagText(found, QStringLiteral("results"), 0), QStringLiteral("item"), MaxReplyRows);
    QList<ReplyRow> rows;
    const int n = CappedCount(count, items.size());
    for (int i = 0; i < n; ++i)
        rows.append({Cells(items.at(i), {"title.original", "title.polish", "count"}), {}});
    return rows;
}

QList<ReplyRow> ParseTitlesBrekko(const QString& reply)
{
    QList<ReplyRow> rows;
    // No count is read here; the list ends at the first empty item or at MaxReplyRows.
    for (const QString& item : TagTexts(reply, QStringLiteral("item")))
        rows.append({Cells(item, {"title.org", "title.pl", "title.imdb"}), Cells(item, {"title.id", "title.napisy"})});
    return rows;
}

QList<ReplyRow> ParseSubtitlesZelvo(const QString& reply)
{
    const QString results = GetTagText(GetTagText(reply, QStringLiteral("found.subtitles"), 0), QStringLiteral("results"), 0);
    QList<ReplyRow> rows;
    for (const QString& item : TagTexts(results, QStringLiteral("item"))) {
        QStringList cells = Cells(item, {"id", "language", "fps", "format", "cd", "date", "user", "score"});
        // The description may span lines; its inner line breaks and tabs become blanks so that the
        // cell stays on one line.
        cells.append(ControlCharsToSpaces(GetTagText(item, QStringLiteral("info"), 0)));
        rows.append({cells, {}});
    }
    return rows;
}

QList<ReplyRow> ParseSubtitlesBrekko(const QString& reply)
{
    const QStringList items = TagElements(reply, QStringLiteral("item"), MaxReplyRows);
    const int n = CappedCount(GetTagText(reply, QStringLiteral("napis.count"), 0), items.size());
    QList<ReplyRow> rows;
    for (int i = 0; i < n; ++i) {
        const QString& item = items.at(i);
        auto tag = [&item](const char* name) { return FirstTagText(item, QLatin1StringView(name)); };
        QStringList cells = Cells(item, {"napis.id", "napis.lang", "napis.res", "napis.fps", "napis.format", "napis.cd"});
        // Dropping two characters shortens a leading four-digit year to its last two digits; a
        // shorter date gives an empty cell. The last cell joins three values, and its separators
        // remain even when the values are empty.
        cells << tag("napis.date").mid(2) << tag("napis.author") << tag("napis.pobran")
              << tag("napis.size") + QStringLiteral(",  ") + tag("napis.rls") + QStringLiteral(",  usr: ") + tag("napis.user");
        rows.append({cells, {tag("napis.link")}});
    }
    return rows;
}

namespace {

// Every character other than A-Z, a-z, 0-9 (and the extra one, when given) becomes `by`.
// The ASCII letters and digits by code.
constexpr auto AsciiAlphanumeric = [] {
    std::array<bool, 128> table{};
    for (char16_t c = 0; c < 128; ++c)
        table[c] = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    return table;
}();

QString ReplaceNonAlphanumerics(const QString& text, QChar by, QChar extra = QChar())
{
    QString result = text;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        // The range test must come first, as the table has only 128 entries. Work goes by UTF-16
        // unit, so a character outside the basic plane becomes two replacements and the length
        // never changes.
        const bool kept = (u < 128 && AsciiAlphanumeric[u]) || (!extra.isNull() && c == extra);
        if (!kept)
            c = by;
    }
    return result;
}

} // namespace

QString SafeFileName(const QString& text)
{
    // Trimming comes first, so blanks at the ends vanish instead of turning into "_": " a:b 2.srt
    // " gives "a_b_2.srt".
    return ReplaceNonAlphanumerics(TrimControls(text), u'_', u'.');
}

QString ChooseUnpackedFile(const QStringList& files)
{
    for (const QString& file : files)
        if (IsSubtitleFileExtension(QFileInfo(file).suffix()))
            return file;
    // Unlike at(0), value(0) gives an empty string for an empty list.
    return files.value(0);
}

QString BlankNonAlphanumerics(const QString& text)
{
    return ReplaceNonAlphanumerics(text, u' ');
}
