#pragma once
// The program's INI codec, with the semantics of Windows profile files: section and key
// names match ignoring case, the first occurrence wins, a value is the text after the
// first "=" with blanks trimmed and one pair of surrounding quotes removed, no escapes.
// Writing keeps the order of sections, keys and comments, appends new keys at the end of
// their section and new sections at the end of the file, never puts a line break or other
// control character into a value (a value enclosed in quotes is written in one more pair,
// so that it reads back as written), and saves atomically through the text-file layer in the
// encoding the file was read in.

#include "platform/core/textfile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class IniFile {
public:
    // Longest value a read returns (longer values are cut).
    static constexpr int MaxValueLength = 2047;

    IniFile() = default;
    // Reads the file; a missing or unreadable file gives an empty file with that name.
    explicit IniFile(const QString& path);

    // Reads the file, replacing the contents. False (and empty contents) when unreadable;
    // *problem, when given, says why (None when it was read).
    bool load(const QString& path, QString* error = nullptr, TextFile::ReadProblem* problem = nullptr);
    // Replaces the contents by a parsed text (lines separated by "\n").
    void setText(const QString& text);
    QString toText() const;

    QString fileName() const { return m_path; }
    void setFileName(const QString& path) { m_path = path; }
    const TextFormat& format() const { return m_format; }
    void setFormat(const TextFormat& format) { m_format = format; }
    // Values taken and written as they stand, with no pair of quotes removed on reading
    // nor added on writing: the form of desktop entries, whose readers keep every quote.
    void setPlainValues(bool plain) { m_plainValues = plain; }

    // Writes the file atomically to its file name.
    bool save(QString* error = nullptr) const;
    // The bytes save writes (never fewer; see TextFile::encodedSize).
    qint64 savedSize() const;
    bool saveAs(const QString& path, QString* error = nullptr);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    QString readString(const QString& section, const QString& key, const QString& def = QString()) const;
    // Decimal, or hexadecimal after "0x" or "$"; the default when the value is no number.
    int readInteger(const QString& section, const QString& key, int def) const;
    // Any integer but 0 is true; the default when the value is no integer.
    bool readBool(const QString& section, const QString& key, bool def) const;
    // Decimal number with "." (a "," is taken as "."); the default when it is no finite number.
    double readFloat(const QString& section, const QString& key, double def) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void writeFloat(const QString& section, const QString& key, double value);

    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    // Text of a number as written into INI files: "." as separator, shortest exact form.
    static QString formatFloat(double value);
    // The same for a single-precision number: the fewest digits that read back as it
    // ("3.1", where its double would give "3.0999999046325684").
    static QString formatSingle(float value);
    // A value with every control character replaced by a blank.
    static QString cleanValue(const QString& value);

private:
    template <typename> friend class QTypeInfo; // the lists' move of lines and sections, below
    struct Line {
        QString key;   // empty for comments and lines without "="
        QString value; // raw value text (trimmed, quotes kept)
        QString raw;   // the line as read, for lines that are not entries
        bool isEntry = false;
        // A line of no entry and only blanks: the blank lines a section ends with.
        bool blank() const { return !isEntry && QStringView(raw).trimmed().isEmpty(); }
    };
    struct Section {
        QString name;
        QList<Line> lines;
        QHash<QString, int> index; // lower-case key -> first line holding it
    };

    const Section* findSection(const QString& section) const;
    Section* findSection(const QString& section);
    const Line* findLine(const QString& section, const QString& key) const;
    void reindex();
    static void reindex(Section& s);

    QString m_path;
    TextFormat m_format;
    QList<Section> m_sections{Section{}}; // a nameless first section holds lines before any header
    QHash<QString, int> m_sectionIndex;
    bool m_plainValues = false;
};

// Lines and sections hold only Qt's implicitly shared values: a growing list moves them as
// memory instead of copying them one by one.
Q_DECLARE_TYPEINFO(IniFile::Line, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(IniFile::Section, Q_RELOCATABLE_TYPE);
