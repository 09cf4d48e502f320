#pragma once

#include "platform/Launcher.h"

#include <QObject>

class QProcess;

namespace qev {

// Starts programs with QProcess and opens documents through the desktop's opener (xdg-open
// found on PATH), watching each until it ends so that a failure can be told. A program still
// running when the launcher goes keeps running: it belongs to the user now.
class QtLauncher : public QObject, public Launcher
{
    Q_OBJECT

public:
    ~QtLauncher() override;

    void OpenDocument(const QString& pathOrUrl, LaunchFailed failed) override;
    void StartProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder, LaunchFailed failed) override;

private:
    // Starts the program; `ended` turns its exit status into a problem (nothing for success).
    void Run(const QString& program, const QStringList& arguments, const QString& workingFolder,
             std::function<std::optional<LaunchProblem>(int exitCode)> ended, LaunchFailed failed);
};

} // namespace qev
