/*
 * The editor's main window. It builds its fixed controls at once, builds the two panels only when
 * first needed, lays the controls out in two steps at start-up and routes input to the models.
 * Toolbar clicks and shortcut keys go through the toolbar dispatcher, and key codes go to the key
 * handler. Wheel turns are split into notches and sent to the palette or to a canvas scroll bar.
 * All of this runs through the input filter, which is attached when the window shows. The scroll
 * bars and the canvas viewport update each other. Each container has its own hover highlight, and
 * the last mask shown says which one to hide. Closing the window only requests the exit sequence.
 */
#include "app/ui/Form1.h"

#include "app/MainLayout.h"
#include "app/Panels.h"
#include "app/ToolbarTable.h"
#include "app/ui/HoverHighlight.h"
#include "app/ui/InputFilter.h"
#include "app/ui/Panel.h"
#include "app/ui/SettingsPanel.h"
#include "app/ui/TitleBar.h"
#include "app/ui/ToolbarImage.h"
#include "canvas/KeyHandler.h"
#include "canvas/MapCanvas.h"
#include "canvas/WheelScroll.h"
#include "canvas/ui/ViewportView.h"
#include "files/FilePanelModel.h"
#include "files/ui/FilePanel.h"
#include "files/ui/Form2.h"
#include "link/ProgramFamily.h"
#include "platform/Messages.h"
#include "platform/ModalRunner.h"
#include "platform/TextFont.h"
#include "platform/ui/ClientTitleBar.h"
#include "tools/FillCellState.h"
#include "tools/Palette.h"
#include "tools/PaletteLayout.h"
#include "tools/ui/Form3.h"
#include "tools/ui/PaletteFrame.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace qev {

namespace {
// The file panel PictureM(0) and its close image CommandOption(20).
constexpr QSize FilePanelSize{305, 337};
// These must agree with entry 20 of the toolbar table, whose close image sits at x 256.
constexpr int FilePanelCloseIndex = 20;
constexpr int FilePanelCloseLeft = 256;
// The settings panel's close image CommandOption(21).
constexpr int SettingsPanelCloseIndex = 21;
} // namespace

// The window flags give a title bar with minimise and close buttons and no maximise button;
// together with the fixed size below, the window is never resized.
Form1::Form1(Models models, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_models(models), m_keyPresses(*QCoreApplication::instance()),
      m_toolbar(models.toolbar, *this)
{
    setWindowTitle(family::Caption);
    setFixedSize(layout::WindowInner);
    setFont(MakeFont({fonts::Gothic, 9}));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, colours::WindowGreen.ToQColor());
    setPalette(background);

    // The controls exist before the input filter is built, and the filter starts working only in
    // showEvent.
    BuildControls();
    m_inputFilter = new InputFilter(
        *this, [this](const QKeyEvent& key) { return RunShortcut(key); },
        [this](int code, int shift) { m_models.keys.HandleKey(code, shift); },
        [this](const QWheelEvent& event) { ScrollByWheelEvent(event); });
}

Form1::~Form1() = default;

