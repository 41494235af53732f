#pragma once

// The maze file: a text file of lines ending in CR LF that holds a maze and
// the whole state of its run. 25 header lines with 120 items, then one line
// per cell. Items are separated by commas (no blanks, no quotes): integers in
// plain decimal, single-precision values in the game's short form (".5",
// "-.5", "12", "3.25"), Booleans as "#TRUE#" and "#FALSE#".
//
// The engine owns the format: it writes a record as text, and reads text into
// a separate record that is checked whole before the game applies any of it.
// The window code owns the dialogs and the files themselves.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Errors. File-system and format errors keep the numbers and descriptions of
// the old platform's runtime, so the error box reads as it always did.

inline constexpr int FileErrorOverflow = 6;        // "Overflow"
inline constexpr int FileErrorTypeMismatch = 13;   // "Type mismatch"
inline constexpr int FileErrorNotFound = 53;       // "File not found"
inline constexpr int FileErrorDiskFull = 61;       // "Disk full"
inline constexpr int FileErrorPastEnd = 62;        // "Input past end of file"
inline constexpr int FileErrorPermission = 70;     // "Permission denied"
inline constexpr int FileErrorPathFileAccess = 75; // "Path/File access error"
inline constexpr int FileErrorPathNotFound = 76;   // "Path not found"
// A cancelled file dialog: never shown.
inline constexpr int FileErrorDialogCancel = 32755;
// Our own number for a maze file whose content breaks the maze (a size
// outside the viewpoint's limits, openings that do not form the maze, a cell
// number out of range, a file too large to be a maze file, ...). No error of
// the old runtime or of its file dialogs uses it. Its description names the
// line and what is wrong, e.g. "Line 3: the maze length 60 is outside 3 to 50
// for this viewpoint."
inline constexpr int MazeFileDamaged = 31000;

struct FileErrorInfo {
    int Number;
    const char *Description;
};

// The file errors the game can show, with their descriptions.
inline constexpr FileErrorInfo FileErrorTable[] = {
    {FileErrorOverflow, "Overflow"},
    {FileErrorTypeMismatch, "Type mismatch"},
    {FileErrorNotFound, "File not found"},
    {FileErrorDiskFull, "Disk full"},
    {FileErrorPastEnd, "Input past end of file"},
    {FileErrorPermission, "Permission denied"},
    {FileErrorPathFileAccess, "Path/File access error"},
    {FileErrorPathNotFound, "Path not found"},
    {MazeFileDamaged, "The maze file is damaged"},
};

// The description of a file error number from the table, or "" when unknown.
const char *FileErrorDescription(int number);

struct MazeFileError {
    int Number = 0;
    std::string Description;
    int Line = 0; // the line of the file the error was found in; 0 when none
};

// An error of the table with its own description (and no line).
MazeFileError MakeFileError(int number);

// The most the game reads of a maze file. The largest maze (17,500 cells)
// gives a file of well under 200 KiB. The caller reads at most this many
// bytes plus one, so that a larger file is seen as too large.
inline constexpr std::size_t MaxMazeFileBytes = 1024 * 1024;

// ---------------------------------------------------------------------------
// The record: every item of the file under its own name, in file order, with
// the type of the variable or buffer it is read into. Booleans of the file
// are bool here (the game's 16-bit flags hold -1 for true).

