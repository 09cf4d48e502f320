#pragma once

#include <Qt>

namespace qev {

// The window flags of every modal window of the editor: a dialog with a title bar whose only
// button is the close box. Window managers keep it over its parent; it offers no minimise and
// no maximise button.
inline constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint;

} // namespace qev