void Form1::BuildControls()
{
    // Back to front: labels and images first, then the windowed controls, panels last.
    m_versionBar = new TitleBar(MakeFont({fonts::PGothic, 9}), Qt::AlignRight, this);
    // The bar is 730 wide until ShowVersionText stretches it to the window's width.
    m_versionBar->setGeometry(0, 0, 730, layout::VersionBarHeight);
    m_versionBar->SetCaption(QStringLiteral("Ver"));

    // Only the window's own images are built here; the close images 20 and 21 join m_images in
    // BuildPanels.
    for (const ToolbarEntry& entry : ToolbarEntries()) {
        if (entry.place != ToolbarPlace::TopRow && entry.place != ToolbarPlace::BottomRow)
            continue;
        auto* image = new ToolbarImage(entry, m_keyPresses, this);
        // A bottom-row image keeps this y only until LayOutPaletteArea moves it to the layout's
        // row.
        image->move(entry.position);
        m_images[entry.index] = image;
    }

    m_labelLnk = new QLabel(QStringLiteral("*"), this);
    m_labelLnk->setGeometry(2, 0, 703, 12);
    m_labelLnk->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_labelLnk->setFont(MakeFont({fonts::PGothic, 9, true}));
    QPalette bannerColours = m_labelLnk->palette();
    bannerColours.setColor(QPalette::WindowText, colours::ShadowTeal.ToQColor());
    m_labelLnk->setPalette(bannerColours);
    // The label stays hidden until ShowTorkaBanner gives it text.
    m_labelLnk->hide();

    // Slot 0 is the window's own highlight; slots 1 and 2 stay empty until BuildPanels runs. It is
    // built after the images, so it stacks over them.
    m_highlights[0] = new HoverHighlight(this);

    m_viewport = new ViewportView(m_models.canvas, m_keyPresses, this);
    m_paletteFrame = new PaletteFrame(m_models.palette, m_models.tools, m_keyPresses, this);
    m_hScroll1 = new QScrollBar(Qt::Horizontal, this);
    m_vScroll1 = new QScrollBar(Qt::Vertical, this);
    // Both bars step by one, never take keyboard focus and stay hidden until the viewport state
    // says otherwise.
    for (QScrollBar* bar : {m_hScroll1, m_vScroll1}) {
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
    }
    m_hScroll1->setAccessibleName(QStringLiteral("地図の横スクロール"));
    m_vScroll1->setAccessibleName(QStringLiteral("地図の縦スクロール"));
    m_hScroll1->setGeometry(232, 544, 537, layout::ScrollBarThickness);
    m_vScroll1->setGeometry(768, 64, layout::ScrollBarThickness, 465);

    // ConnectToolbar sees only the images built above, so BuildPanels connects the close images
    // itself.
    ConnectCanvas();
    ConnectPanels();
    ConnectToolbar();
}

void Form1::BuildPanels()
{
    // Both at once and in this order, so that the settings panel lies over the file panel and
    // follows it in the focus chain; as the last children built, both lie over every other
    // control.
    if (m_filePanel)
        return;
    // m_filePanel stands for the whole set: every member below is set in this one call, so the
    // early return above never leaves anything half built.
    m_filePanel = new Panel(FilePanelSize, m_models.files.TitleCaption(), FilePanelCloseIndex,
                            FilePanelCloseLeft, m_keyPresses, this);
    m_fileControls = new FilePanel(m_models.files, m_filePanel);
    m_fileControls->setGeometry(m_filePanel->contentsRect());
    // The controls are lowered under the panel's title bar and close image, and the highlight is
    // then raised over all of them.
    m_fileControls->lower(); // under the title bar and the close image
    m_filePanel->Highlight()->raise();
    // Shows the data folder text that ShowDataFolder stored, which may have arrived before the
    // panels existed.
    m_fileControls->LabelAlb()->setText(m_dataFolderText);
    m_settingsPanel = new SettingsPanel({m_models.canvas, m_models.stampFont, m_models.offsets},
                                        m_keyPresses, this);
    // The slots match HoverMaskFor: 1 is the settings panel's highlight and 2 the file panel's.
    m_highlights[1] = m_settingsPanel->Highlight();
    m_highlights[2] = m_filePanel->Highlight();
    m_images[20] = m_filePanel->CloseImage();
    m_images[21] = m_settingsPanel->CloseImage();
    m_filePanel->move(layout::FilePanelPos);
    m_settingsPanel->move(layout::SettingsPanelPos);

    connect(m_settingsPanel, &Panel::PointerMoved, this, &Form1::HideHighlight);
    connect(m_filePanel, &Panel::PointerMoved, this, &Form1::HideHighlight);
    connect(m_fileControls, &FilePanel::PointerMoved, this, &Form1::HideHighlight);
    connect(&m_models.files, &FilePanelModel::CaptionsChanged, this,
            [this] { m_filePanel->Title()->SetCaption(m_models.files.TitleCaption()); });
    // The close images are connected here because ConnectToolbar ran before they existed.
    for (ToolbarImage* image : {m_images[20], m_images[21]})
        ConnectToolbarImage(image);
}

SettingsPanel* Form1::SettingsPanelM1()
{
    // Each panel accessor builds both panels on first use, so callers never get null.
    BuildPanels();
    return m_settingsPanel;
}

Panel* Form1::FilePanelM0()
{
    BuildPanels();
    return m_filePanel;
}

FilePanel* Form1::FileControls()
{
    BuildPanels();
    return m_fileControls;
}

HoverHighlight* Form1::ShapeCMask(int index)
{
    // Slot 0 exists from BuildControls, while slots 1 and 2 need the panels. An index outside 0 to
    // 2 makes at() throw.
    if (index != 0)
        BuildPanels();
    return m_highlights.at(std::size_t(index));
}

