#pragma once

#include <QString>

namespace qev {

// The rules of the print dialog's copies field. The field holds text as typed;
// its value is the number it begins with once full-width characters are narrowed (digits typed
// through an input method count), and a value below 1 becomes "1". No job prints more than
// MaxCopies pages, so every rule also brings a larger value down to it.

inline constexpr int MaxCopies = 999;

// One copy more or one fewer.
enum class CopiesStep
{
    Up,
    Down
};

// The field after a whole step (the arrow keys): its value rounded to a whole number (half to
// even; no number counts as 0), then one more or one fewer, within 1..MaxCopies.
QString StepWholeCopies(const QString& text, CopiesStep step);

// The field after a plain step ("▲", "▼"): one more or one fewer, a fraction kept ("2.5" gives
// "3.5"), brought within 1..MaxCopies.
QString StepCopies(const QString& text, CopiesStep step);

// The field as the dialog leaves it: full-width characters narrowed (so digits typed through an
// input method count), then a value below 1 becomes "1" and one above MaxCopies "999".
QString CopiesAtClose(const QString& text);

// The number of pages of a job: the field's numeric value rounded (half to even), within
// 1..MaxCopies.
int CopiesToPrint(const QString& text);

} // namespace qev
