#pragma once

// Internal to the maze file's checks (engine/MazeFile.cpp, engine/MazeFilePositions.cpp): the
// checker that turns the first fault found into error 31000 naming the line and the item.

#include <string>

#include "engine/MazeFile.h"

class MazeFileChecker {
public:
    explicit MazeFileChecker(MazeFileError &err) : err_(err) {}

    // Always false: the record is refused with "Line <line>: <what>".
    bool Fail(int line, const std::string &what);
    // v within lo .. hi, else "<what> <v> is outside <lo> to <hi>."
    bool Range(int line, const char *what, long long v, long long lo, long long hi);
    // v equal to the value the maze gives it, else "<what> <v> is not <expected>." where
    // expected names that value and where it comes from ("the level 0 of the player cell 7").
    bool Equal(int line, const char *what, long long v, long long want, const std::string &expected);
    // A finite time or count of zero or more.
    bool Time(int line, const char *what, float v);
    // A count that may hold a negative value: any finite number.
    bool Finite(int line, const char *what, float v);

private:
    MazeFileError &err_;
};

// Where the run stands, as the file's viewpoint keeps it: the player's and the hazard's cells,
// levels and rows, the work cell, the closed cell, the sprites' places. Expects a record whose
// header and cells have passed their own checks.
bool ValidateRunPositions(const MazeFileRecord &record, MazeFileError &err);
