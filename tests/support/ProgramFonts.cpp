// Linked into every test: the tests draw with the fonts the program draws with, which must be
// set up before the application object looks up its first font.

#include "platform/BitmapFonts.h"

namespace {

const bool programFonts = qev::EnableBitmapFonts();

} // namespace