void Form1::ShowVersionText(const QString& text)
{
    m_versionBar->resize(width(), m_versionBar->height());
    m_versionBar->SetCaption(text);
}

void Form1::CreatePreviewWindow()
{
    // Replaces any preview window still held and gives it the main window's icon.
    m_form2 = std::make_unique<Form2>();
    m_form2->setWindowIcon(windowIcon());
}

void Form1::CreateFillCellDialog()
{
    // The dialog is built when first shown or reached: hidden, it would cost the start-up its
    // fonts and controls. Once built, it shows itself (it attaches its own opener, which
    // replaces this one while it runs: nothing of this one is used after that).
    m_models.fillCell.AttachWindow([this] { ShowFillCellDialog(); });
}

void Form1::ShowFillCellDialog()
{
    // Form3() builds the dialog on its first call.
    m_models.modalRunner.RunModal(*Form3());
}

qev::Form3* Form1::Form3()
{
    // The dialog is built on first use as a child of this window and kept afterwards;
    // CloseFillCellDialog only closes it.
    if (!m_form3) {
        m_form3 = new qev::Form3(m_models.fillCell, m_models.modalRunner, this);
        m_form3->setWindowIcon(windowIcon());
    }
    return m_form3;
}

void Form1::LayOutCanvasArea()
{
    // The result is kept in m_layout. LayOutPaletteArea reads the bottom-row top from it, which is
    // why the canvas area must be laid out first.
    m_layout = LayOutMainWindow(size(), m_vScroll1->width(), layout::ToolbarImageSize,
                                layout::BottomRowLeft);
    m_vScroll1->setGeometry(m_layout.vScroll1);
    m_hScroll1->setGeometry(m_layout.hScroll1);
    m_viewport->setGeometry(m_layout.viewport);
    // The canvas is told the new viewport size after the view widget has taken it.
    m_models.canvas.Viewport().SetViewportSize(m_layout.viewport.size());
}

void Form1::LayOutPaletteArea()
{
    // The window's layout was computed with the canvas area, which start-up lays out first.
    for (const ToolbarEntry& entry : ToolbarEntries()) {
        // Only y comes from the layout; x stays as the table gives it.
        if (entry.place == ToolbarPlace::BottomRow)
            m_images[entry.index]->move(entry.position.x(), m_layout.bottomRowTop);
    }
    // The palette is laid out from the y of image 5, a bottom-row image just moved, so that y is
    // the layout's bottom-row top.
    m_paletteFrame->ApplyLayout(LayOutPalette(layout::PaletteFrameTopLeft, m_images[5]->y(),
                                              Palette::ContainerSize, layout::PaletteBarWidth,
                                              layout::PageButtonHeight));
}

void Form1::PlacePanels()
{
    // The panels take their places when they are built.
    if (m_filePanel) {
        // Before the panels exist there is nothing to move, and BuildPanels places them itself.
        m_filePanel->move(layout::FilePanelPos);
        m_settingsPanel->move(layout::SettingsPanelPos);
    }
}

void Form1::ShowDataFolder(const QString& text)
{
    // The text is kept so that panels built later show the same text.
    m_dataFolderText = text;
    if (m_fileControls)
        m_fileControls->LabelAlb()->setText(text);
}

void Form1::ShowTorkaBanner(const QString& text)
{
    m_labelLnk->setText(text);
    m_labelLnk->show();
}

void Form1::FinishStartUp()
{
    // The window is centred on the primary screen's available area; with no screen it stays where
    // it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_viewport->setFocus();
    // Deferred to the event loop, so problems found during start-up are shown only after it.
    QTimer::singleShot(0, this, &Form1::ShowSheetProblems);
    // After the start-up has laid out the controls: the title bar moves them down below it.
    ClientTitleBar::Install(*this, ClientTitleBar::Buttons::MinimiseAndClose);
}

void Form1::ClosePreviewWindow()
{
    if (m_form2) {
        m_form2->close();
        // The window is deleted now, and the next preview builds a fresh one.
        m_form2.reset();
    }
}

void Form1::CloseFillCellDialog()
{
    // The dialog is only closed: it stays a child of this window and is used again.
    if (m_form3)
        m_form3->close();
}

