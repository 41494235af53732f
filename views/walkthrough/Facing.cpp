// The walker's facing rules: a cell's openings turned into the walker's frame, the two turns,
// the ring, the step of a facing, and the end of a row.
#include "views/walkthrough/Facing.h"

namespace walkthru {

void TurnFlagsToFacing(MazeModel &m, std::int32_t facingStep)
{
    DecodeCell(m);
    auto &f = m.CellFlags;
    const std::int32_t east = f[OpenEast], south = f[OpenSouth], north = f[OpenNorth], west = f[OpenWest];
    const std::int32_t length = m.MazeLength;
    if (length != 1 && facingStep == length) {
        f[OpenAhead] = south, f[OpenRight] = west, f[OpenLeft] = east, f[OpenBehind] = north;
    } else if (facingStep == -1) {
        f[OpenAhead] = west, f[OpenRight] = north, f[OpenLeft] = south, f[OpenBehind] = east;
    } else if (length != 1 && facingStep == -length) {
        f[OpenAhead] = north, f[OpenRight] = east, f[OpenLeft] = west, f[OpenBehind] = south;
    }
}

namespace {

// The four facing steps clockwise from east, and the turn by a quarter.
std::int32_t Turn(std::int32_t last, std::int32_t length, int quarter)
{
    if (last == 0) return 1;
    const std::int32_t steps[4] = {1, length, -1, -length};
    for (int i = 0; i < 4; ++i)
        if (steps[i] == last) return steps[(i + quarter + 4) % 4];
    return last;
}

} // namespace

std::int32_t TurnRightStep(std::int32_t lastFacingStep, std::int32_t mazeLength)
{
    return Turn(lastFacingStep, mazeLength, 1);
}

std::int32_t TurnLeftStep(std::int32_t lastFacingStep, std::int32_t mazeLength)
{
    return Turn(lastFacingStep, mazeLength, -1);
}

void RotateRingRight(std::array<std::int16_t, 5> &ring)
{
    ring[0] = ring[1];
    ring[1] = ring[2];
    ring[2] = ring[3];
    ring[3] = ring[4];
    ring[4] = ring[0];
}

void RotateRingLeft(std::array<std::int16_t, 5> &ring)
{
    ring[0] = ring[4];
    ring[4] = ring[3];
    ring[3] = ring[2];
    ring[2] = ring[1];
    ring[1] = ring[0];
}

std::int32_t StepOfFacing(int facing, std::int32_t mazeLength)
{
    switch (facing) {
    case 1: return 1;
    case 2: return mazeLength;
    case 3: return -1;
    case 4: return -mazeLength;
    default: return 0;
    }
}

bool AtRowEnd(std::int32_t cell, std::int32_t facingStep, std::int32_t mazeLength)
{
    if (mazeLength <= 0) return true;
    const std::int32_t column = ((cell % mazeLength) + mazeLength) % mazeLength; // 1 first, 0 last
    return (facingStep == -1 && column == 1) || (facingStep == 1 && column == 0);
}

} // namespace walkthru
