#pragma once

#include "app/ui/Panel.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qev {

class MapCanvas;
class PrintOffsets;
class StampFont;

// The settings panel `PictureM(1)`: the stamp font list `ComboFont`, the map size fields
// `Text1(0)` (columns) and `Text1(1)` (rows) with the size label `LabelS`, and the print
// offsets `TextIchi(0)` (vertical) and `TextIchi(1)` (horizontal) in millimetres. The values
// live in the editor's models; the panel shows them and hands every edit back.
class SettingsPanel : public Panel
{
    Q_OBJECT

public:
    struct Models
    {
        MapCanvas& canvas;
        StampFont& stampFont;
        PrintOffsets& printOffsets;
    };

    SettingsPanel(Models models, const KeyPresses& keyPresses, QWidget* parent);

    QComboBox* ComboFont() const { return m_comboFont; }
    QLineEdit* Text1(int index) const { return m_text1.at(std::size_t(index)); }
    QLabel* LabelS() const { return m_labelS; }
    QLineEdit* TextIchi(int index) const { return m_textIchi.at(std::size_t(index)); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* AddCaption(const QString& text, QPoint at);
    void BindFields();
    void BindFontList();
    // The font list is filled when the panel is first shown, not at start.
    void FillComboFont();

    Models m_models;
    QComboBox* m_comboFont;
    std::array<QLineEdit*, 2> m_text1;
    QLabel* m_labelS;
    std::array<QLineEdit*, 2> m_textIchi;
    bool m_comboFilled = false;
};

} // namespace qev
