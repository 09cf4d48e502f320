#pragma once

namespace qev {

// Side of a map cell in pixels; cell (c, r) has its origin at (32c, 32r) of the map image.
inline constexpr int CellSize = 32;

// Map size limits in cells.
inline constexpr int MinMapColumns = 3;
inline constexpr int MaxMapColumns = 32;
inline constexpr int MinMapRows = 3;
inline constexpr int MaxMapRows = 24;

} // namespace qev
