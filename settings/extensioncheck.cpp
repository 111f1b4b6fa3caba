// The check of a typed file extension.
#include "settings/extensioncheck.h"

#include <algorithm>

// Accepts a typed file extension by stripping at most one leading dot and testing what remains:
// ".mp4" passes as "mp4", while "..mp4", "." and an empty text fail.
bool IsAcceptableExtension(const QString& typed)
{
    const QStringView name = typed.startsWith(u'.') ? QStringView(typed).mid(1) : QStringView(typed);
    if (name.isEmpty() || name.size() > MaxTypedExtensionLength)
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
               || u == u'+' || u == u'-';
    });
}
