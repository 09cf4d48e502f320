#include "base/FillerDevice.h"

#include <algorithm>
#include <cstring>

namespace qev {

FillerDevice::FillerDevice(QIODevice& source, qint64 fillerBytes, char filler)
    : m_source(source), m_fillerBytes(fillerBytes), m_filler(filler)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 FillerDevice::readData(char* data, qint64 maxSize)
{
    // One read may span the file's end and the filler: readers take a short read for the end.
    const qint64 at = pos();
    const qint64 sourceSize = m_source.size();
    qint64 done = 0;
    if (at < sourceSize) {
        if (!m_source.seek(at))
            return -1;
        done = m_source.read(data, std::min(maxSize, sourceSize - at));
        if (done < 0)
            return -1;
        if (at + done < sourceSize)
            return done;
    }
    const qint64 filler = std::clamp<qint64>(size() - (at + done), 0, maxSize - done);
    std::memset(data + done, m_filler, std::size_t(filler));
    return done + filler;
}

} // namespace qev
