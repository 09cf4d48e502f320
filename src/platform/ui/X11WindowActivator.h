#pragma once

#include "platform/WindowActivator.h"

namespace qev {

// Activates a window of the X display by its title: asks the window manager through
// _NET_ACTIVE_WINDOW and also raises and focuses the window itself, so that it works with
// and without a window manager. Fails where there is no X display.
class X11WindowActivator : public WindowActivator
{
public:
    bool Activate(const QString& title) override;
};

} // namespace qev
