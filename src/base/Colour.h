#pragma once

#include <QColor>
#include <QRgb>
#include <QtGlobal>

namespace qev {

// A colour in the program's own form: 0x00BBGGRR, red in the low byte. Every API that takes a
// colour keeps this type; ToRgb and FromRgb are the only conversions to Qt's 0xAARRGGBB.
class Colour
{
public:
    constexpr Colour() = default;
    constexpr explicit Colour(quint32 bgr) : m_bgr(bgr & 0xFFFFFFu) {}

    constexpr quint32 Value() const { return m_bgr; }
    constexpr int Red() const { return int(m_bgr & 0xFF); }
    constexpr int Green() const { return int((m_bgr >> 8) & 0xFF); }
    constexpr int Blue() const { return int((m_bgr >> 16) & 0xFF); }

    // Opaque Qt colour value of this colour.
    constexpr QRgb ToRgb() const
    {
        return 0xFF000000u | (quint32(Red()) << 16) | (quint32(Green()) << 8) | quint32(Blue());
    }
    QColor ToQColor() const { return QColor::fromRgb(ToRgb()); }
    // The colour of a Qt pixel value; alpha is dropped.
    static constexpr Colour FromRgb(QRgb rgb)
    {
        return Colour(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
    }

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    quint32 m_bgr = 0;
};

namespace colours {
inline constexpr Colour White{0xFFFFFF};
inline constexpr Colour Black{0x000000};
inline constexpr Colour Red{0x0000FF};
inline constexpr Colour Blue{0xFF0000};
inline constexpr Colour WindowGreen{0xC0FFC0};
inline constexpr Colour ShadowTeal{0x808000};
inline constexpr Colour BarGrey{0x404040};
inline constexpr Colour PaletteCyan{0xFFFFC0};
inline constexpr Colour GridGrey{0xC0C0C0};
} // namespace colours

} // namespace qev
