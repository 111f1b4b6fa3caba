#pragma once
// The two subtitle services' protocol without the window: query addresses, the small tag
// reader and the four reply parsers. Replies come from outside; the parsers never make
// more rows than the reply holds items, and never more than MaxReplyRows.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Services by index, as in the service choice.
enum SearchService : int { ServiceZelvo = 0, ServiceBrekko = 1 };

// The client identifier sent to the first service.
inline constexpr const char* SearchClientId = "TavimorPlayer";
inline constexpr int MaxReplyRows = 1000;

// One row of a result list: the cells in column order and the values kept without a
// column (a title's id and subtitle-list address; a subtitle's archive address).
struct ReplyRow {
    QStringList cells;
    QStringList hidden;
    bool operator==(const ReplyRow&) const = default;
};

// The content of the n-th (from 0) element "<tag>...</tag>" of a text, trimmed of blanks
// and control characters; without a closing tag the rest of the text; empty when there
// are not n + 1 elements. Each element begins at the first opening tag after the closing
// tag of the element before, and one without a closing tag is the last. Tags match
// exactly; nothing is decoded or balanced.
QString GetTagText(const QString& text, const QString& tag, int n);
// The contents of the elements of a tag in order, as GetTagText gives them for n = 0, 1,
// ... up to the first empty one, at most max of them.
QStringList TagTexts(const QString& text, const QString& tag, int max = MaxReplyRows);

// Every blank becomes "+".
QString SpacesToPlus(const QString& text);
// Every carriage return, line feed and tab becomes a blank.
QString ControlCharsToSpaces(const QString& text);
// The ampersand entity "&amp;" (in any letter case) becomes "&", until none is left.
QString DecodeAmpersands(const QString& text);
// A query value: UTF-8, blanks as "+", every byte other than a letter, a digit or one of
// "-._~" as "%XX"; so "&" goes as "%26" and "+" as "%2B".
QString EncodeQueryValue(const QString& text);

// Request addresses. Each is exactly the text the service receives.
QUrl ZelvoTitlesAddress(const QString& base, const QString& title);
QUrl ZelvoSubtitlesAddress(const QString& base, const QString& originalTitle, const QString& polishTitle);
QUrl ZelvoArchiveAddress(const QString& prefix, const QString& subtitleId);
QUrl BrekkoTitlesAddress(const QString& query, const QString& title);

// An address taken from a reply is followed only when it is http or https on one of the
// service's own hosts: the host of one of its configured addresses, or a subdomain of
// that host without its "www.".
bool IsServiceAddress(const QString& address, const QStringList& serviceAddresses);

// The parsers: rows in list order.
QList<ReplyRow> ParseTitlesZelvo(const QString& reply);
QList<ReplyRow> ParseTitlesBrekko(const QString& reply);
QList<ReplyRow> ParseSubtitlesZelvo(const QString& reply);
QList<ReplyRow> ParseSubtitlesBrekko(const QString& reply);

// A file name part made of a text: trimmed, every character other than A-Z, a-z, 0-9
// and "." replaced by "_".
QString SafeFileName(const QString& text);
// Among unpacked files, the first with a subtitle extension, else the first; empty for none.
QString ChooseUnpackedFile(const QStringList& files);

// A copy of a text in which every character other than 0-9, A-Z and a-z is a blank (a
// title proposal made of a file or folder name).
QString BlankNonAlphanumerics(const QString& text);
