#include "platform/ui/QtDialogs.h"

#include "base/LineBreaks.h"
#include "base/WindowFrame.h"
#include "platform/ui/ClientTitleBar.h"
#include "platform/ui/DialogFlags.h"
#include "platform/ui/QtTranslations.h"

#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace qev {

namespace {

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A pattern that matches its extension in any letter case ("*.png" -> "*.[pP][nN][gG]"), since
// file names here are case-sensitive and pictures often come as "IMG_0001.JPG".
QString AnyCase(const QString& pattern)
{
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += u'[' + c.toLower() + c.toUpper() + u']';
        else
            out += c;
    }
    return out;
}

// Qt's filter list from "description|patterns|description|patterns": each description shown
// as written (without a trailing pattern list in parentheses), its ";"-separated patterns
// matched in any letter case.
QStringList NameFilters(const QString& filter)
{
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        if (description.endsWith(u')') && description.contains(u'('))
            description = description.left(description.lastIndexOf(u'(')).trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts))
            patterns.append(AnyCase(pattern.trimmed()));
        filters.append(QStringLiteral("%1 (%2)").arg(description, patterns.join(u' ')));
    }
    return filters;
}

// The widest a message box may grow before Qt wraps its text: half the screen, 500 pixels at
// most, icon and margins included. Qt then wraps anywhere a line may break, which can split a
// Japanese word ("…いませ／ん"); the program breaks such lines itself, where Japanese reads well.
int MessageBoxWidthBeforeWrapping()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int half = screen ? screen->availableGeometry().width() / 2 : 1000;
    return std::min(half, 500);
}

// A message box whose title bar shows its whole title (Qt sizes the box to its text when it is
// shown, which can leave a long title cut short), whose long lines break where Japanese text
// may break, and whose text Ctrl+C copies (a path it names can then be pasted elsewhere).
class TitledMessageBox : public QMessageBox
{
public:
    TitledMessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent)
        : QMessageBox(icon, title, QString(), QMessageBox::NoButton, parent, DialogFlags),
          m_text(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
    {
        setTextFormat(Qt::PlainText);
        setText(m_text);
        // What the box needs beside its text (icon, spacing, margins), before any button.
        const auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        int besideText = 0;
        if (label && layout()) {
            layout()->activate();
            besideText = layout()->minimumSize().width() - label->minimumSizeHint().width();
        }
        const QFontMetrics metrics(label ? label->font() : font());
        setText(BreakLines(
            m_text, MessageBoxWidthBeforeWrapping() - besideText,
            [&metrics](QStringView piece) { return metrics.horizontalAdvance(piece.toString()); }));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            if (QClipboard* clipboard = QGuiApplication::clipboard())
                clipboard->setText(m_text);
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const int width = WidthForTitle(windowTitle(), font());
        if (this->width() < width)
            setFixedWidth(width);
    }

private:
    QString m_text; // as the program wrote it, without the breaks added for the box
};

} // namespace

Answer QtDialogs::MessageBox(const MessageRequest& request)
{
    TitledMessageBox box(IconOf(request.icon), request.title, request.text, m_parent);
    struct Choice
    {
        Answer answer;
        QString caption;
        QMessageBox::ButtonRole role;
    };
    QList<Choice> choices;
    switch (request.buttons) {
    case MessageButtons::Ok:
        choices = {{AnswerOk, QStringLiteral("OK"), QMessageBox::AcceptRole}};
        break;
    case MessageButtons::YesNo:
        choices = {{AnswerYes, QStringLiteral("はい(&Y)"), QMessageBox::YesRole},
                   {AnswerNo, QStringLiteral("いいえ(&N)"), QMessageBox::NoRole}};
        break;
    case MessageButtons::YesNoCancel:
        choices = {{AnswerYes, QStringLiteral("はい(&Y)"), QMessageBox::YesRole},
                   {AnswerNo, QStringLiteral("いいえ(&N)"), QMessageBox::NoRole},
                   {AnswerCancel, QStringLiteral("キャンセル"), QMessageBox::RejectRole}};
        break;
    }
    QHash<QAbstractButton*, Answer> answers;
    for (const Choice& choice : choices) {
        QPushButton* button = box.addButton(choice.caption, choice.role);
        answers.insert(button, choice.answer);
        if (choice.answer == request.defaultAnswer)
            box.setDefaultButton(button);
    }
    // Escape and the close box answer Cancel where there is one, else No, else OK.
    const Answer escapeAnswer = request.buttons == MessageButtons::YesNoCancel ? AnswerCancel
                                : request.buttons == MessageButtons::YesNo     ? AnswerNo
                                                                               : AnswerOk;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        if (it.value() == escapeAnswer)
            box.setEscapeButton(it.key());
    }
    ClientTitleBar::Install(box, ClientTitleBar::Buttons::Close);
    box.exec();
    return answers.value(box.clickedButton(), escapeAnswer);
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, const QString& initial)
{
    return RunInputBox(prompt, title, initial, {});
}

