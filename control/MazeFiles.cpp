// File > "Load Maze" > "In Suspended State" / "In Refreshed State" and File > "Save Maze" >
// "Save" / "Save As ": the dialogs, reading and writing the maze file, and the error box.

#include "control/MazeFiles.h"

#include "control/MazeForm.h"
#include "engine/Product.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

namespace {

FileDialogSpec MazeDialog(FileDialogMode mode, const char *title, unsigned flags)
{
    FileDialogSpec spec;
    spec.mode = mode;
    spec.title = QString::fromLatin1(title);
    spec.filter = QString::fromLatin1(MazeFileFilter);
    spec.defaultExt = QString::fromLatin1(MazeFileExtension);
    spec.initialDir = PathBelowCurrentFolder(QString::fromLatin1(MazeFileFolder));
    spec.flags = flags;
    return spec;
}

std::int16_t Flag(bool on) { return on ? -1 : 0; }

// The end of every handler's error path: the box, then the game goes on.
void FileErrorPath(MazeForm &form, const MazeFileError &err)
{
    ShowFileError(form, err);
    form.ResumeMaze();
}

// Shows a dialog; false (with the error path run) when it was cancelled.
bool AskFileName(MazeForm &form, FileDialogSpec spec, QString &chosen)
{
    const FileDialogResult result = ShowFileDialog(&form, spec);
    if (!result.accepted) {
        FileErrorPath(form, MakeFileError(result.error != 0 ? result.error : FileErrorDialogCancel));
        return false;
    }
    chosen = result.fileName;
    return true;
}

// The first steps of both loads: pause, ask for the file in the open dialog of the given title,
// offer its name to a later "Save", and read it. False when there is no maze to start (the
// error box shown and the game resumed, or nothing shown after a cancel).
bool AskAndReadMazeFile(MazeForm &form, const char *title)
{
    form.PauseMaze();
    QString chosen;
    if (!AskFileName(form, MazeDialog(FileDialogMode::Open, title, OpenDialogFlags), chosen)) return false;
    form.State.MazeFileName = chosen;
    form.State.SaveDialogFileName = chosen;
    MazeFileError err;
    if (ReadMazeFile(form, err)) return true;
    FileErrorPath(form, err);
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------

MazeFileRecord CaptureMazeFile(const MazeForm &f)
{
    const GameState &s = f.State;
    const MazeModel &m = s.Maze;
    const RunCounters &c = s.Run;
    const OverheadState &o = s.Overhead;
    // What no variable of the game holds yet passes through from the last file read.
    MazeFileRecord r = s.LoadedFile;

    r.LoadedOption1 = f.Option1->isChecked();
    r.LoadedOption2 = f.Option2->isChecked();
    r.LoadedOption3 = f.Option3->isChecked();
    r.LoadedOption4 = f.Option4->isChecked();
    r.LoadedCheck1 = std::int16_t(MazeForm::CheckValue(f.Check1));
    r.LoadedCheck2 = std::int16_t(MazeForm::CheckValue(f.Check2));
    r.LoadedCheck3 = std::int16_t(MazeForm::CheckValue(f.Check3));
    r.LoadedCheck4 = std::int16_t(MazeForm::CheckValue(f.Check4));
    r.MazeLength = m.MazeLength;
    r.MazeWidth = m.MazeWidth;
    r.MazeDepth = m.MazeDepth;
    r.CellCount = m.CellCount;
    r.LevelImageWidth = o.LevelImageWidth;
    r.LevelImageHeight = o.LevelImageHeight;
    r.LevelImageLeft = o.LevelImageLeft;
    r.LevelImageTop = o.LevelImageTop;
    r.TreasureColumn = m.TreasureColumn;
    r.TreasureRow = m.TreasureRow;
    r.TreasureLevel = m.TreasureLevel;
    r.HazardLevel = m.HazardLevel;
    r.HazardRow = o.HazardRow;
    r.HazardX = o.HazardX;
    r.HazardLeft = o.HazardLeft;
    r.HazardTop = o.HazardTop;
    r.ExitLevel = m.ExitLevel;
    r.PlayerLevel = m.PlayerLevel;
    r.EntranceLevel = m.EntranceLevel;
    r.ExitMarkX = m.ExitMarkX;
    r.ExitPassed = m.ExitPassed;
    r.EntranceCell = m.EntranceCell;
    r.ExitCell = m.ExitCell;
    r.HazardCell = m.HazardCell;
    r.TreasureCell = m.TreasureCell;
    r.LoadedMarkerLeft = std::int16_t(f.Marker->Left());
    r.LoadedMarkerTop = std::int16_t(f.Marker->Top());
    r.LoadedMarkerEnabled = f.Marker->Enabled();
    r.LoadedMarkerVisible = f.Marker->Visible();
    r.ElapsedSeconds = c.ElapsedSeconds;
    r.TreasureTime = m.TreasureTime;
    r.ClosedCell = m.ClosedCell;
    r.ClosedCellValue = m.ClosedCellValue;
    for (int i = 1; i <= 4; ++i) r.FacingRing[i] = s.FacingRing[i];
    r.FacingRing[0] = 0;
    r.ApproachStep = m.ApproachStep;
    r.Entered = m.Entered != 0;
    r.Exited = m.Exited != 0;
    r.Caught = m.Caught != 0;
    r.FacingStep = s.FacingStep;
    r.LastFacingStep = s.LastFacingStep;
    r.WorkCell = m.WorkCell;
    r.PreviousCell = m.PreviousCell;
    r.PlayerCell = m.PlayerCell;
    r.LoadedTimer5Enabled = f.Timer5.Enabled();
    r.LoadedMazeExitEnabled = f.MazeExit.Enabled();
    r.LoadedTimer7Enabled = f.Timer7.Enabled();
    r.LoadedManLookingEnabled = f.ManLooking.Enabled();
    r.LoadedManLookingInterval = std::int16_t(f.ManLooking.Interval());
    r.LoadedMoveManFrontEnabled = f.MoveManFront.Enabled();
    r.LoadedMoveManRearEnabled = f.MoveManRear.Enabled();
    r.LoadedMoveManLeftEnabled = f.MoveManLeft.Enabled();
    r.LoadedMoveManRightEnabled = f.MoveManRight.Enabled();
    r.LoadedMoveManRightInterval = f.MoveManRight.Interval();
    r.LoadedWolf1InPlaceEnabled = f.Wolf1InPlace.Enabled();
    r.LoadedWolf1InPlaceInterval = f.Wolf1InPlace.Interval();
    r.LoadedWolf2InPlaceEnabled = f.Wolf2InPlace.Enabled();
    r.LoadedWolf2InPlaceInterval = f.Wolf2InPlace.Interval();
    r.LoadedWolf1RunningEnabled = f.Wolf1Running.Enabled();
    r.LoadedWolf1RunningInterval = f.Wolf1Running.Interval();
    r.LoadedWolf2RunningEnabled = f.Wolf2Running.Enabled();
    r.LoadedWolf2RunningInterval = f.Wolf2Running.Interval();
    r.PlayerRow = m.PlayerRow;
    r.StandardizedRating = o.StandardizedRating;
    r.MoveCount = c.MoveCount;
    r.InputEnabled = m.InputEnabled != 0;
    r.IceColumnBase = o.IceColumnBase;
    r.EntranceRow = m.EntranceRow;
    r.ExitRow = m.ExitRow;
    r.OverheadExcessMoves = c.ViewpointScore[OverheadView].ExcessMoves;
    r.AppleExcessMoves = c.ViewpointScore[AppleView].ExcessMoves;
    r.WalkThruExcessMoves = c.ViewpointScore[WalkThruView].ExcessMoves;
    r.IceFlowExcessMoves = c.ViewpointScore[IceFlowView].ExcessMoves;
    r.OverheadMoves = c.ViewpointScore[OverheadView].Moves;
    r.AppleMoves = c.ViewpointScore[AppleView].Moves;
    r.WalkThruMoves = c.ViewpointScore[WalkThruView].Moves;
    r.IceFlowMoves = c.ViewpointScore[IceFlowView].Moves;
    r.OverheadTimedMoves = c.ViewpointScore[OverheadView].TimedMoves;
    r.AppleTimedMoves = c.ViewpointScore[AppleView].TimedMoves;
    r.WalkThruTimedMoves = c.ViewpointScore[WalkThruView].TimedMoves;
    r.IceFlowTimedMoves = c.ViewpointScore[IceFlowView].TimedMoves;
    r.OverheadTime = c.ViewpointScore[OverheadView].Seconds;
    r.AppleTime = c.ViewpointScore[AppleView].Seconds;
    r.WalkThruTime = c.ViewpointScore[WalkThruView].Seconds;
    r.IceFlowTime = c.ViewpointScore[IceFlowView].Seconds;
    r.Cells = m.Cells;
    return r;
}

void ApplyMazeFile(MazeForm &f, const MazeFileRecord &r)
{
    GameState &s = f.State;
    MazeModel &m = s.Maze;
    RunCounters &c = s.Run;
    OverheadState &o = s.Overhead;

    // The level images of the maze shown until now (judged by its viewpoint and size).
    f.DeleteLevelImages();

    m.MazeLength = r.MazeLength;
    m.MazeWidth = r.MazeWidth;
    m.MazeDepth = r.MazeDepth;
    m.CellCount = r.CellCount;
    o.LevelImageWidth = r.LevelImageWidth;
    o.LevelImageHeight = r.LevelImageHeight;
    o.LevelImageLeft = r.LevelImageLeft;
    o.LevelImageTop = r.LevelImageTop;
    m.TreasureColumn = r.TreasureColumn;
    m.TreasureRow = r.TreasureRow;
    m.TreasureLevel = r.TreasureLevel;
    m.HazardLevel = r.HazardLevel;
    o.HazardRow = r.HazardRow;
    o.HazardX = r.HazardX;
    o.HazardLeft = r.HazardLeft;
    o.HazardTop = r.HazardTop;
    m.ExitLevel = r.ExitLevel;
    m.PlayerLevel = r.PlayerLevel;
    m.EntranceLevel = r.EntranceLevel;
    m.ExitMarkX = r.ExitMarkX;
    m.ExitPassed = r.ExitPassed;
    m.EntranceCell = r.EntranceCell;
    m.ExitCell = r.ExitCell;
    m.HazardCell = r.HazardCell;
    m.TreasureCell = r.TreasureCell;
    c.ElapsedSeconds = r.ElapsedSeconds;
    m.TreasureTime = r.TreasureTime;
    m.ClosedCell = r.ClosedCell;
    m.ClosedCellValue = r.ClosedCellValue;
    for (int i = 1; i <= 4; ++i) s.FacingRing[i] = r.FacingRing[i];
    m.ApproachStep = r.ApproachStep;
    m.Entered = Flag(r.Entered);
    m.Exited = Flag(r.Exited);
    m.Caught = Flag(r.Caught);
    s.FacingStep = std::int16_t(r.FacingStep);
    s.LastFacingStep = r.LastFacingStep;
    m.WorkCell = r.WorkCell;
    m.PreviousCell = r.PreviousCell;
    m.PlayerCell = r.PlayerCell;
    m.PlayerRow = r.PlayerRow;
    o.StandardizedRating = r.StandardizedRating;
    c.MoveCount = r.MoveCount;
    m.InputEnabled = Flag(r.InputEnabled);
    o.IceColumnBase = r.IceColumnBase;
    m.EntranceRow = r.EntranceRow;
    m.ExitRow = r.ExitRow;
    c.ViewpointScore[OverheadView] = {r.OverheadExcessMoves, r.OverheadMoves, r.OverheadTimedMoves, r.OverheadTime};
    c.ViewpointScore[AppleView] = {r.AppleExcessMoves, r.AppleMoves, r.AppleTimedMoves, r.AppleTime};
    c.ViewpointScore[WalkThruView] = {r.WalkThruExcessMoves, r.WalkThruMoves, r.WalkThruTimedMoves, r.WalkThruTime};
    c.ViewpointScore[IceFlowView] = {r.IceFlowExcessMoves, r.IceFlowMoves, r.IceFlowTimedMoves, r.IceFlowTime};

    // The cells, with their bounds 0 .. CellCount + 1, and a fresh frontier list.
    m.Cells = r.Cells;
    m.Cells.front() = 0;
    m.Cells.back() = 0;
    m.FrontierList.assign(std::size_t(r.CellCount) + 1, 0);
    s.LoadedFile = r;
    s.MazeFileName.clear();

    // The viewpoint: selecting its button runs its rule (default options, limits); then the
    // stored options replace those defaults.
    QRadioButton *const options[] = {f.Option1, f.Option2, f.Option3, f.Option4};
    const bool loaded[] = {r.LoadedOption1, r.LoadedOption2, r.LoadedOption3, r.LoadedOption4};
    for (int i = 0; i < 4; ++i)
        if (loaded[i]) options[i]->setChecked(true);
    f.Check1->setChecked(r.LoadedCheck1 == 1);
    f.Check2->setChecked(r.LoadedCheck2 == 1);
    f.Check3->setChecked(r.LoadedCheck3 == 1);
    f.Check4->setChecked(r.LoadedCheck4 == 1);

    c.ExcessMoves = r.OverheadExcessMoves + r.AppleExcessMoves + r.WalkThruExcessMoves + r.IceFlowExcessMoves;
    // "Save" is offered only for a maze that came from a file.
    f.Save->setEnabled(true);
    f.Marker->Move(r.LoadedMarkerLeft, r.LoadedMarkerTop);
    f.Marker->SetEnabled(r.LoadedMarkerEnabled);
    f.Marker->SetVisible(r.LoadedMarkerVisible);
}

bool WriteMazeFile(MazeForm &f, MazeFileError &err)
{
    f.SaveMaze->setEnabled(false);
    MazeFileRecord record = CaptureMazeFile(f);
    record.ElapsedSeconds = ElapsedForSave(f.State.Run.ElapsedSeconds);
    // A state that could not be loaded again is not written: the run goes on instead.
    if (!ValidateMazeFile(record, err)) {
        err.Description = "The maze cannot be saved. " + err.Description;
        return false;
    }
    const std::string text = WriteMazeFileText(record);

    // The file is replaced only once every byte of the text is in it: a failure leaves the old one.
    const FileAccessResult written = ReplaceWholeFile(f.State.MazeFileName, text);
    if (!written.Ok()) {
        err = MakeFileError(written.Number);
        return false;
    }
    f.State.Run.ElapsedSeconds = record.ElapsedSeconds;
    f.EnableMainMenus();
    return true;
}

bool ReadMazeFile(MazeForm &f, MazeFileError &err)
{
    std::string bytes;
    const FileAccessResult read = ReadWholeFile(f.State.MazeFileName, MaxMazeFileBytes, bytes);
    if (!read.Ok()) {
        err = MakeFileError(read.Number);
        f.State.MazeFileName.clear();
        return false;
    }
    MazeFileRecord record;
    if (!ReadMazeFileText(bytes, record, err)) {
        f.State.MazeFileName.clear();
        return false;
    }
    ApplyMazeFile(f, record);
    return true;
}

bool SaveMazeAndReset(MazeForm &f, MazeFileError &err)
{
    if (!WriteMazeFile(f, err)) return false;
    f.StopIceFlowTimers();
    f.State.Maze.MazeState = NewMaze;
    f.ShowSpecifications();
    return true;
}

QString FileErrorText(const MazeFileError &err)
{
    return QStringLiteral("Error # ") + Str(err.Number) + QStringLiteral(" was generated by ") +
           QString::fromLatin1(ProductName) + QChar(13) + QString::fromStdString(err.Description);
}

void ShowFileError(MazeForm &f, const MazeFileError &err)
{
    if (err.Number == FileErrorDialogCancel) return;
    MsgBox(&f, FileErrorText(err), MsgBoxButtons::OkOnly, QStringLiteral("Error"));
}

// ---------------------------------------------------------------------------------------------

void MazeForm::Save_Click()
{
    PauseMaze();
    FileDialogSpec spec = MazeDialog(FileDialogMode::Save, SaveTitle, SaveDialogFlags);
    spec.fileName = State.SaveDialogFileName;
    QString chosen;
    if (!AskFileName(*this, spec, chosen)) return;
    State.SaveDialogFileName = chosen;
    State.MazeFileName = chosen;
    MazeFileError err;
    // "Save" writes only over a file that exists.
    if (!IsExistingFile(chosen)) {
        FileErrorPath(*this, MakeFileError(FileErrorNotFound));
        return;
    }
    if (!SaveMazeAndReset(*this, err)) FileErrorPath(*this, err);
}

void MazeForm::SaveAs_Click()
{
    PauseMaze();
    QString chosen;
    if (!AskFileName(*this, MazeDialog(FileDialogMode::Save, SaveAsTitle, SaveAsDialogFlags), chosen)) return;
    State.MazeFileName = chosen;
    MazeFileError err;
    if (!SaveMazeAndReset(*this, err)) FileErrorPath(*this, err);
}

void MazeForm::LoadSuspended_Click()
{
    if (!AskAndReadMazeFile(*this, LoadSuspendedTitle)) return;
    if (State.Maze.TreasureTime > 0) Marker->SetPicture(TreasureMarker->Picture());
    State.Maze.LoadedPastExit = Marker->Left() > State.Maze.ExitMarkX ? 1 : 0;
    State.Maze.MazeState = LoadedSuspended;
    StartNavigation();
}

void MazeForm::LoadRefreshed_Click()
{
    if (!AskAndReadMazeFile(*this, LoadRefreshedTitle)) return;
    RefreshMaze();
}
