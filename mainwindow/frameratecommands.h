#pragma once
// Texts of the default-format item and its toolbar button.

#include <QString>

// The default-format item's caption: the stem (the item's translated text), ": " and the
// format's name from the message table; "NA" for a code outside 1 to 5.
QString DefaultFormatCaption(const QString& stem, int format);
// The toolbar button's hint: the caption with its key, without its first "&".
QString DefaultFormatHint(const QString& caption);
