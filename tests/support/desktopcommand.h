#pragma once
// The arguments a desktop's launcher starts for a file, read from a desktop entry's Exec
// value by the Desktop Entry format's rules: the value's string escapes first, then words
// split at blanks outside double quotes (inside them '"', '`', '$' and '\' follow a
// backslash), then the field codes: "%f" the file, "%%" a percent sign.

#include <QString>
#include <QStringList>

inline QStringList DesktopLaunchArguments(const QString& exec, const QString& file)
{
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] != u'\\' || i + 1 == exec.size()) {
            value += exec[i];
            continue;
        }
        const QChar next = exec[++i];
        value += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t')
               : next == u'r' ? QChar(u'\r') : next;
    }
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (quoted && c == u'\\' && i + 1 < value.size()) {
            word += value[++i];
        } else if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == u' ' && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    for (QString& w : words)
        w = w == QLatin1String("%f") ? file : w.replace(QLatin1String("%%"), QLatin1String("%"));
    return words;
}
