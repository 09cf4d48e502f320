// The editor without a window: the order of the start-up and exit sequences, and what each
// toolbar image does, with the window's part recorded by a stand-in.

#include "app/MainWindow.h"
#include "app/ToolbarDispatch.h"
#include "platform/PictureFile.h"
#include "print/PrintAction.h"
#include "support/FakeServices.h"
#include "support/HeadlessEditor.h"
#include "support/TestFiles.h"

#include <QTest>

using namespace qev;
using namespace qev::test;

namespace {

// Records the window's steps and requests in order; the print dialog it shows is cancelled.
class WindowStandIn : public MainWindow, public WindowLifecycle, public PrintDialogHost
{
public:
    // The name of each window call, in the order the calls came, so tests can compare the whole
    // sequence.
    QStringList steps;

    void HideHighlight() override { steps << QStringLiteral("hide highlight"); }
    void FocusCanvas() override { steps << QStringLiteral("focus canvas"); }
    void ShowPreview() override { steps << QStringLiteral("preview"); }
    void ShowPrintDialog(PrintDialogModel& model) override
    {
        steps << QStringLiteral("print");
        // Closes the print dialog at once with Cancel, so the test never waits on it.
        model.Close(PrintChoice::Cancel);
    }

    void ShowVersionText(const QString& text) override
    {
        steps << QStringLiteral("version ") + text;
    }
    void CreatePreviewWindow() override { steps << QStringLiteral("create preview"); }
    void CreateFillCellDialog() override { steps << QStringLiteral("create fill dialog"); }
    void LayOutCanvasArea() override { steps << QStringLiteral("canvas area"); }
    void LayOutPaletteArea() override { steps << QStringLiteral("palette area"); }
    void PlacePanels() override { steps << QStringLiteral("panels"); }
    void ShowDataFolder(const QString& text) override { steps << QStringLiteral("data ") + text; }
    void ShowTorkaBanner(const QString& text) override
    {
        steps << QStringLiteral("banner ") + text;
    }
    void FinishStartUp() override { steps << QStringLiteral("finish"); }
    void ClosePreviewWindow() override { steps << QStringLiteral("close preview"); }
    void CloseFillCellDialog() override { steps << QStringLiteral("close fill dialog"); }
};

// Members are built in declaration order, so folders, fakes and window all exist before the
// constructor body makes the editor and the print action.
struct Fixture
{
    explicit Fixture(const QString& commandLine = {})
    {
        // The names are deliberately out of order and mixed in case, so the start-up test can
        // check the sorting.
        fakes.fontList.names = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("Zeta"),
                                QStringLiteral("IPAGothic"), QStringLiteral("alpha")};
        fakes.keyChannel.windows.append(QStringLiteral("♪トゥルカ[Pellwick♪ミルタ]"));
        fakes.printerPort.printers = {QStringLiteral("PDF")};
        // The editor is made here, not in the initialiser list, so that the fake font list, key
        // channel and printers are set first.
        editor = std::make_unique<HeadlessEditor>(fakes.services, commandLine);
        print = std::make_unique<PrintAction>(PrintAction::Context{
            editor->models.canvas, editor->models.printOffsets, fakes.services.printerPort,
            fakes.services.dialogs, editor->folders.settings, QStringLiteral("qevoltrek"),
            QStringLiteral("地図"), window});
    }
    EditorModels& Models() { return editor->models; }
    // The toolbar over the models, with the window and the print dialog recorded.
    ToolbarDispatch Toolbar()
    {
        EditorModels& m = Models();
        // A fresh dispatcher is built for each call over the same models, the fixture's print
        // action and the recorded window.
        return ToolbarDispatch(
            {m.canvas, m.panels, m.files, m.siblings, m.exporter, *print, fakes.services.dialogs},
            window);
    }

    TestFolders folders;
    FakeServices fakes{folders.Folders()};
    std::unique_ptr<HeadlessEditor> editor;
    WindowStandIn window;
    std::unique_ptr<PrintAction> print;
};

} // namespace

