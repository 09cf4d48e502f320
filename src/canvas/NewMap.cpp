#include "canvas/NewMap.h"

#include "canvas/MapCanvas.h"
#include "platform/Dialogs.h"

namespace qev {

void NewMap(MapCanvas& canvas, Dialogs& dialogs)
{
    MessageRequest question;
    question.text = QStringLiteral("現在の編集を破棄しますか？");
    question.title = QStringLiteral("新規作成");
    question.icon = MessageIcon::Warning;
    question.buttons = MessageButtons::YesNo;
    question.defaultAnswer = AnswerNo;
    if (dialogs.MessageBox(question) != AnswerYes)
        return;
    canvas.ClearMap();
}

} // namespace qev
