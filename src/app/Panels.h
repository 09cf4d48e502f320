#pragma once

#include <QObject>

#include <array>

namespace qev {

// The two slide-in panels, by the index of `PictureM`.
enum class PanelId
{
    File = 0,
    Settings = 1
};

// Whether each slide-in panel is open. The panels are independent: both may be open at once.
// While either is open the key handler ignores every key.
class Panels : public QObject
{
    Q_OBJECT

public:
    bool IsOpen(PanelId panel) const { return m_open.at(std::size_t(panel)); }
    bool AnyOpen() const { return m_open[0] || m_open[1]; }
    void SetOpen(PanelId panel, bool open);

signals:
    void Changed(PanelId panel);

private:
    std::array<bool, 2> m_open{};
};

} // namespace qev
