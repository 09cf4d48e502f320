/*
 * Checks that each message helper asks FakeDialogs for exactly one box with the expected icon,
 * buttons and default answer. It also checks that the helper turns the queued answer into its
 * return value. An answer is queued before each call, and the final checks confirm that six boxes
 * were shown and every queued answer was used.
 */
#include "platform/Messages.h"
#include "support/FakeDialogs.h"

#include <QTest>

using namespace qev;
using namespace qev::test;

class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    // Each helper shows one box of its shape and reads the answer as its callers need it.
    void EachHelperShowsItsShape()
    {
        FakeDialogs dialogs;
        // Reads the most recently requested box, so it must run right after each helper call,
        // before the next call replaces it.
        const auto shown = [&dialogs](MessageIcon icon, MessageButtons buttons,
                                      Answer defaultAnswer) {
            const MessageRequest& box = dialogs.LastMessage();
            QCOMPARE(box.text, QStringLiteral("text"));
            QCOMPARE(box.title, QStringLiteral("title"));
            QCOMPARE(box.icon, icon);
            QCOMPARE(box.buttons, buttons);
            QCOMPARE(box.defaultAnswer, defaultAnswer);
        };
        const QString text = QStringLiteral("text");
        const QString title = QStringLiteral("title");

        dialogs.QueueAnswer(AnswerYes);
        QVERIFY(Ask(dialogs, text, title));
        shown(MessageIcon::None, MessageButtons::YesNo, AnswerYes);
        dialogs.QueueAnswer(AnswerNo);
        // A No answer makes Ask return false; the default answer and icon passed here reach the
        // box.
        QVERIFY(!Ask(dialogs, text, title, AnswerNo, MessageIcon::Warning));
        shown(MessageIcon::Warning, MessageButtons::YesNo, AnswerNo);

        dialogs.QueueAnswer(AnswerCancel);
        QCOMPARE(AskOrCancel(dialogs, text, title, MessageIcon::Warning), AnswerCancel);
        // AskOrCancel returns the answer itself and keeps Yes as the default, even with the
        // warning icon.
        shown(MessageIcon::Warning, MessageButtons::YesNoCancel, AnswerYes);

        dialogs.QueueAnswer(AnswerOk);
        Warn(dialogs, text, title);
        shown(MessageIcon::Warning, MessageButtons::Ok, AnswerOk);
        dialogs.QueueAnswer(AnswerOk);
        Warn(dialogs, text, title, MessageIcon::Error);
        shown(MessageIcon::Error, MessageButtons::Ok, AnswerOk);
        dialogs.QueueAnswer(AnswerOk);
        Tell(dialogs, text, title);
        shown(MessageIcon::None, MessageButtons::Ok, AnswerOk);

        // One box for each of the six helper calls above.
        QCOMPARE(dialogs.Count(), 6);
        QVERIFY(dialogs.AllAnswered());
    }
};

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
