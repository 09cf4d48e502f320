#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace qev {

struct PictureFacts;

// What came of decoding a picture in the decoding helper (qevdecode).
enum class HelperOutcome
{
    Decoded,
    // The helper found the picture data cut short, or not decodable.
    CutShort,
    Damaged,
    // The helper crashed, was ended by a kernel limit other than time (memory), or answered
    // something other than the picture asked for.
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

// Decodes the picture of `file` (open for reading; a file, or any device whose bytes are then
// handed over in memory) with these facts in the helper at `program`, without blocking the
// window (RunWithoutBlocking). The helper is ended after HelperWallSeconds at most.
HelperRun DecodeOutside(QIODevice& file, const PictureFacts& facts,
                        const QString& program = DecodeHelperPath());

// The same in the calling thread, for the picture open at descriptor `pictureFd`; ends the helper
// when `cancelFd` becomes readable or after `wallMilliseconds`.
HelperRun RunDecodeHelper(const QString& program, int pictureFd, const PictureFacts& facts,
                          int cancelFd, int wallMilliseconds);

// Where a picture is decoded: in the helper (every picture the editor reads), or in this process
// (the fuzz targets, which look for faults in the checks and Qt's decoders under the sanitizers).
enum class Decoding
{
    Helper,
    InProcess
};

// Decodes the picture of `file` with these facts where asked; in this process the outcome is
// Decoded, CutShort or Damaged.
HelperRun DecodeChecked(QIODevice& file, const PictureFacts& facts, Decoding where);

// The sentence that tells the user why a picture run through the helper was not read, for the
// outcomes other than Decoded.
QString HelperRefusal(HelperOutcome outcome);

} // namespace qev
