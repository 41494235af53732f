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

// A run saved while its end was on its way (MazeExit running: the player had left through the
// exit, or met the hazard) gets that end back after its view has started, whichever view it is,
// so that its result box comes as it would have: meanwhile no clock, no hazard, no conversion
// that could stop the end, and after walking into the hazard no keys (a walker caught by the
// mist keeps its keys). The apple view gives the end back itself, with the fly's flights.
void ResumeEndOfRun(MazeForm &form)
{
    GameState &s = form.State;
    if (!s.LoadedFile.LoadedMazeExitEnabled || s.Mode != NavigationMode) return;
    s.RunEnding = -1;
    form.HazardTimer.SetEnabled(false);
    SetTimer2Enabled(s.Run, false);
    if (s.Maze.Exited == 0 && s.Maze.Caught == 0) s.Maze.InputEnabled = 0;
    form.Menus.SetConvertEnabled(false);
    form.MazeExit.SetEnabled(true);
}

// A save takes the run as its trail shows it: a move under way (the walkthrough's step) ends
// first, as before a conversion. A step that ends the run leaves its end on its way, which the
// file keeps and a suspended load gives back.
void FinishMoveBeforeSave(MazeForm &form) { form.Views.Current(form.State).FinishMove(); }

} // namespace

// ---------------------------------------------------------------------------------------------

MazeFileRecord CaptureMazeFile(const MazeForm &f)
{
    const GameState &s = f.State;
    const MazeModel &m = s.Maze;
    const RunCounters &c = s.Run;
    const CellGeometry &g = s.Geometry;
    const HazardState &h = s.Hazard;
    MazeFileRecord r;

    r.LoadedOption1 = s.Choices.Viewpoint == OverheadView;
    r.LoadedOption2 = s.Choices.Viewpoint == AppleView;
    r.LoadedOption3 = s.Choices.Viewpoint == WalkThruView;
    r.LoadedOption4 = s.Choices.Viewpoint == IceFlowView;
    r.LoadedCheck1 = s.Choices.TrailMarking;
    r.LoadedCheck2 = s.Choices.HiddenTreasure;
    r.LoadedCheck3 = s.Choices.Hazard;
    r.LoadedCheck4 = s.Choices.ViewNumbering;
    r.MazeLength = m.MazeLength;
    r.MazeWidth = m.MazeWidth;
    r.MazeDepth = m.MazeDepth;
    r.CellCount = m.CellCount;
    r.LevelImageWidth = g.LevelImageWidth;
    r.LevelImageHeight = g.LevelImageHeight;
    r.LevelImageLeft = g.LevelImageLeft;
    r.LevelImageTop = g.LevelImageTop;
    r.TreasureColumn = m.TreasureColumn;
    r.TreasureRow = m.TreasureRow;
    r.TreasureLevel = m.TreasureLevel;
    r.HazardLevel = m.HazardLevel;
    r.HazardRow = h.HazardRow;
    r.HazardX = h.HazardX;
    r.HazardLeft = h.HazardLeft;
    r.HazardTop = h.HazardTop;
    r.ExitLevel = m.ExitLevel;
    r.PlayerLevel = m.PlayerLevel;
    r.EntranceLevel = m.EntranceLevel;
    r.ExitMarkX = m.ExitMarkX;
    r.ExitPassed = m.ExitPassed;
    r.EntranceCell = m.EntranceCell;
    r.ExitCell = m.ExitCell;
    r.HazardCell = m.HazardCell;
    r.TreasureCell = m.TreasureCell;
    r.LoadedMarkerLeft = s.MarkerLeft;
    r.LoadedMarkerTop = s.MarkerTop;
    r.LoadedMarkerEnabled = f.Marker->Enabled();
    r.LoadedMarkerVisible = f.Marker->Visible();
    r.ElapsedSeconds = c.ElapsedSeconds;
    r.TreasureTime = m.TreasureTime;
    r.ClosedCell = m.ClosedCell;
    r.ClosedCellValue = m.ClosedCellValue;
    r.ApproachStep = m.ApproachStep;
    r.Entered = m.Entered != 0;
    r.Exited = m.Exited != 0;
    r.Caught = m.Caught != 0;
    r.WorkCell = m.WorkCell;
    r.PreviousCell = m.PreviousCell;
    r.PlayerCell = m.PlayerCell;
    r.LoadedMazeExitEnabled = f.MazeExit.Enabled();
    r.PlayerRow = m.PlayerRow;
    r.StandardizedRating = s.Result.StandardizedRating;
    r.MoveCount = c.MoveCount;
    r.InputEnabled = m.InputEnabled != 0;
    r.IceColumnBase = s.IceColumnBase;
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
    // Each view's own items: its state and its timers.
    f.Views.ForEach([&r](MazeView &v) { v.SaveTo(r); });
    return r;
}

