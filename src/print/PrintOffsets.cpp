#include "print/PrintOffsets.h"

namespace qev {

void PrintOffsets::SetText(int index, const QString& text)
{
    QString& field = m_texts.at(std::size_t(index));
    if (field == text)
        return;
    field = text;
    emit TextChanged(index);
}

} // namespace qev
