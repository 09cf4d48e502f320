/*
 * Drives the file panel inside the real main window. Each test makes an EditorWindow and opens the
 * panel from a toolbar image with a mouse click. It then types, clicks the list and the buttons,
 * and checks the controls, the files in the program's data folder and the canvas. Maps are written
 * into the data folder as picture files beforehand, and answers for the confirmation boxes are
 * queued on the window's fake dialogs.
 */
#include "app/ui/HoverHighlight.h"
#include "app/ui/Panel.h"
#include "app/ui/SettingsPanel.h"
#include "app/ui/TitleBar.h"
#include "app/ui/ToolbarImage.h"
#include "canvas/ui/ViewportView.h"
#include "files/ui/FilePanel.h"
#include "platform/PictureFile.h"
#include "platform/TextFont.h"
#include "support/EditorWindow.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// The folder the panel lists and saves into, taken from the program's folder settings.
QString DataFolder(EditorWindow& e)
{
    return e.program->Folders().data;
}

// Puts a picture file straight into the data folder so it appears in the panel's list.
void WriteMap(EditorWindow& e, const QString& name, const QImage& picture)
{
    SavePictureFile(picture, DataFolder(e) + u'/' + name);
}

} // namespace

// The file panel in the real main window: opened from the toolbar, driven with the mouse and
// keys as a user does.
class TestFilePanel : public QObject
{
    Q_OBJECT

private slots:

    void ToolbarOpensThePanelInEachMode_data()
    {
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("mode");
        // Toolbar image 9 opens the panel for saving and 10 for opening; the mode text is the
        // caption, after an ideographic space, and also the first button's label.
        QTest::newRow("save") << 9 << "保存";
        QTest::newRow("open") << 10 << "開く";
    }
    void ToolbarOpensThePanelInEachMode()
    {
        QFETCH(int, image);
        QFETCH(QString, mode);
        EditorWindow e;
        Form1& f = *e.form;
        FilePanel* panel = f.FileControls();
        WriteMap(e, QStringLiteral("b.bmp"), Filled({96, 96}, Qt::red));
        // A.bmp is written second but listed first: the list follows name order, not write order.
        WriteMap(e, QStringLiteral("A.bmp"), Filled({96, 96}, Qt::red));
        // The name set on the file model appears in the name field, selected, with the focus
        // there.
        e.Models().files.SetName(QStringLiteral("kept"));
        QTest::mouseClick(f.CommandOption(image), Qt::LeftButton);
        QVERIFY(f.FilePanelM0()->isVisible());
        QCOMPARE(f.FilePanelM0()->Title()->Caption(), u'\u3000' + mode);
        QCOMPARE(panel->Command1(0)->text(), mode);
        QCOMPARE(panel->Command1(1)->text(), QStringLiteral("削除"));
        QCOMPARE(panel->LabelAlb()->text(), DataFolder(e) + u'/');
        QCOMPARE(panel->FileAlb()->count(), 2);
        QCOMPARE(panel->FileAlb()->item(0)->text(), QStringLiteral("A.bmp"));
        QVERIFY(panel->TextAlb()->hasFocus());
        QCOMPARE(panel->TextAlb()->selectedText(), QStringLiteral("kept"));
        // The controls stand at their laid-out places inside the panel's frame.
        QCOMPARE(panel->geometry(), QRect(1, 1, 303, 335));
        QCOMPARE(panel->FileAlb()->geometry(), QRect(24, 72, 193, 198));
        QCOMPARE(panel->TextAlb()->geometry(), QRect(24, 296, 193, 18));
        QCOMPARE(panel->Command1(0)->geometry(), QRect(232, 288, 57, 33));
        QCOMPARE(panel->Command1(1)->geometry(), QRect(232, 72, 57, 33));
        QCOMPARE(panel->LabelAlb()->pos(), QPoint(24, 56));
    }

    void SaveWithTypedNameAndEnter()
    {
        EditorWindow e;
        Form1& f = *e.form;
        e.Canvas().LoadMap(Patterned({384, 320}, 2));
        QTest::mouseClick(f.CommandOption(9), Qt::LeftButton);
        QTest::keyClicks(f.FileControls()->TextAlb(), QStringLiteral("a:b.bmp"));
        e.Type(Qt::Key_Return);
        // The typed half-width characters are stored in their full-width forms, both in the file
        // name and in the field.
        const QString saved = QStringLiteral("ａ：ｂ．ｂｍｐ");
        QCOMPARE(LoadPictureFile(DataFolder(e) + u'/' + saved).picture, Patterned({384, 320}, 2));
        QCOMPARE(f.FileControls()->TextAlb()->text(), saved);
        QVERIFY(!f.FilePanelM0()->isVisible());
        // Saving closes the panel and hands the focus back to the canvas picture.
        QVERIFY(f.Picture4()->hasFocus());
        // Keys reach the canvas again.
        e.Type(Qt::Key_Right);
        // One press of Right moves the cursor by 32 pixels, from x = 0 to x = 32.
        QCOMPARE(e.Canvas().CursorPos(), QPoint(32, 0));
    }

