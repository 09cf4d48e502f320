#pragma once

#include <QByteArray>

namespace qev::test {

// Pictures crafted to cost the decoders far more than a header check that counts too little
// sees, made byte by byte.

// A 1 x 1 grey PNG with `count` compressed texts of nearly 8 MB each: the decoder keeps every
// text, and Qt copies each.
QByteArray PngWithTexts(int count);
// An icon file whose one image is the PNG.
QByteArray IconAround(const QByteArray& png);
// A GIF whose graphic-control block has size 0: Qt's reader then skips what follows as
// sub-blocks, so the frame a reader that skips only the block sees (2 x 2) is not the one Qt
// decodes (width x height, its codes all clear codes).
QByteArray GifWithHiddenFrame(int width, int height);
// A JPEG frame of four components whose one scan codes the first only.
QByteArray JpegMissingComponents(int width, int height);
// A 32 x 32 JPEG with `count` comments of 64 KB.
QByteArray JpegWithComments(int count);

} // namespace qev::test
