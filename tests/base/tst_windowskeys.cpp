/*
 * Checks the translation of Qt keys and modifiers into Windows-style values. KeyCodeOf gives
 * virtual-key codes, and ShiftStateOf gives a bit set with Shift as 1, Ctrl as 2 and Alt as 4.
 */
#include "base/WindowsKeys.h"

#include <QTest>

using namespace qev;

class TestWindowsKeys : public QObject
{
    Q_OBJECT

private slots:
    void KeyCodes_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        QTest::newRow("Return") << int(Qt::Key_Return) << 13;
        // Return and the keypad Enter both map to 13.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
        QTest::newRow("Space") << int(Qt::Key_Space) << 32;
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 33;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 34;
        QTest::newRow("Left") << int(Qt::Key_Left) << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << 40;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 46;
        QTest::newRow("F1") << int(Qt::Key_F1) << 112;
        QTest::newRow("F11") << int(Qt::Key_F11) << 122;
        QTest::newRow("F12") << int(Qt::Key_F12) << 123;
        QTest::newRow("A") << int(Qt::Key_A) << 65;
        QTest::newRow("Z") << int(Qt::Key_Z) << 90;
        QTest::newRow("0") << int(Qt::Key_0) << 48;
        // Keys with no mapping give 0, including Shift pressed alone and F13, which lies beyond
        // F12.
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << 0;
        QTest::newRow("F13") << int(Qt::Key_F13) << 0;
    }
    void KeyCodes()
    {
        QFETCH(int, qtKey);
        QFETCH(int, code);
        QCOMPARE(KeyCodeOf(qtKey), code);
    }

    void ShiftStates()
    {
        QCOMPARE(ShiftStateOf(Qt::NoModifier), 0);
        QCOMPARE(ShiftStateOf(Qt::ShiftModifier), 1);
        QCOMPARE(ShiftStateOf(Qt::ControlModifier), 2);
        QCOMPARE(ShiftStateOf(Qt::AltModifier), 4);
        QCOMPARE(ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
        // Keypad and Meta modifiers add no bits.
        QCOMPARE(ShiftStateOf(Qt::KeypadModifier | Qt::MetaModifier), 0);
    }
};

QTEST_GUILESS_MAIN(TestWindowsKeys)
#include "tst_windowskeys.moc"