    // The button does what the panel was opened for: opens the map, or saves over it once the
    // user agrees to replace it.
    void ListClickTakesTheNameAndTheButtonActs_data()
    {
        QTest::addColumn<int>("image");
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << 10 << false;
        QTest::newRow("save") << 9 << true;
    }
    void ListClickTakesTheNameAndTheButtonActs()
    {
        QFETCH(int, image);
        QFETCH(bool, save);
        EditorWindow e;
        Form1& f = *e.form;
        FilePanel* panel = f.FileControls();
        const QImage current = Patterned({384, 320}, 2);
        e.Canvas().LoadMap(current);
        WriteMap(e, QStringLiteral("first"), Filled({96, 96}, Qt::red));
        WriteMap(e, QStringLiteral("second"), Patterned({160, 96}, 5));
        QTest::mouseClick(f.CommandOption(image), Qt::LeftButton);
        panel->Command1(1)->setFocus(); // the click brings the focus back to the field
        QListWidget* list = panel->FileAlb();
        // Item 1 is "second", since "first" sorts before it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(panel->TextAlb()->text(), QStringLiteral("second"));
        QVERIFY(panel->TextAlb()->hasFocus());
        QCOMPARE(panel->TextAlb()->selectedText(), QStringLiteral("second"));
        if (save) {
            // Saving over an existing name asks first; Yes replaces the file, and the canvas keeps
            // its map.
            e.fakes.dialogs.QueueAnswer(AnswerYes);
            QTest::mouseClick(panel->Command1(0), Qt::LeftButton);
            QCOMPARE(e.fakes.dialogs.Count(), 1);
            QCOMPARE(LoadPictureFile(DataFolder(e) + QStringLiteral("/second")).picture, current);
            QCOMPARE(e.Canvas().Picture1().TakeImage(), current);
            QVERIFY(!f.FilePanelM0()->isVisible());
            return;
        }
        QTest::mouseClick(panel->Command1(0), Qt::LeftButton);
        QCOMPARE(e.Canvas().Picture1().TakeImage(), Patterned({160, 96}, 5));
        // The settings panel's size fields show the size the opened map took.
        QCOMPARE(f.SettingsPanelM1()->Text1(0)->text(), QStringLiteral("5"));
        // The 160 x 96 map gives 5 and 3, at 32 pixels to a cell.
        QCOMPARE(f.SettingsPanelM1()->Text1(1)->text(), QStringLiteral("3"));
        QVERIFY(!f.FilePanelM0()->isVisible());
        // Opening asks nothing.
        QCOMPARE(e.fakes.dialogs.Count(), 0);
    }

    void DeleteKeepsThePanelOpen()
    {
        EditorWindow e;
        Form1& f = *e.form;
        FilePanel* panel = f.FileControls();
        WriteMap(e, QStringLiteral("old"), Filled({96, 96}, Qt::red));
        QTest::mouseClick(f.CommandOption(10), Qt::LeftButton);
        QTest::keyClicks(panel->TextAlb(), QStringLiteral("old"));
        // Yes answers the delete question, which names the file.
        e.fakes.dialogs.QueueAnswer(AnswerYes);
        QTest::mouseClick(panel->Command1(1), Qt::LeftButton);
        QCOMPARE(e.fakes.dialogs.LastMessage().text, QStringLiteral("old を削除しますか？"));
        QVERIFY(!QFileInfo::exists(DataFolder(e) + QStringLiteral("/old")));
        // Deleting refreshes the list but leaves the panel open, with the typed name still in the
        // field.
        QCOMPARE(panel->FileAlb()->count(), 0);
        QVERIFY(f.FilePanelM0()->isVisible());
        QCOMPARE(panel->TextAlb()->text(), QStringLiteral("old"));
    }

    void PanelBackgroundHidesItsHighlight()
    {
        EditorWindow e;
        Form1& f = *e.form;
        QTest::mouseClick(f.CommandOption(9), Qt::LeftButton);
        // Hovering toolbar image 20 sets hover mask 2 and shows that highlight shape.
        e.MoveOver(f.CommandOption(20));
        QCOMPARE(f.HoverMask(), 2);
        QVERIFY(f.ShapeCMask(2)->isVisible());
        e.MoveOver(f.FileControls()->FileAlb()); // a list does not hide it
        QVERIFY(f.ShapeCMask(2)->isVisible());
        // The panel's own background at (260, 200) hides the highlight, unlike the list over it.
        e.MoveOver(f.FileControls(), {260, 200});
        QVERIFY(!f.ShapeCMask(2)->isVisible());
    }
};

QTEST_MAIN(TestFilePanel)
#include "tst_filepanel.moc"
