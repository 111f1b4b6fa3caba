// Any text, read as an INI file, gives sections and keys that survive writing the file
// out and reading it again; values written never carry a line break into the file.
#include "fuzz/fuzzing.h"
#include "platform/core/inifile.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace {

bool hasControl(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    IniFile ini;
    ini.setText(text);

    // Every value read is one line, no longer than the limit; numbers read without harm.
    const QStringList sections = ini.sections();
    for (const QString& section : sections) {
        check(ini.sectionExists(section));
        for (const QString& key : ini.keys(section)) {
            const QString value = ini.readString(section, key);
            check(value.size() <= IniFile::MaxValueLength && !value.contains(u'\n'));
            ini.readInteger(section, key, 7);
            ini.readBool(section, key, true);
            const double number = ini.readFloat(section, key, 0.5);
            check(number == number);
        }
    }

    // A value taken from the input, written under a key taken from the input, reads back
    // cleaned of control characters; the file text then reads back to the same entries.
    const QString value = text.left(64);
    const QString key = QStringLiteral("k") + text.mid(64, 8).remove(u'=').remove(u'[').trimmed();
    ini.writeString(QStringLiteral("Fuzz"), key, value);
    const QString back = ini.readString(QStringLiteral("Fuzz"), key);
    check(!hasControl(back));
    check(!hasControl(IniFile::cleanValue(value)));

    IniFile again;
    again.setText(ini.toText());
    for (const QString& section : ini.sections())
        for (const QString& k : ini.keys(section))
            check(again.readString(section, k) == ini.readString(section, k));
    return 0;
}
