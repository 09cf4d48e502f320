#pragma once

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QPushButton;

namespace qev {

class ColourButton;
class FillCellState;
class ModalRunner;
class SurfaceBox;
class ToggleButton;

// The fill-cell dialog "塗り潰し": four border toggles `Check1(0..3)` (top, right, bottom, left)
// around the 64 x 64 preview `Picture1`, the 32 x 32 result `Picture3`, the colour buttons
// `Command1(0)` (background) and `Command1(1)` (border), Cancel `Command2(1)` and OK
// `Command2(0)`. It shows a FillCellState and hands every click to it. Created hidden at start-up
// and only ever hidden: a close request is refused and counts as Cancel, and neither Enter nor
// Esc closes it.
class Form3 : public QDialog
{
    Q_OBJECT

public:
    // Attaches itself to the state as the window it shows modally through `runner`.
    Form3(FillCellState& state, ModalRunner& runner, QWidget* parent);
    ~Form3() override;

    ToggleButton* Check1(int side) const { return m_check1.at(std::size_t(side)); }
    ColourButton* Command1(int index) const { return m_command1.at(std::size_t(index)); }
    QPushButton* Command2(int index) const { return m_command2.at(std::size_t(index)); }
    SurfaceBox* Picture1() const { return m_picture1; }
    SurfaceBox* Picture3() const { return m_picture3; }
    QLabel* Label1(int index) const { return m_label1.at(std::size_t(index)); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void ShowState();
    // OK or Cancel: the state takes the answer and the dialog hides.
    void Finish(bool ok);

    FillCellState& m_state;
    // Cleared when the state goes first (its owner may end before this window does).
    QPointer<FillCellState> m_stateAlive;
    std::array<ToggleButton*, 4> m_check1{};
    std::array<ColourButton*, 2> m_command1{};
    std::array<QPushButton*, 2> m_command2{};
    std::array<QLabel*, 2> m_label1{};
    SurfaceBox* m_picture1 = nullptr;
    SurfaceBox* m_picture3 = nullptr;
};

} // namespace qev
