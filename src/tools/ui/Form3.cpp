/*
 * Builds and runs the fill-cell dialog over a FillCellState it does not own. Every click is passed
 * to the state, and the state's Changed signal makes ShowState read the borders, colours and
 * pictures back. So the widgets hold no state of their own. The constructor attaches a callable to
 * the state that shows the dialog modally through the runner. The dialog is only ever hidden,
 * never closed. OK, Cancel and a close request all go through Finish.
 */
#include "tools/ui/Form3.h"

#include "platform/ModalRunner.h"
#include "platform/TextFont.h"
#include "platform/ui/ClientTitleBar.h"
#include "platform/ui/DialogFlags.h"
#include "tools/FillCellState.h"
#include "tools/ui/ColourButton.h"
#include "tools/ui/SurfaceBox.h"
#include "tools/ui/ToggleButton.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace qev {

namespace {

constexpr QSize InnerSize{312, 206};

// Toggles by side (top, right, bottom, left), in pixels of the dialog's inner area.
constexpr std::array<QRect, 4> ToggleRects{QRect(48, 32, 65, 25), QRect(120, 64, 25, 65),
                                           QRect(48, 136, 65, 25), QRect(16, 64, 25, 65)};

} // namespace

// The fixed-size hint and setFixedSize together keep the dialog from being resized.
Form3::Form3(FillCellState& state, ModalRunner& runner, QWidget* parent)
    : QDialog(parent, DialogFlags | Qt::MSWindowsFixedSizeDialogHint), m_state(state),
      m_stateAlive(&state)
{
    setWindowTitle(QStringLiteral("塗り潰し"));
    setFixedSize(InnerSize);
    setFont(MakeFont({fonts::Gothic, 9}));
    setSizeGripEnabled(false);
    BuildControls();
    ClientTitleBar::Install(*this, ClientTitleBar::Buttons::Close);
    // The signal is connected before the first ShowState, so no change from the state is missed.
    connect(&m_state, &FillCellState::Changed, this, &Form3::ShowState);
    ShowState();
    // Centres the dialog on the primary screen's free area; without a primary screen it stays
    // where Qt puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The callable keeps a reference to the runner, so the runner must stay alive for as long as
    // the state may call it.
    m_state.AttachWindow([this, &runner] { runner.RunModal(*this); });
}

Form3::~Form3()
{
    // The QPointer is null once the state has been destroyed, and then detaching is skipped.
    if (m_stateAlive)
        m_state.AttachWindow({});
}

void Form3::BuildControls()
{
    for (const FillSide side : FillSides) {
        auto* toggle = new ToggleButton(QStringLiteral("囲い線"), this);
        // ToggleRects is indexed by the side's value, so the FillSide order must match its top,
        // right, bottom, left order.
        toggle->setGeometry(ToggleRects.at(std::size_t(side)));
        connect(toggle, &QPushButton::clicked, this,
                [this, side](bool on) { m_state.SetBorder(side, on); });
        m_check1.at(std::size_t(side)) = toggle;
    }
    // Both boxes draw surfaces held by the state. ShowState only has to repaint them, not copy
    // anything.
    m_picture1 = new SurfaceBox(m_state.Preview(), this);
    m_picture1->setGeometry(48, 64, 64, 64);
    m_picture3 = new SurfaceBox(m_state.Result(), this);
    m_picture3->setGeometry(152, 128, 32, 32);

    const std::array<QString, 2> captions{QStringLiteral("背景の色"), QStringLiteral("囲い線の色")};
    const std::array<int, 2> tops{48, 112};
    const std::array<FillColour, 2> colours{FillColour::Background, FillColour::Border};
    // Index 0 is the background and 1 the border, in all three arrays. Caption 0 sits at y 48 with
    // its button at y 64; caption 1 sits at y 112 with its button at y 128.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        auto* label = new QLabel(captions.at(i), this);
        label->move(192, tops.at(i));
        label->adjustSize();
        m_label1.at(i) = label;
        auto* colour = new ColourButton(this);
        colour->setGeometry(224, tops.at(i) + 16, 73, 25);
        connect(colour, &QPushButton::clicked, this,
                [this, which = colours.at(i)] { m_state.ChooseColour(which); });
        m_command1.at(i) = colour;
    }

    // Index 0 is OK and 1 is Cancel. OK is placed on the right at x 232, and Cancel to its left at
    // x 144.
    m_command2 = {new QPushButton(QStringLiteral("O　　K"), this),
                  new QPushButton(QStringLiteral("キャンセル"), this)};
    m_command2[0]->setGeometry(232, 176, 73, 25);
    m_command2[1]->setGeometry(144, 176, 73, 25);
    connect(m_command2[0], &QPushButton::clicked, this, [this] { Finish(true); });
    connect(m_command2[1], &QPushButton::clicked, this, [this] { Finish(false); });
    // Tab goes round the preview (top, left, right, bottom), then the colours, Cancel and OK.
    const std::array<QWidget*, 8> tabOrder{m_check1[0],   m_check1[3],   m_check1[1],
                                           m_check1[2],   m_command1[0], m_command1[1],
                                           m_command2[1], m_command2[0]};
    // Each call links one widget to the next, so the 8 widgets need 7 calls.
    for (std::size_t i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    // No button is the window's default or cancel button: Enter presses none of them.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

// setChecked does not emit clicked, so refreshing the toggles does not send SetBorder back to the
// state.
void Form3::ShowState()
{
    for (const FillSide side : FillSides)
        m_check1.at(std::size_t(side))->setChecked(m_state.HasBorder(side));
    m_command1[0]->SetBackColour(m_state.ColourOf(FillColour::Background));
    m_command1[1]->SetBackColour(m_state.ColourOf(FillColour::Border));
    m_picture1->update();
    m_picture3->update();
}

void Form3::Finish(bool ok)
{
    if (ok)
        m_state.Ok();
    else
        m_state.Cancel();
    // hide, not close: the same dialog is shown again the next time the fill cell runs.
    hide();
}

void Form3::closeEvent(QCloseEvent* event)
{
    // The dialog lives as long as the program: closing only hides it, as Cancel does.
    event->ignore();
    // Counts as Cancel, so the state gets an answer however the dialog is dismissed.
    Finish(false);
}

void Form3::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept(); // closes nothing and presses nothing
        return;
    default:
        // Other keys, such as Tab and Space, keep the dialog's usual handling.
        QDialog::keyPressEvent(event);
    }
}

} // namespace qev
