#pragma once

#include "platform/KeyChannel.h"
#include "platform/Launcher.h"
#include "platform/Services.h"
#include "platform/WindowActivator.h"
#include "support/FakeDialogs.h"

#include <QList>
#include <QStringList>

namespace qev::test {

// Records what would have been started or opened.
class FakeLauncher : public Launcher
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    bool OpenDocument(const QString& pathOrUrl) override;
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;

    QStringList opened;
    QList<Started> started;
    bool startSucceeds = true;
};

// A key channel that records what is sent and lets a test deliver frames by hand.
class FakeKeyChannel : public KeyChannel
{
public:
    bool Listen(const QString& title, Receiver receiver) override;
    bool Close() override;
    SendResult Send(const QString& title, const KeyFrame& frame) override;

    // Delivers a frame to the listener, as a peer would.
    void Deliver(const QByteArray& bytes, quint32 dwData = 0);

    QString listeningTitle;
    bool listening = false;
    bool closeSucceeds = true;
    bool listenSucceeds = true;
    QList<QPair<QString, KeyFrame>> sent;
    QStringList windows; // titles that "exist" for Send

private:
    Receiver m_receiver;
};

class FakeWindowActivator : public WindowActivator
{
public:
    bool Activate(const QString& title) override;
    QStringList activated;
};

// A full set of fake services around a private folder tree (see TestFiles).
struct FakeServices
{
    explicit FakeServices(const SystemFolders& folders);

    FakeDialogs dialogs;
    FakeLauncher launcher;
    FakeKeyChannel keyChannel;
    FakeWindowActivator activator;
    int endProcessCalls = 0;
    Services services;
};

} // namespace qev::test
