#pragma once

namespace qev {

// Loads Qt's own Japanese texts for its standard dialogs (file, colour, page set-up), once,
// before the first of them is shown; start-up does not pay for them.
void LoadStandardDialogTexts();

} // namespace qev
