#pragma once

#include <QImage>
#include <QWidget>

namespace qev {

// An image control: shows its picture stretched to the control's own size, pixel for pixel
// without smoothing (nearest neighbour), and reports clicks of the left button.
class StretchImage : public QWidget
{
    Q_OBJECT

public:
    explicit StretchImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
};

} // namespace qev
