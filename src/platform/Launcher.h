#pragma once

#include <QString>
#include <QStringList>

namespace qev {

// Starting other programs and handing documents to the user's default applications.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Opens a local file or a web address with the default application; false when no
    // application could be started.
    virtual bool OpenDocument(const QString& pathOrUrl) = 0;
    // Starts a program detached with an argument list (never through a shell), in the given
    // working folder; false when it could not be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
};

} // namespace qev
