/*
 * Gives each fake service its recording behaviour: calls are appended to public lists that tests
 * inspect, and fields a test sets beforehand choose failures. FakeServices binds all of them into
 * one Services value for the code under test.
 */
#include "support/FakeServices.h"

#include <QTest>
#include <QWidget>

namespace qev::test {

void FakeLauncher::OpenDocument(const QString& pathOrUrl, LaunchFailed failed)
{
    opened.append(pathOrUrl);
    // The document is recorded even when it fails, and the problem is told at once through the
    // callback.
    if (openProblem && failed)
        failed(*openProblem);
}

void FakeLauncher::StartProgram(const QString& program, const QStringList& arguments,
                                const QString& workingFolder, LaunchFailed failed)
{
    started.append({program, arguments, workingFolder});
    if (startProblem && failed)
        failed(*startProblem);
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
    // Listening stops even when the close is made to report failure.
    listening = false;
    return closeSucceeds;
}

SendResult FakeKeyChannel::Send(const QString& title, const KeyFrame& frame)
{
    // Only titles in windows receive frames; a send to a missing window is not recorded in sent.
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

bool FakeClipboard::PutPicture(const QImage& picture)
{
    if (!succeeds)
        return false;
    pictures.append(picture);
    return true;
}

bool FakePrinterPort::SelectPrinter(const QString& name)
{
    if (!printers.contains(name))
        return false;
    current = name;
    return true;
}

QSizeF FakePrinterPort::PrintableSizeMm()
{
    // Landscape swaps the sides: 200 x 287 becomes 287 x 200.
    return orientation == PageOrientation::Portrait ? portraitSizeMm : portraitSizeMm.transposed();
}

PrintResult FakePrinterPort::Print(const PrintJob& job)
{
    // A current printer that has been removed from printers gives PrinterGone and records nothing.
    if (!printers.contains(current))
        return {PrintOutcome::PrinterGone, {}};
    // Only Printed and PrinterStopped jobs are recorded; any other outcome returns result alone.
    if (result.outcome == PrintOutcome::Printed || result.outcome == PrintOutcome::PrinterStopped)
        printed.append({current, orientation, job});
    return result;
}

void FakeModalRunner::RunModal(QWidget& window)
{
    ++m_count;
    // The window is shown before its script runs so that the script can drive it. The count rises
    // even for an unscripted window.
    window.show();
    if (m_scripts.isEmpty()) {
        QTest::qFail("a modal window that no test scripted was shown", __FILE__, __LINE__);
        window.hide();
        return;
    }
    m_scripts.dequeue()(window);
    if (window.isVisible()) {
        QTest::qFail("a scripted modal window was left open", __FILE__, __LINE__);
        window.hide();
    }
}

// services is declared last, so the fakes it refers to are built before it; endProcess counts into
// this object.
FakeServices::FakeServices(const SystemFolders& folders)
    : services{.dialogs = dialogs,
               .launcher = launcher,
               .keyChannel = keyChannel,
               .windowActivator = activator,
               .clipboard = clipboard,
               .clock = clock,
               .fontList = fontList,
               .printerPort = printerPort,
               .modalRunner = modalRunner,
               .pictureDecoder = pictureDecoder,
               .folders = folders,
               .endProcess = [this] { ++endProcessCalls; }}
{}

} // namespace qev::test
