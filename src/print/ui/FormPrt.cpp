#include "print/ui/FormPrt.h"

#include "platform/TextFont.h"
#include "platform/ui/ClientTitleBar.h"
#include "platform/ui/DialogFlags.h"
#include "platform/ui/TypedLengthLimit.h"
#include "print/PrintDialogModel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace qev {

namespace {

constexpr QSize InnerSize{361, 214};
constexpr int MaxTypedCopies = 3;

QLabel* AddLabel(const QString& text, QPoint at, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

QPushButton* AddButton(const QString& text, const QRect& place, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(place);
    return button;
}

} // namespace

FormPrt::FormPrt(PrintDialogModel& model, QWidget* parent)
    : QDialog(parent, DialogFlags | Qt::MSWindowsFixedSizeDialogHint), m_model(model)
{
    setWindowTitle(QStringLiteral("印刷"));
    setFixedSize(InnerSize);
    setFont(MakeFont({fonts::PGothic, 9}));
    BuildControls();
    ClientTitleBar::Install(*this, ClientTitleBar::Buttons::Close);
    Bind();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FormPrt::BuildControls()
{
    const QFont large = MakeFont({fonts::PGothic, 14.25});
    m_labelPrt[0] = AddLabel(QStringLiteral("プリンタ名"), {24, 32}, this);
    m_comboPrt = new QComboBox(this);
    m_comboPrt->setEditable(false);
    m_comboPrt->setFont(large);
    m_comboPrt->setGeometry(24, 48, 313, 27);

    m_labelF = new QLabel(
        QStringLiteral(
            "プリンタがフチなし印刷に対応している場合、フチなし印刷は解除しておいて下さい→"),
        this);
    m_labelF->setWordWrap(true);
    m_labelF->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_labelF->setGeometry(24, 80, 230, 28);
    QPalette red = m_labelF->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_labelF->setPalette(red);
    m_command2 = AddButton(QStringLiteral("プロパティ"), {256, 80, 81, 25}, this);

    m_labelPrt[1] = AddLabel(QStringLiteral("印刷部数"), {64, 128}, this);
    m_textPrt = new QLineEdit(this);
    m_textPrt->setValidator(new TypedLengthLimit(MaxTypedCopies, m_textPrt));
    m_textPrt->setFont(large);
    m_textPrt->setGeometry(120, 128, 41, 28);
    m_textPrt->installEventFilter(this);
    const QFont tiny = MakeFont({fonts::PGothic, 6});
    m_commandC[0] = AddButton(QStringLiteral("▲"), {160, 128, 33, 14}, this);
    m_commandC[1] = AddButton(QStringLiteral("▼"), {160, 142, 33, 14}, this);
    for (QPushButton* button : m_commandC)
        button->setFont(tiny);

    m_commandPrt[0] = AddButton(QStringLiteral("印刷開始"), {176, 168, 81, 33}, this);
    m_commandPrt[1] = AddButton(QStringLiteral("キャンセル"), {264, 168, 81, 33}, this);
    // Enter presses the button that has the focus, as Space does; on any other control it
    // presses "印刷開始".
    m_commandPrt[0]->setDefault(true);
}

void FormPrt::Bind()
{
    connect(m_comboPrt, &QComboBox::activated, this, [this](int index) { m_model.Choose(index); });
    connect(m_command2, &QPushButton::clicked, this, [this] { m_model.OpenProperties(); });
    connect(m_textPrt, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.SetCopiesText(text); });
    const std::array<CopiesStep, 2> steps{CopiesStep::Up, CopiesStep::Down};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        connect(m_commandC.at(i), &QPushButton::clicked, this, [this, step = steps.at(i)] {
            m_model.StepCopies(step);
            m_textPrt->setFocus();
        });
    }
    connect(m_commandPrt[0], &QPushButton::clicked, this,
            [this] { m_model.Close(PrintChoice::Print); });
    connect(m_commandPrt[1], &QPushButton::clicked, this,
            [this] { m_model.Close(PrintChoice::Cancel); });
    connect(&m_model, &PrintDialogModel::PrintersChanged, this, &FormPrt::ShowPrinters);
    connect(&m_model, &PrintDialogModel::CopiesChanged, this, &FormPrt::ShowCopies);
    connect(&m_model, &PrintDialogModel::Closed, this, &FormPrt::hide);
    ShowPrinters();
    m_textPrt->setText(m_model.CopiesText());
}

void FormPrt::ShowPrinters()
{
    const QSignalBlocker blocker(m_comboPrt);
    if (m_comboPrt->count() != m_model.Printers().size()) {
        m_comboPrt->clear();
        m_comboPrt->addItems(m_model.Printers());
    }
    m_comboPrt->setCurrentIndex(m_model.Selected());
}

void FormPrt::ShowCopies()
{
    // A rewritten count is selected whole, so what is typed next replaces it; a field the rule
    // left as it was keeps its caret.
    if (m_textPrt->text() == m_model.CopiesText())
        return;
    m_textPrt->setText(m_model.CopiesText());
    m_textPrt->selectAll();
}

bool FormPrt::eventFilter(QObject* watched, QEvent* event)
{
    // The arrows step the count before the field sees them; every other key types as usual,
    // so that what is being typed (a sign, a digit from an input method) is not turned into
    // another number before its next character lands. The model tidies the field at close.
    if (watched == m_textPrt && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up)
            m_model.StepWholeCopies(CopiesStep::Up);
        else if (key == Qt::Key_Down)
            m_model.StepWholeCopies(CopiesStep::Down);
    }
    return QDialog::eventFilter(watched, event);
}

void FormPrt::showEvent(QShowEvent* event)
{
    // Each showing starts in the printer list, where Enter starts printing, not on the button
    // that closed the dialog last time.
    m_comboPrt->setFocus();
    QDialog::showEvent(event);
}

void FormPrt::reject()
{
    // Esc presses "キャンセル".
    m_model.Close(PrintChoice::Cancel);
}

void FormPrt::closeEvent(QCloseEvent* event)
{
    // The dialog is only ever hidden; closing it cancels.
    event->ignore();
    m_model.Close(PrintChoice::Cancel);
}

} // namespace qev
