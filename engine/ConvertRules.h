#pragma once

// Which targets of the Convert Viewpoint menu a maze can be converted to. A maze is
// converted only into a viewpoint whose limits it meets: the walkthrough and the ice flow
// take one level, the ice flow at most 16 cells of length and no treasure, the apple view at
// most 35 cells of length; the overhead view takes every maze. The current viewpoint is
// never a target.

struct ConvertTargets {
    bool Overhead = false;    // "To 2-D Overhead "
    bool Side = false;        // "To 2-D Side (Type 1) - Apple"
    bool Walkthrough = false; // "To 3-D Walkthrough"
    bool IceFlow = false;     // "To 2-D Side (Type2) - Ice Flow"

    bool operator==(const ConvertTargets &) const = default;
};

// viewpoint: the selected option button (1 Overhead, 2 Apple, 3 Walkthrough, 4 Ice flow).
// hiddenTreasure: Check2 ticked. The width takes no part in the rules.
ConvertTargets ConvertTargetsFor(int viewpoint, int length, int width, int depth, bool hiddenTreasure);
