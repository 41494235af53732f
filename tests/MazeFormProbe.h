#pragma once

// The tests' seam into the main window: what a test reads or drives of MazeForm beyond the
// operations the game itself uses (its sounds, its services to the views, its own timers and
// picture holders, and the few checks only a test makes).

#include "control/MazeForm.h"

class MazeFormProbe {
public:
    static GameSounds &Sounds(MazeForm &f) { return f.Sounds; }
    static MainWindowHost &Host(MazeForm &f) { return *f.host_; }
};
