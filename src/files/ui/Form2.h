#pragma once

#include "files/PreviewZoom.h"

#include <QWidget>

namespace qev {

class StretchImage;

// The preview window `Form2` "♪ソルテア（プレビュー）": the map image alone in `Image1`,
// centred on the light green background, at the canvas's outer size times the zoom factor of
// `ZoomMode` (natural, double, half; a click on the picture steps on). It is shown maximised
// and modal; closing it ends the preview, and the main window makes a new one for the next.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    // The picture of Image1: the map image, shown at the canvas's outer size times the zoom.
    void SetPicture(const QImage& mapImage, QSize canvasOuter);
    // Asks for the window to open maximised, filling the screen also where no window manager
    // maximises it.
    void PrepareMaximised();

    StretchImage* Image1() const { return m_image1; }
    int ZoomMode() const { return m_zoom.ZoomMode(); }

    // Sizes and centres Image1 for the zoom level.
    void LayoutPreview();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    StretchImage* m_image1;
    PreviewZoom m_zoom;
    QSize m_canvasOuter;
};

} // namespace qev
