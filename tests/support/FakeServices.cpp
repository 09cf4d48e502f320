#include "support/FakeServices.h"

namespace qev::test {

bool FakeLauncher::OpenDocument(const QString& pathOrUrl)
{
    opened.append(pathOrUrl);
    return true;
}

bool FakeLauncher::StartProgram(const QString& program, const QStringList& arguments,
                                const QString& workingFolder)
{
    started.append({program, arguments, workingFolder});
    return startSucceeds;
}

bool FakeKeyChannel::Listen(const QString& title, Receiver receiver)
{
    if (!listenSucceeds)
        return false;
    listeningTitle = title;
    listening = true;
    m_receiver = std::move(receiver);
    return true;
}

bool FakeKeyChannel::Close()
{
    listening = false;
    return closeSucceeds;
}

SendResult FakeKeyChannel::Send(const QString& title, const KeyFrame& frame)
{
    if (!windows.contains(title))
        return SendResult::NoWindow;
    sent.append({title, frame});
    return SendResult::Delivered;
}

void FakeKeyChannel::Deliver(const QByteArray& bytes, quint32 dwData)
{
    if (listening && m_receiver)
        m_receiver(KeyFrame{dwData, bytes});
}

bool FakeWindowActivator::Activate(const QString& title)
{
    activated.append(title);
    return true;
}

FakeServices::FakeServices(const SystemFolders& folders)
    : services{dialogs, launcher, keyChannel, activator, folders, [this] { ++endProcessCalls; }}
{}

} // namespace qev::test
