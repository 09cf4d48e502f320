#pragma once

#include "files/PreviewZoom.h"

#include <QWidget>

namespace qev {

class StretchImage;

// The preview window `Form2` "♪ソルテア（プレビュー）": the map image alone in `Image1`,
// centred on the light green background, at the canvas's outer size times the zoom factor of
// `ZoomMode` (natural, double, half; a click on the picture steps on). It fills the screen's
// work area and is modal; its close box or Esc ends the preview, and the main window makes a
// new one for the next. It cannot be resized, moved, minimised or maximised.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    // The picture of Image1: the map image, shown at the canvas's outer size times the zoom.
    void SetPicture(const QImage& mapImage, QSize canvasOuter);
    // Sizes the window to fill the work area of its screen, its frame included, and keeps it
    // there: the frame is known only once the window system has framed the window, and the
    // window follows it then. It is not marked maximised, so that no window manager offers to
    // restore or maximise it.
    void FillScreen();

    StretchImage* Image1() const { return m_image1; }
    int ZoomMode() const { return m_zoom.ZoomMode(); }

    // Sizes and centres Image1 for the zoom level.
    void LayoutPreview();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    StretchImage* m_image1;
    PreviewZoom m_zoom;
    QSize m_canvasOuter;
};

} // namespace qev
