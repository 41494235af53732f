#pragma once
// The carried treasure pot: the pixels of TreasurePot (96 x 73) that the walker's view paints,
// unscaled, with the picture's pixel (x, y) on canvas pixel (268 + x, 398 + y). Each run is one
// row of the picture from its first to its last column, both included. The pot picture is drawn
// so that these runs hold exactly the heap and the pot and nothing of the floor around them.
//
// Plain data without any library, shared by the game and by the picture generator.

namespace walkthru {

struct PixelRun {
    int Row;
    int First;
    int Last;
};

inline constexpr int CarriedPotLeft = 268;
inline constexpr int CarriedPotTop = 398;
inline constexpr int TreasurePotWidth = 96;
inline constexpr int TreasurePotHeight = 73;

// The heap of coins on top, the same whichever way the walker faces.
inline constexpr PixelRun CarriedPotHeapRuns[] = {
    {0, 31, 36}, {0, 40, 43}, {0, 47, 54}, {0, 62, 68}, {1, 30, 37}, {1, 39, 44},
    {1, 46, 55}, {1, 61, 69}, {2, 27, 56}, {2, 60, 70}, {3, 26, 73}, {4, 25, 74},
    {5, 22, 75}, {6, 21, 75}, {7, 18, 79}, {8, 17, 80}, {9, 16, 81}, {10, 16, 81},
};

// Facing east or south: the heap's foot and the pot's rim as far as the canvas shows them.
inline constexpr PixelRun CarriedPotEastSouthRuns[] = {
    {11, 13, 83}, {12, 12, 84}, {13, 8, 87}, {14, 7, 88}, {15, 6, 89}, {16, 6, 89}, {17, 6, 89}, {18, 6, 90},
    {19, 5, 90},  {20, 5, 90},  {21, 4, 91}, {22, 4, 91}, {23, 4, 91}, {24, 3, 92}, {25, 3, 92}, {26, 0, 95},
    {27, 0, 95},  {28, 0, 95},  {29, 0, 95}, {30, 0, 95}, {31, 0, 95}, {32, 0, 95}, {33, 0, 95},
};

// Facing west or north: rows 11 to 35 go whole.
inline constexpr int CarriedPotWholeFirstRow = 11;
inline constexpr int CarriedPotWholeLastRow = 35;

} // namespace walkthru
