// The text-file layer: encoding and line-break detection, atomic writes.
//
// The usual files (UTF-8 or windows-1250, with or without a BOM) are decoded and encoded
// in one pass over the bytes, line breaks included; anything unusual on the way (bytes
// that are not strictly valid UTF-8, a lone surrogate, a character the code page lacks)
// sends the whole text through the general converters, which decide as they always have.
#include "platform/core/textfile.h"

#include "platform/core/cp1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

QByteArray g_legacyCodec = "windows-1250";

bool isCp1250(const QByteArray& codec)
{
    const QByteArray c = codec.toLower();
    return c == "windows-1250" || c == "cp1250";
}

QString decodeLegacy(const QByteArray& bytes, const QByteArray& codec)
{
    if (!isCp1250(codec)) {
        QStringDecoder dec(codec.constData());
        if (dec.isValid())
            return dec.decode(bytes);
    }
    return Cp1250::decode(bytes);
}

QByteArray encodeLegacy(const QString& text, const QByteArray& codec, bool& lossless)
{
    if (!isCp1250(codec)) {
        QStringEncoder enc(codec.constData());
        if (enc.isValid()) {
            QByteArray out = enc.encode(text);
            lossless = !enc.hasError();
            // An encoder that silently substitutes leaves no error: check by decoding back.
            if (lossless && decodeLegacy(out, codec) != text)
                lossless = false;
            return out;
        }
    }
    return Cp1250::encode(text, &lossless);
}

// The first line break of the text decides the break written back: CR (alone or before
// LF) means CRLF, LF means LF; a text without breaks is written with CRLF.
template <class Unit>
bool firstBreakIsCrlf(const Unit* p, const Unit* end)
{
    for (; p < end; ++p) {
        if (*p == Unit('\r'))
            return true;
        if (*p == Unit('\n'))
            return false;
    }
    return true;
}

// Replaces CRLF and lone CR by LF in place, noting which break came first and whether the
// text ended with one; the final break is removed.
void normaliseBreaks(QString& text, TextFormat& format)
{
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    const char16_t* const end = begin + text.size();
    format.crlf = firstBreakIsCrlf(static_cast<const char16_t*>(begin), end);
    char16_t* d = begin;
    for (const char16_t* p = begin; p < end; ++p) {
        if (*p == u'\r') {
            *d++ = u'\n';
            if (p + 1 < end && p[1] == u'\n')
                ++p;
        } else {
            *d++ = *p;
        }
    }
    text.truncate(d - begin);
    format.finalLineBreak = text.endsWith(u'\n');
    if (format.finalLineBreak)
        text.chop(1);
}

#if defined(__SSE2__)
// Moves both cursors over the plain units of a block of sixteen: all of them when no bit of
// the stop mask is set (true), else up to the first unit that stops the run (false).
template <class In, class Out>
bool passPlainUnits(unsigned stop, const In*& p, Out*& d)
{
    const int plain = stop == 0 ? 16 : __builtin_ctz(stop);
    p += plain;
    d += plain;
    return stop == 0;
}
#endif

