// Any bytes from an embedding host, arriving in pieces of any size as a socket delivers
// them: the frames read are the same as from the whole stream at once, the reading stops
// for good at a bad frame, and a file list in a frame gives entries without "*".
#include "fuzz/fuzzing.h"
#include "platform/instancechannel.h"

#include <QList>
#include <cstdint>

namespace {

// The frames of a stream fed in pieces; the pieces' sizes come from the first bytes.
QList<InstanceFrame> framesInPieces(const QByteArray& stream, const QByteArray& sizes, bool& bad)
{
    QList<InstanceFrame> frames;
    QByteArray buffer;
    qsizetype at = 0;
    for (qsizetype piece = 0; at < stream.size() && !bad; ++piece) {
        const qsizetype length = sizes.isEmpty() ? stream.size() : 1 + uint8_t(sizes[piece % sizes.size()]);
        buffer += stream.mid(at, length);
        at += length;
        for (;;) {
            InstanceFrame frame;
            const FrameRead read = TakeFrame(buffer, frame);
            if (read == FrameRead::Bad)
                bad = true;
            if (read != FrameRead::Complete)
                break;
            frames.append(frame);
        }
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype sizeBytes = qsizetype(data[0] % 8);
    if (size < size_t(1 + sizeBytes))
        return 0;
    const QByteArray sizes(reinterpret_cast<const char*>(data + 1), sizeBytes);
    const QByteArray stream(reinterpret_cast<const char*>(data + 1 + sizeBytes), qsizetype(size) - 1 - sizeBytes);

    bool badWhole = false, badInPieces = false;
    const QList<InstanceFrame> whole = framesInPieces(stream, {}, badWhole);
    const QList<InstanceFrame> pieces = framesInPieces(stream, sizes, badInPieces);
    check(whole == pieces && badWhole == badInPieces);

    for (const InstanceFrame& frame : whole)
        if (frame.message == InstanceMessage::CopyData && frame.lParam == InstanceMessage::HostFilesTag)
            for (const QString& file : SplitHandOverArguments(frame.payload))
                check(!file.contains(u'*'));
    return 0;
}
