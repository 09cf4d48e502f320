#include "tools/StampFont.h"

#include <QRegularExpression>

#include <algorithm>

namespace qev {

namespace {

// The family a screen font name stands for: "Nimbus Sans [urw]" -> "Nimbus Sans".
QString FamilyOf(const QString& screenFont)
{
    static const QRegularExpression maker(QStringLiteral(" \\[[^\\[\\]]*\\]$"));
    return QString(screenFont).remove(maker);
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
