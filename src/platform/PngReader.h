#pragma once

#include <QString>

namespace qev {

class Surface;

// The image-conversion library's PNG reader: draws the PNG file at `path` with its top-left at
// (0, 0) of the surface, which the caller has already given the picture's size; what does not
// fit is cut off. Transparent parts are laid over what the surface shows. Returns 0 on success
// and a non-zero status when the file is no PNG, is damaged or cut short, or holds a picture
// over MaxPictureSide pixels wide or tall or MaxPictureBytes decoded (refused before anything
// is allocated).
int DCReadPNG(const QString& path, Surface& surface);

} // namespace qev
