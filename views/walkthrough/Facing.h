#pragma once
// The walker's facing rules over plain values: the openings of a cell turned into the walker's
// frame, the two turns, and the edge of a row.
#include "engine/Maze.h"

#include <array>
#include <cstdint>

namespace walkthru {

// The opening flags of CellFlags in the walker's frame, after TurnFlagsToFacing.
enum FacingFlag : int { OpenAhead = 1, OpenRight = 2, OpenLeft = 3, OpenBehind = 4 };

// Decodes WorkCell into CellFlags and turns elements 1 to 4 from compass order (east, south,
// north, west) into the walker's frame (ahead, right, left, behind) for the facing step. Any
// step other than south, west or north leaves the compass order (which is the frame facing
// east). Elements 5 to 32 keep their compass meaning.
void TurnFlagsToFacing(MazeModel &m, std::int32_t facingStep);

// The facing step after a right or a left turn from the facing of the last view: 0 (no view
// yet) gives east; any value that is not one of the four steps is kept.
std::int32_t TurnRightStep(std::int32_t lastFacingStep, std::int32_t mazeLength);
std::int32_t TurnLeftStep(std::int32_t lastFacingStep, std::int32_t mazeLength);

// A right turn makes the old right the facing; a left turn the old left. Element 0 is the
// temporary.
void RotateRingRight(std::array<std::int16_t, 5> &ring);
void RotateRingLeft(std::array<std::int16_t, 5> &ring);

// The facing step of a compass code (1 east .. 4 north), 0 for any other code.
std::int32_t StepOfFacing(int facing, std::int32_t mazeLength);

// True when the cell is at the end of its row in the facing direction: facing west in the first
// column or facing east in the last (the row ends there, whatever the openings say).
bool AtRowEnd(std::int32_t cell, std::int32_t facingStep, std::int32_t mazeLength);

} // namespace walkthru
