#pragma once

namespace qev {

// Makes a write past the file-size limit fail (EFBIG), which the writer then tells, instead of
// ending the program with the map unsaved. The signal is caught, not ignored: a caught signal
// returns to its default in the programs the editor starts, an ignored one would stay ignored
// in them.
void CatchFileSizeSignal();

} // namespace qev
