/*
 * Checks ShortcutFor, which turns a Qt key, its modifiers and where focus is into an optional
 * Shortcut. Each data row gives the key, the modifiers, whether focus is in a text field and the
 * expected result, and an empty optional means the key is no shortcut. The test compares presence
 * first and values only when a shortcut is expected.
 */
#include "app/ShortcutKeys.h"

#include <QTest>

using namespace qev;

// Needed so std::optional<Shortcut> can be a QTest data column.
Q_DECLARE_METATYPE(std::optional<qev::Shortcut>)

class TestShortcutKeys : public QObject
{
    Q_OBJECT

private slots:
    void KeysMapToWhatTheyAskFor_data()
    {
        using K = Shortcut::Kind;
        // Builds the expected value for toolbar actions; the other kinds are written out with no
        // action.
        const auto toolbar = [](ToolbarAction action) {
            return std::optional(Shortcut{K::Toolbar, action});
        };
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("textField");
        QTest::addColumn<std::optional<Shortcut>>("expected");
        // Modifiers are matched whole: Ctrl+Shift+Z and Alt+F1 below expect nothing.
        const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
        const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << false << toolbar(ToolbarAction::Undo);
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << false
                                << toolbar(ToolbarAction::CopyToClipboard);
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << false
                                << toolbar(ToolbarAction::ShowSavePanel);
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << false
                                << toolbar(ToolbarAction::ShowOpenPanel);
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << false << toolbar(ToolbarAction::Print);
        QTest::newRow("F1") << int(Qt::Key_F1) << none << false
                            << toolbar(ToolbarAction::OpenManual);
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << false
                                << std::optional(Shortcut{K::SelectWholeMap});
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << false
                             << std::optional(Shortcut{K::ClosePanel});
        // A field's own editing keys stay the field's; the panel and print keys still work.
        QTest::newRow("Ctrl+Z in a field")
            << int(Qt::Key_Z) << ctrl << true << std::optional<Shortcut>();
        QTest::newRow("Ctrl+C in a field")
            << int(Qt::Key_C) << ctrl << true << std::optional<Shortcut>();
        QTest::newRow("Ctrl+A in a field")
            << int(Qt::Key_A) << ctrl << true << std::optional<Shortcut>();
        QTest::newRow("Ctrl+S in a field")
            << int(Qt::Key_S) << ctrl << true << toolbar(ToolbarAction::ShowSavePanel);
        QTest::newRow("Esc in a field")
            << int(Qt::Key_Escape) << none << true << std::optional(Shortcut{K::ClosePanel});
        // Other chords and plain letters are no shortcuts.
        QTest::newRow("Z") << int(Qt::Key_Z) << none << false << std::optional<Shortcut>();
        QTest::newRow("Ctrl+Shift+Z")
            << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
            << false << std::optional<Shortcut>();
        QTest::newRow("Alt+F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers(Qt::AltModifier)
                                << false << std::optional<Shortcut>();
        QTest::newRow("Ctrl+Enter")
            << int(Qt::Key_Return) << ctrl << false << std::optional<Shortcut>();
    }

    void KeysMapToWhatTheyAskFor()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, textField);
        QFETCH(std::optional<Shortcut>, expected);
        // The bool column picks the focus argument: TextField for the rows marked as in a field,
        // Elsewhere for the rest.
        const auto got =
            ShortcutFor(key, modifiers, textField ? KeyFocus::TextField : KeyFocus::Elsewhere);
        // Presence is checked first, so *got is read only when both hold a value.
        QCOMPARE(got.has_value(), expected.has_value());
        if (expected)
            QVERIFY(*got == *expected);
    }
};

QTEST_GUILESS_MAIN(TestShortcutKeys)
#include "tst_shortcutkeys.moc"
