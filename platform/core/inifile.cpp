// INI codec with Windows profile-file semantics.
#include "platform/core/inifile.h"

#include <QLocale>
#include <QStringTokenizer>
#include <QStringView>
#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <limits>
#include <utility>

namespace {

QString lower(const QString& s) { return s.trimmed().toLower(); }

// ASCII characters by code, with the capitals lower-cased.
constexpr auto AsciiLower = [] {
    std::array<char16_t, 128> table{};
    for (char16_t c = 0; c < 128; ++c)
        table[c] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    return table;
}();

// The trimmed, lower-case form of a name, as an index key to look up. Short plain-ASCII
// names (all of the program's own) are folded into a buffer of the object, without an
// allocation: every read of a setting or message looks up two names.
class LookupName {
public:
    explicit LookupName(QStringView name)
    {
        name = name.trimmed();
        const qsizetype size = name.size();
        if (size > qsizetype(std::size(m_buffer))) {
            m_text = name.toString().toLower();
            return;
        }
        // Folded through a table, without a test per character; a name with any character
        // past ASCII is folded by Qt instead.
        const char16_t* chars = name.utf16();
        char16_t seen = 0;
        for (qsizetype i = 0; i < size; ++i) {
            seen |= chars[i];
            m_buffer[i] = AsciiLower[chars[i] & 0x7f];
        }
        if (seen >= 0x80)
            m_text = name.toString().toLower();
        else
            m_text = QString::fromRawData(reinterpret_cast<const QChar*>(m_buffer), size);
    }
    LookupName(const LookupName&) = delete; // the text may point into the buffer
    LookupName& operator=(const LookupName&) = delete;

    const QString& text() const { return m_text; }
    // The text in storage of its own, to be kept as an index key.
    QString owned() const { return QString(m_text.constData(), m_text.size()); }

private:
    char16_t m_buffer[64];
    QString m_text;
};

QString unquote(const QString& v)
{
    if (v.size() >= 2) {
        const QChar a = v.front();
        const QChar b = v.back();
        if ((a == u'"' && b == u'"') || (a == u'\'' && b == u'\''))
            return v.mid(1, v.size() - 2);
    }
    return v;
}

} // namespace

IniFile::IniFile(const QString& path)
{
    load(path);
    m_path = path;
}

bool IniFile::load(const QString& path, QString* error, TextFile::ReadProblem* problem)
{
    m_path = path;
    QString text;
    TextFormat fmt;
    if (!TextFile::read(path, text, fmt, error, TextFile::MaxTextFileBytes, problem)) {
        m_format = TextFormat::newText();
        setText(QString());
        return false;
    }
    m_format = fmt;
    setText(text);
    return true;
}

void IniFile::setText(const QString& text)
{
    m_sections.clear();
    m_sections.append(Section{});
    if (!text.isEmpty()) {
        QStringView all(text);
        if (all.endsWith(u'\n'))
            all.chop(1);
        // Views of each line: only the names, values and other lines kept are copied.
        for (const QStringView rawLine : QStringTokenizer(all, u'\n')) {
            const QStringView t = rawLine.trimmed();
            if (t.startsWith(u'[')) {
                const qsizetype close = t.indexOf(u']');
                Section s;
                s.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed().toString();
                m_sections.append(std::move(s));
                continue;
            }
            Line line;
            const qsizetype eq = t.indexOf(u'=');
            if (!t.isEmpty() && !t.startsWith(u';') && eq > 0) {
                line.isEntry = true;
                line.key = t.left(eq).trimmed().toString();
                line.value = t.mid(eq + 1).trimmed().toString();
            } else {
                line.raw = rawLine.toString();
            }
            m_sections.last().lines.append(std::move(line));
        }
    }
    reindex();
}

QString IniFile::toText() const
{
    // Lines joined by "\n", written straight into the one text.
    QString text;
    qsizetype lines = 0;
    const auto newLine = [&text, &lines] {
        if (lines++ > 0)
            text += u'\n';
    };
    for (int i = 0; i < m_sections.size(); ++i) {
        const Section& s = m_sections[i];
        qsizetype end = s.lines.size();
        if (i > 0) {
            newLine();
            text += u'[';
            text += s.name;
            text += u']';
            // Every section is followed by one empty line: the blank lines it ends with
            // are that line, so reading and writing again adds none.
            while (end > 0 && s.lines[end - 1].blank())
                --end;
        }
        for (qsizetype k = 0; k < end; ++k) {
            const Line& l = s.lines[k];
            newLine();
            if (l.isEntry) {
                text += l.key;
                text += u'=';
                text += l.value;
            } else {
                text += l.raw;
            }
        }
        if (i > 0)
            newLine();
    }
    return text;
}

bool IniFile::save(QString* error) const
{
    TextFormat fmt = m_format;
    fmt.finalLineBreak = true;
    return TextFile::write(m_path, toText(), fmt, error);
}

qint64 IniFile::savedSize() const
{
    TextFormat fmt = m_format;
    fmt.finalLineBreak = true;
    return TextFile::encodedSize(toText(), fmt);
}

bool IniFile::saveAs(const QString& path, QString* error)
{
    m_path = path;
    return save(error);
}

void IniFile::reindex(Section& s)
{
    s.index.clear();
    for (int i = 0; i < s.lines.size(); ++i) {
        if (!s.lines[i].isEntry)
            continue;
        const LookupName k(s.lines[i].key);
        if (!s.index.contains(k.text()))
            s.index.insert(k.owned(), i);
    }
}