QString QtDialogs::InputBoxWithPreview(const QString& prompt, const QString& title,
                                       const std::function<void(const QString&)>& edited)
{
    return RunInputBox(prompt, title, {}, edited);
}

void QtDialogs::KeepClearOfCursor(QWidget& box) const
{
    if (!m_cursorArea || !m_parent)
        return;
    const QRect cursor = m_cursorArea();
    const QScreen* screen = m_parent->screen();
    if (cursor.isEmpty() || !screen)
        return;
    // Where the box would open: centred on the main window, with a frame like the main
    // window's (the box has none yet: it is not shown).
    const QRect parentFrame = m_parent->frameGeometry();
    const QRect parentInner = m_parent->geometry();
    const QMargins frame(
        parentInner.left() - parentFrame.left(), parentInner.top() - parentFrame.top(),
        parentFrame.right() - parentInner.right(), parentFrame.bottom() - parentInner.bottom());
    QRect placed = QRect(QPoint(0, 0), box.sizeHint()).marginsAdded(frame);
    placed.moveCenter(parentFrame.center());
    constexpr int Gap = 12;
    const QRect clear = cursor.adjusted(-Gap, -Gap, Gap, Gap);
    if (!placed.intersects(clear))
        return;
    const QRect area = screen->availableGeometry();
    if (clear.bottom() + placed.height() <= area.bottom())
        placed.moveTop(clear.bottom() + 1);
    else
        placed.moveBottom(clear.top() - 1);
    placed.moveLeft(std::clamp(cursor.center().x() - placed.width() / 2, area.left(),
                               std::max(area.left(), area.right() - placed.width())));
    // A window's position is its client area's; the frame lies round it.
    box.move(placed.topLeft() + QPoint(frame.left(), frame.top()));
}

QString QtDialogs::RunInputBox(const QString& prompt, const QString& title, const QString& initial,
                               const std::function<void(const QString&)>& edited)
{
    QInputDialog dialog(m_parent, DialogFlags);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("キャンセル"));
    // One size, wide enough for the whole title: nothing in the box gains from resizing it.
    if (QLayout* layout = dialog.layout()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
        const QMargins margins = layout->contentsMargins();
        layout->addItem(
            new QSpacerItem(WidthForTitle(title, dialog.font()) - margins.left() - margins.right(),
                            0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    }
    ClientTitleBar::Install(dialog, ClientTitleBar::Buttons::Close);
    if (edited)
        QObject::connect(&dialog, &QInputDialog::textValueChanged, &dialog, edited);
    KeepClearOfCursor(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

std::optional<QString> QtDialogs::OpenFile(const OpenFileRequest& request)
{
    LoadStandardDialogTexts();
    QFileDialog dialog(m_parent, request.title, request.folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (request.flags & OpenFileReadOnly)
        dialog.setOption(QFileDialog::ReadOnly);
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<Colour> QtDialogs::ChooseColour()
{
    LoadStandardDialogTexts();
    QColorDialog dialog(m_lastColour, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    m_lastColour = dialog.selectedColor();
    return Colour::FromRgb(m_lastColour.rgb());
}

void QtDialogs::Notify(const QString& text)
{
    if (!m_parent)
        return;
    if (!m_notice)
        m_notice = new NoticeLabel(*m_parent);
    m_notice->Show(text);
}

} // namespace qev
