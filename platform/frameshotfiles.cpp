// Frame-shot files: JPEG by libjpeg-turbo, BMP by Qt's writer, saved atomically.
#include "platform/frameshotfiles.h"

#include "platform/core/textfile.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back out.
struct JpegError {
    // Must stay the first member: libjpeg only knows the address of this part, and JpegErrorExit
    // casts that address back to the whole JpegError to reach the jump buffer.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void JpegSilence(j_common_ptr) {}

// Runs the encoder on 8-bit RGB rows; kept apart from Qt objects so that a jump out of
// libjpeg leaves nothing with a destructor behind.
bool CompressRgb(const unsigned char* pixels, int width, int height, int stride, int quality,
                 unsigned char** output, unsigned long* size)
{
    // Zeroed so that jpeg_destroy_compress also works when creating the compressor is what failed.
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JpegErrorExit;
    error.manager.output_message = JpegSilence;
    // setjmp returns 0 when called here and 1 when JpegErrorExit jumps back. It has to come before
    // the first libjpeg call that can fail, or the jump would have no valid target.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With a null output and a size of 0 the library allocates the buffer itself and enlarges it
    // as needed; the final pointer and size are stored by jpeg_finish_compress.
    jpeg_mem_dest(&info, output, size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE); // baseline tables
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are found by the stride, not by width times 3, as they may be padded: 5 pixels take
        // 15 bytes, but with a stride of 16 row 2 starts at byte 32. jpeg_write_scanlines advances
        // next_scanline, which ends the loop.
        JSAMPROW row = const_cast<JSAMPROW>(pixels + std::size_t(info.next_scanline) * std::size_t(stride));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

QByteArray EncodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    // The quality is forced into range, so 0 encodes as 1 and 150 as 100.
    const bool ok = CompressRgb(rgb.constBits(), rgb.width(), rgb.height(), int(rgb.bytesPerLine()),
                                std::clamp(quality, 1, 100), &output, &size);
    QByteArray bytes;
    if (ok && output)
        bytes = QByteArray(reinterpret_cast<const char*>(output), qsizetype(size));
    // The buffer comes from malloc inside libjpeg, so it goes back through free; bytes already
    // holds its own copy.
    std::free(output);
    return bytes;
}

bool SaveFrameShot(const QImage& image, const QString& path, FrameShotFormat format, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (image.isNull())
        return fail(QStringLiteral("there is no picture to save"));
    QByteArray bytes;
    if (format == FrameShotFormat::Jpeg) {
        bytes = EncodeJpeg(image, 90);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
            bytes.clear();
    }
    // Both encoders report failure through empty bytes. Checking before the write keeps an
    // existing file from being replaced by an empty one.
    if (bytes.isEmpty())
        return fail(QStringLiteral("the picture could not be encoded"));
    return TextFile::writeBytes(path, bytes, error);
}

void CopyFrameShotToClipboard(const QImage& image)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(image);
}
