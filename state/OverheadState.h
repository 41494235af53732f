#pragma once
// The overhead view's own state and its colours.
#include <cstdint>

#include "engine/Cell.h"
#include "engine/GameColor.h"

// Colours of the overhead map (&H00BBGGRR).
inline constexpr GameColor OverheadWallColor = 0x00000000;    // grid, black
inline constexpr GameColor OverheadOpeningColor = 0x00FFFFFF; // openings, white
inline constexpr GameColor StairDownColor = 0x00FF0000;       // blue
inline constexpr GameColor StairUpColor = 0x000000FF;         // red
inline constexpr GameColor OverheadTrailCyan = TrailCyan;     // a forward step
inline constexpr GameColor OverheadTrailYellow = TrailYellow; // a step back onto the current path
inline constexpr GameColor OverheadTreasureColor = RGB(255, 128, 64);

struct OverheadState {
    // The key handler's scratch.
    std::int16_t StairCell = 0; // 1 when the cell left has a stair
};