struct MazeFileRecord {
    // Line 1: the viewpoint (Option1 .. Option4 selected; exactly one true).
    bool LoadedOption1 = true, LoadedOption2 = false, LoadedOption3 = false, LoadedOption4 = false;
    // Line 2: Check1 (Trail Marking), Check2 (Hidden Treasure), Check3 (Hazard),
    // Check4 (View Numbering), 0 or 1.
    std::int16_t LoadedCheck1 = 0, LoadedCheck2 = 0, LoadedCheck3 = 0, LoadedCheck4 = 0;
    // Line 3.
    std::int16_t MazeLength = 0, MazeWidth = 0, MazeDepth = 0;
    std::int32_t CellCount = 0;
    std::int16_t LevelImageWidth = 0, LevelImageHeight = 0, LevelImageLeft = 0, LevelImageTop = 0;
    // Line 4.
    std::int16_t TreasureColumn = 0, TreasureRow = 0, TreasureLevel = 0, HazardLevel = 0;
    std::int16_t HazardRow = 0, HazardX = 0, HazardLeft = 0, HazardTop = 0;
    // Line 5.
    std::int16_t ExitLevel = 0, PlayerLevel = 0, EntranceLevel = 0, ExitMarkX = 0, ExitPassed = 0;
    std::int16_t EntranceCell = 0, ExitCell = 0, HazardCell = 0, TreasureCell = 0;
    // Line 6: the Marker sprite (written as single-precision values).
    std::int16_t LoadedMarkerLeft = 0, LoadedMarkerTop = 0;
    bool LoadedMarkerEnabled = false, LoadedMarkerVisible = false;
    // Line 7.
    float ElapsedSeconds = 0.0f;
    std::int16_t TreasureTime = 0, ClosedCell = 0;
    std::int32_t ClosedCellValue = 0;
    // Line 8: FacingRing elements 1 to 4 (element 0 is scratch, not in the file).
    std::array<std::int16_t, 5> FacingRing{};
    // Line 9.
    std::int16_t ApproachStep = 0;
    bool Entered = false, Exited = false, Caught = false;
    std::int32_t FacingStep = 0;
    std::int16_t LastFacingStep = 0, PriorFacingStep = 0, WorkCell = 0, PreviousCell = 0, PlayerCell = 0;
    // Line 10: the apple view's timers.
    bool LoadedTimer5Enabled = false, LoadedMazeExitEnabled = false, LoadedTimer7Enabled = false;
    // Lines 11 to 17: the ice-flow view's timers (intervals in ms).
    bool LoadedManLookingEnabled = false;
    std::int16_t LoadedManLookingInterval = 300;
    bool LoadedMoveManFrontEnabled = false, LoadedMoveManRearEnabled = false, LoadedMoveManLeftEnabled = false;
    bool LoadedMoveManRightEnabled = false;
    std::int32_t LoadedMoveManRightInterval = 200;
    bool LoadedWolf1InPlaceEnabled = false;
    std::int32_t LoadedWolf1InPlaceInterval = 400;
    bool LoadedWolf2InPlaceEnabled = false;
    std::int32_t LoadedWolf2InPlaceInterval = 400;
    bool LoadedWolf1RunningEnabled = false;
    std::int32_t LoadedWolf1RunningInterval = 85;
    bool LoadedWolf2RunningEnabled = false;
    std::int32_t LoadedWolf2RunningInterval = 85;
    // Line 18.
    std::int16_t IceGridLeft = 0, ManColumn = 0, ManX = 0, PlayerRow = 0;
    float StandardizedRating = 0.0f, MoveCount = 0.0f;
    bool InputEnabled = false;
    // Line 19.
    std::int16_t LeftHalfSteps = 0, LeftHalfStepsDone = 0, RightHalfSteps = 0, RightHalfStepsDone = 0;
    std::int16_t ManTargetX = 0, IceColumnBase = 0, EntranceRow = 0, ExitRow = 0;
    // Lines 20 to 23: the counters of each viewpoint.
    float OverheadExcessMoves = 0.0f, AppleExcessMoves = 0.0f, WalkThruExcessMoves = 0.0f, IceFlowExcessMoves = 0.0f;
    float OverheadMoves = 0.0f, AppleMoves = 0.0f, WalkThruMoves = 0.0f, IceFlowMoves = 0.0f;
    float OverheadTimedMoves = 0.0f, AppleTimedMoves = 0.0f, WalkThruTimedMoves = 0.0f, IceFlowTimedMoves = 0.0f;
    float OverheadTime = 0.0f, AppleTime = 0.0f, WalkThruTime = 0.0f, IceFlowTime = 0.0f;
    // Line 24: frame counters.
    std::int16_t FlowingWaterFrame = 0, ManLookingFrame = 0, Wolf1InPlaceFrame = 0, MoveManLeftFrame = 0;
    std::int16_t MoveManRightFrame = 0, MoveManRearFrame = 0, MoveManFrontFrame = 0, Wolf2InPlaceFrame = 0;
    std::int16_t Wolf1RunningFrame = 0, Wolf2RunningFrame = 0;
    // Line 25.
    std::int16_t Wolf1X = 0, Wolf2X = 0, Wolf1Steps = 0, Wolf2Steps = 0;
    float Wolf1StepsRun = 0.0f, Wolf2StepsRun = 0.0f;

    // Lines 26 to 25 + CellCount: the cells, like Cells: elements 0 .. CellCount + 1,
    // where 0 and CellCount + 1 are no cells (0 after a read, and never written).
    std::vector<std::int32_t> Cells;

    // The viewpoint 1..4 of the one selected option, or 0 unless exactly one is.
    int SelectedViewpoint() const;
};


