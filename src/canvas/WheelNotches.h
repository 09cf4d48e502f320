#pragma once

#include <QList>

namespace qev {

// Turns the rotation of wheel events into wheel messages of one notch (120 units) each. A
// mouse wheel turns a notch at a time; a touchpad or a smooth wheel sends small amounts, which
// add up here, so one swipe scrolls as far as the notches it adds up to. Turning back drops
// what was left over in the other direction; an event without rotation gives nothing.
class WheelNotches
{
public:
    static constexpr int Notch = 120;

    // The messages (each +120 or -120) that an event turning the wheel by `delta` completes.
    QList<int> Add(int delta);

private:
    int m_rest = 0;
};

} // namespace qev
