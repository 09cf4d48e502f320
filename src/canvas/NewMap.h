#pragma once

namespace qev {

class Dialogs;
class MapCanvas;

// Asks whether to discard the current map and, on Yes, makes the whole map image white. The
// size, the cursor and the undo snapshot stay as they were.
void NewMap(MapCanvas& canvas, Dialogs& dialogs);

} // namespace qev
