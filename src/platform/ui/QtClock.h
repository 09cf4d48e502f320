/*
 * Reads the current local date and time from Qt.
 */
#pragma once

#include "platform/Clock.h"

namespace qev {

class QtClock : public Clock
{
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

} // namespace qev
