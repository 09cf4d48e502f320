#pragma once

#include "platform/KeyChannel.h"

namespace qev {

// Delivers one frame to the window listening under the title and waits for its answer: up to
// timeoutMs milliseconds for the whole exchange (connecting, sending, the answer), or as long
// as it takes when timeoutMs is negative (the receiver may be asking its user a question).
// Blocks the calling thread. A frame of more than 64 KiB is not sent (Failed).
SendResult SendKeyFrame(const QString& title, const KeyFrame& frame, int timeoutMs = -1);

} // namespace qev