// Strictly valid UTF-8 (no overlong forms, surrogates or code points past U+10FFFF) without
// noncharacters, decoded with line breaks turned into LF in one pass. False when the bytes
// hold anything else: the general decoder then decides.
bool decodeUtf8Text(const uchar* p, const uchar* const end, QString& out)
{
    out = QString(end - p, Qt::Uninitialized); // never more UTF-16 units than bytes; exact, not grown
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* d = begin;
    while (p < end) {
#if defined(__SSE2__)
        // Sixteen bytes at a time while they are ASCII and no CR. Writing all sixteen units
        // is safe: the output never runs ahead of the bytes read.
        while (end - p >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_unpackhi_epi8(chunk, zero));
            const unsigned stop =
                unsigned(_mm_movemask_epi8(chunk)) |
                unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r'))));
            if (!passPlainUnits(stop, p, d))
                break;
        }
        if (p == end)
            break;
#endif
        const uchar c = *p;
        if (c < 0x80) {
            if (c == '\r') {
                *d++ = u'\n';
                p += (p + 1 < end && p[1] == '\n') ? 2 : 1;
            } else {
                *d++ = c;
                ++p;
            }
            continue;
        }
        const auto cont = [&](qsizetype i, uchar low, uchar high) {
            return p + i < end && p[i] >= low && p[i] <= high;
        };
        if (c >= 0xC2 && c <= 0xDF) {
            if (!cont(1, 0x80, 0xBF))
                return false;
            *d++ = char16_t(((c & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            const uchar low = c == 0xE0 ? 0xA0 : 0x80;
            const uchar high = c == 0xED ? 0x9F : 0xBF;
            if (!cont(1, low, high) || !cont(2, 0x80, 0xBF))
                return false;
            const char16_t u = char16_t(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            if ((u >= 0xFDD0 && u <= 0xFDEF) || u >= 0xFFFE)
                return false;
            *d++ = u;
            p += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            const uchar low = c == 0xF0 ? 0x90 : 0x80;
            const uchar high = c == 0xF4 ? 0x8F : 0xBF;
            if (!cont(1, low, high) || !cont(2, 0x80, 0xBF) || !cont(3, 0x80, 0xBF))
                return false;
            const char32_t u =
                (char32_t(c & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            if ((u & 0xFFFE) == 0xFFFE)
                return false;
            *d++ = QChar::highSurrogate(u);
            *d++ = QChar::lowSurrogate(u);
            p += 4;
        } else {
            return false;
        }
    }
    out.truncate(d - begin);
    return true;
}

// Appends the lines of UTF-8 bytes without their breaks (CRLF, LF or CR), each decoded as
// decodeUtf8Text decodes it; bytes ending in a break give no empty line after it. False
// when decodeUtf8Text gives up on a line.
bool appendUtf8Lines(const uchar* p, const uchar* const end, QStringList& lines)
{
    QString line;
    while (p < end) {
        const uchar* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        if (!decodeUtf8Text(p, lineEnd, line))
            return false;
        lines.append(line);
        p = lineEnd;
        if (p < end)
            p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
    }
    return true;
}

// windows-1250 bytes decoded with line breaks turned into LF in one pass; every byte is a
// character, so it never gives up.
bool decodeCp1250Text(const uchar* p, const uchar* const end, QString& out)
{
    out = QString(end - p, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* d = begin;
    for (; p < end; ++p) {
        if (*p == '\r') {
            *d++ = u'\n';
            if (p + 1 < end && p[1] == '\n')
                ++p;
        } else {
            *d++ = Cp1250::toChar(*p).unicode();
        }
    }
    out.truncate(d - begin);
    return true;
}

// Decodes the bytes from p to end with decodeOne (one of the one-pass decoders above) in
// pieces of about pieceBytes bytes, each cut just after a LF byte, so never inside a
// character or a CR LF; the last piece takes the rest, and there is always one. False, with
// no pieces, when decodeOne gives up on a piece.
template <class DecodeOne>
bool decodeInPieces(const uchar* p, const uchar* const end, qsizetype pieceBytes, QStringList& pieces,
                    DecodeOne decodeOne)
{
    pieces.clear();
    pieceBytes = std::max<qsizetype>(pieceBytes, 1);
    do {
        const uchar* cut = end;
        if (end - p > pieceBytes) {
            const uchar* const from = p + pieceBytes - 1;
            if (const void* lf = std::memchr(from, '\n', size_t(end - from)))
                cut = static_cast<const uchar*>(lf) + 1;
        }
        QString piece;
        if (!decodeOne(p, cut, piece)) {
            pieces.clear();
            return false;
        }
        pieces.append(std::move(piece));
        p = cut;
    } while (p < end);
    return true;
}

// Moves the final LF of a decoded text into the format.
void takeFinalBreak(QString& text, TextFormat& format)
{
    format.finalLineBreak = text.endsWith(u'\n');
    if (format.finalLineBreak)
        text.chop(1);
}

// Appends the bytes of a piece of text written with the format's line breaks (the final
// one excepted) to out: the caller's encoder gets each character that is not ASCII;
// returns false to fall back to the general converters, out then as it was.
template <class PutChar>
bool encodeLines(QStringView text, const TextFormat& format, QByteArray& out, qsizetype bytesPerUnit,
                 PutChar putChar)
{
    const qsizetype n = text.size();
    const qsizetype before = out.size();
    out.resize(before + bytesPerUnit * n + 2); // the final break finds room too
    uchar* const begin = reinterpret_cast<uchar*>(out.data());
    uchar* d = begin + before;
    const char16_t* p = text.utf16();
    const char16_t* const end = p + n;
    while (p < end) {
#if defined(__SSE2__)
        // Sixteen ASCII units at a time up to the first line break or other character.
        // Writing all sixteen bytes is safe: the output never runs ahead of its room.
        while (end - p >= 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
            const __m128i bytes = _mm_packus_epi16(a, b);
            const __m128i high = _mm_packus_epi16(_mm_srli_epi16(a, 7), _mm_srli_epi16(b, 7));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), bytes);
            const unsigned stop =
                (~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(high, _mm_setzero_si128()))) & 0xFFFFu) |
                unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
            if (!passPlainUnits(stop, p, d))
                break;
        }
        if (p == end)
            break;
#endif
        const char16_t u = *p++;
        if (u == u'\n') {
            if (format.crlf)
                *d++ = '\r';
            *d++ = '\n';
        } else if (u < 0x80) {
            *d++ = uchar(u);
        } else {
            char16_t low = 0;
            if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p))
                low = *p++;
            if (!putChar(u, low, d)) {
                out.truncate(before);
                return false;
            }
        }
    }
    out.truncate(d - begin);
    return true;
}

// UTF-8 of one character (a surrogate pair when low is set); false for a lone surrogate.
bool putUtf8(char16_t u, char16_t low, uchar*& d)
{
    if (low) {
        const char32_t c = QChar::surrogateToUcs4(u, low);
        *d++ = uchar(0xF0 | (c >> 18));
        *d++ = uchar(0x80 | ((c >> 12) & 0x3F));
        *d++ = uchar(0x80 | ((c >> 6) & 0x3F));
        *d++ = uchar(0x80 | (c & 0x3F));
    } else if (u < 0x800) {
        *d++ = uchar(0xC0 | (u >> 6));
        *d++ = uchar(0x80 | (u & 0x3F));
    } else if (QChar::isSurrogate(u)) {
        return false;
    } else {
        *d++ = uchar(0xE0 | (u >> 12));
        *d++ = uchar(0x80 | ((u >> 6) & 0x3F));
        *d++ = uchar(0x80 | (u & 0x3F));
    }
    return true;
}

bool putCp1250(char16_t u, char16_t low, uchar*& d)
{
    unsigned char b = 0;
    if (low || !Cp1250::toByte(QChar(u), b))
        return false;
    *d++ = b;
    return true;
}

