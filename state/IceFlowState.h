#pragma once
// The ice-flow view's own state (2-D Side (Type 2)): the man, the wolves and the animation
// frames, as the maze file keeps them (its lines 18, 19, 24 and 25).
#include <cstdint>

struct IceFlowState {
    // Line 18.
    std::int16_t IceGridLeft = 0, ManColumn = 0, ManX = 0;
    // Line 19.
    std::int16_t LeftHalfSteps = 0, LeftHalfStepsDone = 0, RightHalfSteps = 0, RightHalfStepsDone = 0;
    std::int16_t ManTargetX = 0;
    // Line 24: frame counters.
    std::int16_t FlowingWaterFrame = 0, ManLookingFrame = 0, Wolf1InPlaceFrame = 0, MoveManLeftFrame = 0;
    std::int16_t MoveManRightFrame = 0, MoveManRearFrame = 0, MoveManFrontFrame = 0, Wolf2InPlaceFrame = 0;
    std::int16_t Wolf1RunningFrame = 0, Wolf2RunningFrame = 0;
    // Line 25.
    std::int16_t Wolf1X = 0, Wolf2X = 0, Wolf1Steps = 0, Wolf2Steps = 0;
    float Wolf1StepsRun = 0.0f, Wolf2StepsRun = 0.0f;
};
