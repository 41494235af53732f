#pragma once
// The cell geometry of the two views that draw the maze as a grid of squares: the overhead
// view (12-pixel cells, one level at a time) and the apple view (14-pixel cells, one
// cross-section at a time). Each view sets its own values when it starts.
#include <cstdint>

#include "engine/GameColor.h"

struct CellGeometry {
    std::int32_t CellPixelWidth = 12;
    std::int16_t CellPixelHeight = 12;
    std::int32_t MazePixelWidth = 0;
    std::int16_t MazePixelHeight = 0;
    std::int32_t MazeLeft = 0;
    std::int16_t MazeTop = 0;
    std::int16_t DrawLevel = 0; // the level CellToPixel places
    std::int16_t LoopIndex = 0; // apple view: the cell's level counted from 1 at the bottom
    std::int16_t EntranceMarkX = 0, EntranceMarkY = 0;
    std::int16_t ExitMarkY = 0; // ExitMarkX lives in the maze model
    std::int16_t TreasureX = 0, TreasureY = 0;
    GameColor TreasureUnderColor = 0;
    // The rectangle of the canvas kept as a level image.
    std::int16_t LevelImageLeft = 0, LevelImageTop = 0, LevelImageWidth = 0, LevelImageHeight = 0;
};
