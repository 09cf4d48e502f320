#include "link/HandOff.h"

#include "link/KeyCommand.h"
#include "link/ProgramFamily.h"
#include "platform/KeyChannel.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/WindowActivator.h"

namespace qev {

void SendKeyCommand(KeyChannel& channel, const QString& title, const QString& text)
{
    channel.Send(title, KeyFrame{0, KeyCommandBytes(text)});
}

void HandOffMap(const QImage& map, const QString& settingsFolder, bool torkaMode,
                KeyChannel& channel, WindowActivator& activator, Dialogs& dialogs)
{
    // Each file is written under a temporary name and renamed, so a sibling never reads half
    // a picture.
    FileWriteResult written = SavePictureFile(map, settingsFolder + QStringLiteral("/vapp5m.sys"));
    if (torkaMode) {
        activator.Activate(family::TorkaCaption);
        const FileWriteResult torka =
            SavePictureFile(map, settingsFolder + QStringLiteral("/torka.sys"));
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

} // namespace qev
