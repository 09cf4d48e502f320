#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

class QIODevice;

namespace qev {

struct PictureFacts;
class EndingHelpers;

// What came of decoding a picture in the decoding helper (qevdecode).
enum class HelperOutcome
{
    Decoded,
    // The helper found the picture data cut short, or not decodable.
    CutShort,
    Damaged,
    // The helper crashed or was ended by a kernel limit other than time (memory) before its
    // reply was whole, or answered something other than the picture asked for. A whole reply
    // counts whatever the helper does after it.
    Failed,
    // It took longer than its processor time or the editor's wait allow.
    TimedOut,
    // The user ended it (Esc, or closing the window).
    Cancelled,
    // It could not be started.
    Missing
};

struct HelperRun
{
    HelperOutcome outcome = HelperOutcome::Failed;
    QImage picture; // opaque 32-bit pixels of the size asked for, when Decoded
    // The helper's resident peak, as it read it from the kernel at its end (a helper that did
    // not answer says nothing: 0).
    qint64 peakBytes = 0;
    int endSignal = 0; // the signal that ended the helper, if one did
};

// The helper in the program folder (the folder of the running executable).
QString DecodeHelperPath();

// One decoding helper started ahead of need (`qevdecode --spare`), waiting for a picture: it has
// loaded its libraries and every reader already. Starting a helper costs far more than decoding
// a small picture, so the editor keeps one waiting and starts the next once the one it took has
// answered (started sooner, the next one's loading would take the processor from the decoding
// it is to speed up). A helper that has replied is not waited for: the kernel takes it down while
// its picture is used. The program builds one and hands it to the parts that read pictures from
// outside; it may be shared by threads. A spare that is never taken ends with this object, or
// with the process: its request socket then reads as ended.
class SpareDecodeHelper : public QObject
{
public:
    explicit SpareDecodeHelper(QString program = DecodeHelperPath());
    ~SpareDecodeHelper() override;

    // Decodes the picture of `file` (open for reading; a file, or any device whose bytes are
    // then handed over in memory) with these facts in the spare, or in a helper started for it
    // where there is none. A picture that takes longer than a few milliseconds is waited for
    // without blocking the window (RunWithoutBlocking). The helper is ended after
    // HelperWallSeconds at most. The next spare is started afterwards.
    HelperRun Decode(QIODevice& file, const PictureFacts& facts);

private:
    struct Waiting;
    // The waiting spare, taken out; null when there is none.
    std::unique_ptr<Waiting> Take();
    // Starts the next spare unless one waits already.
    void Replenish();

    QString m_program;
    std::mutex m_lock;
    std::unique_ptr<Waiting> m_waiting; // null while no spare waits
    // Helpers that have replied, waited for after their picture; the last when this goes.
    std::unique_ptr<EndingHelpers> m_ending;
};

// Decodes the picture of `file` as SpareDecodeHelper::Decode does, in a helper at `program`
// started for this picture alone.
HelperRun DecodeOutside(QIODevice& file, const PictureFacts& facts,
                        const QString& program = DecodeHelperPath());

// The same in the calling thread, for the picture open at descriptor `pictureFd`; ends the helper
// when `cancelFd` becomes readable or after `wallMilliseconds`.
HelperRun RunDecodeHelper(const QString& program, int pictureFd, const PictureFacts& facts,
                          int cancelFd, int wallMilliseconds);

// Where a picture is decoded: in a helper (every picture from outside), through the program's
// spare where one is given, else in a helper started for the picture alone; or in this process
// (the program's own sheets, and the fuzz targets, which look for faults in the checks and Qt's
// decoders under the sanitizers). `Decoding::Helper` and `Decoding::InProcess` convert to it.
struct Decoding
{
    enum Place
    {
        Helper,
        InProcess
    };

    Decoding(Place place) : place(place) {}
    Decoding(SpareDecodeHelper& spare) : spare(&spare) {}

    Place place = Helper;
    SpareDecodeHelper* spare = nullptr;
};

// Decodes the picture of `file` with these facts where asked; in this process the outcome is
// Decoded, CutShort or Damaged.
HelperRun DecodeChecked(QIODevice& file, const PictureFacts& facts, Decoding where);

// The sentence that tells the user why a picture run through the helper was not read, for the
// outcomes other than Decoded.
QString HelperRefusal(HelperOutcome outcome);

} // namespace qev
