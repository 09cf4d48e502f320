#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace qev {

// Measures the width of a piece of text in pixels.
using TextMeasure = std::function<int(QStringView)>;

// Breaks one line of text into lines no wider than `maxWidth` where Japanese and Latin text
// may break: between kana and kanji, after a space, but never before closing punctuation,
// small kana or the long-vowel mark, never after an opening bracket and never inside a run of
// Latin letters and digits. Of the breaks that keep a line at least a third full, one that
// ends a phrase (after 、。！？, a space or a slash, before an opening bracket) is taken first,
// then one where hiragana meet the kanji or katakana of the next phrase ("ファイルを|開けません"),
// then any; so "…いないか、プリンタドライバが…" breaks after the comma and never as
// "…いませ|ん". A piece with no break at all (a long name) is broken where it must. Spaces at a
// break are dropped; a line that fits comes back as it is.
QStringList BreakLine(const QString& line, int maxWidth, const TextMeasure& widthOf);

// The same for every line of a text whose lines end in "\n" or "\r\n"; the result's lines are
// joined by "\n".
QString BreakLines(const QString& text, int maxWidth, const TextMeasure& widthOf);

} // namespace qev
