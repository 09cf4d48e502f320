#include "tools/StampFont.h"

#include <algorithm>

namespace qev {

void StampFont::FillFontList(const QStringList& screenFonts, const QString& windowFamily,
                             const QString& windowFont)
{
    // A sorted list box orders its entries alphabetically without regard to letter case.
    m_entries.append(screenFonts);
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    emit EntriesChanged();
    if (m_entries.contains(windowFamily))
        Choose(windowFamily);
    else if (!m_entries.isEmpty())
        Choose(m_entries.constFirst());
    else
        Choose(windowFont);
}

void StampFont::Choose(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit NameChanged();
}

} // namespace qev
