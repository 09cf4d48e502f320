#pragma once

#include "base/KeyFrame.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace qev {

enum class SendResult
{
    Delivered,    // the receiver carried the command out and answered
    NoWindow,     // no window listens under that title
    Failed,       // the connection broke or the answer did not come in time
    UnsafeFolder, // the channel folder is not this user's private folder: nothing was tried
};

// The key-command transport between windows of the program family, each window reached by
// its exact title. Receiving happens on the GUI thread, one frame after another; the sender
// waits until the receiver has handled its frame.
class KeyChannel
{
public:
    using Receiver = std::function<void(const KeyFrame&)>;

    virtual ~KeyChannel() = default;

    // Starts listening under the title; each frame goes to the receiver. False when the
    // channel cannot be opened (another live window holds the title, or the folder is unsafe).
    virtual bool Listen(const QString& title, Receiver receiver) = 0;
    // Stops listening; false when the channel could not be closed cleanly.
    virtual bool Close() = 0;
    // Delivers one frame to the window with exactly that title and waits for its answer.
    virtual SendResult Send(const QString& title, const KeyFrame& frame) = 0;
};

} // namespace qev