// How an item is written in the file.
enum class MazeFileItemType { Boolean, Int16, Int32, Single };

// Every header item in file order: f(line, file type, name, the record's field)
// for a MazeFileRecord or a const one. The field's own type is the type of the
// variable or buffer the item is read into.
template <class Record, class F>
void ForEachMazeFileItem(Record &r, F &&f)
{
    using T = MazeFileItemType;
    f(1, T::Boolean, "LoadedOption1", r.LoadedOption1);
    f(1, T::Boolean, "LoadedOption2", r.LoadedOption2);
    f(1, T::Boolean, "LoadedOption3", r.LoadedOption3);
    f(1, T::Boolean, "LoadedOption4", r.LoadedOption4);
    f(2, T::Int16, "LoadedCheck1", r.LoadedCheck1);
    f(2, T::Int16, "LoadedCheck2", r.LoadedCheck2);
    f(2, T::Int16, "LoadedCheck3", r.LoadedCheck3);
    f(2, T::Int16, "LoadedCheck4", r.LoadedCheck4);
    f(3, T::Int16, "MazeLength", r.MazeLength);
    f(3, T::Int16, "MazeWidth", r.MazeWidth);
    f(3, T::Int16, "MazeDepth", r.MazeDepth);
    f(3, T::Int32, "CellCount", r.CellCount);
    f(3, T::Int16, "LevelImageWidth", r.LevelImageWidth);
    f(3, T::Int16, "LevelImageHeight", r.LevelImageHeight);
    f(3, T::Int16, "LevelImageLeft", r.LevelImageLeft);
    f(3, T::Int16, "LevelImageTop", r.LevelImageTop);
    f(4, T::Int16, "TreasureColumn", r.TreasureColumn);
    f(4, T::Int16, "TreasureRow", r.TreasureRow);
    f(4, T::Int16, "TreasureLevel", r.TreasureLevel);
    f(4, T::Int16, "HazardLevel", r.HazardLevel);
    f(4, T::Int16, "HazardRow", r.HazardRow);
    f(4, T::Int16, "HazardX", r.HazardX);
    f(4, T::Int16, "HazardLeft", r.HazardLeft);
    f(4, T::Int16, "HazardTop", r.HazardTop);
    f(5, T::Int16, "ExitLevel", r.ExitLevel);
    f(5, T::Int16, "PlayerLevel", r.PlayerLevel);
    f(5, T::Int16, "EntranceLevel", r.EntranceLevel);
    f(5, T::Int16, "ExitMarkX", r.ExitMarkX);
    f(5, T::Int16, "ExitPassed", r.ExitPassed);
    f(5, T::Int16, "EntranceCell", r.EntranceCell);
    f(5, T::Int16, "ExitCell", r.ExitCell);
    f(5, T::Int16, "HazardCell", r.HazardCell);
    f(5, T::Int16, "TreasureCell", r.TreasureCell);
    f(6, T::Single, "LoadedMarkerLeft", r.LoadedMarkerLeft);
    f(6, T::Single, "LoadedMarkerTop", r.LoadedMarkerTop);
    f(6, T::Boolean, "LoadedMarkerEnabled", r.LoadedMarkerEnabled);
    f(6, T::Boolean, "LoadedMarkerVisible", r.LoadedMarkerVisible);
    f(7, T::Single, "ElapsedSeconds", r.ElapsedSeconds);
    f(7, T::Int16, "TreasureTime", r.TreasureTime);
    f(7, T::Int16, "ClosedCell", r.ClosedCell);
    f(7, T::Int32, "ClosedCellValue", r.ClosedCellValue);
    f(8, T::Int16, "FacingRing(1)", r.FacingRing[1]);
    f(8, T::Int16, "FacingRing(2)", r.FacingRing[2]);
    f(8, T::Int16, "FacingRing(3)", r.FacingRing[3]);
    f(8, T::Int16, "FacingRing(4)", r.FacingRing[4]);
    f(9, T::Int16, "ApproachStep", r.ApproachStep);
    f(9, T::Boolean, "Entered", r.Entered);
    f(9, T::Boolean, "Exited", r.Exited);
    f(9, T::Boolean, "Caught", r.Caught);
    f(9, T::Int32, "FacingStep", r.FacingStep);
    f(9, T::Int16, "LastFacingStep", r.LastFacingStep);
    f(9, T::Int16, "PriorFacingStep", r.PriorFacingStep);
    f(9, T::Int16, "WorkCell", r.WorkCell);
    f(9, T::Int16, "PreviousCell", r.PreviousCell);
    f(9, T::Int16, "PlayerCell", r.PlayerCell);
    f(10, T::Boolean, "LoadedTimer5Enabled", r.LoadedTimer5Enabled);
    f(10, T::Boolean, "LoadedMazeExitEnabled", r.LoadedMazeExitEnabled);
    f(10, T::Boolean, "LoadedTimer7Enabled", r.LoadedTimer7Enabled);
    f(11, T::Boolean, "LoadedManLookingEnabled", r.LoadedManLookingEnabled);
    f(11, T::Int32, "LoadedManLookingInterval", r.LoadedManLookingInterval);
    f(12, T::Boolean, "LoadedMoveManFrontEnabled", r.LoadedMoveManFrontEnabled);
    f(12, T::Boolean, "LoadedMoveManRearEnabled", r.LoadedMoveManRearEnabled);
    f(12, T::Boolean, "LoadedMoveManLeftEnabled", r.LoadedMoveManLeftEnabled);
    f(13, T::Boolean, "LoadedMoveManRightEnabled", r.LoadedMoveManRightEnabled);
    f(13, T::Int32, "LoadedMoveManRightInterval", r.LoadedMoveManRightInterval);
    f(14, T::Boolean, "LoadedWolf1InPlaceEnabled", r.LoadedWolf1InPlaceEnabled);
    f(14, T::Int32, "LoadedWolf1InPlaceInterval", r.LoadedWolf1InPlaceInterval);
    f(15, T::Boolean, "LoadedWolf2InPlaceEnabled", r.LoadedWolf2InPlaceEnabled);
    f(15, T::Int32, "LoadedWolf2InPlaceInterval", r.LoadedWolf2InPlaceInterval);
    f(16, T::Boolean, "LoadedWolf1RunningEnabled", r.LoadedWolf1RunningEnabled);
    f(16, T::Int32, "LoadedWolf1RunningInterval", r.LoadedWolf1RunningInterval);
    f(17, T::Boolean, "LoadedWolf2RunningEnabled", r.LoadedWolf2RunningEnabled);
    f(17, T::Int32, "LoadedWolf2RunningInterval", r.LoadedWolf2RunningInterval);
    f(18, T::Int16, "IceGridLeft", r.IceGridLeft);
    f(18, T::Int16, "ManColumn", r.ManColumn);
    f(18, T::Int16, "ManX", r.ManX);
    f(18, T::Int16, "PlayerRow", r.PlayerRow);
    f(18, T::Single, "StandardizedRating", r.StandardizedRating);
    f(18, T::Single, "MoveCount", r.MoveCount);
    f(18, T::Boolean, "InputEnabled", r.InputEnabled);
    f(19, T::Int16, "LeftHalfSteps", r.LeftHalfSteps);
    f(19, T::Int16, "LeftHalfStepsDone", r.LeftHalfStepsDone);
    f(19, T::Int16, "RightHalfSteps", r.RightHalfSteps);
    f(19, T::Int16, "RightHalfStepsDone", r.RightHalfStepsDone);
    f(19, T::Int16, "ManTargetX", r.ManTargetX);
    f(19, T::Int16, "IceColumnBase", r.IceColumnBase);
    f(19, T::Int16, "EntranceRow", r.EntranceRow);
    f(19, T::Int16, "ExitRow", r.ExitRow);
    f(20, T::Single, "OverheadExcessMoves", r.OverheadExcessMoves);
    f(20, T::Single, "AppleExcessMoves", r.AppleExcessMoves);
    f(20, T::Single, "WalkThruExcessMoves", r.WalkThruExcessMoves);
    f(20, T::Single, "IceFlowExcessMoves", r.IceFlowExcessMoves);
    f(21, T::Single, "OverheadMoves", r.OverheadMoves);
    f(21, T::Single, "AppleMoves", r.AppleMoves);
    f(21, T::Single, "WalkThruMoves", r.WalkThruMoves);
    f(21, T::Single, "IceFlowMoves", r.IceFlowMoves);
    f(22, T::Single, "OverheadTimedMoves", r.OverheadTimedMoves);
    f(22, T::Single, "AppleTimedMoves", r.AppleTimedMoves);
    f(22, T::Single, "WalkThruTimedMoves", r.WalkThruTimedMoves);
    f(22, T::Single, "IceFlowTimedMoves", r.IceFlowTimedMoves);
    f(23, T::Single, "OverheadTime", r.OverheadTime);
    f(23, T::Single, "AppleTime", r.AppleTime);
    f(23, T::Single, "WalkThruTime", r.WalkThruTime);
    f(23, T::Single, "IceFlowTime", r.IceFlowTime);
    f(24, T::Int16, "FlowingWaterFrame", r.FlowingWaterFrame);
    f(24, T::Int16, "ManLookingFrame", r.ManLookingFrame);
    f(24, T::Int16, "Wolf1InPlaceFrame", r.Wolf1InPlaceFrame);
    f(24, T::Int16, "MoveManLeftFrame", r.MoveManLeftFrame);
    f(24, T::Int16, "MoveManRightFrame", r.MoveManRightFrame);
    f(24, T::Int16, "MoveManRearFrame", r.MoveManRearFrame);
    f(24, T::Int16, "MoveManFrontFrame", r.MoveManFrontFrame);
    f(24, T::Int16, "Wolf2InPlaceFrame", r.Wolf2InPlaceFrame);
    f(24, T::Int16, "Wolf1RunningFrame", r.Wolf1RunningFrame);
    f(24, T::Int16, "Wolf2RunningFrame", r.Wolf2RunningFrame);
    f(25, T::Int16, "Wolf1X", r.Wolf1X);
    f(25, T::Int16, "Wolf2X", r.Wolf2X);
    f(25, T::Int16, "Wolf1Steps", r.Wolf1Steps);
    f(25, T::Int16, "Wolf2Steps", r.Wolf2Steps);
    f(25, T::Single, "Wolf1StepsRun", r.Wolf1StepsRun);
    f(25, T::Single, "Wolf2StepsRun", r.Wolf2StepsRun);
}

