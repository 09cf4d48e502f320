#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qev {

class FilePanelModel;

// The controls of the file panel `PictureM(0)` below its title bar: the data folder
// `LabelAlb`, the file list `FileAlb`, the name field `TextAlb` and the buttons `Command1(0)`
// (save or open) and `Command1(1)` (delete). It lies over the panel's inner area, so its
// children stand at their laid-out positions; it shows the model and hands every event to it.
class FilePanel : public QWidget
{
    Q_OBJECT

public:
    FilePanel(FilePanelModel& model, QWidget* parent);

    QLabel* LabelAlb() const { return m_labelAlb; }
    QListWidget* FileAlb() const { return m_fileAlb; }
    QLineEdit* TextAlb() const { return m_textAlb; }
    QPushButton* Command1(int index) const { return m_command1.at(std::size_t(index)); }

signals:
    // The pointer moved over the panel's own background.
    void PointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BindModel();
    void ShowFileList();
    // The action button and Enter in the name field: save or open by the panel's mode.
    void RunModeAction();

    FilePanelModel& m_model;
    QLabel* m_labelAlb = nullptr;
    QLabel* m_labelM = nullptr;
    QListWidget* m_fileAlb = nullptr;
    QLineEdit* m_textAlb = nullptr;
    std::array<QPushButton*, 2> m_command1{};
};

} // namespace qev
