/*
 * Adds up wheel rotation into whole notches, carrying the remainder in m_rest from one event to
 * the next.
 */
#include "canvas/WheelNotches.h"

namespace qev {

QList<int> WheelNotches::Add(int delta)
{
    if (delta == 0)
        return {};
    // Example: a rest of 60 followed by a delta of -30 gives a rest of -30 and no message.
    if ((delta > 0) != (m_rest > 0) && m_rest != 0)
        m_rest = 0;
    m_rest += delta;
    QList<int> messages;
    while (m_rest >= Notch || m_rest <= -Notch) {
        const int notch = m_rest > 0 ? Notch : -Notch;
        messages.append(notch);
        m_rest -= notch;
    }
    return messages;
}

} // namespace qev
