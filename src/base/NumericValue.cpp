/*
 * Reads the number a text begins with by copying its sign, digits, point and exponent, without
 * blanks, into a plain ASCII string, then converting that with strtod_l under the "C" locale, so
 * the decimal point is '.' whatever the process locale is; FieldValue passes the text through
 * Narrow first.
 */
#include "base/NumericValue.h"

#include "base/TextWidth.h"

#include <QByteArray>

#include <locale.h>
#include <stdlib.h>

namespace qev {

namespace {

bool IsSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Collects the characters that form the number, without the skipped ones, in the plain
// form strtod reads.
QByteArray CollectNumber(QStringView text)
{
    QByteArray out;
    qsizetype i = 0;
    // peek skips blanks at the current position and gives NUL past the end; NUL is neither digit,
    // sign, point nor 'e', so it stops every step below.
    const auto peek = [&]() -> QChar {
        while (i < text.size() && IsSkipped(text[i]))
            ++i;
        return i < text.size() ? text[i] : QChar(u'\0');
    };
    const auto takeDigits = [&](QByteArray& into) {
        int count = 0;
        for (QChar c = peek(); IsDigit(c); c = peek()) {
            into.append(char(c.unicode()));
            ++i;
            ++count;
        }
        return count;
    };

    if (const QChar c = peek(); c == u'+' || c == u'-') {
        out.append(char(c.unicode()));
        ++i;
    }
    int digits = takeDigits(out);
    if (peek() == u'.') {
        out.append('.');
        ++i;
        digits += takeDigits(out);
    }
    // A sign or point with no digit at all, as in "-." or "+e5", gives an empty result, which
    // NumericValue turns into 0.
    if (digits == 0)
        return {};
    // An exponent is kept only with at least one digit: for "12e+" i goes back to the 'e' and the
    // result is "12".
    if (const QChar e = peek(); e == u'e' || e == u'E') {
        const qsizetype beforeExponent = i;
        QByteArray exponent("e");
        ++i;
        if (const QChar s = peek(); s == u'+' || s == u'-') {
            exponent.append(char(s.unicode()));
            ++i;
        }
        if (takeDigits(exponent) > 0)
            out.append(exponent);
        else
            i = beforeExponent;
    }
    return out;
}

locale_t CLocale()
{
    // The locale is made on the first call and kept for the rest of the process.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

double NumericValue(QStringView text)
{
    const QByteArray number = CollectNumber(text);
    if (number.isEmpty())
        return 0.0;
    return strtod_l(number.constData(), nullptr, CLocale());
}

double FieldValue(QStringView text)
{
    return NumericValue(Narrow(text.toString()));
}

} // namespace qev
