/*
 * Takes the first comma-separated field of a text's first line, removes its quotes, and refuses
 * fields that hold control or undecodable characters.
 */
#include "base/FirstField.h"

#include <algorithm>

namespace qev {

QString FirstFieldOf(QByteArrayView bytes)
{
    // Only the first line counts, quoted or not.
    QString text = QString::fromUtf8(bytes.first(std::min(bytes.size(), MaxFirstFieldBytes)));
    const auto lineEnd =
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    text.truncate(lineEnd - text.cbegin());

    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    QString field;
    if (i < text.size() && text[i] == u'"') {
        const qsizetype close = text.indexOf(u'"', i + 1);
        // An opening quote with no closing one takes the rest of the line.
        field = text.mid(i + 1, close < 0 ? -1 : close - i - 1);
    } else {
        const qsizetype comma = text.indexOf(u',', i);
        field = text.mid(i, comma < 0 ? -1 : comma - i).trimmed();
    }
    // Bytes that are not UTF-8 decode to replacement characters, so this check refuses them too.
    for (const QChar c : field) {
        if (c.unicode() < 0x20 || c == QChar::ReplacementCharacter)
            return {};
    }
    return field;
}

} // namespace qev
