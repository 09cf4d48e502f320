#pragma once

#include "print/PrintAction.h"

class QWidget;

namespace qev {

class FormPrt;
class ModalRunner;

// Shows the print dialog `FormPrt` modally: creates it on its first showing, over the given
// parent, and keeps it (hidden) from then on. The dialog belongs to the parent, which deletes
// it with its other children.
class PrintDialogWindow : public PrintDialogHost
{
public:
    explicit PrintDialogWindow(ModalRunner& runner, QWidget* parent = nullptr);

    // The window the dialog will belong to, when it is built after this (before the first
    // showing).
    void SetParent(QWidget* parent) { m_parent = parent; }

    void ShowPrintDialog(PrintDialogModel& model) override;

    // The dialog once it has been shown; null before.
    FormPrt* Window() const { return m_form; }

private:
    ModalRunner& m_runner;
    QWidget* m_parent;
    FormPrt* m_form = nullptr;
};

} // namespace qev
