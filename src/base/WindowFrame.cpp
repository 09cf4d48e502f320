#include "base/WindowFrame.h"

#include <QFontMetrics>

namespace qev {

namespace {
// The icon and up to three buttons, with the title bar's margins.
constexpr int TitleBarFurniture = 112;
} // namespace

QRect ClientAreaFilling(const QRect& area, const QMargins& frame)
{
    return area.marginsRemoved(frame);
}

int WidthForTitle(const QString& title, const QFont& font)
{
    QFont bold(font);
    bold.setBold(true);
    // Title bar fonts run somewhat larger than dialog fonts.
    return QFontMetrics(bold).horizontalAdvance(title) * 5 / 4 + TitleBarFurniture;
}

} // namespace qev
