#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qev {

// Why a document or program did not open.
struct LaunchProblem
{
    enum class Kind
    {
        NotStarted,     // the program (or the desktop's opener) could not be started at all
        ReportedFailure // it started, then ended saying that it failed
    };
    Kind kind = Kind::NotStarted;
    QString why; // a sentence for the user
};

// Told when a document or program did not open; called from the event loop, possibly after the
// call that started it has returned.
using LaunchFailed = std::function<void(const LaunchProblem&)>;

// Starting other programs and handing documents to the user's default applications.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Opens a local file or a web address with the default application; `failed` is told when
    // no application could be started or the desktop's opener reported that it could not open
    // it.
    virtual void OpenDocument(const QString& pathOrUrl, LaunchFailed failed) = 0;
    // Starts a program with an argument list (never through a shell) in the given working
    // folder; `failed` is told when it could not be started, or when it ends with a failure
    // status or a crash.
    virtual void StartProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder, LaunchFailed failed) = 0;
};

} // namespace qev
