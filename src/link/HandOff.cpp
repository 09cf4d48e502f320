#include "link/HandOff.h"

#include "link/KeyCommand.h"
#include "link/ProgramFamily.h"
#include "platform/KeyChannel.h"
#include "platform/PictureFile.h"
#include "platform/WindowActivator.h"

namespace qev {

void SendKeyCommand(KeyChannel& channel, const QString& title, const QString& text)
{
    channel.Send(title, KeyFrame{0, KeyCommandBytes(text)});
}

void HandOffMap(const QImage& map, const QString& settingsFolder, bool torkaMode,
                KeyChannel& channel, WindowActivator& activator)
{
    // Each file is written under a temporary name and renamed, so a sibling never reads half
    // a picture.
    SavePictureFile(map, settingsFolder + QStringLiteral("/vapp5m.sys"));
    if (torkaMode) {
        activator.Activate(family::TorkaCaption);
        SavePictureFile(map, settingsFolder + QStringLiteral("/torka.sys"));
    }
    SendKeyCommand(channel, family::TorkaCaption, QStringLiteral("122_1"));
}

} // namespace qev
