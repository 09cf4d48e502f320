#include "app/ui/SettingsPanel.h"

#include "app/ui/HoverHighlight.h"
#include "platform/TextFont.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace qev {

namespace {
constexpr QSize PanelSize{281, 353};
constexpr int CloseLeft = 232;
constexpr int SettingsCloseIndex = 21;

QLineEdit* MakeField(const QString& text, int maxLength, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setMaxLength(maxLength);
    return field;
}

} // namespace

SettingsPanel::SettingsPanel(QWidget* parent)
    : Panel(PanelSize, QStringLiteral("　設定"), SettingsCloseIndex, CloseLeft, parent)
{
    AddCaption(QStringLiteral("フォント"), {32, 72});
    m_comboFont = new QComboBox(this);
    Place(m_comboFont, QRect(96, 72, 153, 20));

    AddCaption(QStringLiteral("地図サイズ"), {32, 128});
    m_text1 = {MakeField({}, 2, this), MakeField({}, 2, this)};
    Place(m_text1[0], QRect(112, 128, 33, 18));
    AddCaption(QStringLiteral("マス　x"), {152, 128});
    Place(m_text1[1], QRect(200, 128, 33, 18));
    AddCaption(QStringLiteral("マス"), {240, 128});
    AddCaption(QStringLiteral("※ 3 x 3 ～ 32 x 24 まで"), {112, 152});
    m_labelS = new QLabel(QStringLiteral("*"), this);
    m_labelS->setAlignment(Qt::AlignCenter);
    m_labelS->setFrameStyle(QFrame::Box | QFrame::Plain);
    Place(m_labelS, QRect(112, 176, 121, 16));

    AddCaption(QStringLiteral("印刷位置調節(mm)"), {32, 216});
    AddCaption(QStringLiteral("上へ(-)下へ(+)"), {96, 240});
    m_textIchi = {MakeField(QStringLiteral("0"), 5, this), MakeField(QStringLiteral("0"), 5, this)};
    Place(m_textIchi[0], QRect(184, 240, 65, 18));
    AddCaption(QStringLiteral("左へ(-)右へ(+)"), {96, 272});
    Place(m_textIchi[1], QRect(184, 272, 65, 18));

    Highlight()->raise();
}

QLabel* SettingsPanel::AddCaption(const QString& text, QPoint at)
{
    auto* label = new QLabel(text, this);
    label->setFont(MakeFont({fonts::PGothic, 9.75}));
    AddSelfSizing(label);
    Place(label, at);
    return label;
}

} // namespace qev
