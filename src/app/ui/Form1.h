#pragma once

#include "app/Editor.h"

#include <QWidget>

#include <array>
#include <map>

class QLabel;
class QScrollBar;

namespace qev {

class FilePanel;
class HoverHighlight;
class InputFilter;
class PaletteFrame;
class SettingsPanel;
class TitleBar;
class ToolbarImage;
class ViewportView;
struct Services;

// The main window: builds every control, runs the start-up sequence in its order, dispatches
// the toolbar, shows the hover highlights and the two panels, and runs the exit sequence for
// a close request of any origin. The editor's state and rules live in Editor and the models.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    Form1(Services& services, const QString& commandLine, QWidget* parent = nullptr);
    ~Form1() override;

    Editor& State() { return m_editor; }

    // Controls by their names, for the parts of the program that reach them and for tests.
    ViewportView* Picture4() const { return m_viewport; }
    PaletteFrame* Picture3() const { return m_paletteFrame; }
    QScrollBar* VScroll1() const { return m_vScroll1; }
    QScrollBar* HScroll1() const { return m_hScroll1; }
    TitleBar* LabelVVer0() const { return m_versionBar; }
    QLabel* LabelLnk() const { return m_labelLnk; }
    SettingsPanel* SettingsPanelM1() const { return m_settingsPanel; }
    FilePanel* FilePanelM0() const { return m_filePanel; }
    ToolbarImage* CommandOption(int index) const;
    HoverHighlight* ShapeCMask(int index) const { return m_highlights.at(std::size_t(index)); }
    int HoverMask() const { return m_hoverMask; }
    bool PanelOpen() const;

    // Runs toolbar image `index` as a click does.
    void ClickCommandOption(int index);
    // Gives the keyboard focus to the canvas.
    void FocusCanvas();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildControls();
    void RunStartUp();
    void ConnectCanvas();
    void ConnectToolbar();
    void ShowHighlight(int index);
    void HideHighlight();
    void ScrollByWheelEvent(const QWheelEvent& event);
    void ShowSheetProblems();

    Services& m_services;
    Editor m_editor;
    TitleBar* m_versionBar = nullptr;
    QLabel* m_labelLnk = nullptr;
    ViewportView* m_viewport = nullptr;
    PaletteFrame* m_paletteFrame = nullptr;
    QScrollBar* m_vScroll1 = nullptr;
    QScrollBar* m_hScroll1 = nullptr;
    SettingsPanel* m_settingsPanel = nullptr;
    FilePanel* m_filePanel = nullptr;
    std::map<int, ToolbarImage*> m_images;
    std::array<HoverHighlight*, 3> m_highlights{};
    InputFilter* m_inputFilter = nullptr;
    int m_hoverMask = 0;
    bool m_exiting = false;
};

} // namespace qev
