#pragma once

#include "platform/FaceChoice.h"

#include <QHash>

namespace qev {

// The faces of the font database that Qt draws with (fontconfig's current configuration).
class SystemFaces : public FaceCatalogue
{
public:
    bool Has(const QString& family) const override;
    QList<int> BitmapSizes(const QString& family) const override;
    bool HasBoldFace(const QString& family) const override;
    bool IsSymbol(const QString& family) const override;

    // The one catalogue the fonts of the windows and pictures are chosen from. Its answers
    // are kept: the fonts do not change while the program runs.
    static const SystemFaces& Installed();

private:
    mutable QHash<QString, QList<int>> m_bitmapSizes;
};

} // namespace qev
