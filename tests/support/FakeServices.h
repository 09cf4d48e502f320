#pragma once

#include "platform/KeyChannel.h"
#include "platform/Launcher.h"
#include "platform/Services.h"
#include "platform/WindowActivator.h"
#include "support/FakeDialogs.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <optional>

namespace qev::test {

// Records what would have been started or opened; a problem a test sets is told at once.
class FakeLauncher : public Launcher
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    void OpenDocument(const QString& pathOrUrl, LaunchFailed failed) override;
    void StartProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder, LaunchFailed failed) override;

    QStringList opened;
    QList<Started> started;
    std::optional<LaunchProblem> openProblem;
    std::optional<LaunchProblem> startProblem;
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

// Records the pictures put on the clipboard.
class FakeClipboard : public Clipboard
{
public:
    bool PutPicture(const QImage& picture) override;
    QList<QImage> pictures;
    bool succeeds = true;
};

// A clock that shows the time a test sets.
class FakeClock : public Clock
{
public:
    QDateTime Now() const override { return now; }
    QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
};

// A font list of the names a test gives; FamilyFor maps through `families` (else the name).
class FakeFontList : public FontList
{
public:
    QStringList ScreenFontNames() const override { return names; }
    QString FamilyFor(const QString& name) const override { return families.value(name, name); }
    QStringList names;
    QHash<QString, QString> families;
};

// Printers a test sets up; records the jobs instead of printing them. The printable width
// depends on the orientation the current printer has.
class FakePrinterPort : public PrinterPort
{
public:
    struct Printed
    {
        QString printer;
        PageOrientation orientation;
        PrintJob job;
    };

    QString UnavailableReason() override { return unavailable; }
    QStringList PrinterNames() override { return printers; }
    QString CurrentPrinter() override { return current; }
    bool SelectPrinter(const QString& name) override;
    void ShowPrinterSetup(const QString& name) override { setupShownFor.append(name); }
    QSizeF PrintableSizeMm() override;
    void SetOrientation(PageOrientation value) override { orientation = value; }
    // A job on an existing printer is recorded as printed unless `result` says otherwise.
    PrintResult Print(const PrintJob& job) override;

    QString unavailable;
    QStringList printers;
    QString current;
    PageOrientation orientation = PageOrientation::Portrait;
    // The printable area in portrait; landscape turns it.
    QSizeF portraitSizeMm{200, 287};
    PrintResult result{PrintOutcome::Printed, {}};
    QStringList setupShownFor;
    QList<Printed> printed;
};

// Stands in for the modal loop: each window shown modally is handed to the next scripted
// action, which drives it (clicks, keys) and must leave it hidden. A window that no test
// scripted fails the running test and is hidden.
class FakeModalRunner : public ModalRunner
{
public:
    using Script = std::function<void(QWidget& window)>;

    void Queue(Script script) { m_scripts.enqueue(std::move(script)); }
    void RunModal(QWidget& window) override;

    int Count() const { return m_count; }
    bool AllRun() const { return m_scripts.isEmpty(); }

private:
    QQueue<Script> m_scripts;
    int m_count = 0;
};

// A full set of fake services around a private folder tree (see TestFiles).
struct FakeServices
{
    explicit FakeServices(const SystemFolders& folders);

    FakeDialogs dialogs;
    FakeLauncher launcher;
    FakeKeyChannel keyChannel;
    FakeWindowActivator activator;
    FakeClipboard clipboard;
    FakeClock clock;
    FakeFontList fontList;
    FakePrinterPort printerPort;
    FakeModalRunner modalRunner;
    SpareDecodeHelper pictureDecoder; // the real helpers
    int endProcessCalls = 0;
    Services services;
};

} // namespace qev::test
