#pragma once
// Pixel geometry of the overhead map (12-pixel cells centred on the 634 x 436 canvas), of the
// apple's cross-sections (14-pixel cells, levels as rows), and the cell placement they share.
#include <cstdint>

#include "engine/Canvas.h"

namespace tanglery {

inline constexpr int OverheadCellPitch = 12;

struct OverheadGeometry {
    int32_t CellPixelWidth = OverheadCellPitch;
    int16_t CellPixelHeight = OverheadCellPitch;
    int32_t MazePixelWidth = 0;
    int16_t MazePixelHeight = 0;
    int32_t MazeLeft = 0; // x of the west wall of column 1
    int16_t MazeTop = 0;  // y of the north wall of row 1
    int16_t LevelImageLeft = 0, LevelImageTop = 0, LevelImageWidth = 0, LevelImageHeight = 0;
};

// The overhead view's geometry for a maze of `length` x `width` cells per level.
OverheadGeometry ComputeOverheadGeometry(int length, int width);

inline constexpr int AppleCellPitch = 14;

// The apple view's geometry for a maze `length` cells long and `depth` levels deep: 14-pixel
// cells, MazeLeft 318 - 7 length, MazeTop 218 - 7 depth, and the level image (54, MazeTop, 530,
// 14 depth + 2) that holds every cross-section (the same fields as the overhead map's).
OverheadGeometry ComputeAppleGeometry(int length, int depth);

struct CellPixel {
    int32_t x = 0;
    int32_t y = 0;
};

// Top-left corner of a cell on the canvas.
// Overhead: the cell's row counted over all levels, less the rows of the levels below drawLevel.
// Apple (appleRows true): levels are rows of the cross-section, the top level at mazeTop;
// loopIndex is the cell's level counted from 1 at the bottom.
CellPixel CellToPixel(int cell, int mazeLeft, int mazeTop, int cellPixelWidth, int cellPixelHeight, int mazeLength,
                      int mazeWidth, int mazeDepth, int drawLevel, bool appleRows = false, int loopIndex = 0);

} // namespace tanglery
