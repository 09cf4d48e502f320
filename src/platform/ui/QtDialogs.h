#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace qev {

// Message and input boxes as real modal Qt windows, with Japanese button captions.
class QtDialogs : public Dialogs
{
public:
    // Boxes are centred on the parent once it exists (see SetParent).
    void SetParent(QWidget* parent) { m_parent = parent; }

    Answer MessageBox(const MessageRequest& request) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& initial) override;

private:
    QWidget* m_parent = nullptr;
};

} // namespace qev
