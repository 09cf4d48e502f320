#pragma once

#include <QValidator>

namespace qev {

// Limits what can be typed or pasted into a text field to a number of characters, while the
// program itself may still put a longer text there (a plain length limit would cut it).
class TypedLengthLimit : public QValidator
{
public:
    TypedLengthLimit(int maxLength, QObject* parent) : QValidator(parent), m_max(maxLength) {}

    State validate(QString& input, int&) const override
    {
        return input.size() <= m_max ? Acceptable : Invalid;
    }

private:
    int m_max;
};

} // namespace qev