// The bytes of a text handed over in pieces, each appended as it comes: the usual formats
// in one pass, every other encoding and code page (and the pieces the one-pass encoders
// give up on) through the general converters. A piece holds whole characters; the text's
// final line break is added at the end. Handing a text over whole or in pieces gives the
// same bytes.
class PieceEncoder {
public:
    explicit PieceEncoder(const TextFormat& format) : m_format(format)
    {
        if (format.encoding == TextFormat::Encoding::Utf16LE || format.encoding == TextFormat::Encoding::Utf16BE)
            m_utf16.emplace(format.encoding == TextFormat::Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                                             : QStringConverter::Utf16BE,
                            format.bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        m_cp1250 = format.encoding == TextFormat::Encoding::Legacy && isCp1250(format.legacyCodec);
    }

    // Appends the bytes of a piece to out. False (out as it was) when the legacy code page
    // cannot hold it.
    bool put(QStringView piece, QByteArray& out)
    {
        if (!m_started) {
            m_started = true;
            if (m_format.encoding == TextFormat::Encoding::Utf8 && m_format.bom)
                out += "\xEF\xBB\xBF";
        }
        if (m_format.encoding == TextFormat::Encoding::Utf8) {
            if (!encodeLines(piece, m_format, out, 3, putUtf8))
                out += withBreaks(piece).toUtf8();
            return true;
        }
        if (m_cp1250 && encodeLines(piece, m_format, out, 2, putCp1250))
            return true;
        if (m_utf16) {
            out += m_utf16->encode(withBreaks(piece));
            return true;
        }
        bool lossless = true;
        const QByteArray bytes = encodeLegacy(withBreaks(piece), m_format.legacyCodec, lossless);
        if (!lossless)
            return false;
        out += bytes;
        return true;
    }

    // Appends the final line break, when the format has one; false as put.
    bool finish(QByteArray& out)
    {
        return put(m_format.finalLineBreak ? QStringView(u"\n") : QStringView(), out);
    }

private:
    QString withBreaks(QStringView piece) const
    {
        QString body = piece.toString();
        if (m_format.crlf)
            body.replace(u'\n', QStringLiteral("\r\n"));
        return body;
    }

    TextFormat m_format;
    bool m_cp1250 = false;
    bool m_started = false;
    std::optional<QStringEncoder> m_utf16;
};

// The format a text goes to when the legacy code page cannot hold it: every character kept.
TextFormat utf8Instead(TextFormat format)
{
    format.encoding = TextFormat::Encoding::Utf8;
    format.bom = false;
    return format;
}

QString problemText(TextFile::ReadProblem problem)
{
    switch (problem) {
    case TextFile::ReadProblem::None: return {};
    case TextFile::ReadProblem::Missing: return QStringLiteral("The file does not exist.");
    case TextFile::ReadProblem::Folder: return QStringLiteral("This is a folder, not a file.");
    case TextFile::ReadProblem::NotRegular: return QStringLiteral("This is not an ordinary file.");
    case TextFile::ReadProblem::TooLarge: return QStringLiteral("The file is too large.");
    case TextFile::ReadProblem::Unreadable: return QStringLiteral("The file cannot be read.");
    }
    return {};
}

// How much of the encoded text is gathered before it goes to the file.
constexpr qsizetype WriteChunkBytes = 256 * 1024;

} // namespace

namespace TextFile {

QByteArray defaultLegacyCodec() { return g_legacyCodec; }

qint64 utf8Length(QStringView text)
{
    qint64 bytes = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

qint64 encodedSize(QStringView text, const TextFormat& format)
{
    const bool utf16 = format.encoding == TextFormat::Encoding::Utf16LE || format.encoding == TextFormat::Encoding::Utf16BE;
    const qint64 unit = utf16 ? 2 : 1;
    const qint64 breaks = text.count(u'\n') + (format.finalLineBreak ? 1 : 0);
    qint64 bytes = utf16 ? unit * text.size() : utf8Length(text);
    if (format.finalLineBreak)
        bytes += unit; // the final "\n"
    if (format.crlf)
        bytes += unit * breaks; // the "\r" before every "\n"
    if (format.bom)
        bytes += utf16 ? 2 : format.encoding == TextFormat::Encoding::Utf8 ? 3 : 0;
    return bytes;
}

void setDefaultLegacyCodec(const QByteArray& codec)
{
    g_legacyCodec = codec.isEmpty() ? QByteArray("windows-1250") : codec;
}

QString decode(const QByteArray& bytes, TextFormat& format)
{
    return decode(bytes, format, g_legacyCodec);
}

QString decode(const QByteArray& bytes, TextFormat& format, const QByteArray& legacyCodec)
{
    QStringList pieces = decodePieces(bytes, format, legacyCodec, std::numeric_limits<qsizetype>::max());
    return std::move(pieces.first());
}

QStringList decodePieces(const QByteArray& bytes, TextFormat& format, qsizetype pieceBytes)
{
    return decodePieces(bytes, format, g_legacyCodec, pieceBytes);
}

QStringList decodePieces(const QByteArray& bytes, TextFormat& format, const QByteArray& legacyCodec,
                         qsizetype pieceBytes)
{
    format = TextFormat{};
    format.legacyCodec = legacyCodec;
    const uchar* const begin = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* const end = begin + bytes.size();
    QStringList pieces;
    // A text the general converters decoded is one piece.
    const auto whole = [&](QString text) {
        pieces = {std::move(text)};
        normaliseBreaks(pieces.first(), format);
    };
    // The one-pass decoders leave the final break in the last piece.
    bool finalBreakInPieces = true;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        format.encoding = TextFormat::Encoding::Utf8;
        format.bom = true;
        if (decodeInPieces(begin + 3, end, pieceBytes, pieces, decodeUtf8Text)) {
            format.crlf = firstBreakIsCrlf(begin + 3, end);
        } else {
            // Broken sequences after a UTF-8 mark become replacement characters; the mark
            // is cut off above, so a U+FEFF behind it is the text's own and stays.
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
            whole(utf8.decode(QByteArrayView(bytes).sliced(3)));
            finalBreakInPieces = false;
        }
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        format.encoding = bytes.startsWith("\xFF\xFE") ? TextFormat::Encoding::Utf16LE : TextFormat::Encoding::Utf16BE;
        format.bom = true;
        // The mark is cut off here: a U+FEFF behind it is the text's own and stays.
        QStringDecoder dec(format.encoding == TextFormat::Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                                            : QStringConverter::Utf16BE,
                           QStringConverter::Flag::ConvertInitialBom);
        whole(dec.decode(QByteArrayView(bytes).sliced(2)));
        finalBreakInPieces = false;
    } else if (decodeInPieces(begin, end, pieceBytes, pieces, decodeUtf8Text)) {
        format.encoding = TextFormat::Encoding::Utf8;
        format.crlf = firstBreakIsCrlf(begin, end);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError()) {
            format.encoding = TextFormat::Encoding::Utf8;
            whole(std::move(text));
            finalBreakInPieces = false;
        } else {
            format.encoding = TextFormat::Encoding::Legacy;
            if (isCp1250(legacyCodec)) {
                text = QString();
                decodeInPieces(begin, end, pieceBytes, pieces, decodeCp1250Text);
                format.crlf = firstBreakIsCrlf(begin, end);
            } else {
                whole(decodeLegacy(bytes, legacyCodec));
                finalBreakInPieces = false;
            }
        }
    }
    if (finalBreakInPieces)
        takeFinalBreak(pieces.last(), format);
    if (bytes.isEmpty())
        format.finalLineBreak = false;
    return pieces;
}

