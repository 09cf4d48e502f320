#pragma once

#include "app/MainLayout.h"
#include "app/MainWindow.h"
#include "app/ToolbarDispatch.h"
#include "canvas/WheelNotches.h"
#include "platform/ui/KeyPresses.h"

#include <QWidget>

#include <array>
#include <map>
#include <memory>

class QKeyEvent;
class QLabel;
class QScrollBar;

namespace qev {

class Dialogs;
class FillCellState;
class FilePanel;
class FilePanelModel;
class Form2;
class Form3;
class HoverHighlight;
class InputFilter;
class KeyHandler;
class MapCanvas;
class ModalRunner;
class Palette;
class PaletteFrame;
class Panel;
class Panels;
class PrintOffsets;
class SettingsPanel;
class StampFont;
class TitleBar;
class ToolbarImage;
class ToolSheet;
class ViewportView;

// The main window: builds every control and wires it to the models it shows, carries out the
// start-up and exit steps that need widgets, shows the hover highlights and the two panels, and
// asks for the exit sequence (ExitRequested) at a close request of any origin. The models, the
// start-up order and the toolbar's actions live elsewhere (EditorModels, EditorSession,
// ToolbarDispatch); the program's composition root builds them and this window.
class Form1 : public QWidget, public MainWindow, public WindowLifecycle
{
    Q_OBJECT

public:
    // What the window's controls show and act on.
    struct Models
    {
        MapCanvas& canvas;
        Palette& palette;
        ToolSheet& tools;
        KeyHandler& keys;
        Panels& panels;
        FilePanelModel& files;
        StampFont& stampFont;
        PrintOffsets& offsets;
        FillCellState& fillCell;
        ToolbarDispatch::Models toolbar;
        ModalRunner& modalRunner;
        Dialogs& dialogs;
    };

    explicit Form1(Models models, QWidget* parent = nullptr);
    ~Form1() override;

    // Controls by their names, for the parts of the program that reach them and for tests.
    ViewportView* Picture4() const { return m_viewport; }
    PaletteFrame* Picture3() const { return m_paletteFrame; }
    QScrollBar* VScroll1() const { return m_vScroll1; }
    QScrollBar* HScroll1() const { return m_hScroll1; }
    TitleBar* LabelVVer0() const { return m_versionBar; }
    QLabel* LabelLnk() const { return m_labelLnk; }
    // The panels are built when first opened or reached here: hidden, they would cost the
    // start-up their fonts and controls.
    SettingsPanel* SettingsPanelM1();
    Panel* FilePanelM0();
    // The file panel's own controls, over its inner area.
    FilePanel* FileControls();
    // The preview window; null between a closed preview and the next.
    Form2* PreviewWindow() const { return m_form2.get(); }
    // The fill-cell dialog, built hidden when first shown or reached here.
    qev::Form3* Form3();
    ToolbarImage* CommandOption(int index);
    HoverHighlight* ShapeCMask(int index);
    int HoverMask() const { return m_hoverMask; }
    // Runs toolbar image `index` as a click does.
    void ClickCommandOption(int index);
    // Where the map's cursor lies on the screen (its visible part).
    QRect CursorScreenRect() const;
    // Acts on a typed key that is a desktop shortcut; false for any other key.
    bool RunShortcut(const QKeyEvent& key);

    // MainWindow
    void HideHighlight() override;
    void FocusCanvas() override;
    void ShowPreview() override;

signals:
    // A close request of any origin: the exit sequence runs now, once; nothing can cancel it.
    void ExitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // WindowLifecycle
    void ShowVersionText(const QString& text) override;
    void CreatePreviewWindow() override;
    void CreateFillCellDialog() override;
    void LayOutCanvasArea() override;
    void LayOutPaletteArea() override;
    void PlacePanels() override;
    void ShowDataFolder(const QString& text) override;
    void ShowTorkaBanner(const QString& text) override;
    void FinishStartUp() override;
    void ClosePreviewWindow() override;
    void CloseFillCellDialog() override;

    void BuildControls();
    void BuildPanels();
    void ShowFillCellDialog();
    void ConnectCanvas();
    void ConnectPanels();
    void ConnectToolbar();
    void ConnectToolbarImage(ToolbarImage* image);
    void ShowHighlight(int index);
    void ScrollByWheelEvent(const QWheelEvent& event);
    // One wheel message of `delta` (+120 or -120) with the pointer at a screen position.
    void ScrollOneNotch(int delta, QPoint pointer);
    void ShowSheetProblems();

    Models m_models;
    // Typing between the two presses of a double-click makes them two clicks.
    KeyPresses m_keyPresses;
    ToolbarDispatch m_toolbar;
    TitleBar* m_versionBar = nullptr;
    QLabel* m_labelLnk = nullptr;
    ViewportView* m_viewport = nullptr;
    PaletteFrame* m_paletteFrame = nullptr;
    QScrollBar* m_vScroll1 = nullptr;
    QScrollBar* m_hScroll1 = nullptr;
    SettingsPanel* m_settingsPanel = nullptr;
    Panel* m_filePanel = nullptr;
    FilePanel* m_fileControls = nullptr;
    QString m_dataFolderText; // shown by the file panel, which may be built later
    std::unique_ptr<Form2> m_form2;
    qev::Form3* m_form3 = nullptr;
    std::map<int, ToolbarImage*> m_images;
    std::array<HoverHighlight*, 3> m_highlights{};
    InputFilter* m_inputFilter = nullptr;
    MainLayout m_layout{}; // computed once, when start-up lays out the canvas area
    WheelNotches m_wheelNotches;
    int m_hoverMask = 0;
    bool m_exiting = false;
};

} // namespace qev
