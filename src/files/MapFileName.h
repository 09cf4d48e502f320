#pragma once

#include <QString>

namespace qev {

// The name a map is saved under, from the name typed in the file panel. When the name holds
// any of the characters " \ / : , ; * ? < > | the whole name is widened (letters, digits and
// the dot of an extension included), so "a:b.bmp" becomes "ａ：ｂ．ｂｍｐ"; a backslash left
// after that becomes "￥". A name that starts with "." is widened whole in the same way, so
// ".map" becomes "．ｍａｐ" and is listed like any other. Any other name stays as typed.
QString CleanMapFileName(const QString& typed);

} // namespace qev
