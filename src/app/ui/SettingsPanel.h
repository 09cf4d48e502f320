#pragma once

#include "app/ui/Panel.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qev {

// The settings panel `PictureM(1)`: the stamp font list `ComboFont`, the map size fields
// `Text1(0)` (columns) and `Text1(1)` (rows) with the size label `LabelS`, and the print
// offsets `TextIchi(0)` (vertical) and `TextIchi(1)` (horizontal) in millimetres.
class SettingsPanel : public Panel
{
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget* parent);

    QComboBox* ComboFont() const { return m_comboFont; }
    QLineEdit* Text1(int index) const { return m_text1.at(std::size_t(index)); }
    QLabel* LabelS() const { return m_labelS; }
    QLineEdit* TextIchi(int index) const { return m_textIchi.at(std::size_t(index)); }

private:
    QLabel* AddCaption(const QString& text, QPoint at);

    QComboBox* m_comboFont;
    std::array<QLineEdit*, 2> m_text1;
    QLabel* m_labelS;
    std::array<QLineEdit*, 2> m_textIchi;
};

} // namespace qev
