// The map symbols of the tool sheet: school, post office, police box, hospital, shrine,
// temple, city hall, bank and bus stop, drawn whole-pixel sharp so that, ringed in white, they
// read when laid over a park, a block or a building. Ring symbols have a white face.
#pragma once

#include "sheet.h"

#include <vector>

namespace sheets {

struct ToolSymbol
{
    DrawFn draw; // the symbol without its white ring
    const char* name;
};

// The nine symbols in their order on the tool sheet.
std::vector<ToolSymbol> toolSymbols();

} // namespace sheets
