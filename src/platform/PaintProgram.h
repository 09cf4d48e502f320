#pragma once

#include <QString>
#include <QStringList>

namespace qev {

// The paint programs the editor hands a picture to, in the order it looks for them.
QStringList PaintProgramNames();

// The path of the first paint program of PaintProgramNames found as an executable file in
// the folders of the search path (the folders of PATH, in order); empty when none is there.
QString FindPaintProgram(const QStringList& searchPath);

} // namespace qev
