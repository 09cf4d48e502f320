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

// What the fill-cell dialog was left with: the background and border colours and the four
// border toggles (top, right, bottom, left).
struct FillChoice
{
    std::array<Colour, 2> colours{Colour(0x0000FF), Colour(0x808080)};
    std::array<bool, 4> borders{};
};

// How the fill-cell dialog last closed: not yet, by OK, or by Cancel or a close request.
enum class FillAnswer
{
    None,
    Ok,
    Cancel
};

// What the fill-cell dialog `Form3` holds for the life of the program: the background colour
// (`Command1(0)`, red at first) and the border colour (`Command1(1)`, grey), the four border
// toggles `Check1(0..3)` (top, right, bottom, left; off), the 64 x 64 preview `Picture1`, the
// 32 x 32 result `Picture3` that OK paints, and how the dialog last closed. The window shows
// this state and hands every click here; colours and toggles stay from one use to the next, also
// after Cancel.
class FillCellState : public QObject
{
    Q_OBJECT

public:
    enum Side
    {
        Top = 0,
        Right = 1,
        Bottom = 2,
        Left = 3
    };
    enum ColourButton
    {
        Background = 0,
        Border = 1
    };
    // `scratch` is the main window's scratch picture, which OK fills with the result; the
    // colour dialog comes from `dialogs`. Draws the preview at once.
    FillCellState(Surface& scratch, Dialogs& dialogs);

    const FillChoice& Choice() const { return m_choice; }
    Colour BackColour(int button) const { return m_choice.colours.at(std::size_t(button)); }
    bool Check1(int side) const { return m_choice.borders.at(std::size_t(side)); }
    const Surface& Picture1() const { return m_preview; }
    const Surface& Picture3() const { return m_result; }
    FillAnswer LastAnswer() const { return m_answer; }

    // Redraws the preview (background, then the 4-pixel band of each side that is on) and the
    // result, the preview halved: exact, since the preview is made of whole 2 x 2 blocks.
    void DrawFillPreview();
    // Toggle `side` was clicked and is now `on`.
    void SetCheck1(int side, bool on);
    // Colour button `button` was clicked: opens the shared colour dialog (which starts from
    // the colour last chosen in it); a cancelled dialog changes nothing.
    void ChooseColour(int button);
    // OK: the scratch picture becomes the result.
    void Ok();
    // Cancel or a close request: nothing but the answer changes.
    void Cancel();

    // The window that shows this state, shown modally until it hides itself; set by the window
    // when it is created.
    void AttachWindow(std::function<void()> showModal) { m_showModal = std::move(showModal); }
    // Shows the dialog and returns the choice when it was closed with OK, which left a cell to
    // paint in the scratch picture; nothing after Cancel, a close request or a showing that
    // ended without an answer. Without a window there is nothing to paint.
    std::optional<FillChoice> Run();

signals:
    // Colours, toggles or the pictures changed.
    void Changed();

private:
    Surface& m_scratch;
    Dialogs& m_dialogs;
    FillChoice m_choice;
    Surface m_preview;
    Surface m_result;
    FillAnswer m_answer = FillAnswer::None;
    std::function<void()> m_showModal;
};

} // namespace qev
