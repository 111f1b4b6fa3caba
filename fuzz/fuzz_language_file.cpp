// Any bytes, read as a language file through the text layer, fill the message table:
// every entry is one line, a missing key gives the error text, and the decoded text
// survives being written back in the encoding it was read in.
#include "fuzz/fuzzing.h"
#include "language/langstr.h"
#include "platform/core/inifile.h"
#include "platform/core/textfile.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    TextFormat format;
    const QString text = TextFile::decode(bytes, format);

    bool lossless = true;
    TextFormat used;
    const QByteArray written = TextFile::encode(text, format, &lossless, &used);
    TextFormat again;
    const QString reread = TextFile::decode(written, again);
    check(reread == text);
    if (lossless)
        check(used == format);

    // The names of the table's keys as texts, made once.
    static const std::vector<std::pair<QString, QString>> names = [] {
        std::vector<std::pair<QString, QString>> out;
        for (const MessageTableEntry& e : messageTableKeys())
            out.emplace_back(QString::fromLatin1(e.section), QString::fromLatin1(e.key));
        return out;
    }();
    IniFile reader;
    reader.setText(text);
    TLangStr table;
    LoadMessageTable(reader, table);
    for (size_t i = 0; i < names.size(); ++i) {
        const QString& entry = table[messageTableKeys()[i].entry];
        check(!entry.contains(u'\n'));
        if (!reader.valueExists(names[i].first, names[i].second))
            check(entry == QLatin1String(LanguageFileErrorText));
    }
    return 0;
}
