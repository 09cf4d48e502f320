/*
 * Turns a TextFont into Qt fonts by letting ChooseFace pick a face from the installed catalogue,
 * for windows or for pictures. Sizes are set in pixels from points at 96 per inch. Picture fonts
 * drop anti-aliasing and carry whether bold is drawn as an overstrike.
 */
#include "platform/TextFont.h"

#include "base/Surface.h"
#include "platform/FaceChoice.h"
#include "platform/SystemFaces.h"

#include <cmath>

namespace qev {

namespace {

QFont FontFor(const FaceChoice& choice)
{
    QFont font;
    font.setFamilies(choice.families);
    font.setPixelSize(choice.pixelSize);
    font.setBold(choice.bold);
    return font;
}

} // namespace

int PointsToPixels(double points)
{
    // Rounded to the nearest pixel: 10 pt is 13.33 px, giving 13.
    return int(std::lround(points * 96.0 / 72.0));
}

QFont MakeFont(const TextFont& font)
{
    return FontFor(ChooseFace(font, TextPlace::Window, SystemFaces::Installed()));
}

PictureFont MakePictureFont(const TextFont& font)
{
    QFont f = FontFor(ChooseFace(font, TextPlace::Picture, SystemFaces::Installed()));
    f.setStyleStrategy(QFont::NoAntialias);
    // The overstrike flag is set only for a bold text whose emboldening is Overstrike.
    return {f, font.bold && font.emboldening == Emboldening::Overstrike};
}

QSize MeasurePictureText(const QString& text, const TextFont& font)
{
    // Measured with the same picture font that drawing uses, so measure and drawing agree.
    return Surface::MeasureText(text, MakePictureFont(font));
}

} // namespace qev
