#pragma once
// Writing a frame shot: JPEG through libjpeg-turbo (baseline, the library's defaults
// besides the quality) or BMP, each saved atomically, or the picture on the clipboard.

#include <QByteArray>
#include <QString>

class QImage;

// The picture as a baseline JPEG file's bytes at a quality of 1 to 100; empty for a null
// picture or when the encoder fails.
QByteArray EncodeJpeg(const QImage& image, int quality = 90);

enum class FrameShotFormat { Jpeg, Bmp };

// Writes the picture to the file (a temporary file renamed over it). False with a
// readable reason in error when the picture is empty or the file cannot be written; the
// file that was there is then left as it was.
bool SaveFrameShot(const QImage& image, const QString& path, FrameShotFormat format, QString* error = nullptr);

// Puts the picture on the system clipboard.
void CopyFrameShotToClipboard(const QImage& image);
