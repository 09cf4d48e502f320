#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace qev {

// The font list of the settings panel and the stamp font's name it selects. The
// list holds the screen font names, kept sorted as a sorted list box keeps them; the selected
// name is the font the next text or road-number stamp is drawn in.
class StampFont : public QObject
{
    Q_OBJECT

public:
    const QStringList& Entries() const { return m_entries; }
    // The stamp font's name; empty until the list is filled.
    const QString& Name() const { return m_name; }

    // Fills the list with the screen font names, each family once under its own name (the
    // list of the system names a family that several makers ship once per maker, as
    // "Family [maker]"), and selects the window's own font `windowFamily`. When the list
    // lacks it, the family that `fallbackFamily` names (the system's plain font; asked only
    // then, as finding it loads a font) is selected, else the first entry; with no entries at
    // all the window's family stays the stamp font.
    void FillFontList(const QStringList& screenFonts, const QString& windowFamily,
                      const std::function<QString()>& fallbackFamily);
    // A choice in the list: the entry's text becomes the stamp font's name.
    void Choose(const QString& name);

signals:
    void EntriesChanged();
    void NameChanged();

private:
    QStringList m_entries;
    QString m_name;
};

} // namespace qev
