#include "link/HandOff.h"

#include "canvas/MapCanvas.h"
#include "link/KeyCommand.h"
#include "link/ProgramFamily.h"
#include "platform/FileTests.h"
#include "platform/KeyChannel.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/WindowActivator.h"

namespace qev {

namespace {

// The files of the hand-off, in the settings folder.
const QString HandOffFile = QStringLiteral("/vapp5m.sys");
const QString TorkaFile = QStringLiteral("/torka.sys");
const QString PastedFile = QStringLiteral("/mmap.sys");

// Paints the pasted picture at the cursor; false (told) when it cannot be read.
bool PaintPastedPicture(MapCanvas& canvas, Surface& map, const QString& settingsFolder,
                        Dialogs& dialogs, Decoding decoding)
{
    // A picture that is missing or cannot be read leaves nothing to paste: the user is told
    // why; the snapshot stays taken.
    const LoadedPicture loaded =
        LoadPictureFile(settingsFolder + PastedFile, PictureUse::Drawn, decoding);
    if (!loaded.Ok()) {
        Warn(dialogs, loaded.error, family::Caption);
        return false;
    }
    // Painted at its own size; its transparent parts come out white. The picture's memory
    // goes before the question is asked.
    map.PaintAt(loaded.picture, canvas.CursorPos());
    return true;
}

} // namespace

void SendKeyCommand(KeyChannel& channel, const QString& title, const QString& text)
{
    channel.Send(title, KeyFrame{0, KeyCommandBytes(text)});
}

void HandOffMap(const QImage& map, const QString& settingsFolder, bool torkaMode,
                KeyChannel& channel, WindowActivator& activator, Dialogs& dialogs)
{
    // Each file is written under a temporary name and renamed, so a sibling never reads half
    // a picture.
    FileWriteResult written = SavePictureFile(map, settingsFolder + HandOffFile);
    if (torkaMode) {
        activator.Activate(family::TorkaCaption);
        const FileWriteResult torka = SavePictureFile(map, settingsFolder + TorkaFile);
        if (written.Ok())
            written = torka;
    }
    if (written.Ok()) {
        SendKeyCommand(channel, family::TorkaCaption, QStringLiteral("122_1"));
        return;
    }
    // Told instead of sent: the command would have ♪トゥルカ take an earlier picture.
    Warn(dialogs,
         QStringLiteral("地図を♪トゥルカに渡せませんでした。\r\n") +
             WriteFailureText(written, settingsFolder),
         QStringLiteral("♪ソルテア"), MessageIcon::Error);
}

void PasteHandedPicture(MapCanvas& canvas, const QString& settingsFolder, Dialogs& dialogs,
                        Decoding decoding)
{
    // The snapshot is taken even when there turns out to be nothing to paste.
    MapEdit paste = canvas.BeginEdit();
    if (!NormalFileExists(settingsFolder + HandOffFile))
        return;
    if (!PaintPastedPicture(canvas, paste.Map(), settingsFolder, dialogs, decoding))
        return;

    if (!Ask(dialogs, QStringLiteral("よろしいですか？"), family::Caption))
        canvas.RestoreUndoSnapshot();
}

} // namespace qev
