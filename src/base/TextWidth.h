#pragma once

#include <QString>

namespace qev {

// Widening: every half-width character that has a full-width form takes it: U+0021..U+007E
// become U+FF01..U+FF5E, the space becomes U+3000 and half-width katakana become full-width
// katakana, a following half-width voiced or semi-voiced mark joining its kana (ｶﾞ -> ガ).
QString Widen(const QString& text);

// Narrowing: the reverse; full-width voiced kana split into the kana and the mark (ガ -> ｶﾞ).
QString Narrow(const QString& text);

} // namespace qev