void Form1::ConnectCanvas()
{
    MapCanvas& canvas = m_models.canvas;
    connect(&canvas, &MapCanvas::ViewportChanged, this, [this] {
        const CanvasViewport& view = m_models.canvas.Viewport();
        // The blocker keeps setRange and setValue from emitting valueChanged, which would feed the
        // value straight back into the viewport.
        const auto mirror = [](QScrollBar* bar, const ScrollBarState& state) {
            const QSignalBlocker blocker(bar);
            bar->setRange(0, state.maximum);
            bar->setValue(state.value);
            bar->setVisible(state.visible);
        };
        mirror(m_hScroll1, view.Horizontal());
        mirror(m_vScroll1, view.Vertical());
    });
    // Dragging a bar sets the viewport value; the mirror above then updates the bars with their
    // signals blocked.
    connect(m_hScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { m_models.canvas.Viewport().SetHorizontalValue(value); });
    connect(m_vScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { m_models.canvas.Viewport().SetVerticalValue(value); });

    connect(m_viewport, &ViewportView::CanvasDoubleClicked, this,
            [this] { m_models.palette.ApplyTile(); });
    connect(m_viewport, &ViewportView::PointerMoved, this, &Form1::HideHighlight);
    connect(m_versionBar, &TitleBar::PointerMoved, this, &Form1::HideHighlight);
    connect(m_paletteFrame, &PaletteFrame::FocusCanvasRequested, this, &Form1::FocusCanvas);
    // Deferred, and TakeProblems empties the list. If two problems queue two calls, the first call
    // shows both and the second finds nothing.
    connect(&m_models.palette, &Palette::SheetProblem, this,
            [this] { QTimer::singleShot(0, this, &Form1::ShowSheetProblems); });
}

void Form1::ConnectPanels()
{
    connect(&m_models.files, &FilePanelModel::FocusCanvasRequested, this, &Form1::FocusCanvas);
    connect(&m_models.panels, &Panels::Changed, this, [this](PanelId id) {
        // A close for a panel that was never built is ignored, rather than building the panels
        // just to hide them.
        if (!m_filePanel && !m_models.panels.IsOpen(id))
            return;
        BuildPanels();
        // Any id other than File is taken to be the settings panel.
        Panel* panel = id == PanelId::File ? m_filePanel : m_settingsPanel;
        panel->setVisible(m_models.panels.IsOpen(id));
        // With a panel open the focus may lie in it; the canvas then shows when it has it.
        m_viewport->SetFocusRingShown(m_models.panels.AnyOpen());
    });
}

void Form1::ConnectToolbar()
{
    // Runs from BuildControls, when m_images holds only the window's own images.
    for (auto& [index, image] : m_images)
        ConnectToolbarImage(image);
}

void Form1::ConnectToolbarImage(ToolbarImage* image)
{
    connect(image, &ToolbarImage::Moved, this, &Form1::ShowHighlight);
    connect(image, &ToolbarImage::Clicked, this, &Form1::ClickCommandOption);
}

ToolbarImage* Form1::CommandOption(int index)
{
    // The panels' close images are built with their panels.
    if (index == FilePanelCloseIndex || index == SettingsPanelCloseIndex)
        BuildPanels();
    // Returns null for an index that has no image, such as 14.
    const auto it = m_images.find(index);
    return it == m_images.end() ? nullptr : it->second;
}

void Form1::FocusCanvas()
{
    m_viewport->setFocus();
}

void Form1::ClickCommandOption(int index)
{
    m_toolbar.ClickCommandOption(index);
}

QRect Form1::CursorScreenRect() const
{
    return m_viewport->CursorScreenRect();
}

bool Form1::RunShortcut(const QKeyEvent& key)
{
    // Undo, copy and select-all in a field the user types in are the field's own.
    const QWidget* focus = QApplication::focusWidget();
    // Text fields, spin boxes and editable combo boxes count as typing.
    const bool typing = qobject_cast<const QLineEdit*>(focus) ||
                        qobject_cast<const QAbstractSpinBox*>(focus) ||
                        (qobject_cast<const QComboBox*>(focus) &&
                         static_cast<const QComboBox*>(focus)->isEditable());
    const std::optional<Shortcut> shortcut =
        ShortcutFor(key.key(), key.modifiers(), typing ? KeyFocus::TextField : KeyFocus::Elsewhere);
    // False when no shortcut fits the key in this focus, or when the dispatcher declines it.
    return shortcut && m_toolbar.RunShortcut(*shortcut);
}

