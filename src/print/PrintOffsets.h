#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace qev {

// The print offsets of the settings panel, as typed: `TextIchi(0)` moves the printed map down
// (up for negative values) and `TextIchi(1)` right (left), in millimetres. Both start as "0"
// and are kept for the run only.
class PrintOffsets : public QObject
{
    Q_OBJECT

public:
    QString Text(int index) const { return m_texts.at(std::size_t(index)); }
    void SetText(int index, const QString& text);

signals:
    void TextChanged(int index);

private:
    std::array<QString, 2> m_texts{QStringLiteral("0"), QStringLiteral("0")};
};

} // namespace qev
