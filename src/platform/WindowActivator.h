#pragma once

#include <QString>

namespace qev {

// Brings another program's window to the front.
class WindowActivator
{
public:
    virtual ~WindowActivator() = default;

    // Activates the top-level window whose title equals the text or, failing that, begins
    // with it; false when there is none or the desktop does not allow it.
    virtual bool Activate(const QString& title) = 0;
};

} // namespace qev
