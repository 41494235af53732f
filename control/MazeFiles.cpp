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

#include <type_traits>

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
    form.Context().HazardTimer.SetEnabled(false);
    SetTimer2Enabled(s.Run, false);
    if (s.Maze.Exited == 0 && s.Maze.Caught == 0) s.Maze.InputEnabled = 0;
    form.Menus.SetConvertEnabled(false);
    form.Context().MazeExit.SetEnabled(true);
}

// A save takes the run as its trail shows it: a move under way (the walkthrough's step) ends
// first, as before a conversion. A step that ends the run leaves its end on its way, which the
// file keeps and a suspended load gives back.
void FinishMoveBeforeSave(MazeForm &form) { form.Views.Current(form.State).FinishMove(); }

} // namespace

// ---------------------------------------------------------------------------------------------

namespace {

// The items of the maze file that are variables of the game's own state, in file order, each
// with its variable: f(item, variable), for a record and a state either of which may be const.
// A save copies each variable into its item, a load each item into its variable. An item and
// its variable have the same type, but for the file's Booleans of the game's 16-bit flags
// (-1 for true). The items the window keeps elsewhere (the viewpoint and the options on the
// specification form, the Marker sprite, the apple view's MazeExit timer) and each view's own
// items (MazeView::SaveTo, LoadFrom) are not in it.
template <class Record, class State, class F>
void ForEachStateItem(Record &r, State &s, F &&f)
{
    auto &m = s.Maze;
    auto &c = s.Run;
    auto &g = s.Geometry;
    auto &h = s.Hazard;
    // Line 3.
    f(r.MazeLength, m.MazeLength);
    f(r.MazeWidth, m.MazeWidth);
    f(r.MazeDepth, m.MazeDepth);
    f(r.CellCount, m.CellCount);
    f(r.LevelImageWidth, g.LevelImageWidth);
    f(r.LevelImageHeight, g.LevelImageHeight);
    f(r.LevelImageLeft, g.LevelImageLeft);
    f(r.LevelImageTop, g.LevelImageTop);
    // Line 4.
    f(r.TreasureColumn, m.TreasureColumn);
    f(r.TreasureRow, m.TreasureRow);
    f(r.TreasureLevel, m.TreasureLevel);
    f(r.HazardLevel, m.HazardLevel);
    f(r.HazardRow, h.HazardRow);
    f(r.HazardX, h.HazardX);
    f(r.HazardLeft, h.HazardLeft);
    f(r.HazardTop, h.HazardTop);
    // Line 5.
    f(r.ExitLevel, m.ExitLevel);
    f(r.PlayerLevel, m.PlayerLevel);
    f(r.EntranceLevel, m.EntranceLevel);
    f(r.ExitMarkX, m.ExitMarkX);
    f(r.ExitPassed, m.ExitPassed);
    f(r.EntranceCell, m.EntranceCell);
    f(r.ExitCell, m.ExitCell);
    f(r.HazardCell, m.HazardCell);
    f(r.TreasureCell, m.TreasureCell);
    // Line 7.
    f(r.ElapsedSeconds, c.ElapsedSeconds);
    f(r.TreasureTime, m.TreasureTime);
    f(r.ClosedCell, m.ClosedCell);
    f(r.ClosedCellValue, m.ClosedCellValue);
    // Line 9.
    f(r.ApproachStep, m.ApproachStep);
    f(r.Entered, m.Entered);
    f(r.Exited, m.Exited);
    f(r.Caught, m.Caught);
    f(r.WorkCell, m.WorkCell);
    f(r.PreviousCell, m.PreviousCell);
    f(r.PlayerCell, m.PlayerCell);
    // Line 18.
    f(r.PlayerRow, m.PlayerRow);
    f(r.ManColumn, s.ManColumn);
    f(r.StandardizedRating, s.Result.StandardizedRating);
    f(r.MoveCount, c.MoveCount);
    f(r.InputEnabled, m.InputEnabled);
    // Line 19.
    f(r.IceColumnBase, s.IceColumnBase);
    f(r.EntranceRow, m.EntranceRow);
    f(r.ExitRow, m.ExitRow);
    // Lines 20 to 23: each viewpoint's counters.
    auto &score = c.ViewpointScore;
    f(r.OverheadExcessMoves, score[OverheadView].ExcessMoves);
    f(r.AppleExcessMoves, score[AppleView].ExcessMoves);
    f(r.WalkThruExcessMoves, score[WalkThruView].ExcessMoves);
    f(r.IceFlowExcessMoves, score[IceFlowView].ExcessMoves);
    f(r.OverheadMoves, score[OverheadView].Moves);
    f(r.AppleMoves, score[AppleView].Moves);
    f(r.WalkThruMoves, score[WalkThruView].Moves);
    f(r.IceFlowMoves, score[IceFlowView].Moves);
    f(r.OverheadTimedMoves, score[OverheadView].TimedMoves);
    f(r.AppleTimedMoves, score[AppleView].TimedMoves);
    f(r.WalkThruTimedMoves, score[WalkThruView].TimedMoves);
    f(r.IceFlowTimedMoves, score[IceFlowView].TimedMoves);
    f(r.OverheadTime, score[OverheadView].Seconds);
    f(r.AppleTime, score[AppleView].Seconds);
    f(r.WalkThruTime, score[WalkThruView].Seconds);
    f(r.IceFlowTime, score[IceFlowView].Seconds);
}

// An item's type against its variable's: the same, or a Boolean item of a 16-bit flag.
template <class Item, class Var>
constexpr bool IsFlagItem()
{
    static_assert(std::is_same_v<Item, Var> || (std::is_same_v<Item, bool> && std::is_same_v<Var, std::int16_t>),
                  "a maze file item and its variable differ in type");
    return !std::is_same_v<Item, Var>;
}

} // namespace

