#pragma once
// The walkthrough's own state: the walker of the 3-D view, which way it faces, the move that the
// next view is drawn for, the step animation, and the renderer's values that live from one view
// to the next. How far the walker has come toward and through the entrance (ApproachStep) is the
// maze model's, shared with the other views. Plain values; the game state holds one.
#include <array>
#include <cstdint>

// Compass codes, clockwise.
enum Facing : std::int16_t { FacingEast = 1, FacingSouth = 2, FacingWest = 3, FacingNorth = 4 };

// What the next view is drawn for.
enum WalkMoveKind : std::int16_t {
    HazardRedraw = 0, // the hazard's timer asks for a redraw
    LeftTurn = 1,
    RightTurn = 2, // also the first view of a resumed run
    ForwardStep = 3,
};

// Which view is drawn.
enum WalkFrameKind : std::int16_t {
    MidStep = 2,  // half-way through a forward step
    Standing = 4, // from a cell: the only frame in which keys are accepted
};

struct WalkThruState {
    // The facing, then the directions to the right, behind and to the left (element 0 is
    // scratch). A fresh run faces east.
    std::array<std::int16_t, 5> FacingRing{0, FacingEast, FacingSouth, FacingWest, FacingNorth};
    // The facing requested for the next view, as a cell-number step: +1 east, +MazeLength
    // south, -1 west, -MazeLength north.
    std::int32_t FacingStep = 1;
    // The facing step of the last view drawn (0 from the moment the walker is placed at the
    // entrance or converted into the view until a view is drawn), and of the view before.
    std::int16_t LastFacingStep = 0;
    std::int16_t PriorFacingStep = 0;
    std::int16_t WalkMove = HazardRedraw; // a WalkMoveKind
    std::int16_t WalkFrame = Standing;    // a WalkFrameKind
    std::int16_t WalkTick = 0;            // ticks of the step animation, 0 when none runs
    std::int16_t Walking = 0;             // -1 while the step animation runs
    std::int16_t MoveBlocked = 0;         // 1 (not -1) while a move is refused or a laugh plays

    // The renderer's. ViewDepth: the depth being drawn (0 to 8). AheadOpenEast, AheadOpenSouth:
    // the look-ahead cell's east and south openings (1 by default). MistShown: -1 when any depth
    // of the last view was veiled (the hazard's timer then redraws at every tick).
    std::int16_t ViewDepth = 0;
    std::int32_t AheadOpenEast = 1;
    std::int32_t AheadOpenSouth = 1;
    std::int16_t MistShown = 0;
};
