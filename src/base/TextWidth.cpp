/*
 * Converts text between half-width and full-width forms: ASCII and the space by fixed code-point
 * offsets, half-width katakana through the FullKana table. Widen walks by index so it can look one
 * character ahead and fold a following voiced or semi-voiced mark into its kana. Narrow reads one
 * character at a time and may write two, splitting a marked kana into its base and the mark. Both
 * directions share the same predicates, so changing which kana take a mark changes both.
 */
#include "base/TextWidth.h"

#include <array>

namespace qev {

namespace {

constexpr char16_t HalfKanaFirst = 0xFF61;
constexpr char16_t HalfKanaLast = 0xFF9F;
constexpr char16_t HalfVoicedMark = 0xFF9E;
// Equal to HalfKanaLast, so the semi-voiced mark is also the table's last entry.
constexpr char16_t HalfSemiVoicedMark = 0xFF9F;

// Full-width forms of U+FF61..U+FF9F, in order.
constexpr std::array<char16_t, 63> FullKana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};

constexpr char16_t KanaU = 0x30A6;
constexpr char16_t KanaVu = 0x30F4;

bool TakesVoicedMark(char16_t kana)
{
    // カ..ト (every other code point) and ハ..ホ (every third) have voiced forms at +1.
    if (kana >= 0x30AB && kana <= 0x30C2)
        return (kana - 0x30AB) % 2 == 0;
    // The even/odd count restarts here: 0x30C4, 0x30C6 and 0x30C8 qualify, 0x30C5 and 0x30C7 do
    // not.
    if (kana >= 0x30C4 && kana <= 0x30C8)
        return (kana - 0x30C4) % 2 == 0;
    if (kana >= 0x30CF && kana <= 0x30DB)
        return (kana - 0x30CF) % 3 == 0;
    return kana == KanaU;
}

bool TakesSemiVoicedMark(char16_t kana)
{
    return kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0;
}

char16_t VoicedForm(char16_t kana)
{
    // KanaU is the only base whose voiced form is not at +1.
    return kana == KanaU ? KanaVu : char16_t(kana + 1);
}

// The half-width character whose full-width form is c, or 0.
char16_t HalfKanaFor(char16_t c)
{
    // A linear scan; the matching index is the offset from HalfKanaFirst, so entry 0 maps back to
    // U+FF61.
    for (std::size_t i = 0; i < FullKana.size(); ++i) {
        if (FullKana[i] == c)
            return char16_t(HalfKanaFirst + i);
    }
    return 0;
}

} // namespace

QString Widen(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u' ') {
            out.append(QChar(0x3000));
        } else if (c >= 0x21 && c <= 0x7E) {
            // A fixed offset: 0x41 becomes 0xFF21.
            out.append(QChar(char16_t(c - 0x21 + 0xFF01)));
        } else if (c >= HalfKanaFirst && c <= HalfKanaLast) {
            char16_t full = FullKana[c - HalfKanaFirst];
            // 0 past the end never equals a mark, so a kana at the end of the text stands alone.
            const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
            if (next == HalfVoicedMark && TakesVoicedMark(full)) {
                full = VoicedForm(full);
                ++i;
            } else if (next == HalfSemiVoicedMark && TakesSemiVoicedMark(full)) {
                // Semi-voiced forms lie two above the base: 0x30CF becomes 0x30D1.
                full = char16_t(full + 2);
                ++i;
            }
            out.append(QChar(full));
        } else {
            out.append(QChar(c));
        }
    }
    return out;
}

QString Narrow(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == 0x3000) {
            out.append(u' ');
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            out.append(QChar(char16_t(c - 0xFF01 + 0x21)));
        } else if (const char16_t half = HalfKanaFor(c)) {
            out.append(QChar(half));
        } else if (c == KanaVu) {
            out.append(QChar(HalfKanaFor(KanaU)));
            out.append(QChar(HalfVoicedMark));
        } else if (TakesVoicedMark(char16_t(c - 1)) && c - 1 != KanaU) {
            out.append(QChar(HalfKanaFor(char16_t(c - 1))));
            out.append(QChar(HalfVoicedMark));
        } else if (TakesSemiVoicedMark(char16_t(c - 2))) {
            out.append(QChar(HalfKanaFor(char16_t(c - 2))));
            out.append(QChar(HalfSemiVoicedMark));
        } else {
            out.append(qc);
        }
    }
    return out;
}

} // namespace qev
