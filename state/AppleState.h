#pragma once
// The apple view's own state (2-D Side (Type 1)): the places of the holes in the apple's skin,
// the colour last read under a sprite and the two wing-beat and wriggle toggles. The cell
// geometry it shares with the overhead view is GameState::Geometry (state/CellGeometry.h), the
// worm's place GameState::Hazard, and the run (PlayerRow counted from 0 while this view is
// shown, ExitMarkX) the maze model.
#include <cstdint>

#include "engine/GameColor.h"

// The cross of honey where the treasure lies.
inline constexpr GameColor AppleHoneyColor = RGB(255, 153, 51);
// The drop of apple honey the fly carries once it has taken it.
inline constexpr GameColor AppleHoneyDropColor = RGB(255, 191, 56);
// The holes the view cuts into the apple's skin.
inline constexpr GameColor AppleOpeningColor = 0x00FFFFFF;

struct AppleState {
    // y of the entrance cell and of the exit cell, set while the tunnels are drawn.
    std::int16_t EntranceHoleY = 0;
    std::int16_t ExitHoleY = 0;
    // The cross-section (row from 0, north first) being drawn by the start.
    std::int16_t DrawRow = 0;
    // The canvas colour last read under a sprite.
    GameColor SampledColor = 0;
    // Flip between 0 and -1 at each tick; they persist from tick to tick and from run to run
    // (0 at program start).
    std::int16_t GnatFrameToggle = 0;
    std::int16_t WormFrameToggle = 0;
};
