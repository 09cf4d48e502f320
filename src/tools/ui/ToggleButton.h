#pragma once

#include <QPushButton>

namespace qev {

// A check box drawn as a push button that stays pressed while it is on. On a button taller
// than wide the caption stands one character to a line.
class ToggleButton : public QPushButton
{
    Q_OBJECT

public:
    ToggleButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qev
