#pragma once

#include <QString>

namespace qev {

// "Ver. " + major + "." + minor as two digits + five blanks: "Ver. 24.00     ".
QString VersionText(int major, int minor);

} // namespace qev
