/*
 * Lays out the settings panel's captions, font list, size fields, size label and offset fields,
 * then ties them to the canvas, stamp font and print offset models. Edits flow from the fields to
 * the models, and MapSized, SizeLabelChanged, EntriesChanged and NameChanged flow back.
 * m_applyingSize and signal blockers keep the two directions from feeding each other. The font
 * list is filled only when the panel is shown.
 */
#include "app/ui/SettingsPanel.h"

#include "app/ui/HoverHighlight.h"
#include "canvas/MapCanvas.h"
#include "canvas/SizeRule.h"
#include "platform/TextFont.h"
#include "platform/ui/TypedLengthLimit.h"
#include "print/PrintOffsets.h"
#include "tools/StampFont.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace qev {

namespace {
constexpr QSize PanelSize{281, 353};
constexpr int CloseLeft = 232;
constexpr int SettingsCloseIndex = 21;

// Each field owns its typed-length limit: 2 characters for the size fields, 5 for the offsets.
QLineEdit* MakeField(int maxTyped, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setValidator(new TypedLengthLimit(maxTyped, field));
    return field;
}

// Shows the model's text in the field, leaving the field (and its caret) alone when it already
// shows it.
void Show(QLineEdit* field, const QString& text)
{
    // setText would move the caret to the end even when the text is the same.
    if (field->text() != text)
        field->setText(text);
}

} // namespace