void IniFile::reindex()
{
    if (m_sections.isEmpty())
        m_sections.append(Section{});
    m_sectionIndex.clear();
    for (int i = 1; i < m_sections.size(); ++i) {
        reindex(m_sections[i]);
        const LookupName k(m_sections[i].name);
        if (!m_sectionIndex.contains(k.text()))
            m_sectionIndex.insert(k.owned(), i);
    }
}

const IniFile::Section* IniFile::findSection(const QString& section) const
{
    auto it = m_sectionIndex.constFind(LookupName(section).text());
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[it.value()];
}

IniFile::Section* IniFile::findSection(const QString& section)
{
    auto it = m_sectionIndex.constFind(LookupName(section).text());
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[it.value()];
}

const IniFile::Line* IniFile::findLine(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    auto it = s->index.constFind(LookupName(key).text());
    return it == s->index.constEnd() ? nullptr : &s->lines[it.value()];
}

bool IniFile::sectionExists(const QString& section) const { return findSection(section) != nullptr; }

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return findLine(section, key) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (int i = 1; i < m_sections.size(); ++i)
        if (m_sectionIndex.value(LookupName(m_sections[i].name).text()) == i)
            out.append(m_sections[i].name);
    return out;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList out;
    if (const Section* s = findSection(section))
        for (int i = 0; i < s->lines.size(); ++i)
            if (s->lines[i].isEntry && s->index.value(LookupName(s->lines[i].key).text()) == i)
                out.append(s->lines[i].key);
    return out;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const Line* l = findLine(section, key);
    if (!l)
        return def;
    // Trimmed as the file's own reading trims it, so a value just written with blanks
    // around it reads the same before and after the file is saved and read again.
    const QString value = l->value.trimmed();
    return (m_plainValues ? value : unquote(value)).left(MaxValueLength);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    const Line* l = findLine(section, key);
    if (!l)
        return def;
    QString v = unquote(l->value).trimmed();
    bool ok = false;
    qlonglong n = 0;
    if (v.startsWith(u'$'))
        n = v.mid(1).toLongLong(&ok, 16);
    else if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) || v.startsWith(QLatin1String("-0x"), Qt::CaseInsensitive)) {
        const bool neg = v.startsWith(u'-');
        n = v.mid(neg ? 3 : 2).toLongLong(&ok, 16);
        if (neg)
            n = -n;
    } else
        n = v.toLongLong(&ok, 10);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return def;
    return static_cast<int>(n);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    const Line* l = findLine(section, key);
    if (!l)
        return def;
    bool ok = false;
    const qlonglong n = unquote(l->value).trimmed().toLongLong(&ok);
    return ok ? n != 0 : def;
}

double IniFile::readFloat(const QString& section, const QString& key, double def) const
{
    const Line* l = findLine(section, key);
    if (!l)
        return def;
    QString v = unquote(l->value).trimmed();
    v.replace(u',', u'.');
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return def;
    return d;
}

QString IniFile::cleanValue(const QString& value)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
    QString out = value;
    // Most values hold none: they are shared, not copied.
    if (std::none_of(value.cbegin(), value.cend(), control))
        return out;
    for (QChar& c : out)
        if (control(c))
            c = u' ';
    return out;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    QString clean = cleanValue(value);
    // Reading drops one pair of quotes around the trimmed value: a value that is itself
    // enclosed in quotes (or that is once its control characters are blanks) gets one more
    // pair, so that it reads back as written. Every other value is written as it stands.
    const QString trimmed = clean.trimmed();
    if (!m_plainValues && unquote(trimmed).size() != trimmed.size())
        clean = u'"' + trimmed + u'"';
    const QString cleanKey = cleanValue(key).trimmed();
    Section* s = findSection(section);
    if (!s) {
        Section ns;
        ns.name = cleanValue(section).trimmed();
        m_sections.append(ns);
        m_sectionIndex.insert(LookupName(ns.name).owned(), int(m_sections.size() - 1));
        s = &m_sections.last();
    }
    const LookupName lookup(cleanKey);
    auto it = s->index.constFind(lookup.text());
    if (it != s->index.constEnd()) {
        s->lines[it.value()].value = clean;
        return;
    }
    Line l;
    l.isEntry = true;
    l.key = cleanKey;
    l.value = clean;
    // New keys go after the section's last entry, before trailing blank lines.
    int at = int(s->lines.size());
    while (at > 0 && s->lines[at - 1].blank())
        --at;
    s->lines.insert(at, l);
    // Only blank lines follow the new entry, so no other entry's index moves.
    s->index.insert(lookup.owned(), at);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString IniFile::formatFloat(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString IniFile::formatSingle(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Read back as the readers do: a double first, then the single it rounds to.
    for (int digits = 1; digits < 9; ++digits) {
        const QString text = QString::number(double(value), 'g', digits);
        if (float(text.toDouble()) == value)
            return text;
    }
    return QString::number(double(value), 'g', 9);
}

void IniFile::writeFloat(const QString& section, const QString& key, double value)
{
    writeString(section, key, formatFloat(value));
}

void IniFile::eraseSection(const QString& section)
{
    const QString k = lower(section);
    for (int i = int(m_sections.size()) - 1; i >= 1; --i)
        if (lower(m_sections[i].name) == k)
            m_sections.removeAt(i);
    reindex();
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (!s)
        return;
    auto it = s->index.constFind(LookupName(key).text());
    if (it == s->index.constEnd())
        return;
    s->lines.removeAt(it.value());
    reindex(*s);
}
