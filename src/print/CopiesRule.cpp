/*
 * Rewrites or reads the copies field. Every rule clamps to 1..MaxCopies and turns any value that
 * is not at least 1 into "1".
 */
#include "print/CopiesRule.h"

#include "base/NumericValue.h"
#include "base/Rounding.h"
#include "base/TextWidth.h"

namespace qev {

namespace {

// The decimal text of a value, brought within 1..MaxCopies; a fraction keeps its digits.
QString WithinRange(double value)
{
    if (!(value >= 1)) // also NaN
        return QStringLiteral("1");
    if (value > MaxCopies)
        return QString::number(MaxCopies);
    // Fifteen significant digits keep a fraction such as 3.5 without binary noise like
    // 3.5000000000000001.
    return QString::number(value, 'g', 15);
}

double Delta(CopiesStep step)
{
    return step == CopiesStep::Up ? 1 : -1;
}

} // namespace

QString StepWholeCopies(const QString& text, CopiesStep step)
{
    // Rounding comes before the step: "2.5" rounds to 2, and Up gives "3"; "3.5" rounds to 4, and
    // Up gives "5".
    return WithinRange(RoundHalfEven(FieldValue(text)) + Delta(step));
}

QString StepCopies(const QString& text, CopiesStep step)
{
    return WithinRange(FieldValue(text) + Delta(step));
}

QString CopiesAtClose(const QString& text)
{
    const QString narrow = Narrow(text);
    const double value = NumericValue(narrow);
    if (!(value >= 1))
        return QStringLiteral("1");
    if (value > MaxCopies)
        return QString::number(MaxCopies);
    // In range, the narrowed text itself is kept rather than the number, so "2.50" stays "2.50".
    return narrow;
}

int CopiesToPrint(const QString& text)
{
    const double value = RoundHalfEven(FieldValue(text));
    if (!(value >= 1))
        return 1;
    return value > MaxCopies ? MaxCopies : int(value);
}

} // namespace qev
