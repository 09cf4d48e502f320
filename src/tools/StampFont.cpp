#include "tools/StampFont.h"

#include <algorithm>

namespace qev {

namespace {

// The family a screen font name stands for: "Nimbus Sans [urw]" -> "Nimbus Sans". Only a last
// bracketed part with no bracket inside is the maker. (Plain string work: a regular expression
// here would load its library at every start.)
QString FamilyOf(const QString& screenFont)
{
    if (!screenFont.endsWith(u']'))
        return screenFont;
    const qsizetype open = screenFont.lastIndexOf(u'[');
    if (open < 1 || screenFont.at(open - 1) != u' ' ||
        screenFont.indexOf(u']', open) != screenFont.size() - 1)
        return screenFont;
    return screenFont.left(open - 1);
}

} // namespace

void StampFont::FillFontList(const QStringList& screenFonts, const QString& windowFamily,
                             const std::function<QString()>& fallbackFamily)
{
    // A sorted list box orders its entries alphabetically without regard to letter case.
    m_entries.clear();
    for (const QString& screenFont : screenFonts)
        m_entries.append(FamilyOf(screenFont));
    m_entries.removeDuplicates();
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    emit EntriesChanged();
    if (!windowFamily.isEmpty() && m_entries.contains(windowFamily)) {
        Choose(windowFamily);
        return;
    }
    const QString fallback = fallbackFamily ? FamilyOf(fallbackFamily()) : QString();
    if (!fallback.isEmpty() && m_entries.contains(fallback)) {
        Choose(fallback);
        return;
    }
    Choose(m_entries.isEmpty() ? windowFamily : m_entries.constFirst());
}

void StampFont::Choose(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit NameChanged();
}

} // namespace qev
