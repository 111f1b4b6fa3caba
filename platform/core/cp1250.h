#pragma once
// The windows-1250 code page as a lossless byte mapping: every byte maps to one
// character and back, the five bytes the code page leaves undefined included
// (0x81, 0x83, 0x88, 0x90, 0x98 map to U+0081, U+0083, U+0088, U+0090, U+0098).

#include <QByteArray>
#include <QString>

namespace Cp1250 {

// Character of one byte.
QChar toChar(unsigned char byte);

// Byte of one character; false when the code page has no byte for it.
bool toByte(QChar ch, unsigned char& byte);

// The whole text of bytes; never fails.
QString decode(const QByteArray& bytes);

// Bytes of a text; characters the code page lacks become '?' and clear *lossless.
QByteArray encode(const QString& text, bool* lossless = nullptr);

// True when every character of the text has a byte in the code page.
bool canEncode(const QString& text);

} // namespace Cp1250
