#pragma once

#include <QFont>

namespace qev {

// A font made ready for drawing into a picture, one device pixel to the pixel and without
// anti-aliasing: the face, and whether its bold is made by drawing the face twice, the second
// time one pixel to the right.
struct PictureFont
{
    QFont face;
    bool overstrike = false;
};

} // namespace qev
