// Any reply text goes through the four reply parsers and the tag reader without crashing,
// never gives more rows than the cap, and the tag reader's one-pass and by-index readings
// agree. Query values made of the text stay one query value.
#include "fuzz/fuzzing.h"
#include "mainwindow/search/searchreplies.h"

#include <QString>
#include <QUrlQuery>
#include <array>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    for (const auto& rows : {ParseTitlesZelvo(text), ParseTitlesBrekko(text), ParseSubtitlesZelvo(text),
                             ParseSubtitlesBrekko(text)})
        check(rows.size() <= MaxReplyRows);

    const QStringList items = TagTexts(text, QStringLiteral("item"), 4);
    for (qsizetype i = 0; i < items.size(); ++i)
        check(GetTagText(text, QStringLiteral("item"), int(i)) == items.at(i));

    // A query value is plain ASCII: letters, digits, "-._~" and the escapes' "%" and "+".
    static const auto allowed = [] {
        std::array<bool, 128> table{};
        for (char16_t c = 0; c < 128; ++c)
            table[c] = QChar(c).isLetterOrNumber() || QStringLiteral("-._~%+").contains(QChar(c));
        return table;
    }();
    const QString value = EncodeQueryValue(text);
    for (const QChar c : value)
        check(c.unicode() < 128 && allowed[c.unicode()]);
    const QUrl address = BrekkoTitlesAddress(QStringLiteral("http://h/q.php"), text);
    check(address.isValid() && QUrlQuery(address).queryItems().size() == 1);

    const QString safe = SafeFileName(text);
    check(!safe.contains(u'/') && !safe.contains(u'\\'));
    IsServiceAddress(text, {QStringLiteral("https://www.brekko.example")});
    return 0;
}
