#include "link/Siblings.h"

#include "canvas/MapCanvas.h"
#include "link/ProgramFamily.h"
#include "platform/FileTests.h"
#include "platform/Launcher.h"
#include "platform/Messages.h"

namespace qev {

namespace {
const QString SiblingArgument = QStringLiteral("vtrek");
}

Siblings::Siblings(Context context) : m_context(std::move(context)) {}

QString Siblings::InstallQuestion(const QString& siblingName, int majorVersion)
{
    return QStringLiteral("Pellwick♪ミルタシリーズ %1 Ver%2 をインストールする必要があります。\r\n"
                          "インストールしますか？")
        .arg(siblingName)
        .arg(majorVersion);
}

void Siblings::OpenManual()
{
    const QString manual = m_context.programFolder + u'/' + family::ManualFile;
    m_context.launcher.OpenDocument(manual, [this, manual](const LaunchProblem& problem) {
        Warn(m_context.dialogs,
             QStringLiteral("説明書を開けませんでした。\r\n%1\r\n説明書のファイル：%2")
                 .arg(problem.why, manual),
             m_context.caption);
    });
}

void Siblings::OpenHomePage()
{
    m_context.launcher.OpenDocument(family::HomePageAddress, [this](const LaunchProblem& problem) {
        Warn(m_context.dialogs,
             QStringLiteral("ホームページを開けませんでした。\r\n%1\r\nアドレス：%2")
                 .arg(problem.why, family::HomePageAddress),
             m_context.caption);
    });
}

void Siblings::StartTextImageSibling()
{
    // The map as it is now is kept for undo before the text-image maker starts; its picture
    // comes back later as a paste.
    m_context.canvas.KeepForUndo();
    StartSibling(QStringLiteral("qenokuri"), QStringLiteral("♪ノクリ"));
}

void Siblings::StartIconSibling()
{
    StartSibling(QStringLiteral("qezamie"), QStringLiteral("♪ザミエ"));
}

void Siblings::StartSibling(const QString& executable, const QString& siblingName)
{
    const QString path = m_context.programFolder + u'/' + executable;
    if (NormalFileExists(path)) {
        // The sibling runs in the program folder, where its bare file names lead; the editor's
        // own working folder stays as it is. How the sibling ends is its own business; only a
        // start that failed is told.
        m_context.launcher.StartProgram(
            path, {SiblingArgument}, m_context.programFolder,
            [this, siblingName, path](const LaunchProblem& problem) {
                if (problem.kind != LaunchProblem::Kind::NotStarted)
                    return;
                Warn(m_context.dialogs,
                     QStringLiteral("%1 を起動できませんでした。\r\n%2").arg(siblingName, path),
                     m_context.caption, MessageIcon::Error);
            });
        return;
    }
    if (Ask(m_context.dialogs, InstallQuestion(siblingName, family::MajorVersion),
            m_context.caption))
        OpenHomePage();
}

} // namespace qev
