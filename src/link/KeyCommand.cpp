/*
 * Reads key command texts into a key code and a shift state, checks for the plainly written form,
 * and turns texts into and back from the UTF-8 bytes they travel as.
 */
#include "link/KeyCommand.h"

#include "base/NumericValue.h"
#include "base/Rounding.h"

#include <QRegularExpression>

namespace qev {

std::optional<KeyCommand> ParseKeyCommand(const QString& text)
{
    const qsizetype split = text.indexOf(u'_');
    if (split < 0)
        return std::nullopt;
    const std::optional<qint16> key = RoundToInt16(NumericValue(QStringView(text).left(split)));
    const std::optional<qint16> shift =
        RoundToInt16(NumericValue(QStringView(text).mid(split + 1)));
    if (!key || !shift)
        return std::nullopt;
    return KeyCommand{*key, *shift};
}

bool IsPlainKeyCommand(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?[0-9]+_[+-]?[0-9]+$"));
    // The pattern alone admits "70000_0"; the parse then rejects it as beyond 16 bits.
    return plain.match(text).hasMatch() && ParseKeyCommand(text).has_value();
}

QByteArray KeyCommandBytes(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.append('\0');
    return bytes;
}

QString KeyCommandText(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace qev
