#pragma once

#include "platform/FontList.h"

namespace qev {

// The font families of the system's font database.
class QtFontList : public FontList
{
public:
    QStringList ScreenFontNames() const override;
    QString FamilyFor(const QString& name) const override;
};

} // namespace qev
