#pragma once

#include "platform/Launcher.h"

namespace qev {

// Starts programs with QProcess and opens documents with the desktop's default application.
class QtLauncher : public Launcher
{
public:
    bool OpenDocument(const QString& pathOrUrl) override;
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;
};

} // namespace qev
