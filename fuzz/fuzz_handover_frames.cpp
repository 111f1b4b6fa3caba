// Any bytes from another copy of the program, read as hand-over frames: every frame taken
// is the bytes it came from, no payload passes the bound, and the arguments of a payload
// survive being handed over again.
#include "fuzz/fuzzing.h"
#include "platform/instancechannel.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray buffer(reinterpret_cast<const char*>(data), qsizetype(size));
    for (;;) {
        const QByteArray before = buffer;
        InstanceFrame frame;
        const FrameRead read = TakeFrame(buffer, frame);
        if (read != FrameRead::Complete) {
            check(buffer == before); // nothing is taken from an unfinished or bad frame
            break;
        }
        check(frame.payload.size() <= MaxFramePayload);
        const QByteArray encoded = EncodeFrame(frame);
        check(before.startsWith(encoded) && buffer == before.mid(encoded.size()));

        const QStringList arguments = SplitHandOverArguments(frame.payload);
        for (const QString& argument : arguments)
            check(!argument.contains(u'*') && !argument.contains(QChar(0)));
        check(SplitHandOverArguments(JoinHandOverArguments(arguments)) == arguments);
    }
    return 0;
}