MazeFileRecord CaptureMazeFile(const MazeForm &f)
{
    const GameState &s = f.State;
    MazeFileRecord r;

    r.LoadedOption1 = s.Choices.Viewpoint == OverheadView;
    r.LoadedOption2 = s.Choices.Viewpoint == AppleView;
    r.LoadedOption3 = s.Choices.Viewpoint == WalkThruView;
    r.LoadedOption4 = s.Choices.Viewpoint == IceFlowView;
    r.LoadedCheck1 = s.Choices.TrailMarking;
    r.LoadedCheck2 = s.Choices.HiddenTreasure;
    r.LoadedCheck3 = s.Choices.Hazard;
    r.LoadedCheck4 = s.Choices.ViewNumbering;
    ForEachStateItem(r, s, [](auto &item, const auto &var) {
        if constexpr (IsFlagItem<std::decay_t<decltype(item)>, std::decay_t<decltype(var)>>())
            item = var != 0;
        else
            item = var;
    });
    r.LoadedMarkerLeft = s.MarkerLeft;
    r.LoadedMarkerTop = s.MarkerTop;
    r.LoadedMarkerEnabled = f.Context().Marker.Enabled();
    r.LoadedMarkerVisible = f.Context().Marker.Visible();
    r.LoadedMazeExitEnabled = f.Context().MazeExit.Enabled();
    r.Cells = s.Maze.Cells;
    // Each view's own items: its state and its timers.
    f.Views.ForEach([&r](MazeView &v) { v.SaveTo(r); });
    return r;
}

void ApplyMazeFile(MazeForm &f, const MazeFileRecord &r)
{
    GameState &s = f.State;
    MazeModel &m = s.Maze;

    // The level images of the maze shown until now (judged by its viewpoint and size).
    f.DeleteLevelImages();

    ForEachStateItem(r, s, [](const auto &item, auto &var) {
        if constexpr (IsFlagItem<std::decay_t<decltype(item)>, std::decay_t<decltype(var)>>())
            var = Flag(item);
        else
            var = item;
    });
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

    s.Run.ExcessMoves = r.OverheadExcessMoves + r.AppleExcessMoves + r.WalkThruExcessMoves + r.IceFlowExcessMoves;
    // "Save" is offered only for a maze that came from a file.
    f.Menus.Save->setEnabled(true);
    f.Context().Marker.Move(r.LoadedMarkerLeft, r.LoadedMarkerTop);
    s.MarkerLeft = r.LoadedMarkerLeft;
    s.MarkerTop = r.LoadedMarkerTop;
    f.Context().Marker.SetEnabled(r.LoadedMarkerEnabled);
    f.Context().Marker.SetVisible(r.LoadedMarkerVisible);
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
