#pragma once
// The apple view's own state (2-D Side (Type 1)). The cell geometry it shares with the
// overhead view is GameState::Geometry (state/CellGeometry.h).
#include <cstdint>

struct AppleState {
    // --- The apple view's variables ---
};
