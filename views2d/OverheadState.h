#pragma once
// State of the overhead view (and the geometry it shares with the apple view), held by the
// game state next to the maze model and the run counters.
#include <cstdint>
#include <string>

#include "engine/Cell.h"
#include "platform/Geometry.h"

// Colours of the overhead map (&H00BBGGRR).
inline constexpr GameColor OverheadWallColor = 0x00000000;     // grid, black
inline constexpr GameColor OverheadOpeningColor = 0x00FFFFFF;  // openings, white
inline constexpr GameColor StairDownColor = 0x00FF0000;        // blue
inline constexpr GameColor StairUpColor = 0x000000FF;          // red
inline constexpr GameColor OverheadTrailCyan = TrailCyan;      // a forward step
inline constexpr GameColor OverheadTrailYellow = TrailYellow;  // a step back onto the current path
inline constexpr GameColor OverheadTreasureColor = RGB(255, 128, 64);
inline constexpr GameColor AppleHoneyColor = RGB(255, 153, 51);

struct OverheadState {
    // Geometry (the apple view sets its own values when it starts).
    std::int32_t CellPixelWidth = 12;
    std::int16_t CellPixelHeight = 12;
    std::int32_t MazePixelWidth = 0;
    std::int16_t MazePixelHeight = 0;
    std::int32_t MazeLeft = 0;
    std::int16_t MazeTop = 0;
    std::int16_t DrawLevel = 0;         // the level CellToPixel places
    std::int16_t LoopIndex = 0;         // apple view: the cell's level counted from 1 at the bottom
    std::int32_t CellX = 0, CellY = 0;  // CellToPixel's result
    std::int16_t EntranceMarkX = 0, EntranceMarkY = 0;
    std::int16_t ExitMarkY = 0;         // ExitMarkX lives in the maze model
    std::int16_t TreasureX = 0, TreasureY = 0;
    GameColor TreasureUnderColor = 0;
    // The rectangle of the canvas kept as a level image.
    std::int16_t LevelImageLeft = 0, LevelImageTop = 0, LevelImageWidth = 0, LevelImageHeight = 0;

    // The key handler's scratch.
    std::int16_t StairCell = 0;         // 1 when the cell left has a stair

    // The hazard sprite and its walk (positions in the main window's pixels).
    std::int16_t HazardLeft = 0, HazardTop = 0;
    std::int16_t HazardRow = 0;         // counted as the selected view counts PlayerRow
    std::int16_t HazardX = 0;           // ice flow: x of the crack spot; walkthrough: the hazard's column
    std::int16_t IceColumnBase = 0;     // 99 once the player stepped out through the exit
    std::int16_t HazardMove = 0;        // the direction drawn at this tick (0 once applied)
    std::int16_t HazardCellSeen = 0, PlayerCellSeen = 0, HazardLevelSeen = 0, HazardRowSeen = 0;

    // End of the run.
    float StandardizedRating = 0;
    float PathFactor = 0;
    float OverheadDifficulty = 0, AppleDifficulty = 0, WalkThruDifficulty = 0, IceFlowDifficulty = 0;
    float OverheadRate = 0, AppleRate = 0, WalkThruRate = 0, IceFlowRate = 0;
    std::string RatingText, EfficiencyText, TimeText;
    std::int16_t TimeIndent = 0;
};
