#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qev {

// A key command: a key code and a shift state, as the key handler takes them.
struct KeyCommand
{
    qint16 keyCode = 0;
    qint16 shiftState = 0;
};

// Reads a key command text "<key code>_<shift state>", split at its first "_". Each number is
// the numeric value of its part rounded to the nearest whole number (a half to the even
// neighbour); leading zeros and blanks do not matter and a trailing NUL ends the number.
// Nothing for a text without "_" or with a number outside 16 bits.
std::optional<KeyCommand> ParseKeyCommand(const QString& text);

// Whether the text is a key command written plainly: two whole numbers (digits with an optional
// sign) joined by "_", each within 16 bits. Other texts are ignored or read leniently by the
// receiving window ("39_0.5" acts as 39_0), which a sender may want to hear of.
bool IsPlainKeyCommand(const QString& text);

// The bytes a key command travels as: the text in UTF-8 followed by one NUL byte.
QByteArray KeyCommandBytes(const QString& text);

// The text of received bytes, decoded as UTF-8; a NUL among them stays part of the text.
QString KeyCommandText(const QByteArray& bytes);

} // namespace qev
