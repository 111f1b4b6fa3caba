#pragma once
// The program's own help: HTML pages and shortcut lists in the "doc" folder of its data,
// the product's and the maker's addresses, and the texts built from them.

#include <QString>

class QUrl;

// The product's web page, the maker's web page and mail address.
extern const char* const ProductWebAddress;
extern const char* const MakerWebAddress;
extern const char* const MakerMailAddress;

// Full path of a file in the "doc" folder of the program's data ("eng/ShortCuts.txt").
QString HelpDocPath(const QString& relative);
// The shortcut list for the language file of that name: the Polish list for
// "polski.slg" in any letter case, the English one for every other name.
QString ShortcutListPath(const QString& languageFile);
// A help or FAQ page in the language of the language file of that name: the Polish page
// as given for "polski.slg" in any letter case, for every other name the English page of
// the same name in the "eng" folder beside it.
QString HelpPagePath(const QString& polishPage, const QString& languageFile);
// The id of a help topic's section in the help pages ("topic-305").
QString HelpTopicAnchor(int topic);
// The address that shows a help topic: the page at the topic's section when the page's
// text has one, else the page itself (its contents).
QUrl HelpTopicAddress(const QString& page, const QString& pageText, int topic);
// The warning for a help file that is not there: the message, the path in quotes.
QString MissingFileText(const QString& path);
// The heading of the section of a help page that holds the element of that id, as the
// page shows it (its text without marks, blanks made single): the element's own text when
// it is a heading, else the heading above it; empty when the page has no such element.
QString HelpSectionHeading(const QString& pageText, const QString& id);
// The warning for an address no program of the desktop showed, from the language file of
// that name: it names what the user can open by hand, a page's file, or its address at
// the section asked for with that section's heading (read from the page, so in the
// page's language), a web address as it is, a mail address without "mailto:".
QString AddressNotOpenedText(const QUrl& address, const QString& languageFile);
// Opens a page or an address with the desktop's programs (Platform().urls); when none
// shows it, now or as the desktop's opener reports a moment later, the warning above
// tells the user, in the language file of that name.
void OpenAddress(const QUrl& address, const QString& languageFile);
// A menu caption without its accelerator mark: the first "&" is dropped, a later stays.
QString WithoutFirstAmpersand(const QString& caption);
