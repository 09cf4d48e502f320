#pragma once

#include <QImage>
#include <QString>

namespace qev {

class Dialogs;
class KeyChannel;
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

} // namespace qev
