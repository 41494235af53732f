#pragma once
// The ice-flow strip's geometry for a maze of length L (3 to 16), as pure rules (the view draws
// by them, the maze file's checks hold a loaded run to them).
#include <cstdint>

namespace tanglery::iceflow {

// The man and the dogs stand on the strip; the river lies below it.
inline constexpr int ManTop = 184;
inline constexpr int StripTop = 215, StripBottom = 218;
inline constexpr int WolfTop = 197;
inline constexpr int RiverLeft = 63, RiverTop = 219;
// The exit code of IceColumnBase: the man has stepped east out of the exit cell.
inline constexpr std::int16_t LeftThroughExit = 99;

// Int((511 - 32 L) / 2 + 0.5) + 63, which is 319 - 16 L.
constexpr int MazeLeftFor(int length)
{
    const int twice = 511 - 32 * length + 1; // (511 - 32 L) / 2 + 0.5, doubled
    const int whole = twice >= 0 ? twice / 2 : -((-twice + 1) / 2);
    return whole + 63;
}
// The man's column in cell 1: Int(MazeLeft / 16), which is 19 - L.
constexpr int IceColumnBaseFor(int mazeLeft) { return mazeLeft / 16; }
// The x of column 0: always 31.
constexpr int IceGridLeftFor(int mazeLeft) { return mazeLeft - 16 * IceColumnBaseFor(mazeLeft) + 16; }
// The man's x in a column.
constexpr int ManXOf(int column, int iceGridLeft) { return 16 * column + iceGridLeft; }
// The x of the standing place of the cell in column k (1 to L).
constexpr int StandingX(int mazeLeft, int k) { return mazeLeft + 32 * k - 16; }

// The dogs' start when the man enters: wolf 1 runs Int((MazeLeft + 1) / 8) steps (40 - 2 L)
// from far enough left to come to rest at MazeLeft - 19 however many frames it runs.
struct WolfStart {
    int Wolf1Steps, Wolf1X, Wolf2X;
};
constexpr WolfStart WolfStartFor(int mazeLeft)
{
    const int steps = (mazeLeft + 1) / 8;
    const int x = mazeLeft - 8 * steps - (steps % 4 != 0 ? 40 : 24);
    return {steps, x, x - 15};
}

} // namespace tanglery::iceflow
