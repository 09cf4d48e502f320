#pragma once

#include "print/PrintAction.h"

#include <memory>

class QWidget;

namespace qev {

class FormPrt;
class ModalRunner;

// Shows the print dialog `FormPrt` modally: creates it on its first showing, over the given
// parent, and keeps it (hidden) from then on.
class PrintDialogWindow : public PrintDialogHost
{
public:
    PrintDialogWindow(ModalRunner& runner, QWidget* parent);
    ~PrintDialogWindow() override;

    void ShowPrintDialog(PrintDialogModel& model) override;

    // The dialog once it has been shown; null before.
    FormPrt* Window() const { return m_form.get(); }

private:
    ModalRunner& m_runner;
    QWidget* m_parent;
    std::unique_ptr<FormPrt> m_form;
};

} // namespace qev
