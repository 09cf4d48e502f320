#pragma once

#include <QImage>

namespace qev {

// The quality (Qt's 0..100, which picks zlib's level) for writing the picture as PNG: 80, a
// light compression that packs maps (large flat areas) almost as well as the strongest in a
// fraction of the time; or 100, stored without compression, for a picture that a sample of
// its rows shows does not compress (noise, photos), where compressing costs time for nothing.
int PngQualityFor(const QImage& picture);

} // namespace qev
