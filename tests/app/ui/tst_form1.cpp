/*
 * Drives the editor's main window through EditorWindow, which builds Form1 over a temporary folder
 * tree and records in e.fakes what the window asks of dialogs, launched programs, the key channel,
 * activation and modal runs. Input goes in as real Qt events, through QTest or the fixture's Type,
 * MoveOver, Turn and DoubleClick helpers, and results are read back from the canvas, the models in
 * e.Models(), widget state and grabbed screen pixels. Each test builds its own window, and its
 * checks cover layout, tooltips, start-up, drawing, hover, focus, keys, mouse and wheel, the exit
 * sequence and the tool cells.
 */
#include "app/MainLayout.h"
#include "app/ShortcutKeys.h"
#include "app/ToolbarTable.h"
#include "app/ui/Form1.h"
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
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "tools/FillCellState.h"
#include "tools/Palette.h"
#include "tools/PaletteLayout.h"
#include "tools/ui/Form3.h"
#include "tools/ui/PaletteFrame.h"
#include "tools/ui/SheetStripView.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// Expected both as the window title and as the title the key channel listens under after start-up.
const QString Caption = QStringLiteral("♪ソルテア[Pellwick♪ミルタ]");

using Window = EditorWindow;

// Where the layout functions put the palette in a main window of that inner size.
PaletteLayout PaletteLayoutFor(QSize inner)
{
    // Passes the main layout's bottomRowTop into LayOutPalette with the layout constants, so
    // expected palette rectangles come from the same functions rather than from fixed numbers.
    return LayOutPalette(layout::PaletteFrameTopLeft, LayOutMainWindow(inner).bottomRowTop,
                         Palette::ContainerSize, layout::PaletteBarWidth, layout::PageButtonHeight);
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:

    // The canvas area and the palette stand where the layout functions put them (the figures
    // are checked with the functions); the rest stands at its fixed place.
    void ControlsStandWhereTheLayoutPutsThem()
    {
        Window e;
        Form1& f = *e.form;
        QCOMPARE(f.windowTitle(), Caption);
        // The layout is computed from this size, so every expected rectangle below follows from
        // 798 x 573.
        QCOMPARE(f.size(), QSize(798, 573));
        QCOMPARE(f.LabelVVer0()->geometry(), QRect(0, 0, 798, 64));
        QCOMPARE(f.LabelVVer0()->Caption(), QStringLiteral("Ver. 24.00     "));
        const MainLayout main = LayOutMainWindow(f.size());
        QCOMPARE(f.Picture4()->geometry(), main.viewport);
        QCOMPARE(f.VScroll1()->geometry(), main.vScroll1);
        QCOMPARE(f.HScroll1()->geometry(), main.hScroll1);
        QVERIFY(f.VScroll1()->isHidden() && f.HScroll1()->isHidden());
        const PaletteLayout palette = PaletteLayoutFor(f.size());
        // The page button and the scroll bar are children of the palette frame, so their
        // window-level layout rectangles are shifted by the frame's negated top-left to get frame
        // coordinates.
        const QPoint inFrame = -palette.frame.topLeft();
        QCOMPARE(f.Picture3()->geometry(), palette.frame);
        QCOMPARE(f.Picture3()->PageButton()->geometry(), palette.pageButton.translated(inFrame));
        QCOMPARE(f.Picture3()->ScrollBar()->geometry(), palette.scrollBar.translated(inFrame));
        QCOMPARE(f.Picture3()->ScrollBar()->maximum(), palette.scrollMaximum);
        // Toolbar index to top-left: the top row sits at y 16 with a 48-pixel step from 0 to 288
        // and again from 648 to 744; the bottom row sits at bottomRowTop with a 56-pixel step from
        // 8. Index order does not follow position order.
        const QList<std::pair<int, QPoint>> images = {{11, {0, 16}},
                                                      {10, {48, 16}},
                                                      {9, {96, 16}},
                                                      {3, {144, 16}},
                                                      {7, {192, 16}},
                                                      {8, {240, 16}},
                                                      {4, {288, 16}},
                                                      {2, {648, 16}},
                                                      {1, {696, 16}},
                                                      {0, {744, 16}},
                                                      {6, {8, main.bottomRowTop}},
                                                      {13, {64, main.bottomRowTop}},
                                                      {12, {120, main.bottomRowTop}},
                                                      {5, {176, main.bottomRowTop}}};
        for (const auto& [index, position] : images)
            QCOMPARE(f.CommandOption(index)->geometry(), QRect(position, QSize(48, 48)));
        QCOMPARE(f.SettingsPanelM1()->pos(), QPoint(416, 64));
        QCOMPARE(f.FilePanelM0()->pos(), QPoint(0, 0));
        QVERIFY(f.SettingsPanelM1()->isHidden() && f.FilePanelM0()->isHidden());
        QCOMPARE(f.SettingsPanelM1()->Text1(0)->text(), QStringLiteral("12"));
        QCOMPARE(f.SettingsPanelM1()->Text1(1)->text(), QStringLiteral("10"));
        QCOMPARE(f.SettingsPanelM1()->LabelS()->text(), QStringLiteral(" ( 386 x 322 )"));
        // Images 20 and 21 are children of the two panels; later tests click them to close the
        // file panel and the settings panel.
        QCOMPARE(f.CommandOption(20)->parentWidget(), f.FilePanelM0());
        QCOMPARE(f.CommandOption(21)->parentWidget(), f.SettingsPanelM1());
        // The canvas view starts with the focus, and the panel tests check that it gets it back
        // when a panel closes.
        QVERIFY(f.Picture4()->hasFocus());
        QVERIFY(f.LabelLnk()->isHidden());
    }

    // Every toolbar image shows the tooltip of its table entry, with its shortcut key where it
    // has one; assistive technology sees it as a button named by that tooltip that it can press.
    void ToolbarImagesHaveTheirTooltips()
    {
        Window e;
        for (const ToolbarEntry& entry : ToolbarEntries()) {
            const QString tooltip = QString::fromUtf16(entry.tooltip);
            // Each table entry's index must name an existing image; a null pointer fails with the
            // tooltip as the message.
            ToolbarImage* image = e.form->CommandOption(entry.index);
            QVERIFY2(image, qPrintable(tooltip));
            QVERIFY(!tooltip.isEmpty());
            const QString key = ShortcutKeyText(entry.action);
            QCOMPARE(image->toolTip(),
                     key.isEmpty() ? tooltip : tooltip + QStringLiteral("（") + key + u'）');
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(image);
            QCOMPARE(accessible->text(QAccessible::Name), tooltip);
            QCOMPARE(accessible->role(), QAccessible::Button);
            image->disconnect(e.form); // only whether it is pressed counts here
            QSignalSpy clicked(image, &ToolbarImage::Clicked);
            // Pressing through the accessibility interface must emit Clicked exactly once, as a
            // mouse click would.
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(clicked.count(), 1);
        }
    }

    void StartUpPreparesFoldersAndTheChannel()
    {
        Window e;
        const EditorFolders& folders = e.program->Folders();
        QCOMPARE(folders.settings, e.folders.Settings());
        // Start-up must create both folders, not just compute their paths.
        QVERIFY(QFileInfo(folders.settings).isDir());
        QCOMPARE(folders.data, e.folders.Home() + QStringLiteral("/地図_Data"));
        QVERIFY(QFileInfo(folders.data).isDir());
        // The file panel's label shows the data folder with a trailing slash.
        QCOMPARE(e.form->FileControls()->LabelAlb()->text(), folders.data + u'/');
        QCOMPARE(folders.desktop, e.folders.Home() + QStringLiteral("/Desktop"));
        // The key channel is already listening under the window caption once construction ends.
        QVERIFY(e.fakes.keyChannel.listening);
        QCOMPARE(e.fakes.keyChannel.listeningTitle, Caption);
        // A normal start-up shows no dialog at all.
        QCOMPARE(e.fakes.dialogs.Count(), 0);
    }

    void ShowsTheMapWithFrameCursorGridAndShadow()
    {
        Window e;
        const QImage screen = e.Screen();
        const QPoint outer(313, 153); // viewport (232, 72) + (81.5, 81), whole pixels
        // The frame is one pixel wide round the 384 x 320 map, so its far corner lies 1 + 384 =
        // 385 and 1 + 320 = 321 from the outer corner.
        QCOMPARE(screen.pixel(outer), qRgb(0, 0, 0));                    // frame
        QCOMPARE(screen.pixel(outer + QPoint(385, 321)), qRgb(0, 0, 0)); // frame's far corner
        // Map pixel (40, 40) is plain white on the empty map.
        QCOMPARE(screen.pixel(outer + QPoint(1 + 40, 1 + 40)), qRgb(255, 255, 255));
        QCOMPARE(screen.pixel(outer + QPoint(1, 1)), qRgb(255, 0, 0)); // cursor
        // On map row 20 the cursor's red reaches map column 2 and stops before column 3.
        QCOMPARE(screen.pixel(outer + QPoint(1 + 2, 1 + 20)), qRgb(255, 0, 0));
        QCOMPARE(screen.pixel(outer + QPoint(1 + 3, 1 + 20)), qRgb(255, 255, 255));
        // Grid marks are dots: map pixel (64, 100) is grey while (64, 101) just below it is white.
        QCOMPARE(screen.pixel(outer + QPoint(1 + 64, 1 + 100)), qRgb(192, 192, 192)); // grid dot
        QCOMPARE(screen.pixel(outer + QPoint(1 + 64, 1 + 101)), qRgb(255, 255, 255));
        // 386 is the framed map's width (1 + 384 + 1), so 2 pixels past it lies in the teal shadow
        // and 5 past it already shows the viewport background.
        QCOMPARE(screen.pixel(outer + QPoint(386 + 2, 100)), qRgb(0, 128, 128)); // shadow strip
        // The same holds below the map, 322 being the framed height (1 + 320 + 1).
        QCOMPARE(screen.pixel(outer + QPoint(100, 322 + 2)), qRgb(0, 128, 128));
        QCOMPARE(screen.pixel(outer + QPoint(386 + 5, 100)), qRgb(192, 255, 192));
        QCOMPARE(screen.pixel(300, 100), qRgb(192, 255, 192)); // viewport background
        QCOMPARE(screen.pixel(400, 5), qRgb(64, 64, 64));      // version bar
        // The page at the palette's top-left, cell (1, 0) untouched and cell (0, 0) tinted.
        QCOMPARE(screen.pixel(8 + 40, 72 + 10), CellColour(1, 0, 0));
        // Tinting is a bitwise AND per channel: with 192 a blue of 100 becomes 64, while red and
        // green keep all their bits.
        QCOMPARE(screen.pixel(8 + 10, 72 + 10), CellColour(0, 0, 0) & qRgb(255, 255, 192));
        // This pixel of cell (0, 0) is ANDed with pure red, so only its red channel survives.
        QCOMPARE(screen.pixel(8 + 1, 72 + 10), CellColour(0, 0, 0) & qRgb(255, 0, 0));
    }

    void TorkaBannerOnlyForTorka_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("banner");
        // Only the exact lowercase word shows the banner; other case and a leading blank both
        // count as another command line.
        QTest::newRow("torka") << "torka" << true;
        QTest::newRow("other case") << "Torka" << false;
        QTest::newRow("leading blank") << " torka" << false;
        QTest::newRow("none") << "" << false;
    }
    void TorkaBannerOnlyForTorka()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, banner);
        Window e(commandLine);
        QCOMPARE(e.form->LabelLnk()->isVisible(), banner);
        if (banner) {
            QCOMPARE(e.form->LabelLnk()->text(),
                     QStringLiteral("[ ♪トゥルカに置く文字画像を作成 ]"));
            QCOMPARE(e.form->LabelLnk()->geometry(), QRect(2, 0, 703, 12));
        }
    }

    void HoverHighlightTintsAndOnlyTheLastUsedHides()
    {
        Window e;
        Form1& f = *e.form;
        const QImage plain = e.Screen();
        e.MoveOver(f.CommandOption(7));
        // Mask 0 covers the hovered image exactly: (192, 16) is image 7's place in the layout
        // test.
        QVERIFY(f.ShapeCMask(0)->isVisible());
        QCOMPARE(f.ShapeCMask(0)->geometry(), QRect(192, 16, 48, 48));
        QCOMPARE(f.HoverMask(), 0);
        const QImage tinted = e.Screen();
        // The first pixel, a middle pixel and the last pixel of the 48 x 48 image are ANDed with
        // (255, 255, 128); x 240 is just outside and stays as it was.
        for (const QPoint p : {QPoint(192, 16), QPoint(215, 40), QPoint(239, 63)})
            QCOMPARE(tinted.pixel(p), plain.pixel(p) & qRgb(255, 255, 128));
        QCOMPARE(tinted.pixel(240, 40), plain.pixel(240, 40));

        // Controls that do not hide it: the palette, a scroll bar, the page button.
        e.MoveOver(f.Picture3()->Strip());
        e.MoveOver(f.Picture3()->ScrollBar());
        QVERIFY(f.ShapeCMask(0)->isVisible());
        // Surfaces that do: the canvas and viewport, the title bar, the window background.
        e.MoveOver(f.Picture4());
        QVERIFY(!f.ShapeCMask(0)->isVisible());
        // Hovering an image again first brings the highlight back, so each following check sees a
        // fresh hide.
        e.MoveOver(f.CommandOption(0));
        e.MoveOver(f.LabelVVer0(), {400, 5});
        QVERIFY(!f.ShapeCMask(0)->isVisible());
        e.MoveOver(f.CommandOption(6));
        e.MoveOver(&f, {100, 500});
        QVERIFY(!f.ShapeCMask(0)->isVisible());

        // From a window image straight to the settings panel's close image: the window's
        // highlight stays until the pointer has been over a window image again.
        f.ClickCommandOption(0);
        e.MoveOver(f.CommandOption(3));
        e.MoveOver(f.CommandOption(21));
        QCOMPARE(f.HoverMask(), 1);
        QVERIFY(f.ShapeCMask(1)->isVisible());
        // Leaving the close image hides only mask 1; mask 0 stays from the earlier hover of image
        // 3.
        e.MoveOver(f.SettingsPanelM1(), {100, 300});
        QVERIFY(!f.ShapeCMask(1)->isVisible());
        QVERIFY(f.ShapeCMask(0)->isVisible());
        // Only after another window image is hovered does the canvas hide mask 0.
        e.MoveOver(f.CommandOption(3));
        e.MoveOver(f.Picture4());
        QVERIFY(!f.ShapeCMask(0)->isVisible());

        // A click hides the highlight in use.
        e.MoveOver(f.CommandOption(7));
        // A click on the highlighted image must hide it even though the pointer stays over the
        // image.
        QTest::mouseClick(f.CommandOption(7), Qt::LeftButton);
        QVERIFY(!f.ShapeCMask(0)->isVisible());
    }

    void PanelsOpenCloseAndSilenceTheKeys()
    {
        Window e;
        Form1& f = *e.form;
        // A known cursor position that the silenced keys must leave unchanged.
        e.Canvas().SetCursorPos({64, 64});
        QTest::mouseClick(f.CommandOption(0), Qt::LeftButton);
        QVERIFY(f.SettingsPanelM1()->isVisible());
        QVERIFY(f.Picture4()->hasFocus()); // showing the panel does not move the focus
        // Left, Delete, Space and Return act on the canvas in other tests; with the settings panel
        // open none of them may move the cursor or push an undo snapshot.
        for (Qt::Key key :
             {Qt::Key_Left, Qt::Key_Up, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Return})
            e.Type(key);
        QCOMPARE(e.Canvas().CursorPos(), QPoint(64, 64));
        QVERIFY(e.Canvas().PictureUndo().IsEmpty());

        // Clicking a toolbar image while the panel is open runs it and leaves the panel open.
        e.fakes.dialogs.QueueAnswer(AnswerNo);
        QTest::mouseClick(f.CommandOption(11), Qt::LeftButton);
        QCOMPARE(e.fakes.dialogs.Count(), 1);
        QVERIFY(f.SettingsPanelM1()->isVisible());

        QTest::mouseClick(f.CommandOption(21), Qt::LeftButton);
        QVERIFY(!f.SettingsPanelM1()->isVisible());
        QVERIFY(f.Picture4()->hasFocus());
        e.Type(Qt::Key_Left);
        // Once the panel closes, Left works again and moves one 32-pixel cell: 64 to 32.
        QCOMPARE(e.Canvas().CursorPos(), QPoint(32, 64));

        // The file panel silences the keys the same way, and closing it with image 20 hands the
        // focus back to the canvas.
        e.Models().files.Show(FilePanelModel::Mode::Open);
        e.Type(Qt::Key_Right);
        QCOMPARE(e.Canvas().CursorPos(), QPoint(32, 64));
        QTest::mouseClick(f.CommandOption(20), Qt::LeftButton);
        QVERIFY(!f.FilePanelM0()->isVisible());
        QVERIFY(f.Picture4()->hasFocus());
    }

    // With both panels open, Tab goes through their controls as they read, then to the canvas,
    // which shows the focus with a ring round the map; without a panel it needs none.
    void TabGoesThroughThePanelsAndTheCanvasShowsTheFocus()
    {
        Window e;
        Form1& f = *e.form;
        // The ring is judged by one pixel 3 pixels left of the canvas origin and 40 down, which
        // must match the palette's Highlight colour.
        const auto ringShown = [&f] {
            const QPoint origin = f.Picture4()->CanvasOrigin();
            const QImage shot = f.Picture4()->grab().toImage();
            return shot.pixel(origin.x() - 3, origin.y() + 40) ==
                   f.Picture4()->palette().color(QPalette::Highlight).rgb();
        };
        QVERIFY(!ringShown());

        f.ClickCommandOption(0);
        e.Models().files.Show(FilePanelModel::Mode::Open); // the focus goes to the name field
        FilePanel* files = f.FileControls();
        SettingsPanel* settings = f.SettingsPanelM1();
        // Expected stops: the file panel's first button, the font list, the two Text1 and two
        // TextIchi fields, the canvas, then the file list, the second button and TextAlb.
        const QList<QWidget*> expected{
            files->Command1(0),    settings->ComboFont(), settings->Text1(0), settings->Text1(1),
            settings->TextIchi(0), settings->TextIchi(1), f.Picture4(),       files->FileAlb(),
            files->Command1(1),    files->TextAlb()};
        QList<QWidget*> order;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            e.Type(Qt::Key_Tab);
            order.append(QApplication::focusWidget());
            // After every Tab the ring is shown exactly when the canvas holds the focus.
            QCOMPARE(ringShown(), order.last() == f.Picture4());
        }
        QCOMPARE(order, expected);

        f.FocusCanvas();
        QVERIFY(ringShown());
        // With both panels closed the ring is no longer drawn, though nothing took the focus from
        // the canvas.
        f.ClickCommandOption(20);
        f.ClickCommandOption(21);
        QVERIFY(!ringShown());
    }

    // The dark title bar lies inside the panel's frame: the frame line shows all round.
    void PanelTitleBarsLeaveTheFrameWhole()
    {
        Window e;
        Form1& f = *e.form;
        f.ClickCommandOption(0);
        e.Models().files.Show(FilePanelModel::Mode::Save);
        for (QWidget* panel :
             {static_cast<QWidget*>(f.SettingsPanelM1()), static_cast<QWidget*>(f.FilePanelM0())}) {
            const QImage shot = panel->grab().toImage();
            // Row 20 lies in the title bar: the outermost column has the frame's colour, not the
            // bar's grey 64.
            const QRgb frame = shot.pixel(0, 20);
            QVERIFY(frame != qRgb(64, 64, 64));
            QCOMPARE(shot.pixel(shot.width() - 1, 20), frame);
            // The middle of the top row also has the frame colour, so the bar does not cover the
            // top line.
            QCOMPARE(shot.pixel(shot.width() / 2, 0), frame);
            // The column just inside the right edge is already the bar's grey, so on that side the
            // bar stops one pixel short of the edge.
            QCOMPARE(shot.pixel(shot.width() - 2, 20), qRgb(64, 64, 64));
        }
    }

    void KeysReachTheHandlerWhereverTheFocusIs()
    {
        Window e;
        Form1& f = *e.form;
        e.Type(Qt::Key_Right);
        // From (0, 0), Right gives (32, 0) and Ctrl+Down adds 32 downwards, so the modifier does
        // not keep the key from the handler.
        e.Type(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(e.Canvas().CursorPos(), QPoint(32, 32));
        // The key still reaches the focused control afterwards: a size field gets its text.
        QTest::mouseClick(f.CommandOption(0), Qt::LeftButton);
        QLineEdit* width = f.SettingsPanelM1()->Text1(0);
        width->setFocus();
        width->selectAll();
        // keyClicks sends 2 and then 0, so the field holds "2" for a moment before "20".
        QTest::keyClicks(width, QStringLiteral("20"));
        QCOMPARE(width->text(), QStringLiteral("20"));
        QCOMPARE(e.Canvas().Picture1().Size(), QSize(640, 320)); // "2" was ignored, "20" taken
        // Resizing puts the cursor back at the origin.
        QCOMPARE(e.Canvas().CursorPos(), QPoint(0, 0));
        // The label adds the one-pixel frame on each side: 20 x 32 = 640 plus 2 is 642, and 320
        // plus 2 is 322.
        QCOMPARE(f.SettingsPanelM1()->LabelS()->text(), QStringLiteral(" ( 642 x 322 )"));
        QVERIFY(f.HScroll1()->isVisible());
        QCOMPARE(f.HScroll1()->maximum(), 4); // floor((642 - 549) / 32) + 2
        // The height of 322 needs no vertical bar, so only the horizontal one is shown.
        QVERIFY(!f.VScroll1()->isVisible());
    }

    void DeleteUndoAndNewMapFromTheToolbar()
    {
        Window e;
        Form1& f = *e.form;
        f.Picture3()->Strip()->setFocus();
        // x 40 falls in the second 32-pixel column, so tile (1, 0) is picked and placed at the
        // cursor at (0, 0).
        QTest::mouseClick(f.Picture3()->Strip(), Qt::LeftButton, {}, QPoint(40, 10)); // tile (1, 0)
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(5, 5), CellColour(1, 0, 0));
        f.FocusCanvas();
        e.Type(Qt::Key_Delete);
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(5, 5), qRgb(255, 255, 255));
        // Image 7 undoes the deletion, bringing the tile back.
        QTest::mouseClick(f.CommandOption(7), Qt::LeftButton);
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(5, 5), CellColour(1, 0, 0));

        // Yes to image 11's question replaces the map with a blank white 384 x 320 picture.
        e.fakes.dialogs.QueueAnswer(AnswerYes);
        QTest::mouseClick(f.CommandOption(11), Qt::LeftButton);
        QCOMPARE(e.Canvas().Picture1().TakeImage(), Filled({384, 320}, Qt::white));
    }

    void MousePlacesTheCursorAndDoubleClickPlacesTheHeldTile()
    {
        Window e;
        Form1& f = *e.form;
        const QPoint map(314, 154); // first map pixel in the window
        // Subtracting the viewport's top-left (232, 72) turns window coordinates into view
        // coordinates; map point (70, 40) lies in the cell whose top-left is (64, 32), since 70
        // and 40 round down to multiples of 32.
        QTest::mousePress(f.Picture4(), Qt::RightButton, {},
                          map - QPoint(232, 72) + QPoint(70, 40));
        QCOMPARE(e.Canvas().CursorPos(), QPoint(64, 32));
        // A left double-click at the same spot places the held tile in that cell.
        QTest::mouseDClick(f.Picture4(), Qt::LeftButton, {},
                           map - QPoint(232, 72) + QPoint(70, 40));
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(64, 32), qRgb(0, 0, 0)); // black holder
        // (10, 10) in the view is outside the map, so the press leaves the cursor where it was.
        QTest::mousePress(f.Picture4(), Qt::LeftButton, {}, QPoint(10, 10));      // off the canvas
        QCOMPARE(e.Canvas().CursorPos(), QPoint(64, 32));
    }

    void PaletteClicksAndThePageButton()
    {
        Window e;
        Form1& f = *e.form;
        SheetStripView* strip = f.Picture3()->Strip();
        e.Canvas().SetCursorPos({32, 0});
        // With 32-pixel cells, 100 / 32 = 3 and 70 / 32 = 2 give tile (3, 2), placed into the cell
        // at the cursor (32, 0) that pixel (40, 5) reads.
        QTest::mouseClick(strip, Qt::RightButton, {}, QPoint(100, 70)); // tile (3, 2), any button
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(40, 5), CellColour(3, 2, 0));
        // The page button turns to page 1 and gives the focus back to the canvas.
        QTest::mouseClick(f.Picture3()->PageButton(), Qt::LeftButton);
        QCOMPARE(e.Models().palette.PalettePage(), 1);
        QVERIFY(f.Picture4()->hasFocus());
        e.Type(Qt::Key_Return); // same cell of the page now shown
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(40, 5), CellColour(3, 2, 1));
        // Each key places the selected cell at the cursor, so pixel (40, 5) always shows the
        // current choice; Space moved it to (4, 2).
        e.Type(Qt::Key_Space);
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(40, 5), CellColour(4, 2, 1));
        e.Type(Qt::Key_Space, Qt::ShiftModifier);
        e.Type(Qt::Key_PageUp);
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(40, 5), CellColour(2, 2, 1));

        // The tool sheet lies under the 16-row page, scrolled into view by the bar.
        f.Picture3()->ScrollBar()->setValue(15);
        QVERIFY(f.Picture4()->hasFocus());
        // The y works out to 416 - 384 + 64 + 11 = 107 with the bar at 15, and x 40 is column 1;
        // the check expects tool row 2, column 1.
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(40, 416 - 12 * 32 + 2 * 32 + 11));
        QCOMPARE(e.Models().toolSheet.ToolRow(), 2);
        QCOMPARE(e.Models().toolSheet.ToolCol(), 1);
    }

    void WheelScrollsPaletteAndCanvas()
    {
        Window e;
        Form1& f = *e.form;
        QLineEdit* width = f.SettingsPanelM1()->Text1(0);
        QLineEdit* height = f.SettingsPanelM1()->Text1(1);
        // 32 x 24 cells make a 1026 x 770 framed map; by the formula used for the 642-wide map,
        // floor((1026 - 549) / 32) + 2 = 14 + 2 = 16 for the horizontal bar.
        width->setText(QStringLiteral("32"));
        height->setText(QStringLiteral("24"));
        QCOMPARE(f.VScroll1()->maximum(), 10);
        QCOMPARE(f.HScroll1()->maximum(), 16);

        // One notch (-120) over the palette scrolls it by 5, and its scroll bar follows the model.
        e.Turn(f.Picture3()->Strip(), {50, 50}, -120);
        QCOMPARE(e.Models().palette.ScrollValue(), 5);
        QCOMPARE(f.Picture3()->ScrollBar()->value(), 5);
        e.Turn(f.Picture4(), {50, 50}, -120);
        QCOMPARE(f.VScroll1()->value(), 5);
        // Each bar step is one 32-pixel cell, so 5 steps move the origin up by 160.
        QCOMPARE(f.Picture4()->CanvasOrigin(), QPoint(0, -160));
        e.Turn(f.Picture4(), {50, 50}, 120);
        QCOMPARE(f.VScroll1()->value(), 0);
        e.Turn(f.Picture4(), {50, 470}, -120); // lowest fifth of the window: horizontal
        QCOMPARE(f.HScroll1()->value(), 5);
        QCOMPARE(f.Picture4()->CanvasOrigin(), QPoint(-160, 0));
        // An event without rotation (a touchpad ending its gesture) is no wheel message.
        e.Turn(f.Picture4(), {50, 470}, 0);
        QCOMPARE(f.HScroll1()->value(), 5);
        // Small turns add up to a notch: one message per 120 units, however they come.
        for (int i = 0; i < 3; ++i)
            e.Turn(f.Picture4(), {50, 470}, 40);
        QCOMPARE(f.HScroll1()->value(), 0);
        // -100 is short of a notch and changes nothing; the next -20 completes -120 and scrolls by
        // 5.
        e.Turn(f.Picture4(), {50, 50}, -100);
        QCOMPARE(f.VScroll1()->value(), 0);
        e.Turn(f.Picture4(), {50, 50}, -20);
        QCOMPARE(f.VScroll1()->value(), 5);
        // Alt turns the wheel sideways on X11; it still scrolls as the wheel does.
        e.Turn(f.Picture4(), {50, 50}, 120, true, Qt::AltModifier);
        QCOMPARE(f.VScroll1()->value(), 0);
        // A horizontal wheel does nothing; a scroll bar does not scroll by itself as well.
        e.Turn(f.Picture4(), {50, 50}, -120, true);
        QCOMPARE(f.VScroll1()->value(), 0);
        // Over the scroll bar itself the wheel moves it by 5 once, and the horizontal bar stays.
        e.Turn(f.VScroll1(), {5, 50}, -120);
        QCOMPARE(f.VScroll1()->value(), 5);
        QCOMPARE(f.HScroll1()->value(), 0);
        // A list scrolls itself and leaves the bars alone.
        e.Models().files.Show(FilePanelModel::Mode::Open);
        // The wheel over the file list leaves the canvas bar at 5 and the palette at 5.
        e.Turn(f.FileControls()->FileAlb(), {50, 50}, 120);
        QCOMPARE(f.VScroll1()->value(), 5);
        QCOMPARE(e.Models().palette.ScrollValue(), 5);
    }

    void MissingSheetIsToldOnce()
    {
        // The setup callback queues an OK answer before the window starts, so the warning raised
        // during start-up has one to take.
        Window e({}, false, [](Window& w) { w.fakes.dialogs.QueueAnswer(AnswerOk); });
        // QTRY_COMPARE keeps the event loop running, since the warning may come after construction
        // returns.
        QTRY_COMPARE(e.fakes.dialogs.Count(), 1);
        const MessageRequest& told = e.fakes.dialogs.LastMessage();
        // One message names both sheet files rather than one dialog per file.
        QVERIFY(told.text.contains(QStringLiteral("amapiconA0.bmp")));
        QVERIFY(told.text.contains(QStringLiteral("amapiconB0.bmp")));
        QCOMPARE(told.icon, MessageIcon::Warning);
        // The editor still works: the palette shows stand-ins and keys move the cursor.
        QCOMPARE(e.form->Picture3()->geometry(), PaletteLayoutFor(e.form->size()).frame);
        e.Type(Qt::Key_Right);
        QCOMPARE(e.Canvas().CursorPos(), QPoint(32, 0));
    }

    void ClosingRunsTheExitSequence_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("vapp");
        QTest::addColumn<bool>("torka");
        // A vapp5m.sys hand-off is written for any non-empty command line, torka.sys only for the
        // exact torka line.
        QTest::newRow("no command line") << "" << false << false;
        QTest::newRow("torka") << "torka" << true << true;
        QTest::newRow("other") << "other" << true << false;
    }
    void ClosingRunsTheExitSequence()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, vapp);
        QFETCH(bool, torka);
        Window e(commandLine);
        {
            // The edit is kept in its own block so it ends before close() runs.
            MapEdit edit = e.Canvas().BeginEdit();
            // The red box makes the map differ from a fresh one, so the hand-off must carry the
            // latest edit while no save question is asked for it.
            edit.Map().FillBox(0, 0, 31, 31, colours::Red);
        }
        e.form->close();
        QVERIFY(!e.fakes.keyChannel.listening);
        QCOMPARE(e.fakes.endProcessCalls, 1);
        QCOMPARE(e.fakes.dialogs.Count(), 0); // never asks to save
        const QString settings = e.folders.Settings();
        QCOMPARE(QFile::exists(settings + QStringLiteral("/vapp5m.sys")), vapp);
        QCOMPARE(QFile::exists(settings + QStringLiteral("/torka.sys")), torka);
        // One message goes out on the key channel exactly when the hand-off file is written.
        QCOMPARE(e.fakes.keyChannel.sent.size(), vapp ? 1 : 0);
        QCOMPARE(e.fakes.activator.activated.size(), torka ? 1 : 0);
        if (vapp) {
            // The handed file reads back equal to the current map, red box included.
            const QImage handed = LoadPictureFile(settings + QStringLiteral("/vapp5m.sys")).picture;
            QCOMPARE(handed, e.Canvas().Picture1().TakeImage());
        }
    }

    void SiblingsManualAndHomePageFromTheToolbar()
    {
        Window e;
        Form1& f = *e.form;
        // The file at bin/qezamie is the sibling program that one of the four images starts.
        e.folders.Write(QStringLiteral("bin/qezamie"), "x");
        e.fakes.dialogs.QueueAnswer(AnswerNo); // ♪ノクリ is not installed
        for (int index : {1, 2, 6, 13})
            QTest::mouseClick(f.CommandOption(index), Qt::LeftButton);
        const QString program = e.folders.Root() + QStringLiteral("/bin");
        // Two of the four images open the page in the program folder and the home page, in that
        // order.
        QCOMPARE(e.fakes.launcher.opened, (QStringList{program + QStringLiteral("/voltrek.htm"),
                                                       QStringLiteral("https://pellwick.jp/")}));
        QCOMPARE(e.fakes.dialogs.Count(), 1);
        QVERIFY(e.fakes.dialogs.LastMessage().text.contains(QStringLiteral("♪ノクリ")));
        // Only qezamie was started; the ♪ノクリ image ended with the one message.
        QCOMPARE(e.fakes.launcher.started.size(), 1);
        QCOMPARE(e.fakes.launcher.started.first().program, program + QStringLiteral("/qezamie"));
        QVERIFY(!e.Canvas().PictureUndo().IsEmpty()); // the text-image maker took a snapshot
    }

    // The second press of a double-click is no second click: a tile is placed once (so undo
    // takes it back) and a toolbar action runs once.
    void DoubleClickCountsOnce()
    {
        Window e;
        Form1& f = *e.form;
        SheetStripView* strip = f.Picture3()->Strip();
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(40, 10)); // tile (1, 0)
        e.Canvas().SetCursorPos({32, 0});
        // The double-click at x 70 selects tile (2, 0) and places it once at (32, 0).
        e.DoubleClick(strip, QPoint(70, 10)); // tile (2, 0)
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(40, 5), CellColour(2, 0, 0));
        // One undo clears that cell to white while the tile at (0, 0) stays, so the double-click
        // made a single undo step.
        QTest::mouseClick(f.CommandOption(7), Qt::LeftButton);
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(40, 5), qRgb(255, 255, 255));
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(5, 5), CellColour(1, 0, 0));

        // A quick second click that lands on another cell is a click of its own.
        e.Canvas().SetCursorPos({64, 0});
        // 31 and 34 are only 3 pixels apart but lie either side of the 32 boundary, in cells 0 and
        // 1.
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(31, 10)); // tile (0, 0)
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(34, 10),
                           strip->mapToGlobal(QPointF(34, 10)), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(strip, &second); // tile (1, 0)
        // The double-click event still placed tile (1, 0) at the cursor (64, 0).
        QCOMPARE(e.Canvas().Picture1().TakeImage().pixel(70, 5), CellColour(1, 0, 0));

        e.folders.Write(QStringLiteral("bin/qezamie"), "x");
        // Two presses on image 13 start qezamie once.
        e.DoubleClick(f.CommandOption(13), QPoint(10, 10));
        QCOMPARE(e.fakes.launcher.started.size(), 1);

        // With typing between two quick clicks, the second is a click of its own, even where
        // the window system reports a double-click.
        QTest::mouseClick(f.CommandOption(13), Qt::LeftButton);
        QCOMPARE(e.fakes.launcher.started.size(), 2);
        e.Type(Qt::Key_Right);
        QMouseEvent again(QEvent::MouseButtonDblClick, QPointF(10, 10),
                          f.CommandOption(13)->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // The typed Right in between makes this double-click event and its release a third start.
        QApplication::sendEvent(f.CommandOption(13), &again);
        QTest::mouseRelease(f.CommandOption(13), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(e.fakes.launcher.started.size(), 3);
    }

    void ToolCellsRunTheirTools()
    {
        Window e;
        Form1& f = *e.form;
        const QImage white = Filled({32, 32}, Qt::white);
        e.Canvas().SetCursorPos({32, 0});
        e.fakes.dialogs.QueueInput(QStringLiteral("駅前"));
        // Cell 47 asks for text and stamps it at the cursor, so that cell no longer equals white.
        e.ClickToolCell(47);
        QVERIFY(e.Cell({32, 0}) != white);
        QCOMPARE(e.fakes.dialogs.AskedBoxes().last().prompt, QStringLiteral("文字入力"));

        // A plate, then its number; undo takes back both.
        e.Canvas().SetCursorPos({64, 0});
        const QImage beforePlate = e.Canvas().Picture1().TakeImage();
        e.fakes.dialogs.QueueInput(QStringLiteral("16"));
        e.ClickToolCell(11);
        QCOMPARE(e.fakes.dialogs.AskedBoxes().last().prompt, QStringLiteral("道路番号"));
        QVERIFY(e.Cell({64, 0}) != beforePlate.copy(64, 0, 32, 32));
        // One undo through image 7 restores the whole map as it was before the plate.
        QTest::mouseClick(f.CommandOption(7), Qt::LeftButton);
        QCOMPARE(e.Canvas().Picture1().TakeImage(), beforePlate);

        e.Canvas().SetCursorPos({96, 0});
        // The queued handler gets the modal window, checks it is Form3 and presses Command2(0),
        // whose red result the cell then shows.
        e.fakes.modalRunner.Queue([&f](QWidget& window) {
            QCOMPARE(&window, f.Form3());
            QTest::mouseClick(f.Form3()->Command2(0), Qt::LeftButton);
        });
        e.ClickToolCell(45);
        QCOMPARE(e.Cell({96, 0}), Filled({32, 32}, Qt::red));

        e.Canvas().SetCursorPos({128, 0});
        e.fakes.dialogs.QueueOpenFile(QStringLiteral(QEV_TEST_DATA "/pictures/pattern32.png"));
        // Cell 46 places the picture from the chosen file, compared after conversion to RGB32.
        e.ClickToolCell(46);
        QCOMPARE(e.Cell({128, 0}), QImage(QStringLiteral(QEV_TEST_DATA "/pictures/pattern32.png"))
                                       .convertToFormat(QImage::Format_RGB32));
        // Every queued answer and modal handler must have been used, so no tool skipped a
        // question.
        QVERIFY(e.fakes.dialogs.AllAnswered() && e.fakes.modalRunner.AllRun());
    }

    void FillCellDialogLivesFromStartToExit()
    {
        Window e;
        Form1& f = *e.form;
        // Form3 exists from start-up, hidden and owned by the main form, with no modal run yet.
        QVERIFY(f.Form3() && f.Form3()->isHidden());
        QCOMPARE(f.Form3()->parentWidget(), &f);
        // Its initial result is the red 32 x 32 fill that cell 45 places in
        // ToolCellsRunTheirTools.
        QCOMPARE(e.Models().fillCell.Result().TakeImage(), Filled({32, 32}, Qt::red));
        QCOMPARE(e.fakes.modalRunner.Count(), 0);
        f.close();
        QVERIFY(f.Form3()->isHidden());
        // Closing the main form leaves Form3 hidden with Cancel as its last answer.
        QVERIFY(e.Models().fillCell.LastAnswer() == FillAnswer::Cancel);
    }

    void FontListStartsAtTheWindowFontAndAChoiceApplies()
    {
        // The font names are set on the recorder before the window starts, so the combo box is
        // filled from them.
        Window e({}, true, [](Window& w) {
            w.fakes.fontList.names = {fonts::Gothic, QStringLiteral("IPAMincho"),
                                      QStringLiteral("DejaVu Sans"), QStringLiteral("IPAGothic")};
        });
        Form1& f = *e.form;
        QCOMPARE(e.Models().stampFont.Name(), fonts::Gothic);
        QTest::mouseClick(f.CommandOption(0), Qt::LeftButton);
        QComboBox* combo = f.SettingsPanelM1()->ComboFont();
        QCOMPARE(combo->count(), 4);
        // The combo's order is not the given one: DejaVu Sans comes first, and Up from the window
        // font reaches IPAMincho, the item just before it.
        QCOMPARE(combo->itemText(0), QStringLiteral("DejaVu Sans"));
        QCOMPARE(combo->currentText(), fonts::Gothic);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Up);
        // The choice takes effect in the stamp font model at once, with no further confirmation.
        QCOMPARE(e.Models().stampFont.Name(), QStringLiteral("IPAMincho"));
    }

    void KeyCommandsReachTheKeyHandler()
    {
        Window e;
        // A command ending in a NUL byte and one with a leading zero each move the cursor one
        // 32-pixel cell, so the two give (64, 0).
        e.fakes.keyChannel.Deliver(QByteArray("39_0\0", 5));
        e.fakes.keyChannel.Deliver(QByteArray("039_0"));
        QCOMPARE(e.Canvas().CursorPos(), QPoint(64, 0));
        QTest::mouseClick(e.form->CommandOption(0), Qt::LeftButton);
        // With the settings panel open the same command is ignored, as typed keys are.
        e.fakes.keyChannel.Deliver(QByteArray("39_0\0", 5));
        QCOMPARE(e.Canvas().CursorPos(), QPoint(64, 0));
    }
};

// Widgets need a full QApplication, unlike the GUI-less test programs.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
