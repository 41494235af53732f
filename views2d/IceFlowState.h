#pragma once
// State of the ice-flow view: the strip's geometry, the man, the melting spot's drawing, the
// dogs and the river. The melting spot's cell, row and x, and IceColumnBase (which every 2-D
// view's exit step sets to 99) are shared with the other 2-D views in OverheadState.
#include <cstdint>

#include "platform/Geometry.h"

// Colours of the ice flow (&H00BBGGRR).
inline constexpr GameColor IceSkyBlue = RGB(0, 128, 255);   // water gaps; boxes that erase a sprite
inline constexpr GameColor IceWhite = 0x00FFFFFF;           // the ice of the strip; the bridge
inline constexpr GameColor IceMagenta = 0x00FF00FF;         // under the man; a forward move
inline constexpr GameColor IceRed = 0x000000FF;             // cells on the current path
inline constexpr GameColor IceDarkRed = 0x00000080;         // off the path; a move back

struct IceFlowState {
    // Geometry of the strip (L = MazeLength): cells 32 pixels wide from MazeLeft, a 16-pixel
    // standing place and a 16-pixel joint toward the east neighbour each.
    std::int16_t CellPixelWidth = 16;
    std::int32_t MazePixelWidth = 0;   // 32 L
    std::int32_t MazeLeft = 0;         // 319 - 16 L
    std::int16_t IceGridLeft = 0;      // 31

    // The man: his place in 16-pixel columns (IceColumnBase in cell 1, odd offsets are
    // joints), the x of his sprite and of the place he is stepping into.
    std::int16_t ManColumn = 0;
    std::int16_t ManX = 0;
    std::int16_t ManTargetX = 0;
    std::int16_t LeftHalfSteps = 0, LeftHalfStepsDone = 0;
    std::int16_t RightHalfSteps = 0, RightHalfStepsDone = 0;
    // Frame counters of the man's timers.
    std::int16_t MoveManLeftFrame = 0, MoveManRightFrame = 0;   // 0 to 3
    std::int16_t MoveManFrontFrame = 0, MoveManRearFrame = 0;   // 0 to 1
    std::int16_t ManLookingFrame = 0;                           // 0 to 3
    std::int16_t SinkFrame = 0;                                 // 0 to 9
    // Kept for the life of the program, each flipped once per use.
    bool RightStepSoundToggle = false;
    bool LookSoundToggle = false;
    GameColor IceTrailColor = 0;       // the strip trail mark being drawn

    // The melting spot as it was at its last move (its x and whether its cell opens east),
    // and the tick of the melting (0 between meltings).
    std::int16_t HazardMeltX = 0;
    std::int32_t HazardOpenEast = 0;
    std::int16_t MeltTick = 0;

    // The two dogs.
    std::int16_t Wolf1X = 0, Wolf2X = 0;
    std::int16_t Wolf1Steps = 0, Wolf2Steps = 0;       // 8-pixel steps to run; 0 when not running
    float Wolf1StepsRun = 0.0f, Wolf2StepsRun = 0.0f;
    std::int16_t Wolf1RunningFrame = 0, Wolf2RunningFrame = 0;   // 0 to 3
    std::int16_t Wolf1InPlaceFrame = 0, Wolf2InPlaceFrame = 0;   // 0 to 3 of the bark cycle

    // The river.
    std::int16_t FlowingWaterFrame = 0;                // 0 to 4
};