void ApplyMazeFile(MazeForm &f, const MazeFileRecord &r)
{
    GameState &s = f.State;
    MazeModel &m = s.Maze;
    RunCounters &c = s.Run;
    CellGeometry &g = s.Geometry;
    HazardState &h = s.Hazard;

    // The level images of the maze shown until now (judged by its viewpoint and size).
    f.DeleteLevelImages();

    m.MazeLength = r.MazeLength;
    m.MazeWidth = r.MazeWidth;
    m.MazeDepth = r.MazeDepth;
    m.CellCount = r.CellCount;
    g.LevelImageWidth = r.LevelImageWidth;
    g.LevelImageHeight = r.LevelImageHeight;
    g.LevelImageLeft = r.LevelImageLeft;
    g.LevelImageTop = r.LevelImageTop;
    m.TreasureColumn = r.TreasureColumn;
    m.TreasureRow = r.TreasureRow;
    m.TreasureLevel = r.TreasureLevel;
    m.HazardLevel = r.HazardLevel;
    h.HazardRow = r.HazardRow;
    h.HazardX = r.HazardX;
    h.HazardLeft = r.HazardLeft;
    h.HazardTop = r.HazardTop;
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
    m.ApproachStep = r.ApproachStep;
    m.Entered = Flag(r.Entered);
    m.Exited = Flag(r.Exited);
    m.Caught = Flag(r.Caught);
    m.WorkCell = r.WorkCell;
    m.PreviousCell = r.PreviousCell;
    m.PlayerCell = r.PlayerCell;
    m.PlayerRow = r.PlayerRow;
    s.Result.StandardizedRating = r.StandardizedRating;
    c.MoveCount = r.MoveCount;
    m.InputEnabled = Flag(r.InputEnabled);
    s.IceColumnBase = r.IceColumnBase;
    m.EntranceRow = r.EntranceRow;
    m.ExitRow = r.ExitRow;
    c.ViewpointScore[OverheadView] = {r.OverheadExcessMoves, r.OverheadMoves, r.OverheadTimedMoves, r.OverheadTime};
    c.ViewpointScore[AppleView] = {r.AppleExcessMoves, r.AppleMoves, r.AppleTimedMoves, r.AppleTime};
    c.ViewpointScore[WalkThruView] = {r.WalkThruExcessMoves, r.WalkThruMoves, r.WalkThruTimedMoves, r.WalkThruTime};
    c.ViewpointScore[IceFlowView] = {r.IceFlowExcessMoves, r.IceFlowMoves, r.IceFlowTimedMoves, r.IceFlowTime};
    // Each view's own items.
    f.Views.ForEach([&r](MazeView &v) { v.LoadFrom(r); });

    // The cells, with their bounds 0 .. CellCount + 1, and a fresh frontier list.
    m.Cells = r.Cells;
    m.Cells.front() = 0;
    m.Cells.back() = 0;
    m.FrontierList.assign(std::size_t(r.CellCount) + 1, 0);
    s.LoadedFile = r;
    s.MazeFileName.clear();

    // The viewpoint: selecting its button runs its rule (default options, limits); then the
    // stored options replace those defaults. The buttons' and boxes' handlers write the choices.
    f.Spec.Select(r.SelectedViewpoint());
    f.Spec.Check1->setChecked(r.LoadedCheck1 == 1);
    f.Spec.Check2->setChecked(r.LoadedCheck2 == 1);
    f.Spec.Check3->setChecked(r.LoadedCheck3 == 1);
    f.Spec.Check4->setChecked(r.LoadedCheck4 == 1);

    c.ExcessMoves = r.OverheadExcessMoves + r.AppleExcessMoves + r.WalkThruExcessMoves + r.IceFlowExcessMoves;
    // "Save" is offered only for a maze that came from a file.
    f.Menus.Save->setEnabled(true);
    f.Marker->Move(r.LoadedMarkerLeft, r.LoadedMarkerTop);
    s.MarkerLeft = r.LoadedMarkerLeft;
    s.MarkerTop = r.LoadedMarkerTop;
    f.Marker->SetEnabled(r.LoadedMarkerEnabled);
    f.Marker->SetVisible(r.LoadedMarkerVisible);
}

bool WriteMazeFile(MazeForm &f, MazeFileError &err)
{
    f.Menus.SaveMaze->setEnabled(false);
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
    f.Menus.EnableMainMenus();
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
    // The save ends the run: an end that was on its way never comes, so the menus it would
    // have opened again (a catch in the mist closes them all) open now.
    if (f.State.RunEnding != 0) f.Menus.EnableAllMenus();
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
    FinishMoveBeforeSave(*this);
    PauseMaze();
    FileDialogSpec spec = MazeDialog(FileDialogMode::Save, SaveTitle, SaveDialogFlags);
    spec.fileName = State.SaveDialogFileName;
    QString chosen;
    if (!AskFileName(*this, spec, chosen)) return;
    State.SaveDialogFileName = chosen;
    State.MazeFileName = chosen;
    MazeFileError err;
    // "Save" writes only over a file that exists.
    if (const FileAccessResult existing = CheckExistingFile(chosen); !existing.Ok()) {
        FileErrorPath(*this, MakeFileError(existing.Number));
        return;
    }
    if (!SaveMazeAndReset(*this, err)) FileErrorPath(*this, err);
}

void MazeForm::SaveAs_Click()
{
    FinishMoveBeforeSave(*this);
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
    State.Maze.LoadedPastExit = State.MarkerLeft > State.Maze.ExitMarkX ? 1 : 0;
    State.Maze.MazeState = LoadedSuspended;
    Nav.StartNavigation();
    ResumeEndOfRun(*this);
}

void MazeForm::LoadRefreshed_Click()
{
    if (!AskAndReadMazeFile(*this, LoadRefreshedTitle)) return;
    Nav.RefreshMaze();
}
