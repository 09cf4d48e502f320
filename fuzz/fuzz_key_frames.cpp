// What a peer of the key-command channel sends: the byte stream cut into frames by the frame
// reader, each frame's bytes read as a command text and dispatched through the mailbox as the
// main window does. The first input byte sets the size of the pieces the stream arrives in.

#include "FuzzSupport.h"
#include "link/CommandMailbox.h"
#include "link/KeyCommand.h"
#include "platform/KeyFrameCodec.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = qsizetype(data[0]) + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    qev::CommandMailbox mailbox([](int keyCode, int shiftState) {
        FUZZ_CHECK(keyCode >= -32768 && keyCode <= 32767);
        FUZZ_CHECK(shiftState >= -32768 && shiftState <= 32767);
    });
    qev::KeyFrameReader reader;
    QByteArray taken; // the frames taken, encoded again
    bool broken = false;
    for (qsizetype at = 0; at < stream.size() && !broken; at += piece) {
        reader.Append(stream.mid(at, piece));
        qev::KeyFrame frame;
        for (;;) {
            const qev::KeyFrameReader::Status status = reader.Next(frame);
            if (status == qev::KeyFrameReader::Status::Broken)
                broken = true;
            if (status != qev::KeyFrameReader::Status::Frame)
                break;
            FUZZ_CHECK(frame.bytes.size() <= qsizetype(qev::MaxFrameBytes));
            taken += qev::EncodeKeyFrame(frame);
            mailbox.Post(qev::KeyCommandText(frame.bytes));
            FUZZ_CHECK(mailbox.Caption() == qev::CommandMailbox::Idle);
        }
    }
    // The frames are the stream's bytes, in order, and what is left waits in the reader.
    FUZZ_CHECK(stream.startsWith(taken));
    FUZZ_CHECK(broken || taken.size() + reader.Buffered() == stream.size());
    return 0;
}
