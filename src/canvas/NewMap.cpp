/*
 * Clears the map only after the user confirms; the question defaults to No, so Enter keeps the
 * current map.
 */
#include "canvas/NewMap.h"

#include "canvas/MapCanvas.h"
#include "platform/Messages.h"

namespace qev {

void NewMap(MapCanvas& canvas, Dialogs& dialogs)
{
    if (!Ask(dialogs, QStringLiteral("現在の編集を破棄しますか？"), QStringLiteral("新規作成"),
             AnswerNo, MessageIcon::Warning))
        return;
    canvas.ClearMap();
}

} // namespace qev
