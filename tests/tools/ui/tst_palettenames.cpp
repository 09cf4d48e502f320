// The names of the palette's cells as the window shows them: the tooltip and the accessible
// name of the strip follow the cell under the pointer, and the page button tells the page.

#include "support/EditorWindow.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <functional>

using namespace qev;
using namespace qev::test;

namespace {

// Names for the test sheets (pages of 16 rows, a tool sheet of 12): page 0 names its first
// row and leaves cell 2 unnamed; page 1 names its first cell; the tool sheet names cell 47.
void WriteNames(EditorWindow& w)
{
    w.folders.Write("bin/amapiconA0.txt", "道路 横\n道路 縦\n\n踏切\n交番\n郵便局\n");
    w.folders.Write("bin/amapiconA1.txt", "川 横\n");
    w.folders.Write("bin/amapiconB0.txt", QByteArray(47, '\n') + "文字\n");
}

QString AccessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Asks the strip for its tooltip at a point, as Qt does when the pointer rests there.
void RestPointer(QWidget* strip, QPoint at)
{
    QHelpEvent help(QEvent::ToolTip, at, strip->mapToGlobal(at));
    QApplication::sendEvent(strip, &help);
}

void NoTooltip()
{
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

} // namespace

class TestPaletteNames : public QObject
{
    Q_OBJECT

private slots:
    void CellUnderThePointerNamesItself_data()
    {
        QTest::addColumn<int>("scroll");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("name");
        QTest::newRow("page cell") << 0 << QPoint(40, 5) << "道路 縦";
        QTest::newRow("x 32 is still the first cell") << 0 << QPoint(32, 5) << "道路 横";
        QTest::newRow("last cell of the row") << 0 << QPoint(170, 20) << "郵便局";
        QTest::newRow("unnamed cell") << 0 << QPoint(70, 5) << "";
        QTest::newRow("cell past the names") << 0 << QPoint(5, 40) << "";
        // Scrolled to the end, the tool sheet's row 7 lies at 512 + 224 - 480 in the strip.
        QTest::newRow("tool cell 47") << 15 << QPoint(171, 267) << "文字";
        QTest::newRow("tool cell 46") << 15 << QPoint(150, 267) << "";
    }
    void CellUnderThePointerNamesItself()
    {
        QFETCH(int, scroll);
        QFETCH(QPoint, at);
        QFETCH(QString, name);
        EditorWindow e({}, true, WriteNames);
        SheetStripView* strip = e.form->Picture3()->Strip();
        e.form->Picture3()->ScrollBar()->setValue(scroll);
        NoTooltip();

        QTest::mouseMove(strip, at);
        QCOMPARE(AccessibleName(strip), name.isEmpty() ? QStringLiteral("パレット") : name);
        RestPointer(strip, at);
        QCOMPARE(QToolTip::isVisible(), !name.isEmpty());
        if (!name.isEmpty())
            QCOMPARE(QToolTip::text(), name);
        NoTooltip();
    }

    // A tooltip already shown changes with the cell under the pointer, and so does the
    // accessible name, also when the cells move under a pointer that stays.
    void NameFollowsThePointerAndTheCells()
    {
        EditorWindow e({}, true, WriteNames);
        SheetStripView* strip = e.form->Picture3()->Strip();
        NoTooltip();
        QStringList names;
        const auto step = [&](const std::function<void()>& action) {
            action();
            names.append(AccessibleName(strip));
        };

        step([&] {
            QTest::mouseMove(strip, {5, 5});
            RestPointer(strip, {5, 5});
            QCOMPARE(QToolTip::text(), QStringLiteral("道路 横"));
        });
        step([&] {
            QTest::mouseMove(strip, {40, 5});
            QCOMPARE(QToolTip::text(), QStringLiteral("道路 縦"));
        });
        step([&] {
            QTest::mouseMove(strip, {70, 5});
            QTRY_VERIFY(!QToolTip::isVisible());
        });
        step([&] { QTest::mouseMove(strip, {5, 5}); });
        // Five rows down and back: an unnamed cell comes under the pointer, then the first.
        step([&] { e.Turn(strip, {5, 5}, -120); });
        step([&] { e.Turn(strip, {5, 5}, 120); });
        step([&] { e.Models().palette.NextPage(); });
        QCOMPARE(names, (QStringList{"道路 横", "道路 縦", "パレット", "道路 横", "パレット",
                                     "道路 横", "川 横"}));
    }

    void PageButtonTellsThePageShown()
    {
        EditorWindow e;
        QPushButton* button = e.form->Picture3()->PageButton();
        QStringList tips;
        for (int i = 0; i < 5; ++i) {
            tips.append(button->toolTip());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(tips, (QStringList{"ページ 1 / 4", "ページ 2 / 4", "ページ 3 / 4", "ページ 4 / 4",
                                    "ページ 1 / 4"}));
        QCOMPARE(AccessibleName(button), QStringLiteral("次のページ"));
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
                 QStringLiteral("ページ 2 / 4"));
    }

    // Without a names file, or with the sheet's bitmap missing, the palette names nothing.
    void NoNamesWithoutTheirFileOrTheSheet()
    {
        EditorWindow e({}, false, [](EditorWindow& w) {
            WriteSheet(w.folders.Root() + QStringLiteral("/bin/amapiconA0.bmp"), 6, 16, 0);
            w.folders.Write("bin/amapiconB0.txt", "矢印↑\n"); // but no amapiconB0.bmp
            w.fakes.dialogs.QueueAnswer(AnswerOk);            // the missing sheet is told
        });
        SheetStripView* strip = e.form->Picture3()->Strip();
        NoTooltip();
        // Page 0's first cell; then, scrolled to the end, the tool sheet's first cell.
        for (const auto& [scroll, at] :
             {std::pair(0, QPoint(5, 5)), std::pair(15, QPoint(5, 37))}) {
            e.form->Picture3()->ScrollBar()->setValue(scroll);
            QTest::mouseMove(strip, at);
            RestPointer(strip, at);
            QVERIFY(!QToolTip::isVisible());
            QCOMPARE(AccessibleName(strip), QStringLiteral("パレット"));
        }
    }
};

QTEST_MAIN(TestPaletteNames)
#include "tst_palettenames.moc"
