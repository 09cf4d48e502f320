#pragma once

#include "platform/DecodeHelper.h"

#include <QImage>
#include <QString>

namespace qev {

class Dialogs;
class KeyChannel;
class MapCanvas;
class WindowActivator;

// Delivers a key command text to the window with exactly that title; nothing happens when no
// such window exists.
void SendKeyCommand(KeyChannel& channel, const QString& title, const QString& text);

// Hands the map to the sibling that started the editor, at exit: writes it as "vapp5m.sys" in
// the settings folder; in torka mode brings ♪トゥルカ's window to the front and writes
// "torka.sys" too; then sends ♪トゥルカ the key command "122_1". When a file cannot be written
// the command is not sent (♪トゥルカ would take an earlier picture) and the user is told why.
void HandOffMap(const QImage& map, const QString& settingsFolder, bool torkaMode,
                KeyChannel& channel, WindowActivator& activator, Dialogs& dialogs);

// Pastes the picture a sibling left in the settings folder ("mmap.sys") into the map with its
// top-left corner at the cursor, then asks whether to keep it; No takes it back. The undo
// snapshot is taken first, always. Nothing is pasted unless a hand-off file ("vapp5m.sys") is
// there too, which only a run started by a sibling leaves; a picture that cannot be read is
// told and leaves the map as it was.
void PasteHandedPicture(MapCanvas& canvas, const QString& settingsFolder, Dialogs& dialogs,
                        Decoding decoding = Decoding::Helper);

} // namespace qev
