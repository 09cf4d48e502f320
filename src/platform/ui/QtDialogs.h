#pragma once

#include "platform/Dialogs.h"

#include <QColor>

class QWidget;

namespace qev {

// Message and input boxes, the open-file and the colour dialog as real modal Qt windows, with
// Japanese captions.
class QtDialogs : public Dialogs
{
public:
    // Boxes are centred on the parent once it exists (see SetParent).
    void SetParent(QWidget* parent) { m_parent = parent; }

    Answer MessageBox(const MessageRequest& request) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QString> OpenFile(const OpenFileRequest& request) override;
    std::optional<Colour> ChooseColour() override;

private:
    QWidget* m_parent = nullptr;
    QColor m_lastColour = Qt::black;
};

} // namespace qev
