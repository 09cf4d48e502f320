// What a peer of the key-command channel sends: the byte stream cut into frames by the frame
// reader, each frame's bytes read as a command text and dispatched by the message hook to the
// key handler of a 12 x 10 map, as the main window does (without a window). The first input
// byte sets the size of the pieces the stream arrives in.

#include "FuzzSupport.h"
#include "base/KeyFrameCodec.h"
#include "canvas/KeyHandler.h"
#include "canvas/MapCanvas.h"
#include "canvas/TileStepper.h"
#include "link/HandOff.h"
#include "link/KeyCommand.h"
#include "link/MessageHook.h"
#include "platform/Dialogs.h"
#include "platform/KeyChannel.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Every question answered yes, so that each command goes as far as it can.
class YesDialogs : public qev::Dialogs
{
public:
    qev::Answer MessageBox(const qev::MessageRequest&) override { return qev::AnswerYes; }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> OpenFile(const qev::OpenFileRequest&) override { return {}; }
    std::optional<qev::Colour> ChooseColour() override { return {}; }
    void Notify(const QString&) override {}
};

class NoTiles : public qev::TileStepper
{
public:
    void ReselectTile() override {}
    void SelectPreviousTile() override {}
    void SelectNextTile() override {}
};

// The channel's receiving side without a socket: the frames the reader takes are handed to the
// receiver that the hook listens with.
class FrameChannel : public qev::KeyChannel
{
public:
    bool Listen(const QString&, Receiver receiver) override
    {
        m_receiver = std::move(receiver);
        return true;
    }
    bool Close() override { return true; }
    qev::SendResult Send(const QString&, const qev::KeyFrame&) override
    {
        return qev::SendResult::NoWindow;
    }
    void Receive(const qev::KeyFrame& frame) const { m_receiver(frame); }

private:
    Receiver m_receiver;
};

struct Editor
{
    Editor()
    {
        canvas.Viewport().SetViewportSize({549, 484});
        canvas.LayOutGrid({1024, 768});
        canvas.Resize({12, 10});
    }

    QTemporaryDir folder; // the settings folder, without a picture to paste
    QString settings = folder.path();
    qev::MapCanvas canvas;
    NoTiles tiles;
    YesDialogs dialogs;
    qev::KeyHandler keys{{canvas, tiles,
                          [this] { qev::PasteHandedPicture(canvas, settings, dialogs); },
                          [] { return false; }}};
    FrameChannel channel;
    qev::MessageHook hook{channel, dialogs, [this](int keyCode, int shiftState) {
                              FUZZ_CHECK(keyCode >= -32768 && keyCode <= 32767);
                              FUZZ_CHECK(shiftState >= -32768 && shiftState <= 32767);
                              keys.HandleKey(keyCode, shiftState);
                              const QPoint cursor = canvas.CursorPos();
                              FUZZ_CHECK(cursor.x() >= 0 && cursor.y() >= 0);
                          }};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    SilenceQtMessages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static Editor editor;
    static const bool hooked = editor.hook.HookWindow(QStringLiteral("fuzz"));
    FUZZ_CHECK(hooked);
    const qsizetype piece = qsizetype(data[0]) + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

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
            editor.channel.Receive(frame);
        }
    }
    // The frames are the stream's bytes, in order, and what is left waits in the reader.
    FUZZ_CHECK(stream.startsWith(taken));
    FUZZ_CHECK(broken || taken.size() + reader.Buffered() == stream.size());
    return 0;
}
