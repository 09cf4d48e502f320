#pragma once

#include "base/Colour.h"
#include "base/Surface.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace qev {

class Dialogs;

// The sides of a cell that can get a border, in this order.
enum class FillSide
{
    Top,
    Right,
    Bottom,
    Left
};
inline constexpr std::array<FillSide, 4> FillSides{FillSide::Top, FillSide::Right, FillSide::Bottom,
                                                   FillSide::Left};

// The two colours of a filled cell.
enum class FillColour
{
    Background,
    Border
};

// What the fill-cell dialog was left with: the background and border colours (by FillColour)
// and the four border toggles (by FillSide).
struct FillChoice
{
    std::array<Colour, 2> colours{Colour(0x0000FF), Colour(0x808080)};
    std::array<bool, 4> borders{};
    // The 32 x 32 cell the choice paints; set when the dialog answers OK.
    QImage cell;

    Colour ColourOf(FillColour which) const { return colours.at(std::size_t(which)); }
    bool HasBorder(FillSide side) const { return borders.at(std::size_t(side)); }
};

// How the fill-cell dialog last closed: not yet, by OK, or by Cancel or a close request.
enum class FillAnswer
{
    None,
    Ok,
    Cancel
};

// What the fill-cell dialog holds for the life of the program: the background colour
// (red at first) and the border colour (grey), the four border toggles (off), the 64 x 64
// preview, the 32 x 32 result that OK paints, and how the dialog last closed. The window shows
// this state and hands every click here; colours and toggles stay from one use to the next, also
// after Cancel.
class FillCellState : public QObject
{
    Q_OBJECT

public:
    // The colour dialog comes from `dialogs`. Draws the preview at once.
    explicit FillCellState(Dialogs& dialogs);

    const FillChoice& Choice() const { return m_choice; }
    Colour ColourOf(FillColour which) const { return m_choice.ColourOf(which); }
    bool HasBorder(FillSide side) const { return m_choice.HasBorder(side); }
    const Surface& Preview() const { return m_preview; }
    const Surface& Result() const { return m_result; }
    FillAnswer LastAnswer() const { return m_answer; }

    // Redraws the preview (background, then the 4-pixel band of each side that is on) and the
    // result, the preview halved: exact, since the preview is made of whole 2 x 2 blocks.
    void DrawFillPreview();
    // The border of `side` is turned on or off.
    void SetBorder(FillSide side, bool on);
    // Asks for colour `which` in the shared colour dialog (which starts from the colour last
    // chosen in it); a cancelled dialog changes nothing.
    void ChooseColour(FillColour which);
    // OK: the scratch picture becomes the result.
    void Ok();
    // Cancel or a close request: nothing but the answer changes.
    void Cancel();

    // The window that shows this state, shown modally until it hides itself; set by the window
    // when it is created.
    void AttachWindow(std::function<void()> showModal) { m_showModal = std::move(showModal); }
    // Shows the dialog and returns the choice with the cell to paint when it was closed with
    // OK; nothing after Cancel, a close request or a showing that ended without an answer.
    // Without a window there is nothing to paint.
    std::optional<FillChoice> Run();

signals:
    // Colours, toggles or the pictures changed.
    void Changed();

private:
    Dialogs& m_dialogs;
    FillChoice m_choice;
    Surface m_preview;
    Surface m_result;
    FillAnswer m_answer = FillAnswer::None;
    std::function<void()> m_showModal;
};

} // namespace qev
