#pragma once

#include <QWidget>

namespace qev {

class Surface;

// A picture box without a frame that shows a surface pixel for pixel from its top-left.
class SurfaceBox : public QWidget
{
    Q_OBJECT

public:
    SurfaceBox(const Surface& surface, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Surface& m_surface;
};

} // namespace qev
