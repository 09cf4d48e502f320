#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qev {

class PrintDialogModel;

// The print dialog "印刷": the printer list `ComboPrt` with its properties button `Command2`,
// the copies field `TextPrt` with "▲" "▼" (`CommandC`), and "印刷開始" / "キャンセル"
// (`CommandPrt`, Enter and Esc). It shows the model and forwards every action to it; it hides
// itself when the model closes, and refuses to be closed any other way (the close box cancels).
class FormPrt : public QDialog
{
    Q_OBJECT

public:
    FormPrt(PrintDialogModel& model, QWidget* parent);

    QLabel* LabelPrt(int index) const { return m_labelPrt.at(std::size_t(index)); }
    QComboBox* ComboPrt() const { return m_comboPrt; }
    QLabel* LabelF() const { return m_labelF; }
    QPushButton* Command2() const { return m_command2; }
    QLineEdit* TextPrt() const { return m_textPrt; }
    QPushButton* CommandC(int index) const { return m_commandC.at(std::size_t(index)); }
    QPushButton* CommandPrt(int index) const { return m_commandPrt.at(std::size_t(index)); }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Bind();
    void ShowPrinters();
    void ShowCopies();

    PrintDialogModel& m_model;
    std::array<QLabel*, 2> m_labelPrt{};
    QComboBox* m_comboPrt = nullptr;
    QLabel* m_labelF = nullptr;
    QPushButton* m_command2 = nullptr;
    QLineEdit* m_textPrt = nullptr;
    std::array<QPushButton*, 2> m_commandC{};
    std::array<QPushButton*, 2> m_commandPrt{};
};

} // namespace qev
