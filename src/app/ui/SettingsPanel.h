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
// offsets `TextIchi(0)` (vertical) and `TextIchi(1)` (horizontal) in millimetres. The fields
// keep their texts as typed and hand every edit to the editor's models: the size fields through
// the size rule, which gives the map a size when both ask for one in range. When the map takes
// a size from elsewhere (at start, from an opened map) the size fields show it.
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
    // Applies the size rule to the size fields' texts: a size in range resizes the map.
    void ApplySizeFields();
    // Shows a size the map took elsewhere, without running the size rule again.
    void ShowMapSize(QSize cells);
    void BindFontList();
    // The font list is filled when the panel is first shown, not at start.
    void FillComboFont();

    Models m_models;
    QComboBox* m_comboFont;
    std::array<QLineEdit*, 2> m_text1;
    QLabel* m_labelS;
    std::array<QLineEdit*, 2> m_textIchi;
    bool m_comboFilled = false;
    // Set while the fields' own size is being applied: the map then shows what they ask.
    bool m_applyingSize = false;
};

} // namespace qev