QStringList decodeLines(const QByteArray& bytes, TextFormat& format)
{
    // UTF-8, marked or not, goes straight into lines: the whole text is never held. Any
    // other file, or UTF-8 the one-pass decoder gives up on, is decoded whole and split.
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (!bom && (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")))
        return splitLines(decode(bytes, format));
    const uchar* const begin = reinterpret_cast<const uchar*>(bytes.constData()) + (bom ? 3 : 0);
    const uchar* const end = reinterpret_cast<const uchar*>(bytes.constData()) + bytes.size();
    QStringList lines;
    if (!appendUtf8Lines(begin, end, lines))
        return splitLines(decode(bytes, format));
    const bool finalBreak = begin < end && (end[-1] == '\n' || end[-1] == '\r');
    if (begin == end)
        lines.append(QString()); // an empty text is one empty line
    format = TextFormat{};
    format.legacyCodec = g_legacyCodec;
    format.encoding = TextFormat::Encoding::Utf8;
    format.bom = bom;
    format.crlf = firstBreakIsCrlf(begin, end);
    format.finalLineBreak = finalBreak;
    return lines;
}

QString firstUnheldCharacter(QStringView text, const TextFormat& format)
{
    if (format.encoding != TextFormat::Encoding::Legacy)
        return {};
    const bool cp1250 = isCp1250(format.legacyCodec);
    if (!cp1250) {
        bool lossless = true;
        encodeLegacy(text.toString(), format.legacyCodec, lossless);
        if (lossless)
            return {};
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        bool held = true;
        unsigned char byte = 0;
        if (cp1250)
            held = length == 1 && Cp1250::toByte(character[0], byte);
        else if (character[0].unicode() >= 0x80)
            encodeLegacy(character.toString(), format.legacyCodec, held);
        if (!held)
            return character.toString();
        i += length - 1;
    }
    return {};
}

QString encodingName(const TextFormat& format)
{
    switch (format.encoding) {
    case TextFormat::Encoding::Utf8: return QStringLiteral("UTF-8");
    case TextFormat::Encoding::Utf16LE: return QStringLiteral("UTF-16LE");
    case TextFormat::Encoding::Utf16BE: return QStringLiteral("UTF-16BE");
    case TextFormat::Encoding::Legacy: return QString::fromLatin1(format.legacyCodec);
    }
    return {};
}

QByteArray encode(const QString& text, const TextFormat& format, bool* lossless, TextFormat* used)
{
    TextFormat actual = format;
    QByteArray out;
    PieceEncoder encoder(format);
    const bool ok = encoder.put(text, out) && encoder.finish(out);
    if (!ok) {
        actual = utf8Instead(format);
        out.clear();
        PieceEncoder utf8(actual);
        utf8.put(text, out);
        utf8.finish(out);
    }
    if (lossless)
        *lossless = ok;
    if (used)
        *used = actual;
    return out;
}

namespace {

// A path holding a NUL character names no file: the system would read it only up to that
// character and take another file for it.
bool namesNoFile(const QString& path)
{
    return path.contains(QChar(0));
}

// Opens a file for reading without ever waiting: a pipe with no writer or a device
// would otherwise block the open or the read. Only a regular file of at most maxBytes
// is accepted; fd is -1 unless the result is None.
ReadProblem openBounded(const QString& path, qint64 maxBytes, int& fd, qint64* size = nullptr)
{
    fd = -1;
    if (namesNoFile(path))
        return ReadProblem::Missing;
    fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadProblem::Missing
               : errno == EACCES || errno == EPERM  ? ReadProblem::Unreadable
               : errno == ELOOP                     ? ReadProblem::NotRegular
                                                    : ReadProblem::Unreadable;
    struct stat st {};
    ReadProblem problem = ReadProblem::None;
    if (::fstat(fd, &st) != 0)
        problem = ReadProblem::Unreadable;
    else if (S_ISDIR(st.st_mode))
        problem = ReadProblem::Folder;
    else if (!S_ISREG(st.st_mode))
        problem = ReadProblem::NotRegular;
    else if (st.st_size > maxBytes)
        problem = ReadProblem::TooLarge;
    if (problem != ReadProblem::None) {
        ::close(fd);
        fd = -1;
    } else if (size) {
        *size = st.st_size;
    }
    return problem;
}

} // namespace

QString replaceProblem(const QString& path)
{
    if (namesNoFile(path))
        return qt_error_string(EINVAL);
    // The rename of a save lands on the target of a link: a device or a pipe there (a link
    // to /dev/zero, say) would be replaced by a file, and a folder cannot be.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if (S_ISDIR(st.st_mode))
        return writeProblemText(WriteProblem::Folder);
    if (!S_ISREG(st.st_mode))
        return writeProblemText(WriteProblem::NotRegular);
    return {};
}

QString writeProblemText(WriteProblem problem)
{
    switch (problem) {
    case WriteProblem::None: return {};
    case WriteProblem::Folder: return problemText(ReadProblem::Folder);
    case WriteProblem::NotRegular: return problemText(ReadProblem::NotRegular);
    case WriteProblem::OwnerNotKept:
        return QStringLiteral("The file's owner, group and permissions could not be kept, "
                              "so the file was left as it was.");
    }
    return {};
}

WriteProblem writeProblemOf(const QString& cause)
{
    for (WriteProblem problem : {WriteProblem::Folder, WriteProblem::NotRegular, WriteProblem::OwnerNotKept})
        if (cause == writeProblemText(problem))
            return problem;
    return WriteProblem::None;
}

AtomicFile::AtomicFile(const QString& path, const QString& like) : m_file(std::make_unique<QSaveFile>(path))
{
    m_error = replaceProblem(path);
    if (!failed() && !m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        m_error = m_file->errorString();
    if (!failed())
        takeOwnerAndMode(like.isEmpty() ? path : like);
}

AtomicFile::~AtomicFile() = default;

void AtomicFile::takeOwnerAndMode(const QString& model)
{
    // The file the rename replaces is the target of a link, as stat finds it.
    struct stat old {};
    if (::stat(QFile::encodeName(model).constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return;
    const int fd = m_file->handle();
    struct stat made {};
    if (fd < 0 || ::fstat(fd, &made) != 0) {
        m_error = writeProblemText(WriteProblem::OwnerNotKept);
        return;
    }
    // The owner first: a change of owner clears the set-user and set-group bits.
    const uid_t owner = made.st_uid == old.st_uid ? uid_t(-1) : old.st_uid;
    const gid_t group = made.st_gid == old.st_gid ? gid_t(-1) : old.st_gid;
    const bool ownerChanges = owner != uid_t(-1) || group != gid_t(-1);
    if ((ownerChanges && ::fchown(fd, owner, group) != 0) ||
        ((ownerChanges || (made.st_mode & 07777) != (old.st_mode & 07777)) && ::fchmod(fd, old.st_mode & 07777) != 0))
        m_error = writeProblemText(WriteProblem::OwnerNotKept);
}

void AtomicFile::write(QByteArrayView bytes)
{
    if (failed() || bytes.isEmpty())
        return;
    errno = 0;
    const qint64 written = m_file->write(bytes.data(), bytes.size());
    // A write cut short (a full disk) sets no error of the file: the system's cause tells.
    const int cause = errno;
    if (written != bytes.size())
        m_error = m_file->error() == QFileDevice::NoError && cause != 0 ? qt_error_string(cause)
                                                                        : m_file->errorString();
}

void AtomicFile::cancel() { m_file->cancelWriting(); }

bool AtomicFile::commit(QString* error)
{
    if (!failed() && !m_file->commit())
        m_error = m_file->errorString();
    if (failed()) {
        m_file->cancelWriting();
        if (error)
            *error = m_error;
        return false;
    }
    // The rename is only durable once the folder holding it is on disk. The new content is
    // already in place, so a folder that cannot be synced (some file systems refuse it)
    // does not fail the save.
    syncFolderOf(m_file->fileName());
    return true;
}

ReadProblem check(const QString& path, qint64 maxBytes)
{
    int fd = -1;
    const ReadProblem problem = openBounded(path, maxBytes, fd);
    if (fd >= 0)
        ::close(fd);
    return problem;
}

bool readBytes(const QString& path, QByteArray& bytes, qint64 maxBytes, ReadProblem* problem)
{
    int fd = -1;
    qint64 size = 0;
    ReadProblem found = openBounded(path, maxBytes, fd, &size);
    if (found == ReadProblem::None) {
        // The file may grow while it is read: at most one byte past the limit is taken.
        // Room for the size it has now, so that the bytes are not copied while they come.
        QByteArray data;
        data.reserve(size + 1);
        qint64 total = 0;
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                found = ReadProblem::Unreadable;
                break;
            }
            if (n == 0)
                break;
            total += n;
            if (total > maxBytes) {
                found = ReadProblem::TooLarge;
                break;
            }
            data.append(chunk, n);
        }
        ::close(fd);
        if (found == ReadProblem::None)
            bytes = std::move(data);
    }
    if (problem)
        *problem = found;
    return found == ReadProblem::None;
}

bool readStart(const QString& path, QByteArray& bytes, qsizetype count)
{
    int fd = -1;
    if (openBounded(path, std::numeric_limits<qint64>::max(), fd) != ReadProblem::None)
        return false;
    QByteArray data(count, Qt::Uninitialized);
    qsizetype total = 0;
    bool ok = true;
    while (total < count) {
        const ssize_t n = ::read(fd, data.data() + total, size_t(count - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        total += n;
    }
    ::close(fd);
    if (ok) {
        data.truncate(total);
        bytes = std::move(data);
    }
    return ok;
}

namespace {

// readBytes that also tells why it failed, as a problem and as a text.
bool readBytesSaying(const QString& path, QByteArray& bytes, qint64 maxBytes, QString* error,
                     ReadProblem* problem)
{
    ReadProblem found = ReadProblem::None;
    const bool ok = readBytes(path, bytes, maxBytes, &found);
    if (problem)
        *problem = found;
    if (!ok && error)
        *error = problemText(found);
    return ok;
}

} // namespace

bool read(const QString& path, QString& text, TextFormat& format, QString* error, qint64 maxBytes,
          ReadProblem* problem)
{
    QByteArray bytes;
    if (!readBytesSaying(path, bytes, maxBytes, error, problem))
        return false;
    text = decode(bytes, format);
    return true;
}

bool readPieces(const QString& path, QStringList& pieces, TextFormat& format, QString* error, qint64 maxBytes,
                ReadProblem* problem)
{
    QByteArray bytes;
    if (!readBytesSaying(path, bytes, maxBytes, error, problem))
        return false;
    pieces = decodePieces(bytes, format);
    return true;
}

LineReader::~LineReader()
{
    close();
}

void LineReader::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_buffer = QByteArray();
}

bool LineReader::fail(ReadProblem problem)
{
    close();
    m_state = State::Closed;
    m_whole.clear();
    m_problem = problem;
    m_error = problemText(problem);
    return false;
}

bool LineReader::open(const QString& path, QString* error, qint64 maxBytes, ReadProblem* problem,
                      qsizetype blockBytes)
{
    close();
    m_state = State::Closed;
    m_whole.clear();
    m_problem = ReadProblem::None;
    m_error.clear();
    m_maxBytes = maxBytes;
    m_blockBytes = qMax<qsizetype>(1, blockBytes);
    ReadProblem found = openBounded(path, maxBytes, m_fd);
    bool wholeFile = false;
    if (found == ReadProblem::None) {
        // The first pass only decides the format: a file of strictly valid UTF-8 lines comes
        // in blocks; anything else is read whole, through decodeLines.
        m_format = TextFormat{};
        m_format.legacyCodec = g_legacyCodec;
        bool first = true;
        bool breakSeen = false;
        bool text = false;
        uchar last = 0;
        QString scratch;
        const uchar* begin;
        const uchar* end;
        if (startPass()) {
            while (nextBlock(begin, end)) {
                if (first) {
                    first = false;
                    const QByteArrayView head(begin, end - begin);
                    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
                        wholeFile = true;
                        break;
                    }
                    m_format.bom = m_skipBom;
                }
                if (end == begin)
                    continue;
                if (!decodeUtf8Text(begin, end, scratch)) {
                    wholeFile = true;
                    break;
                }
                if (!breakSeen) {
                    const uchar* at = std::find_if(begin, end, [](uchar c) { return c == '\n' || c == '\r'; });
                    if (at != end) {
                        breakSeen = true;
                        m_format.crlf = *at == '\r';
                    }
                }
                text = true;
                last = end[-1];
            }
        }
        if (m_problem != ReadProblem::None) {
            found = m_problem;
        } else if (wholeFile) {
            close();
            QByteArray bytes;
            if (readBytes(path, bytes, maxBytes, &found)) {
                m_whole = decodeLines(bytes, m_format);
                m_state = State::Whole;
            }
        } else {
            m_format.finalLineBreak = text && (last == '\n' || last == '\r');
            if (startPass())
                m_state = State::Blocks;
            else
                found = m_problem;
        }
    }
    if (found != ReadProblem::None) {
        fail(found);
        if (error)
            *error = m_error;
    }
    if (problem)
        *problem = found;
    return found == ReadProblem::None;
}

bool LineReader::startPass()
{
    if (::lseek(m_fd, 0, SEEK_SET) != 0)
        return fail(ReadProblem::Unreadable);
    m_buffer.resize(0);
    m_taken = 0;
    m_total = 0;
    m_end = false;
    m_skipBom = false;
    m_blockGiven = false;
    m_lineGiven = false;
    return true;
}

bool LineReader::readMore()
{
    const qsizetype before = m_buffer.size();
    m_buffer.resize(before + m_blockBytes);
    ssize_t n;
    do
        n = ::read(m_fd, m_buffer.data() + before, size_t(m_blockBytes));
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return fail(ReadProblem::Unreadable);
    m_buffer.resize(before + n);
    m_end = n == 0;
    m_total += n;
    // The file may grow while it is read: at most one byte past the limit is taken.
    if (m_total > m_maxBytes)
        return fail(ReadProblem::TooLarge);
    return true;
}

// The next bytes of the file up to the last line break whose end is known (a CR is only
// known once the byte behind it is), or to the file's end; the first block without the
// UTF-8 mark. False at the end or on a failure.
bool LineReader::nextBlock(const uchar*& begin, const uchar*& end)
{
    if (m_taken > 0) {
        m_buffer.remove(0, m_taken);
        m_taken = 0;
    }
    for (;;) {
        if (!m_end && m_buffer.size() < m_blockBytes) {
            if (!readMore())
                return false;
            continue;
        }
        const uchar* const data = reinterpret_cast<const uchar*>(m_buffer.constData());
        const qsizetype size = m_buffer.size();
        qsizetype cut = size;
        if (!m_end) {
            const auto afterBreak = [&](qsizetype from) {
                while (from > 0 && data[from - 1] != '\n' && data[from - 1] != '\r')
                    --from;
                return from;
            };
            cut = afterBreak(size);
            if (cut == size && data[cut - 1] == '\r')
                cut = afterBreak(cut - 1);
            if (cut == 0) {
                if (!readMore())
                    return false;
                continue;
            }
        }
        if (cut == 0)
            return false;
        begin = data;
        end = data + cut;
        m_taken = cut;
        if (!m_blockGiven && QByteArrayView(begin, end - begin).startsWith("\xEF\xBB\xBF")) {
            m_skipBom = true;
            begin += 3;
        }
        m_blockGiven = true;
        return true;
    }
}

bool LineReader::next(QStringList& lines)
{
    lines.clear();
    if (m_state == State::Whole) {
        lines = std::move(m_whole);
        m_whole = QStringList();
        m_state = State::Closed;
        return true;
    }
    if (m_state != State::Blocks)
        return false;
    const uchar* begin;
    const uchar* end;
    while (nextBlock(begin, end)) {
        if (!appendUtf8Lines(begin, end, lines)) {
            // The file changed since it was opened.
            lines.clear();
            return fail(ReadProblem::Unreadable);
        }
        if (!lines.isEmpty()) {
            m_lineGiven = true;
            return true;
        }
    }
    if (m_problem != ReadProblem::None)
        return false;
    close();
    m_state = State::Closed;
    if (m_lineGiven)
        return false;
    lines.append(QString()); // an empty text is one empty line
    return true;
}

namespace {

void appendUnits(QByteArray& to, const char* p, qsizetype n) { to.append(p, n); }
void appendUnits(QString& to, const char16_t* p, qsizetype n) { to.append(reinterpret_cast<const QChar*>(p), n); }
const char* unitsOf(const QByteArray& units) { return units.constData(); }
const char16_t* unitsOf(const QString& units) { return reinterpret_cast<const char16_t*>(units.constData()); }

// The first line break from p on, or end.
const char* findBreak(const char* p, const char* end)
{
    const void* lf = std::memchr(p, '\n', size_t(end - p));
    const char* const stop = lf ? static_cast<const char*>(lf) : end;
    const void* cr = std::memchr(p, '\r', size_t(stop - p));
    return cr ? static_cast<const char*>(cr) : stop;
}
const char16_t* findBreak(const char16_t* p, const char16_t* end)
{
    while (p < end && *p != u'\n' && *p != u'\r')
        ++p;
    return p;
}

// Splits the units of a block of a list into the lines that end in it (see ListReader),
// handing each to put(begin, end, tooLong); the start of a line whose end is not in the
// block waits in `pending`, unless it is already longer than `longest` units: then only
// `overLong` says so, and the line's units are dropped as they come.
template <class Unit, class Pending, class Put>
void splitListLines(const Unit* p, const Unit* const end, qsizetype longest, Pending& pending, bool& overLong,
                    bool& afterCr, Put put)
{
    if (afterCr && p < end) {
        afterCr = false;
        if (*p == Unit('\n'))
            ++p;
    }
    while (p < end) {
        const Unit* const brk = findBreak(p, end);
        if (!overLong) {
            if (pending.size() + (brk - p) > longest) {
                overLong = true;
                pending.resize(0);
            } else if (brk == end || !pending.isEmpty()) {
                appendUnits(pending, p, brk - p);
            }
        }
        if (brk == end)
            return;
        if (overLong) {
            put(brk, brk, true);
        } else if (pending.isEmpty()) {
            put(p, brk, false);
        } else {
            put(unitsOf(pending), unitsOf(pending) + pending.size(), false);
            pending.resize(0);
        }
        overLong = false;
        p = brk + 1;
        if (*brk == Unit('\r')) {
            if (p == end)
                afterCr = true;
            else if (*p == Unit('\n'))
                ++p;
        }
    }
}

// One line of a list: strictly valid UTF-8 as it is, else the legacy code page.
QString decodeListLine(const uchar* p, const uchar* end)
{
    QString line;
    if (decodeUtf8Text(p, end, line))
        return line;
    const QByteArrayView bytes(p, end - p);
    // A U+FEFF that begins a line is the line's own, as the strict pass keeps it.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    line = utf8.decode(bytes);
    if (!utf8.hasError())
        return line;
    if (isCp1250(g_legacyCodec)) {
        decodeCp1250Text(p, end, line);
        return line;
    }
    return decodeLegacy(bytes.toByteArray(), g_legacyCodec);
}

} // namespace

ListReader::~ListReader()
{
    close();
}

void ListReader::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_block = QByteArray();
    m_pending = QByteArray();
    m_pendingText = QString();
    m_utf16.reset();
}

bool ListReader::fail(ReadProblem problem)
{
    close();
    m_error = problemText(problem);
    return false;
}

bool ListReader::open(const QString& path, qsizetype longestLine, QString* error, ReadProblem* problem,
                      qsizetype blockBytes)
{
    close();
    m_kind = Kind::Bytes;
    m_longest = std::max<qsizetype>(0, longestLine);
    m_blockBytes = std::max<qsizetype>(1, blockBytes);
    m_overLong = false;
    m_afterCr = false;
    m_error.clear();
    ReadProblem found = openBounded(path, std::numeric_limits<qint64>::max(), m_fd);
    if (found == ReadProblem::None) {
        // The first bytes say whether the file is marked; the reading starts behind the mark.
        char head[3];
        qsizetype got = 0;
        while (got < 3) {
            const ssize_t n = ::read(m_fd, head + got, size_t(3 - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                found = ReadProblem::Unreadable;
            if (n <= 0)
                break;
            got += n;
        }
        const QByteArrayView start(head, got);
        off_t skip = 0;
        if (start.startsWith("\xEF\xBB\xBF")) {
            skip = 3;
        } else if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
            skip = 2;
            m_kind = start.startsWith("\xFF\xFE") ? Kind::Utf16LE : Kind::Utf16BE;
            // A U+FEFF behind the mark is the text's own.
            m_utf16.emplace(m_kind == Kind::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                            QStringConverter::Flag::ConvertInitialBom);
        }
        if (found == ReadProblem::None && ::lseek(m_fd, skip, SEEK_SET) != skip)
            found = ReadProblem::Unreadable;
    }
    if (found != ReadProblem::None) {
        fail(found);
        if (error)
            *error = m_error;
    }
    if (problem)
        *problem = found;
    return found == ReadProblem::None;
}

void ListReader::take(const char* bytes, qsizetype size, QList<Line>& lines)
{
    if (m_kind == Kind::Bytes) {
        splitListLines(bytes, bytes + size, m_longest, m_pending, m_overLong, m_afterCr,
                       [&lines](const char* begin, const char* end, bool tooLong) {
                           if (tooLong)
                               lines.append({QString(), true});
                           else
                               lines.append({decodeListLine(reinterpret_cast<const uchar*>(begin),
                                                            reinterpret_cast<const uchar*>(end)),
                                             false});
                       });
        return;
    }
    const QString text = m_utf16->decode(QByteArrayView(bytes, size));
    const char16_t* const units = reinterpret_cast<const char16_t*>(text.constData());
    splitListLines(units, units + text.size(), m_longest / 2, m_pendingText, m_overLong, m_afterCr,
                   [&lines](const char16_t* begin, const char16_t* end, bool tooLong) {
                       lines.append({tooLong ? QString() : QString(reinterpret_cast<const QChar*>(begin), end - begin),
                                     tooLong});
                   });
}

void ListReader::finish(QList<Line>& lines)
{
    // The last line, when the file does not end with a break.
    if (m_overLong)
        lines.append({QString(), true});
    else if (!m_pending.isEmpty())
        lines.append({decodeListLine(reinterpret_cast<const uchar*>(m_pending.constData()),
                                     reinterpret_cast<const uchar*>(m_pending.constData()) + m_pending.size()),
                      false});
    else if (!m_pendingText.isEmpty())
        lines.append({m_pendingText, false});
    m_overLong = false;
}

bool ListReader::next(QList<Line>& lines)
{
    lines.clear();
    while (m_fd >= 0 && lines.isEmpty()) {
        m_block.resize(m_blockBytes);
        ssize_t n;
        do
            n = ::read(m_fd, m_block.data(), size_t(m_blockBytes));
        while (n < 0 && errno == EINTR);
        if (n < 0)
            return fail(ReadProblem::Unreadable);
        if (n == 0) {
            finish(lines);
            close();
        } else {
            take(m_block.constData(), n, lines);
        }
    }
    return !lines.isEmpty();
}

bool syncFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool makeFolderOf(const QString& path, QString* cause)
{
    if (namesNoFile(path)) {
        if (cause)
            *cause = qt_error_string(EINVAL);
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    // The folders that are missing, the outermost first.
    QStringList missing;
    for (QString at = folder; !QFileInfo(at).isDir(); at = QFileInfo(at).absolutePath()) {
        if (QFileInfo(at).isRoot())
            break;
        missing.prepend(at);
    }
    for (const QString& at : missing)
        if (::mkdir(QFile::encodeName(at).constData(), 0777) != 0 && errno != EEXIST) {
            if (cause)
                *cause = qt_error_string(errno);
            return false;
        }
    if (QFileInfo(folder).isDir())
        return true;
    if (cause)
        *cause = qt_error_string(ENOTDIR); // a file of that name is in the way
    return false;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error, const QString& like)
{
    AtomicFile file(path, like);
    file.write(bytes);
    return file.commit(error);
}

namespace {

// Whether the path still names the file open as fd (not removed, nor replaced by another).
bool stillNamed(int fd, const QByteArray& path)
{
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

} // namespace

bool writeOwnerOnlyBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    const auto failed = [error](int cause) {
        if (error)
            *error = qt_error_string(cause);
        return false;
    };
    if (namesNoFile(path))
        return failed(EINVAL);
    const QByteArray target = QFile::encodeName(path);
    // A name nobody used before (O_EXCL), 0600 from the first, locked while it is written:
    // a start that clears the leftovers of writes cut short passes over it
    // (removeAbandonedTemporaries). One cleared between its making and its lock is made
    // anew.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0;; ++attempt) {
        temporary = target + ".XXXXXX";
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return failed(errno);
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (stillNamed(fd, temporary))
            break;
        ::close(fd);
        if (attempt == 3)
            return failed(EAGAIN);
    }
    int cause = 0;
    for (qsizetype done = 0; done < bytes.size() && cause == 0;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0 || errno != EINTR)
            cause = n == 0 ? ENOSPC : errno;
    }
    // In place as soon as it is written, before it reaches the disk: a process killed right
    // after (a second, fatal signal soon after the one that ends it) leaves it whole, where
    // a sync first would hold it back for as long as the disk is busy.
    if (cause == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        cause = errno;
    if (cause != 0) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failed(cause);
    }
    const int unsynced = ::fdatasync(fd) == 0 ? 0 : errno;
    ::close(fd);
    syncFolderOf(path);
    return unsynced == 0 || failed(unsynced);
}

int removeAbandonedTemporaries(const QString& folder, const QString& namesEndingIn)
{
    const QDir dir(folder);
    // mkostemp's six characters after the name the file was to have.
    const QStringList names = dir.entryList({u'*' + namesEndingIn + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden
                                                                                                  | QDir::System);
    int removed = 0;
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        // Only a plain file of the user's own, opened without following a link.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        // A write under way holds its lock: its file is left to it.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, path) && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

bool writePieces(const QString& path, const TextFormat& format, const TextPieces& pieces, QString* error,
                 TextFormat* used)
{
    return writeCheckedPieces(
        path, format,
        [&](const PieceSink& put, QString*) {
            pieces(put);
            return true;
        },
        error, used);
}

bool writeCheckedPieces(const QString& path, const TextFormat& format, const CheckedPieces& pieces,
                        QString* error, TextFormat* used)
{
    TextFormat actual = format;
    for (;;) {
        AtomicFile file(path);
        PieceEncoder encoder(actual);
        QByteArray chunk;
        bool lossy = false;
        QString piecesError;
        const bool given = pieces([&](QStringView piece) {
            if (lossy || file.failed())
                return;
            if (!encoder.put(piece, chunk)) {
                lossy = true;
                return;
            }
            if (chunk.size() >= WriteChunkBytes) {
                file.write(chunk);
                chunk.resize(0); // the room stays for the next pieces
            }
        }, &piecesError);
        if (!given) {
            file.cancel();
            if (error)
                *error = piecesError;
            return false;
        }
        if (!lossy && !file.failed())
            lossy = !encoder.finish(chunk);
        if (lossy && !file.failed()) {
            // The code page cannot hold the text: the file is written again, as UTF-8.
            file.cancel();
            actual = utf8Instead(actual);
            continue;
        }
        file.write(chunk);
        if (!file.commit(error))
            return false;
        if (used)
            *used = actual;
        return true;
    }
}

bool write(const QString& path, const QString& text, const TextFormat& format, QString* error,
           TextFormat* used)
{
    return writePieces(
        path, format,
        [&](const PieceSink& put) {
            // In slices, so that the encoded text is never held whole; a slice never ends
            // between the halves of a surrogate pair.
            const QStringView all(text);
            qsizetype from = 0;
            while (from < all.size()) {
                qsizetype to = std::min(all.size(), from + WriteChunkBytes / 2);
                if (to < all.size() && all[to - 1].isHighSurrogate())
                    ++to;
                put(all.sliced(from, to - from));
                from = to;
            }
        },
        error, used);
}

bool writeLines(const QString& path, const QStringList& lines, const TextFormat& format, QString* error,
                TextFormat* used)
{
    return writePieces(
        path, format,
        [&](const PieceSink& put) {
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    put(u"\n");
                put(lines[i]);
            }
        },
        error, used);
}

QStringList splitLines(const QString& text)
{
    return text.split(u'\n');
}

QString joinLines(const QStringList& lines)
{
    return lines.join(u'\n');
}

} // namespace TextFile
