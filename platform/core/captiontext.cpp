// What a control shows of its caption.
#include "platform/core/captiontext.h"

// Both functions build the text a control lays out and leave their argument as it was; neither
// calls the other.
QString LabelDisplayText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            // Stepping over the second "&" keeps it from marking what follows: "&&&x" gives "&x".
            // A lone "&" at the end is dropped.
            shown += u'&';
            ++i;
        }
    }
    return shown;
}

QString ShownLineStart(const QString& line)
{
    if (line.size() <= ShownLineLength)
        return line;
    // A high surrogate at index 9999 moves the cut from 10000 to 9999, so no pair is split.
    return line.left(line[ShownLineLength - 1].isHighSurrogate() ? ShownLineLength - 1 : ShownLineLength);
}
