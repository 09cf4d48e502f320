/*
 * Turns a print outcome into an OK message box titled "印刷", or into nothing when the job printed.
 * Each other outcome gets its own text and icon: a warning for a stopped printer or an off-paper
 * map, an error for the rest. Any reason that is not blank is added below the main text. The
 * no-printer box uses the same title but takes no reason.
 */
#include "print/PrintProblem.h"

#include "platform/Messages.h"

namespace qev {

namespace {

MessageRequest Message(const QString& text, const QString& reason, MessageIcon icon)
{
    // A reason made only of whitespace adds nothing; any other reason is trimmed and follows after
    // one empty line, so "A" with " B " gives "A\n\nB".
    const QString told =
        reason.trimmed().isEmpty() ? text : text + QStringLiteral("\n\n") + reason.trimmed();
    return OkMessage(told, QStringLiteral("印刷"), icon);
}

} // namespace

std::optional<MessageRequest> PrintProblemMessage(const PrintResult& result, const QString& printer)
{
    switch (result.outcome) {
    case PrintOutcome::Printed:
        return std::nullopt;
    case PrintOutcome::PrinterStopped:
        return Message(QStringLiteral("プリンタ「%1」は停止しています。印刷ジョブは待ち行列に"
                                      "入りましたが、プリンタが再開されるまで印刷されません。")
                           .arg(printer),
                       result.reason, MessageIcon::Warning);
    case PrintOutcome::PrinterGone:
        return Message(QStringLiteral("プリンタ「%1」が見つからないため、印刷できませんでした。"
                                      "プリンタが削除されたか、名前が変わった可能性があります。")
                           .arg(printer),
                       result.reason, MessageIcon::Error);
    case PrintOutcome::Refused:
        return Message(QStringLiteral("プリンタ「%1」が印刷ジョブを受け付けていないため、"
                                      "印刷できませんでした。")
                           .arg(printer),
                       result.reason, MessageIcon::Error);
    case PrintOutcome::OffPaper:
        return Message(QStringLiteral("地図が用紙の印刷できる範囲から外れてしまうため、印刷しません"
                                      "でした。設定の「印刷位置調節(mm)」の値を見直してください。"),
                       result.reason, MessageIcon::Warning);
    // Failed has no message of its own: it leaves the switch and gets the generic one below, as
    // does any outcome value the switch does not list.
    case PrintOutcome::Failed:
        break;
    }
    return Message(QStringLiteral("プリンタ「%1」で印刷できませんでした。").arg(printer),
                   result.reason, MessageIcon::Error);
}

MessageRequest NoPrinterMessage()
{
    return OkMessage(
        QStringLiteral(
            "プリンタが接続されていないか、プリンタドライバがインストールされていません"),
        QStringLiteral("印刷"), MessageIcon::Error);
}

MessageRequest PrintingUnavailableMessage(const QString& reason)
{
    return Message(QStringLiteral("印刷機能のモジュールを読み込めないため、印刷できません。"
                                  "プログラムのフォルダーにあるはずのモジュールが、ないか"
                                  "壊れています。"),
                   reason, MessageIcon::Error);
}

} // namespace qev
