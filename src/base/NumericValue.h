#pragma once

#include <QStringView>

namespace qev {

// The number a text begins with. Blanks, tabs and line feeds anywhere in the text are
// skipped; then an optional sign, digits 0-9, an optional decimal point with digits and an
// optional exponent (e or E, optional sign, digits) are read. Reading stops at the first
// character that cannot continue the number (a letter, a comma, a NUL, a full-width digit,
// a carriage return). A text that begins with no number gives 0. Too large a number gives
// an infinite value, which every caller's range check then refuses.
double NumericValue(QStringView text);

// The number typed into a numeric field of a window (map size, copies, print offsets): as
// NumericValue, with full-width digits, signs, points and blanks, which a user types with the
// input method on, read as their half-width forms ("２０" is 20).
double FieldValue(QStringView text);

} // namespace qev
