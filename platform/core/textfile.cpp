// The text-file layer: encoding and line-break detection, atomic writes.
#include "platform/core/textfile.h"

#include "platform/core/cp1250.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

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

// Replaces CRLF and lone CR by LF, noting which break came first and whether the text
// ended with one; the final break is removed.
QString normaliseBreaks(const QString& raw, TextFormat& format)
{
    QString out;
    out.reserve(raw.size());
    bool sawBreak = false;
    bool crlf = true;
    const qsizetype n = raw.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = raw[i];
        if (c == u'\r') {
            const bool pair = i + 1 < n && raw[i + 1] == u'\n';
            if (!sawBreak) {
                crlf = true;
                sawBreak = true;
            }
            if (pair)
                ++i;
            out.append(u'\n');
        } else if (c == u'\n') {
            if (!sawBreak) {
                crlf = false;
                sawBreak = true;
            }
            out.append(u'\n');
        } else {
            out.append(c);
        }
    }
    format.crlf = sawBreak ? crlf : true;
    format.finalLineBreak = out.endsWith(u'\n');
    if (format.finalLineBreak)
        out.chop(1);
    return out;
}

} // namespace

namespace TextFile {

QByteArray defaultLegacyCodec() { return g_legacyCodec; }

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
    format = TextFormat{};
    format.legacyCodec = legacyCodec;
    QString raw;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        format.encoding = TextFormat::Encoding::Utf8;
        format.bom = true;
        raw = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        format.encoding = TextFormat::Encoding::Utf16LE;
        format.bom = true;
        QStringDecoder dec(QStringConverter::Utf16LE);
        raw = dec.decode(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        format.encoding = TextFormat::Encoding::Utf16BE;
        format.bom = true;
        QStringDecoder dec(QStringConverter::Utf16BE);
        raw = dec.decode(bytes.mid(2));
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        raw = utf8.decode(bytes);
        if (utf8.hasError()) {
            format.encoding = TextFormat::Encoding::Legacy;
            raw = decodeLegacy(bytes, legacyCodec);
        } else {
            format.encoding = TextFormat::Encoding::Utf8;
        }
    }
    QString text = normaliseBreaks(raw, format);
    if (bytes.isEmpty())
        format.finalLineBreak = false;
    return text;
}

QByteArray encode(const QString& text, const TextFormat& format, bool* lossless, TextFormat* used)
{
    QString body = text;
    if (format.finalLineBreak)
        body.append(u'\n');
    if (format.crlf)
        body.replace(u'\n', QStringLiteral("\r\n"));

    TextFormat actual = format;
    bool ok = true;
    QByteArray out;
    switch (format.encoding) {
    case TextFormat::Encoding::Utf8:
        if (format.bom)
            out = "\xEF\xBB\xBF";
        out += body.toUtf8();
        break;
    case TextFormat::Encoding::Utf16LE:
    case TextFormat::Encoding::Utf16BE: {
        QStringEncoder enc(format.encoding == TextFormat::Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                                            : QStringConverter::Utf16BE,
                           format.bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        out = enc.encode(body);
        break;
    }
    case TextFormat::Encoding::Legacy:
        out = encodeLegacy(body, format.legacyCodec, ok);
        if (!ok) {
            // The code page cannot hold the text: keep every character rather than the page.
            actual.encoding = TextFormat::Encoding::Utf8;
            actual.bom = false;
            out = body.toUtf8();
        }
        break;
    }
    if (lossless)
        *lossless = ok;
    if (used)
        *used = actual;
    return out;
}

bool read(const QString& path, QString& text, TextFormat& format, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return false;
    }
    text = decode(bytes, format);
    return true;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

bool write(const QString& path, const QString& text, const TextFormat& format, QString* error,
           TextFormat* used)
{
    TextFormat actual;
    const QByteArray bytes = encode(text, format, nullptr, &actual);
    if (!writeBytes(path, bytes, error))
        return false;
    if (used)
        *used = actual;
    return true;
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
