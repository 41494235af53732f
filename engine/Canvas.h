#pragma once
// The maze canvas of the navigation window (Picture1): its size in pixels. Every view draws
// within it; the maze file checks places against it.
inline constexpr int CanvasWidth = 634;
inline constexpr int CanvasHeight = 436;
