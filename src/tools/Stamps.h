#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

namespace qev {

class Dialogs;
class MapCanvas;
class MapEdit;
class StampFont;
struct TextFont;

// The text stamp and the road-number stamp: each asks for a text and writes it in white with
// a black outline, bold, in the stamp font, centred on the cell under the cursor.
class Stamps
{
public:
    struct Context
    {
        MapCanvas& canvas;
        Dialogs& dialogs;
        const StampFont& stampFont;
        QString caption; // the main window's caption, the road-number question's title
    };

    explicit Stamps(Context context);

    // Asks for a text ("文字") and stamps it at 10 points, 2 pixels right of centre. The undo
    // snapshot is taken even when the box is cancelled (an empty text draws nothing).
    void StampText();
    // Asks for a road number and stamps it on the plate just laid, at 10 points for one or two
    // characters and 8 for more. The number is drawn in the plate's edit, so one undo takes
    // back the plate together with its number. Without `cells` the number goes on the cell
    // under the cursor; plates laid over a range get it on each of their cells.
    void StampRoadNumber(MapEdit& plate, const QVector<QPoint>& cells = {});

private:
    // Shows the text as the stamp would draw it at the cursor, in the view only.
    static void PreviewText(MapCanvas& canvas, const QString& text, const TextFont& font);

    Context m_context;
};

} // namespace qev