class TestEditorSequences : public QObject
{
    Q_OBJECT

private slots:
    void StartUpRunsItsStepsInOrder()
    {
        Fixture f;
        EditorModels& e = f.Models();
        f.editor->session.RunStartUp(f.window);
        // The data folder is made under the test home folder, named after the map title the
        // fixture passes in.
        const QString data = f.folders.Home() + QStringLiteral("/地図_Data");
        // The version line comes first, then the preview and fill windows are created, then the
        // two areas and the panels are laid out. The data folder path is shown with a trailing
        // slash, and finishing comes last.
        QCOMPARE(f.window.steps,
                 QStringList({QStringLiteral("version Ver. 24.00     "), "create preview",
                              "create fill dialog", "canvas area", "palette area", "panels",
                              "data " + data + u'/', "finish"}));
        QVERIFY(f.fakes.keyChannel.listening); // the hook came first
        QCOMPARE(f.editor->folders.settings, f.folders.Settings());
        QVERIFY(QFileInfo(data).isDir());
        // The font list, sorted without regard to case, with the window's font chosen.
        QCOMPARE(e.stampFont.Entries(),
                 QStringList({"alpha", "IPAGothic", "Zeta", "ＭＳ ゴシック"}));
        QCOMPARE(e.stampFont.Name(), QStringLiteral("ＭＳ ゴシック"));
        // The map: 12 x 10 cells, the cursor at the top-left cell.
        QCOMPARE(e.canvas.SizeCells(), QSize(12, 10));
        // 12 by 10 cells giving 384 by 320 pixels means each cell is 32 pixels square.
        QCOMPARE(e.canvas.Picture1().Size(), QSize(384, 320));
        QCOMPARE(e.canvas.GridLines().size(), 31 + 23);
        QCOMPARE(e.printOffsets.TopLeftMm(), QPointF(0, 0));
        QVERIFY(!e.panels.AnyOpen());
        // A normal start-up asks the user nothing.
        QCOMPARE(f.fakes.dialogs.Count(), 0);
    }

    void TorkaModeShowsTheBanner()
    {
        // The "torka" command line adds a banner step just before finishing.
        Fixture f(QStringLiteral("torka"));
        f.editor->session.RunStartUp(f.window);
        QCOMPARE(
            f.window.steps.mid(f.window.steps.size() - 2),
            QStringList({QStringLiteral("banner [ ♪トゥルカに置く文字画像を作成 ]"), "finish"}));
    }

