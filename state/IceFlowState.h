#pragma once
// The ice-flow view's own state (2-D Side (Type 2)): the strip's geometry, the man, the melting
// spot's drawing, the dogs and the river, with the items the maze file keeps (its lines 18, 19,
// 24 and 25). The melting spot's cell, row and x are the hazard's (State.Hazard); IceColumnBase,
// which every 2-D view's exit step sets to 99, is State.IceColumnBase, and the man's column,
// which the walkthrough's sight test writes too, is State.ManColumn.
#include <cstdint>

struct IceFlowState {
    // The strip's geometry (L = MazeLength): cells 32 pixels wide from MazeLeft, a 16-pixel
    // standing place and a 16-pixel joint toward the east neighbour each.
    std::int16_t CellPixelWidth = 16;
    std::int32_t MazePixelWidth = 0; // 32 L
    std::int32_t MazeLeft = 0;       // 319 - 16 L

    // Line 18: the x of column 0 (31) and the x of the man's sprite (his column between them
    // is State.ManColumn).
    std::int16_t IceGridLeft = 0, ManX = 0;
    // Line 19: the half-steps of the current move and those done; the x he is stepping into.
    std::int16_t LeftHalfSteps = 0, LeftHalfStepsDone = 0, RightHalfSteps = 0, RightHalfStepsDone = 0;
    std::int16_t ManTargetX = 0;
    // Line 24: frame counters.
    std::int16_t FlowingWaterFrame = 0, ManLookingFrame = 0, Wolf1InPlaceFrame = 0, MoveManLeftFrame = 0;
    std::int16_t MoveManRightFrame = 0, MoveManRearFrame = 0, MoveManFrontFrame = 0, Wolf2InPlaceFrame = 0;
    std::int16_t Wolf1RunningFrame = 0, Wolf2RunningFrame = 0;
    // Line 25: the dogs' places, the 8-pixel steps each is to run (0 when it is not running)
    // and has run.
    std::int16_t Wolf1X = 0, Wolf2X = 0, Wolf1Steps = 0, Wolf2Steps = 0;
    float Wolf1StepsRun = 0.0f, Wolf2StepsRun = 0.0f;

    // Not in the file: the sinking's frame (0 to 9); two flags kept for the life of the
    // program, each flipped once per use; the colour of the strip trail mark being drawn.
    std::int16_t SinkFrame = 0;
    bool RightStepSoundToggle = false;
    bool LookSoundToggle = false;
    std::uint32_t IceTrailColor = 0;
    // The melting spot as it was at its last move (its x and whether its cell opens east), and
    // the tick of the melting (0 between meltings).
    std::int16_t HazardMeltX = 0;
    std::int32_t HazardOpenEast = 0;
    std::int16_t MeltTick = 0;
};
