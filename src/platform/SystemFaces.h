#pragma once

#include "platform/FaceChoice.h"

#include <QHash>

namespace qev {

// The faces of the font database that Qt draws with (fontconfig's current configuration).
// What it learns of a family is kept: the fonts do not change while the program runs, and
// asking the database costs more than a stamp may take.
class SystemFaces : public FaceCatalogue
{
public:
    bool Has(const QString& family) const override;
    QList<int> BitmapSizes(const QString& family) const override;
    bool HasBoldFace(const QString& family) const override;
    bool IsSymbol(const QString& family) const override;

    // The one catalogue the fonts of the windows and pictures are chosen from.
    static const SystemFaces& Installed();

private:
    struct Family
    {
        bool installed = false;
        bool boldFace = false;
        bool symbol = false;
        QList<int> bitmapSizes;
    };
    const Family& Facts(const QString& family) const;

    mutable QHash<QString, Family> m_families;
};

} // namespace qev
