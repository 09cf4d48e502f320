#pragma once

#include <functional>

namespace qev {

// Runs `work` on a worker thread while the calling thread's event loop goes on, and returns when
// it is done. Windows repaint meanwhile; keys, clicks and the key-command channel wait (so no
// second edit starts under the first) and are handed on once the work has ended; Esc ends the
// work early, and so does a request to close a window, which is made again once the work has
// ended. After a second the pointer shows busy.
// `work` gets a descriptor that becomes readable when it is to stop, and should then return
// soon. Without an application object, or off its thread, `work` runs in the calling thread.
void RunWithoutBlocking(const std::function<void(int cancelFd)>& work);

} // namespace qev