void Form1::ShowPreview()
{
    // The window is gone after the user closed the last preview; each preview starts anew.
    if (!m_form2)
        CreatePreviewWindow();
    // The current map picture and its outer size go to the preview.
    const Surface& map = m_models.canvas.Picture1();
    m_form2->SetPicture(map.TakeImage(), map.OuterSize());
    // Over the main window, as a modal window of it, which window managers keep together.
    m_form2->createWinId();
    if (QWindow* preview = m_form2->windowHandle())
        preview->setTransientParent(window()->windowHandle());
    m_form2->FillScreen();
    m_models.modalRunner.RunModal(*m_form2);
    // The preview is deleted after each run, leaving m_form2 null for the next one.
    m_form2.reset();
}

void Form1::ShowHighlight(int index)
{
    // The mask is kept so that HideHighlight hides the same highlight: hovering image 20 gives
    // mask 2, the file panel's highlight.
    m_hoverMask = HoverMaskFor(index);
    // For images 20 and 21, CommandOption builds the panels first.
    const ToolbarImage* image = CommandOption(index);
    m_highlights[std::size_t(m_hoverMask)]->ShowOver(image->geometry());
}

void Form1::HideHighlight()
{
    m_highlights[std::size_t(m_hoverMask)]->hide();
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    // Only the bare window background hides the highlight here; a move over a child does not.
    if (!childAt(event->position().toPoint()))
        HideHighlight();
}

void Form1::ScrollByWheelEvent(const QWheelEvent& event)
{
    // On X11 Qt turns a vertical wheel held with Alt into a horizontal one; it is still the
    // wheel here. A horizontal wheel of its own does not scroll.
    int delta = event.angleDelta().y();
    // Alt with a vertical wheel, arriving as y 0 and x -120, still scrolls by -120; a horizontal
    // wheel without Alt gives 0 here.
    if (delta == 0 && event.modifiers().testFlag(Qt::AltModifier))
        delta = event.angleDelta().x();
    // Each value that the notch accumulator returns for this delta scrolls by one notch.
    for (const int notch : m_wheelNotches.Add(delta))
        ScrollOneNotch(notch, event.globalPosition().toPoint());
}

void Form1::ScrollOneNotch(int delta, QPoint pointer)
{
    const QRect frame = frameGeometry();
    Palette& palette = m_models.palette;
    CanvasViewport& view = m_models.canvas.Viewport();
    // ScrollByWheel is given the pointer, the window frame, the viewport's left edge and the value
    // and maximum of all three bars, and returns one bar with its new value.
    const WheelStep step =
        ScrollByWheel(MakeWheelWParam(delta), MakeWheelLParam(pointer.x(), pointer.y()),
                      WheelWindow{frame.left(), frame.top(), frame.height(), m_viewport->x()},
                      {palette.ScrollValue(), palette.ScrollMaximum()},
                      {view.Vertical().value, view.Vertical().maximum},
                      {view.Horizontal().value, view.Horizontal().maximum});
    switch (step.bar) {
    case WheelBar::Palette:
        // The palette refocuses the canvas only when its value really changes.
        if (step.value != palette.ScrollValue()) {
            palette.SetScrollValue(step.value);
            FocusCanvas();
        }
        break;
    case WheelBar::CanvasVertical:
        view.SetVerticalValue(step.value);
        break;
    case WheelBar::CanvasHorizontal:
        view.SetHorizontalValue(step.value);
        break;
    }
}

void Form1::ShowSheetProblems()
{
    const QStringList problems = m_models.palette.TakeProblems();
    // Nothing is shown when the list is empty.
    if (problems.isEmpty())
        return;
    // All the problems go into one warning, with a blank line between each.
    Warn(m_models.dialogs, problems.join(QStringLiteral("\n\n")), family::Caption);
}

void Form1::showEvent(QShowEvent* event)
{
    // The filter is attached when the window shows, not when it is built.
    m_inputFilter->Attach();
    QWidget::showEvent(event);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Every close request ends the program: nothing is asked and nothing can cancel it.
    event->accept();
    // A later close request, from the window manager or from CloseRequests, emits nothing more.
    if (m_exiting)
        return;
    m_exiting = true;
    // EditorProgram runs the exit sequence when this signal arrives.
    emit ExitRequested();
}

} // namespace qev
