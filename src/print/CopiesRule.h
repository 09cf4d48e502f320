#pragma once

#include <QString>

namespace qev {

// The rules of the copies field `TextPrt` of the print dialog. The field holds text as typed;
// its value is the number it begins with once full-width characters are narrowed (digits typed
// through an input method count), and a value below 1 becomes "1". No job prints more than
// MaxCopies pages, so every rule also brings a larger value down to it.

inline constexpr int MaxCopies = 999;

// The field after a key press, before the key itself acts. The Up arrow (key code 38) adds 1
// to the field's whole-number value (half to even; no number counts as 0) and the Down arrow
// (40) takes 1 away, within 1..MaxCopies. Every other key leaves the field as it is, so that
// what is being typed (a sign, a digit from an input method) is not turned into another number
// before its next character lands; the dialog tidies the field when it closes.
QString CopiesAfterKey(const QString& text, int keyCode);

// The field after "▲" (index 0: plus 1) or "▼" (index 1: minus 1); a fraction stays
// ("2.5" gives "3.5"). The result is brought within 1..MaxCopies.
QString CopiesAfterButton(const QString& text, int index);

// The field as the dialog leaves it: full-width characters narrowed (so digits typed through an
// input method count), then a value below 1 becomes "1" and one above MaxCopies "999".
QString CopiesAtClose(const QString& text);

// The number of pages of a job: the field's numeric value rounded (half to even), within
// 1..MaxCopies.
int CopiesToPrint(const QString& text);

} // namespace qev
