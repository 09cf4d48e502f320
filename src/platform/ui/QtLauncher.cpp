/*
 * Turns requests to open a document or start a program into child processes, and calls the
 * caller's callback only when one cannot start, crashes or ends with a failing exit status.
 * OpenDocument turns the path into a URL and hands it to xdg-open; StartProgram runs the program
 * itself. Both go through Run, which connects the QProcess's signals and deletes the process once
 * it has ended. Each process is a child of the launcher until then, and the destructor detaches
 * any that are still running.
 */
#include "platform/ui/QtLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace qev {

namespace {

// What the desktop's opener's exit status says (xdg-open: 1 misuse, 2 a file that is not
// there, 3 no application for it, 4 the application failed).
std::optional<LaunchProblem> OpenerProblem(int exitCode)
{
    QString why;
    // Code 1 and any code not listed fall to the default message, which carries the number: exit
    // code 4 gives that text with "4" in it.
    switch (exitCode) {
    case 0:
        return std::nullopt;
    case 2:
        why = QStringLiteral("ファイルが見つかりません。");
        break;
    case 3:
        why = QStringLiteral("これを開くアプリが設定されていないか、インストールされていません。");
        break;
    default:
        why = QStringLiteral("開くアプリがエラーを報告しました（xdg-open の終了コード %1）。")
                  .arg(exitCode);
        break;
    }
    // Every non-zero code is a ReportedFailure rather than NotStarted, because the opener itself
    // did start.
    return LaunchProblem{LaunchProblem::Kind::ReportedFailure, why};
}

} // namespace

QtLauncher::~QtLauncher()
{
    // A running program is not ended with the launcher.
    for (QProcess* process : findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only running processes are detached; ended ones stay children and go with the launcher.
        // Disconnecting from this removes both handlers, so no callback runs after the launcher is
        // gone, and without a parent the process is not deleted with it.
        if (process->state() != QProcess::NotRunning) {
            process->disconnect(this);
            process->setParent(nullptr);
        }
    }
}

void QtLauncher::OpenDocument(const QString& pathOrUrl, LaunchFailed failed)
{
    // An absolute path becomes a file URL, which encodes spaces and other characters. Anything
    // else must parse strictly as a URL, so a relative path such as "notes/a.txt" is not resolved
    // against any folder.
    const QUrl url = QFileInfo(pathOrUrl).isAbsolute() ? QUrl::fromLocalFile(pathOrUrl)
                                                       : QUrl(pathOrUrl, QUrl::StrictMode);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!url.isValid() || opener.isEmpty()) {
        if (failed)
            failed({LaunchProblem::Kind::NotStarted,
                    QStringLiteral("ファイルやアドレスを開くためのプログラム（xdg-open）が"
                                   "見つかりません。")});
        return;
    }
    // An empty working folder leaves the opener in the editor's own current folder.
    Run(opener, {url.toString(QUrl::FullyEncoded)}, QString(), OpenerProblem, std::move(failed));
}

void QtLauncher::StartProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder, LaunchFailed failed)
{
    // Messages name only the file, so "/opt/tools/conv" is reported as "conv".
    const QString name = QFileInfo(program).fileName();
    Run(
        program, arguments, workingFolder,
        [name](int exitCode) -> std::optional<LaunchProblem> {
            if (exitCode == 0)
                return std::nullopt;
            return LaunchProblem{LaunchProblem::Kind::ReportedFailure,
                                 QStringLiteral("「%1」がエラーで終了しました（終了コード %2）。")
                                     .arg(name)
                                     .arg(exitCode)};
        },
        std::move(failed));
}

void QtLauncher::Run(const QString& program, const QStringList& arguments,
                     const QString& workingFolder,
                     std::function<std::optional<LaunchProblem>(int exitCode)> ended,
                     LaunchFailed failed)
{
    // Parented to the launcher so that the destructor can find it among the direct children; each
    // handler below deletes it when its run is over.
    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
    if (!workingFolder.isEmpty())
        process->setWorkingDirectory(workingFolder);
    // The program writes where the editor writes and reads nothing: a pipe that the editor
    // stopped reading when it ends would break a program that is still running.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    const QString name = QFileInfo(program).fileName();
    // QProcess does not emit finished after FailedToStart, so this handler and the finished one
    // never both delete the same process. Other errors are left to finished.
    connect(process, &QProcess::errorOccurred, this,
            [process, name, failed](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                if (failed)
                    failed({LaunchProblem::Kind::NotStarted,
                            QStringLiteral("「%1」を起動できませんでした（%2）。")
                                .arg(name, process->errorString())});
                process->deleteLater();
            });
    connect(process, &QProcess::finished, this,
            [process, name, ended = std::move(ended), failed](int exitCode,
                                                              QProcess::ExitStatus status) {
                // After a crash the exit code means nothing, so a crash is reported before `ended`
                // is asked.
                std::optional<LaunchProblem> problem =
                    status == QProcess::CrashExit
                        ? LaunchProblem{LaunchProblem::Kind::ReportedFailure,
                                        QStringLiteral("「%1」が異常終了しました。").arg(name)}
                        : ended(exitCode);
                if (problem && failed)
                    failed(*problem);
                process->deleteLater();
            });
    // start returns at once; the outcome arrives later through the two connections, on the event
    // loop.
    process->start();
}

} // namespace qev
