#pragma once
// The colours the hall view paints with (&H00BBGGRR).
#include "platform/Geometry.h"

inline constexpr GameColor SkyCyan = 0x00FFFF00; // the sky
inline constexpr GameColor FloorBrown = RGB(128, 64, 0);
inline constexpr GameColor ShadowRed = RGB(128, 0, 0); // shadows on the floor
inline constexpr GameColor ArrowWhite = 0x00FFFFFF;    // the trail arrows
