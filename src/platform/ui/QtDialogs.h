#pragma once

#include "platform/Dialogs.h"
#include "platform/ui/NoticeLabel.h"

#include <QColor>
#include <QPointer>

class QWidget;

namespace qev {

// Message and input boxes, the open-file and the colour dialog as real modal Qt windows, with
// Japanese captions; notices as a label over the bottom of the main window.
class QtDialogs : public Dialogs
{
public:
    // Boxes are centred on the parent once it exists (see SetParent).
    void SetParent(QWidget* parent) { m_parent = parent; }
    // Where on the screen the map's cursor lies; input boxes keep clear of it, so that the
    // user sees the cell they write into.
    void SetCursorArea(std::function<QRect()> area) { m_cursorArea = std::move(area); }

    Answer MessageBox(const MessageRequest& request) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& initial) override;
    QString InputBoxWithPreview(const QString& prompt, const QString& title,
                                const std::function<void(const QString&)>& edited) override;
    std::optional<QString> OpenFile(const OpenFileRequest& request) override;
    std::optional<Colour> ChooseColour() override;
    // Shows the notice over the bottom of the parent window; nothing before there is one.
    void Notify(const QString& text) override;

private:
    QString RunInputBox(const QString& prompt, const QString& title, const QString& initial,
                        const std::function<void(const QString&)>& edited);
    // Moves a box that would cover the map's cursor below it, or above it where the screen
    // ends first.
    void KeepClearOfCursor(QWidget& box) const;

    QWidget* m_parent = nullptr;
    QPointer<NoticeLabel> m_notice;
    std::function<QRect()> m_cursorArea;
    QColor m_lastColour = Qt::black;
};

} // namespace qev
