#include "tools/StampFont.h"

#include <algorithm>

namespace qev {

void StampFont::FillFontList(const QStringList& screenFonts, const QString& windowFamily,
                             const QString& fallbackFamily)
{
    // A sorted list box orders its entries alphabetically without regard to letter case.
    m_entries = screenFonts;
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    emit EntriesChanged();
    for (const QString& family : {windowFamily, fallbackFamily}) {
        const QString entry = EntryFor(family);
        if (!entry.isEmpty()) {
            Choose(entry);
            return;
        }
    }
    Choose(m_entries.isEmpty() ? windowFamily : m_entries.constFirst());
}

QString StampFont::EntryFor(const QString& family) const
{
    if (family.isEmpty())
        return {};
    if (m_entries.contains(family))
        return family;
    const QString perMaker = family + QStringLiteral(" [");
    const auto found = std::ranges::find_if(
        m_entries, [&perMaker](const QString& entry) { return entry.startsWith(perMaker); });
    return found == m_entries.cend() ? QString() : *found;
}

void StampFont::Choose(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit NameChanged();
}

} // namespace qev
