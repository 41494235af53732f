#pragma once
// The walkthrough's own state: the walker's facing and its step animation.
#include <array>
#include <cstdint>

struct WalkThruState {
    // FacingStep 1 (east) .. 4 (north) as the In Current State conversion sets it, the step
    // before, the one before that, the walk animation's tick and frame (4: Standing), and
    // FacingRing (the facing, then right, behind and left; element 0 is scratch).
    std::int16_t FacingStep = 1;
    std::int16_t LastFacingStep = 0;
    std::int16_t PriorFacingStep = 0;
    std::int16_t WalkTick = 0;
    std::int16_t WalkFrame = 4;
    std::array<std::int16_t, 5> FacingRing{0, 1, 2, 3, 4};
};
