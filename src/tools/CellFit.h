#pragma once

#include <QImage>
#include <QRect>

namespace qev {

// The `source` part of a picture resampled to `target` pixels, whatever the proportions.
// Along a side that shrinks, each new pixel is the average of the source pixels it covers
// (weighted by how much of each it covers), so thin lines and photos keep their look; along a
// side that grows or stays, each new pixel repeats the source pixel under it, so small
// pictures stay crisp. Pixels are taken as opaque.
QImage FitPicture(const QImage& picture, const QRect& source, QSize target);

} // namespace qev
