#pragma once

#include "base/Colour.h"

#include <QPushButton>

namespace qev {

// A push button without caption painted in its back colour.
class ColourButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColourButton(QWidget* parent);

    Colour BackColour() const { return m_colour; }
    void SetBackColour(Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour m_colour;
};

} // namespace qev
