/*
 * Checks how key-command text is judged, row by row. IsPlainKeyCommand says whether the text is in
 * strict form. ParseKeyCommand can still accept looser text and returns a key code and shift
 * state, or nothing when a number leaves 16 bits or there is no underscore. The byte helpers are
 * checked to add and keep one trailing NUL.
 */
#include "link/KeyCommand.h"

#include <QTest>

using namespace qev;

class TestKeyCommand : public QObject
{
    Q_OBJECT

private slots:
    void Parses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        // Two whole numbers joined by "_", within 16 bits: what a sender is not warned of.
        QTest::addColumn<bool>("plain");
        QTest::newRow("up") << "38_0" << true << 38 << 0 << true;
        QTest::newRow("shift space") << "32_1" << true << 32 << 1 << true;
        // Leading zeros are still plain, so plain means in-range whole numbers rather than one
        // fixed spelling.
        QTest::newRow("leading zeros") << "038_0" << true << 38 << 0 << true;
        QTest::newRow("blanks") << " 38 _ 0 " << true << 38 << 0 << false;
        QTest::newRow("trailing NUL")
            << QString::fromUtf8("122_1\0", 6) << true << 122 << 1 << false;
        // 38.5 and 0.5 round half to even to 38 and 0; the parser accepts them, but the text is
        // not plain.
        QTest::newRow("half to even") << "38.5_0.5" << true << 38 << 0 << false;
        // Only the first underscore splits the text: the key is 40, and the text after the split
        // still yields shift 1.
        QTest::newRow("split at the first underscore") << "40_1_7" << true << 40 << 1 << false;
        // Empty or non-numeric parts read as zero rather than failing; only a missing underscore
        // or an out-of-range number fails.
        QTest::newRow("empty parts") << "_" << true << 0 << 0 << false;
        QTest::newRow("letters") << "ab_cd" << true << 0 << 0 << false;
        QTest::newRow("negative") << "-1_0" << true << -1 << 0 << true;
        // Both ends of the signed 16-bit range are accepted; the next rows show that one step past
        // either end makes the whole command invalid.
        QTest::newRow("16-bit edge") << "32767_-32768" << true << 32767 << -32768 << true;
        QTest::newRow("key too large") << "32768_0" << false << 0 << 0 << false;
        QTest::newRow("shift too large") << "38_70000" << false << 0 << 0 << false;
        QTest::newRow("huge") << "1e99_0" << false << 0 << 0 << false;
        QTest::newRow("no underscore") << "38" << false << 0 << 0 << false;
        QTest::newRow("empty") << "" << false << 0 << 0 << false;
        QTest::newRow("SEND") << "SEND" << false << 0 << 0 << false;
    }
    void Parses()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, key);
        QFETCH(int, shift);
        QFETCH(bool, plain);
        // Plainness is checked apart from parsing, so rows with valid true and plain false pin
        // down each lenient case.
        QCOMPARE(IsPlainKeyCommand(text), plain);
        const std::optional<KeyCommand> command = ParseKeyCommand(text);
        QCOMPARE(command.has_value(), valid);
        if (command) {
            QCOMPARE(int(command->keyCode), key);
            QCOMPARE(int(command->shiftState), shift);
        }
    }

    void BytesCarryATrailingNul()
    {
        // Five characters become six bytes, with the NUL counted in the length; reading bytes back
        // keeps the NUL as a character of the string.
        QCOMPARE(KeyCommandBytes(QStringLiteral("122_1")), QByteArray("122_1\0", 6));
        QCOMPARE(KeyCommandText(QByteArray("38_0\0", 5)), QString::fromUtf8("38_0\0", 5));
    }
};

QTEST_GUILESS_MAIN(TestKeyCommand)
#include "tst_keycommand.moc"
