#pragma once

class QWidget;

namespace qev {

// Shows a window of the program modally: the rest of the program takes no input until the
// window has hidden itself (or been destroyed). The Qt implementation runs an event loop until
// then; tests drive the window from a script instead and return at once.
class ModalRunner
{
public:
    virtual ~ModalRunner() = default;

    // Shows the window as it is (hidden windows keep their state, a maximised one opens
    // maximised) and returns once it is hidden or gone.
    virtual void RunModal(QWidget& window) = 0;
};

} // namespace qev