    void ExitClosesTheWindowsHandsOverAndEnds_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("handOff");
        QTest::newRow("stand-alone") << "" << false;
        // Only the run started with "vtrek" hands over on exit: it writes the settings file and
        // sends one message over the key channel.
        QTest::newRow("started by a sibling") << "vtrek" << true;
    }
    void ExitClosesTheWindowsHandsOverAndEnds()
    {
        QFETCH(QString, commandLine);
        QFETCH(bool, handOff);
        Fixture f(commandLine);
        f.editor->session.RunStartUp(f.window);
        // Start-up steps are cleared, so only the exit sequence is compared.
        f.window.steps.clear();
        f.editor->session.RunExitSequence(f.window);
        QCOMPARE(f.window.steps, QStringList({"close preview", "close fill dialog"}));
        QVERIFY(!f.fakes.keyChannel.listening);
        QCOMPARE(QFile::exists(f.folders.Settings() + QStringLiteral("/vapp5m.sys")), handOff);
        QCOMPARE(f.fakes.keyChannel.sent.size(), handOff ? 1 : 0);
        // The process is ended exactly once in both cases.
        QCOMPARE(f.fakes.endProcessCalls, 1);
        QCOMPARE(f.fakes.dialogs.Count(), 0);
    }

    // Every toolbar image first hides the hover highlight, then runs its action: the preview
    // and the focus go to the main window, print shows the print dialog, the rest act on the
    // models (the file panel opens in the mode asked for).
    void ToolbarImagesRunTheirActions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("filePanel");
        QTest::newRow("4 print") << 4 << QStringList{"print"} << "";
        QTest::newRow("8 preview") << 8 << QStringList{"preview"} << "";
        QTest::newRow("9 save panel") << 9 << QStringList{} << "save";
        QTest::newRow("10 open panel") << 10 << QStringList{} << "open";
        QTest::newRow("20 close file panel") << 20 << QStringList{"focus canvas"} << "";
        QTest::newRow("21 close settings") << 21 << QStringList{"focus canvas"} << "";
        // Settings opens its panel in the model and asks nothing of the window. The file panel
        // stays closed, hence the empty mode.
        QTest::newRow("0 settings") << 0 << QStringList{} << "";
        // An index with no image still hides the highlight and does nothing else.
        QTest::newRow("14 no image") << 14 << QStringList{} << "";
    }
    void ToolbarImagesRunTheirActions()
    {
        QFETCH(int, index);
        QFETCH(QStringList, steps);
        QFETCH(QString, filePanel);
        Fixture f;
        f.editor->session.RunStartUp(f.window);
        f.window.steps.clear();
        ToolbarDispatch dispatch = f.Toolbar();
        dispatch.ClickCommandOption(index);
        // Hiding the highlight is always the first step, before the action's own step.
        QCOMPARE(f.window.steps, QStringList{QStringLiteral("hide highlight")} + steps);
        QCOMPARE(f.Models().panels.IsOpen(PanelId::File), !filePanel.isEmpty());
        if (!filePanel.isEmpty())
            QCOMPARE(f.Models().files.CurrentMode(), filePanel == QStringLiteral("save")
                                                         ? FilePanelModel::Mode::Save
                                                         : FilePanelModel::Mode::Open);
        QCOMPARE(f.fakes.dialogs.Count(), 0);
    }

    void PanelsOpenAndCloseThroughTheModel()
    {
        Fixture f;
        EditorModels& e = f.Models();
        f.editor->session.RunStartUp(f.window);
        ToolbarDispatch dispatch = f.Toolbar();
        dispatch.ClickCommandOption(0);
        // Opening the file panel as well leaves two panels open at once, so closing one can be
        // checked separately.
        QVERIFY(e.panels.IsOpen(PanelId::Settings));
        e.panels.SetOpen(PanelId::File, true);
        // Keys are ignored while a panel is open.
        e.keys.HandleKey(39, 0);
        // The cursor has not moved, because a panel is open.
        QCOMPARE(e.canvas.CursorPos(), QPoint(0, 0));
        dispatch.ClickCommandOption(21);
        QVERIFY(!e.panels.IsOpen(PanelId::Settings));
        // Closing settings leaves the file panel open, so keys are still ignored until index 20
        // closes it.
        QVERIFY(e.panels.IsOpen(PanelId::File));
        dispatch.ClickCommandOption(20);
        QVERIFY(!e.panels.AnyOpen());
        e.keys.HandleKey(39, 0);
        // With every panel closed, the same key moves the cursor one cell, 32 pixels, to the
        // right.
        QCOMPARE(e.canvas.CursorPos(), QPoint(32, 0));
    }

    void UndoNewMapCopyAndSiblingsFromTheToolbar()
    {
        Fixture f;
        EditorModels& e = f.Models();
        f.editor->session.RunStartUp(f.window);
        ToolbarDispatch dispatch = f.Toolbar();
        MapCanvas& canvas = e.canvas;
        {
            // The braces end the edit before the toolbar acts, so copy and undo see the red box as
            // a finished edit.
            MapEdit edit = canvas.BeginEdit();
            edit.Map().FillBox(0, 0, 31, 31, colours::Red);
        }
        dispatch.ClickCommandOption(3); // copy
        QCOMPARE(f.fakes.clipboard.pictures.size(), 1);
        // Copy puts the whole map picture on the clipboard, red box included.
        QCOMPARE(f.fakes.clipboard.pictures[0], canvas.Picture1().TakeImage());
        dispatch.ClickCommandOption(7); // undo
        // Undo returns the map to white where the box was.
        QCOMPARE(canvas.Picture1().TakeImage().pixel(5, 5), qRgb(255, 255, 255));

        {
            MapEdit edit = canvas.BeginEdit();
            edit.Map().FillBox(0, 0, 31, 31, colours::Red);
        }
        // The queued Yes is the answer to the question the new-map image asks, so the map is
        // cleared.
        f.fakes.dialogs.QueueAnswer(AnswerYes);
        dispatch.ClickCommandOption(11); // new map
        QCOMPARE(canvas.Picture1().TakeImage(), Filled({384, 320}, Qt::white));

        f.fakes.dialogs.QueueAnswer(AnswerNo); // ♪ノクリ is not installed
        dispatch.ClickCommandOption(6);
        dispatch.ClickCommandOption(1);
        dispatch.ClickCommandOption(2);
        // Of the three sibling images, two start a program; the queued No is used up by the third.
        QCOMPARE(f.fakes.launcher.opened.size(), 2);
        // Every queued answer was asked for, so no expected question went unasked.
        QVERIFY(f.fakes.dialogs.AllAnswered());
    }
};

QTEST_MAIN(TestEditorSequences)
#include "tst_editorsequences.moc"
