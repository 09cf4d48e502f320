#include "files/ui/FilePanel.h"

#include "files/FilePanelModel.h"
#include "platform/TextFont.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace qev {

FilePanel::FilePanel(FilePanelModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setMouseTracking(true);
    BuildControls();
    BindModel();
}

void FilePanel::BuildControls()
{
    // Created in reading order, which is the order Tab takes: the list, 削除 beside it, the
    // name field, then 開く or 保存.
    m_labelAlb = new QLabel(QStringLiteral("*"), this);
    m_labelAlb->move(24, 56);

    m_fileAlb = new QListWidget(this);
    m_fileAlb->setFont(MakeFont({fonts::PGothic, 12}));
    m_fileAlb->setGeometry(24, 72, 193, 198);
    m_fileAlb->setAccessibleName(QStringLiteral("ファイル一覧"));

    m_command1[1] = new QPushButton(QStringLiteral("削除"), this);
    m_command1[1]->setGeometry(232, 72, 57, 33);

    m_labelM = new QLabel(QStringLiteral("ファイル名"), this);
    m_labelM->setFont(MakeFont({fonts::PGothic, 9.75}));
    m_labelM->move(24, 280);
    // The panel may be built after the model was given a name.
    m_textAlb = new QLineEdit(m_model.Name(), this);
    m_textAlb->setGeometry(24, 296, 193, 18);
    m_textAlb->setAccessibleName(m_labelM->text());
    m_textAlb->installEventFilter(this);
    m_fileAlb->installEventFilter(this);

    m_command1[0] = new QPushButton(m_model.ActionCaption(), this);
    m_command1[0]->setGeometry(232, 288, 57, 33);
}

void FilePanel::BindModel()
{
    connect(&m_model, &FilePanelModel::CaptionsChanged, this,
            [this] { m_command1[0]->setText(m_model.ActionCaption()); });
    connect(&m_model, &FilePanelModel::NameChanged, this, [this] {
        if (m_textAlb->text() != m_model.Name())
            m_textAlb->setText(m_model.Name());
    });
    connect(m_textAlb, &QLineEdit::textChanged, &m_model, &FilePanelModel::SetName);
    // Enter in the name field does what the action button does.
    connect(m_textAlb, &QLineEdit::returnPressed, this, &FilePanel::RunModeAction);
    connect(&m_model, &FilePanelModel::FocusNameRequested, this, [this] {
        m_textAlb->setFocus(Qt::OtherFocusReason);
        m_textAlb->selectAll(); // also when it had the focus already
    });
    connect(&m_model, &FilePanelModel::FileListChanged, this, &FilePanel::ShowFileList);
    connect(m_fileAlb, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { m_model.PickFile(item->text()); });
    connect(m_fileAlb, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { m_model.ChooseFile(item->text()); });
    connect(m_command1[0], &QPushButton::clicked, this, &FilePanel::RunModeAction);
    connect(m_command1[1], &QPushButton::clicked, &m_model, &FilePanelModel::Delete);
    ShowFileList();
}

void FilePanel::RunModeAction()
{
    if (m_model.CurrentMode() == FilePanelModel::Mode::Save)
        m_model.Save();
    else
        m_model.Open();
}

void FilePanel::ShowFileList()
{
    m_fileAlb->clear();
    m_fileAlb->addItems(m_model.FileNames());
}

bool FilePanel::eventFilter(QObject* watched, QEvent* event)
{
    // The name field selects its whole text whenever it gains the focus; a mouse press that
    // gave it the focus then places the caret as usual.
    if (watched == m_textAlb && event->type() == QEvent::FocusIn)
        m_textAlb->selectAll();
    // Enter on a name in the list chooses it, as a double-click does.
    if (watched == m_fileAlb && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_fileAlb->currentItem()) {
            m_model.ChooseFile(m_fileAlb->currentItem()->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FilePanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!childAt(event->position().toPoint()))
        emit PointerMoved();
}

void FilePanel::showEvent(QShowEvent* event)
{
    // The labels size themselves to their text when the panel is shown, not at start.
    m_labelAlb->adjustSize();
    m_labelM->adjustSize();
    // The style marks the list's focus only on its current item, which an empty list lacks;
    // a frame in the focus colour shows it. Set on the first showing, so that start-up
    // parses no style sheet.
    if (m_fileAlb->styleSheet().isEmpty())
        m_fileAlb->setStyleSheet(
            QStringLiteral("QListWidget:focus { border: 1px solid palette(highlight); }"));
    QWidget::showEvent(event);
}

} // namespace qev
