#include "print/CopiesRule.h"

#include "base/NumericValue.h"
#include "base/Rounding.h"
#include "base/TextWidth.h"
#include "base/WindowsKeys.h"

namespace qev {

namespace {

// The decimal text of a value, brought within 1..MaxCopies; a fraction keeps its digits.
QString WithinRange(double value)
{
    if (!(value >= 1)) // also NaN
        return QStringLiteral("1");
    if (value > MaxCopies)
        return QString::number(MaxCopies);
    return QString::number(value, 'g', 15);
}

double ValueOf(const QString& text)
{
    return FieldValue(text);
}

} // namespace

QString CopiesAfterKey(const QString& text, int keyCode)
{
    if (keyCode != keys::Up && keyCode != keys::Down)
        return text;
    return WithinRange(RoundHalfEven(ValueOf(text)) + (keyCode == keys::Up ? 1 : -1));
}

QString CopiesAfterButton(const QString& text, int index)
{
    return WithinRange(ValueOf(text) + (index == 0 ? 1 : -1));
}

QString CopiesAtClose(const QString& text)
{
    const QString narrow = Narrow(text);
    const double value = NumericValue(narrow);
    if (!(value >= 1))
        return QStringLiteral("1");
    if (value > MaxCopies)
        return QString::number(MaxCopies);
    return narrow;
}

int CopiesToPrint(const QString& text)
{
    const double value = RoundHalfEven(ValueOf(text));
    if (!(value >= 1))
        return 1;
    return value > MaxCopies ? MaxCopies : int(value);
}

} // namespace qev
