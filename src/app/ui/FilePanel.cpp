/*
 * Builds the file panel's controls at fixed positions inside a Panel of 305 by 337, whose close
 * image is index 20 at x 256. The open-or-save button Command1(0) is created first but placed at
 * the bottom beside the name field. The delete button sits beside the list.
 */
#include "app/ui/FilePanel.h"

#include "app/ui/HoverHighlight.h"
#include "platform/TextFont.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace qev {

namespace {
constexpr QSize PanelSize{305, 337};
constexpr int CloseLeft = 256;
constexpr int FileCloseIndex = 20;
} // namespace

FilePanel::FilePanel(QWidget* parent)
    : Panel(PanelSize, QStringLiteral("　開く"), FileCloseIndex, CloseLeft, parent)
{
    m_labelAlb = new QLabel(QStringLiteral("*"), this);
    // The label sizes itself to its text and is only moved, not given a size.
    AddSelfSizing(m_labelAlb);
    Place(m_labelAlb, QPoint(24, 56));

    m_fileAlb = new QListWidget(this);
    m_fileAlb->setFont(MakeFont({fonts::PGothic, 12}));
    Place(m_fileAlb, QRect(24, 72, 193, 198));

    m_command1 = {new QPushButton(QStringLiteral("開く"), this),
                  new QPushButton(QStringLiteral("削除"), this)};
    Place(m_command1[1], QRect(232, 72, 57, 33));

    auto* caption = new QLabel(QStringLiteral("ファイル名"), this);
    caption->setFont(MakeFont({fonts::PGothic, 9.75}));
    AddSelfSizing(caption);
    Place(caption, QPoint(24, 280));
    m_textAlb = new QLineEdit(this);
    Place(m_textAlb, QRect(24, 296, 193, 18));
    Place(m_command1[0], QRect(232, 288, 57, 33));

    // Raised last so that the panel's highlight lies over the controls built after it.
    Highlight()->raise();
}

} // namespace qev
