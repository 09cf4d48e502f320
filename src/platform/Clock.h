#pragma once

#include <QDateTime>

namespace qev {

// The time of day, as the user's computer tells it.
class Clock
{
public:
    virtual ~Clock() = default;

    // The current local date and time.
    virtual QDateTime Now() const = 0;
};

} // namespace qev