SettingsPanel::SettingsPanel(Models models, const KeyPresses& keyPresses, QWidget* parent)
    : Panel(PanelSize, QStringLiteral("　設定"), SettingsCloseIndex, CloseLeft, keyPresses, parent),
      m_models(models)
{
    AddCaption(QStringLiteral("フォント"), {32, 72});
    m_comboFont = new QComboBox(this);
    m_comboFont->setAccessibleName(QStringLiteral("フォント"));
    Place(m_comboFont, QRect(96, 72, 153, 20));

    AddCaption(QStringLiteral("地図サイズ"), {32, 128});
    // Columns come first and rows second; ApplySizeFields and ShowMapSize keep this order.
    m_text1 = {MakeField(2, this), MakeField(2, this)};
    Place(m_text1[0], QRect(112, 128, 33, 18));
    AddCaption(QStringLiteral("マス　x"), {152, 128});
    Place(m_text1[1], QRect(200, 128, 33, 18));
    m_text1[0]->setAccessibleName(QStringLiteral("地図サイズ 横（マス）"));
    m_text1[1]->setAccessibleName(QStringLiteral("地図サイズ 縦（マス）"));
    AddCaption(QStringLiteral("マス"), {240, 128});
    AddCaption(QStringLiteral("※ 3 x 3 ～ 32 x 24 まで"), {112, 152});
    m_labelS = new QLabel(QStringLiteral("*"), this);
    m_labelS->setAlignment(Qt::AlignCenter);
    m_labelS->setFrameStyle(QFrame::Box | QFrame::Plain);
    Place(m_labelS, QRect(112, 176, 121, 16));

    AddCaption(QStringLiteral("印刷位置調節(mm)"), {32, 216});
    AddCaption(QStringLiteral("上へ(-)下へ(+)"), {96, 240});
    m_textIchi = {MakeField(5, this), MakeField(5, this)};
    Place(m_textIchi[0], QRect(184, 240, 65, 18));
    AddCaption(QStringLiteral("左へ(-)右へ(+)"), {96, 272});
    Place(m_textIchi[1], QRect(184, 272, 65, 18));
    m_textIchi[0]->setAccessibleName(QStringLiteral("印刷位置調節(mm) 上へ(-)下へ(+)"));
    m_textIchi[1]->setAccessibleName(QStringLiteral("印刷位置調節(mm) 左へ(-)右へ(+)"));

    BindFields();
    BindFontList();
    // The highlight was created in Panel's constructor, before these controls, so it must be
    // raised to paint over them.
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

void SettingsPanel::BindFields()
{
    MapCanvas& canvas = m_models.canvas;
    PrintOffsets& offsets = m_models.printOffsets;
    // An empty size means the map has none yet; the fields stay blank until MapSized.
    if (!canvas.SizeCells().isEmpty())
        ShowMapSize(canvas.SizeCells());
    for (QLineEdit* field : m_text1)
        connect(field, &QLineEdit::textChanged, this, &SettingsPanel::ApplySizeFields);
    // While this panel's own resize runs, the echo is dropped, so the fields keep the text as
    // typed instead of the number the map reports.
    connect(&canvas, &MapCanvas::MapSized, this, [this](QSize cells) {
        if (!m_applyingSize)
            ShowMapSize(cells);
    });
    // The offsets start at 0, as the model's do; each edit hands the model the text as typed.
    const std::array<OffsetAxis, 2> axes{OffsetAxis::Down, OffsetAxis::Across};
    for (std::size_t i = 0; i < axes.size(); ++i) {
        m_textIchi.at(i)->setText(QStringLiteral("0"));
        connect(m_textIchi.at(i), &QLineEdit::textChanged, this,
                [&offsets, axis = axes.at(i)](const QString& text) {
                    offsets.SetOffsetText(axis, text);
                });
    }
    m_labelS->setText(canvas.SizeLabel().isEmpty() ? QStringLiteral("*") : canvas.SizeLabel());
    connect(&canvas, &MapCanvas::SizeLabelChanged, this,
            [this] { m_labelS->setText(m_models.canvas.SizeLabel()); });
}

void SettingsPanel::ApplySizeFields()
{
    const std::optional<QSize> cells = MapSizeFromFields(m_text1[0]->text(), m_text1[1]->text());
    // Texts the size rule rejects, such as an empty field or a size out of range, leave the map
    // unchanged.
    if (!cells)
        return;
    // The rollback clears the flag when the function returns, and MapSized emitted inside Resize
    // still sees it set.
    const QScopedValueRollback applying(m_applyingSize, true);
    m_models.canvas.Resize(*cells);
}

void SettingsPanel::ShowMapSize(QSize cells)
{
    const std::array<int, 2> counts{cells.width(), cells.height()};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Blocking textChanged keeps the shown size from running ApplySizeFields; otherwise, after
        // the first field changed, the pair would be checked with one new count and one old.
        const QSignalBlocker blocker(m_text1.at(i));
        Show(m_text1.at(i), QString::number(counts.at(i)));
    }
}

void SettingsPanel::BindFontList()
{
    m_comboFont->setEditable(false);
    connect(m_comboFont, &QComboBox::activated, this,
            [this](int index) { m_models.stampFont.Choose(m_comboFont->itemText(index)); });
    connect(&m_models.stampFont, &StampFont::EntriesChanged, this, [this] {
        // New entries mark the list stale; a hidden panel refills it at its next show.
        m_comboFilled = false;
        if (isVisible())
            FillComboFont();
    });
    connect(&m_models.stampFont, &StampFont::NameChanged, this, [this] {
        if (m_comboFilled)
            m_comboFont->setCurrentIndex(m_comboFont->findText(m_models.stampFont.Name()));
    });
}

void SettingsPanel::FillComboFont()
{
    if (m_comboFilled)
        return;
    m_comboFilled = true;
    // Blocked so that clearing and refilling emit no index changes.
    const QSignalBlocker blocker(m_comboFont);
    m_comboFont->clear();
    m_comboFont->addItems(m_models.stampFont.Entries());
    // findText gives -1 for a name that is not in the list, which leaves no item selected.
    m_comboFont->setCurrentIndex(m_comboFont->findText(m_models.stampFont.Name()));
}

void SettingsPanel::showEvent(QShowEvent* event)
{
    FillComboFont();
    Panel::showEvent(event);
}

} // namespace qev
