// The Convert Viewpoint targets a maze allows, from its viewpoint, its size and the hidden
// treasure.
#include "engine/ConvertRules.h"

ConvertTargets ConvertTargetsFor(int viewpoint, int length, int /*width*/, int depth, bool hiddenTreasure)
{
    ConvertTargets t;
    t.Overhead = viewpoint != 1;
    t.Side = viewpoint != 2;
    t.Walkthrough = viewpoint != 3;
    t.IceFlow = viewpoint != 4;
    // From here on flags are only cleared, so the checks' order is free.
    if (depth > 1) {
        t.Walkthrough = false;
        t.IceFlow = false;
    }
    if (length > 16) t.IceFlow = false;
    if (length > 35) t.Side = false;
    if (hiddenTreasure) t.IceFlow = false;
    return t;
}
