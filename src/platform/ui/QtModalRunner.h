#pragma once

#include "platform/ModalRunner.h"

namespace qev {

// Shows a window application-modal and runs an event loop until it is hidden or destroyed.
class QtModalRunner : public ModalRunner
{
public:
    void RunModal(QWidget& window) override;
};

} // namespace qev
