#pragma once

#include <QStringList>

namespace qev {

// The fonts installed for the screen.
class FontList
{
public:
    virtual ~FontList() = default;

    // The names of the screen fonts: the substituted names ("ＭＳ ゴシック" ...), then the
    // installed families in the order the system lists them, unfiltered.
    virtual QStringList ScreenFontNames() const = 0;
    // The name under which the screen font list shows the font that a font name stands for
    // (an alias such as "sans-serif" gives the installed font that draws it).
    virtual QString FamilyFor(const QString& name) const = 0;
};

} // namespace qev
