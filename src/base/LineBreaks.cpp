#include "base/LineBreaks.h"

#include <algorithm>

namespace qev {

namespace {

bool IsLatinWordChar(QChar c)
{
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'_' || c == u'\'');
}

// Characters that may not begin a line.
bool CannotStartLine(QChar c)
{
    static const QString closing =
        QStringLiteral("、。，．・：；？！ー〜）」』】〕〉》｝］),.:;?!%…"
                       "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ゛゜ヽヾゝゞ々");
    return closing.contains(c);
}

// Characters that may not end a line.
bool CannotEndLine(QChar c)
{
    static const QString opening = QStringLiteral("（「『【〔〈《｛［([{");
    return opening.contains(c);
}

bool IsSpace(QChar c)
{
    return c == u' ' || c == u'\u3000' || c == u'\t';
}

// Whether a line may break between text[i - 1] and text[i].
bool MayBreakBefore(QStringView text, qsizetype i)
{
    const QChar before = text[i - 1];
    const QChar after = text[i];
    if (IsSpace(after))
        return false; // the break comes after the spaces
    if (IsSpace(before))
        return true;
    if (CannotStartLine(after) || CannotEndLine(before))
        return false;
    if (IsLatinWordChar(before) && IsLatinWordChar(after))
        return false;
    // Inside Latin text (a path, a sentence in English) only spaces and slashes break.
    if (before.unicode() < 0x80 && after.unicode() < 0x80)
        return before == u'/' || before == u'-';
    return true;
}

// A break that ends a phrase: after 、。！？, a space or a slash, before an opening bracket.
bool EndsPhrase(QStringView text, qsizetype i)
{
    static const QString ends = QStringLiteral("、。，！？」』）/");
    const QChar before = text[i - 1];
    return ends.contains(before) || IsSpace(before) || CannotEndLine(text[i]);
}

bool IsHiragana(QChar c)
{
    return c >= u'\u3041' && c <= u'\u309F';
}

// A break where a run of hiragana (the particles and endings that close a phrase) meets the
// kanji, katakana or Latin text that opens the next one: "ファイルを|開けません".
bool StartsPhrase(QStringView text, qsizetype i)
{
    return IsHiragana(text[i - 1]) && !IsHiragana(text[i]);
}

QStringView WithoutTrailingSpaces(QStringView text)
{
    while (!text.isEmpty() && IsSpace(text.back()))
        text.chop(1);
    return text;
}

} // namespace

QStringList BreakLine(const QString& line, int maxWidth, const TextMeasure& widthOf)
{
    QStringList lines;
    QStringView rest(line);
    while (widthOf(WithoutTrailingSpaces(rest)) > maxWidth) {
        // The longest head that fits, one character at least.
        qsizetype fits = 1;
        while (fits < rest.size() &&
               widthOf(WithoutTrailingSpaces(rest.left(fits + 1))) <= maxWidth)
            ++fits;
        // The last break of the best kind: one that ends a phrase, else one that starts the
        // next, as long as either keeps the line a third full; else any; else where it must.
        qsizetype phraseEnd = 0;
        qsizetype phraseStart = 0;
        qsizetype anyBreak = 0;
        for (qsizetype i = std::min(fits, rest.size() - 1); i > 0; --i) {
            if (!MayBreakBefore(rest, i))
                continue;
            if (anyBreak == 0)
                anyBreak = i;
            if (widthOf(rest.left(i)) * 3 < maxWidth)
                continue;
            if (phraseEnd == 0 && EndsPhrase(rest, i))
                phraseEnd = i;
            if (phraseStart == 0 && StartsPhrase(rest, i))
                phraseStart = i;
        }
        const qsizetype chosen = phraseEnd     ? phraseEnd
                                 : phraseStart ? phraseStart
                                 : anyBreak    ? anyBreak
                                               : fits;
        lines.append(WithoutTrailingSpaces(rest.left(chosen)).toString());
        rest = rest.mid(chosen);
        while (!rest.isEmpty() && IsSpace(rest.front()))
            rest = rest.mid(1);
    }
    if (!rest.isEmpty() || lines.isEmpty())
        lines.append(rest.toString());
    return lines;
}

QString BreakLines(const QString& text, int maxWidth, const TextMeasure& widthOf)
{
    QStringList out;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        out.append(BreakLine(line, maxWidth, widthOf));
    }
    return out.join(u'\n');
}

} // namespace qev
