#include "tools/FillCellState.h"

#include "platform/Dialogs.h"

namespace qev {

namespace {

constexpr int PreviewSide = 64;
constexpr int ResultSide = 32;

// The band of each side on the preview (by FillSide), corners included: x1, y1, x2, y2.
constexpr std::array<std::array<int, 4>, 4> Bands{{
    {0, 0, 63, 3},   // top
    {60, 0, 63, 63}, // right
    {0, 60, 63, 63}, // bottom
    {0, 0, 3, 63},   // left
}};

} // namespace

FillCellState::FillCellState(Dialogs& dialogs)
    : m_dialogs(dialogs),
      m_preview(colours::White, 0, Surface::Sizing::Fixed, QSize(PreviewSide, PreviewSide)),
      m_result(colours::White, 0, Surface::Sizing::Fixed, QSize(ResultSide, ResultSide))
{
    DrawFillPreview();
}

void FillCellState::DrawFillPreview()
{
    m_preview.ClearSurface();
    m_preview.FillBox(0, 0, PreviewSide - 1, PreviewSide - 1, ColourOf(FillColour::Background));
    for (const FillSide side : FillSides) {
        if (HasBorder(side)) {
            const auto& band = Bands.at(std::size_t(side));
            m_preview.FillBox(band[0], band[1], band[2], band[3], ColourOf(FillColour::Border));
        }
    }
    m_result.PaintAt(m_preview.TakeImage(), QRect(0, 0, ResultSide, ResultSide),
                     QRect(0, 0, PreviewSide, PreviewSide));
    emit Changed();
}

void FillCellState::SetBorder(FillSide side, bool on)
{
    m_choice.borders.at(std::size_t(side)) = on;
    DrawFillPreview();
}

void FillCellState::ChooseColour(FillColour which)
{
    const std::optional<Colour> chosen = m_dialogs.ChooseColour();
    if (!chosen)
        return;
    m_choice.colours.at(std::size_t(which)) = *chosen;
    DrawFillPreview();
}

void FillCellState::Ok()
{
    m_answer = FillAnswer::Ok;
}

void FillCellState::Cancel()
{
    m_answer = FillAnswer::Cancel;
}

std::optional<FillChoice> FillCellState::Run()
{
    if (!m_showModal)
        return std::nullopt;
    // Each showing answers for itself: one that ends without OK (the window hidden at exit, or
    // by any other way than its buttons) paints nothing, whatever an earlier showing answered.
    m_answer = FillAnswer::None;
    m_showModal();
    if (m_answer != FillAnswer::Ok)
        return std::nullopt;
    FillChoice answered = m_choice;
    answered.cell = m_result.TakeImage();
    return answered;
}

} // namespace qev
