#pragma once

#include "app/ui/Panel.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qev {

// The file panel `PictureM(0)`: the data folder `LabelAlb`, the file list `FileAlb`, the name
// field `TextAlb` and the buttons `Command1(0)` (open or save) and `Command1(1)` (delete).
class FilePanel : public Panel
{
    Q_OBJECT

public:
    explicit FilePanel(QWidget* parent);

    QLabel* LabelAlb() const { return m_labelAlb; }
    QListWidget* FileAlb() const { return m_fileAlb; }
    QLineEdit* TextAlb() const { return m_textAlb; }
    QPushButton* Command1(int index) const { return m_command1.at(std::size_t(index)); }

private:
    QLabel* m_labelAlb;
    QListWidget* m_fileAlb;
    QLineEdit* m_textAlb;
    std::array<QPushButton*, 2> m_command1;
};

} // namespace qev