// The number of header items and lines of the format.
inline constexpr int MazeFileHeaderItems = 120;
inline constexpr int MazeFileHeaderLines = 25;

// ---------------------------------------------------------------------------
// Writing.

// The whole file: 25 header lines and one line per cell (cells 1 to
// CellCount; a cell missing from a short Cells is written as 0), every line
// ending in CR LF.
std::string WriteMazeFileText(const MazeFileRecord &record);

// A single-precision value in the file's form: a point as the decimal
// separator, no zero before the point below 1 (".5", "-.5"), no point for a
// whole value ("12"), the shortest digits (at most 9) that read back as the
// same value; an exponent ("1.5E+20") only for magnitudes the plain form
// cannot hold in 15 digits. Not-a-number and infinities are written as "0".
std::string FormatMazeFileSingle(float value);

// ---------------------------------------------------------------------------
// Reading.

// Reads a whole file into out, a record of its own (the caller's game is not
// touched), item by item: each must be of its type (13 "Type mismatch") and
// fit its variable (6 "Overflow"); the file must hold all items (62 "Input
// past end of file") and no more; its cell count must be length x width x
// depth, checked before any cell is held. Accepts every form the game ever
// read: a comma or a line end (CR LF, LF or CR) between items, numbers with
// or without the zero before the point and with an exponent, a last line with
// or without its line end. A file that begins with a UTF-8 byte-order mark (the
// format has none) is refused with a type mismatch that names the mark. Does
// not check the content: see ValidateMazeFile, or ReadMazeFileText for both.
// On failure returns false with err set (its description names the line); out
// must then not be applied.
bool ParseMazeFile(std::string_view text, MazeFileRecord &out, MazeFileError &err);

// ParseMazeFile, then ValidateMazeFile: what a load does before it applies anything.
bool ReadMazeFileText(std::string_view text, MazeFileRecord &out, MazeFileError &err);

// Checks a record against the maze model: one viewpoint, the options that
// viewpoint allows, dimensions within its limits, CellCount = length x width
// x depth, cell values and openings that form one maze (a spanning tree with
// the entrance's west and the exit's east opening to the outside), cell
// numbers, levels and rows, facings, frame counters and timer intervals in
// their ranges, finite non-negative times and counters; and then that the
// game itself can have written it: the run in one of its phases (outside,
// inside, ending, finished) with the timers, keys, counters, results, places
// and facings its view leaves in that phase at a save (MazeFilePositions.cpp).
// Errors are MazeFileDamaged with a description that names the line.
bool ValidateMazeFile(const MazeFileRecord &record, MazeFileError &err);

// ---------------------------------------------------------------------------
// Saving takes 3 seconds off a run clock above 2 seconds: the value written
// (and kept by the run) for the elapsed seconds e.
float ElapsedForSave(float elapsedSeconds);
