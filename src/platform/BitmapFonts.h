#pragma once

#include <QList>
#include <QStringList>

namespace qev {

// Lets this program, and no other, draw with the bitmap Gothic (faces::BitmapGothic): the
// system's font settings turn bitmap fonts away, so the program loads the same settings
// with an exception for that family, and with the extra font folders given. Must run before
// the first font is looked up, best before the application object exists. False when the
// settings could not be loaded or the bitmap Gothic is not installed; stamps then use the
// scalable Gothic.
bool EnableBitmapFonts(const QStringList& extraFolders = {});

// The pixel sizes of the family's faces that are not scalable, in the current settings.
QList<int> BitmapPixelSizes(const QString& family);

} // namespace qev
