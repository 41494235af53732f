#pragma once

// Navigation mode of the main window: the switch into the navigation window (the single way
// in), the generation it asks for, refresh, the Generate Maze items, the eight Convert
// Viewpoint items and leaving a view. The selected view's start ends each way in.

class MazeForm;

class Navigation {
public:
    explicit Navigation(MazeForm &form) : f_(form) {}

    // Sets State.Mode = NavigationMode, sizes the window and the canvas, enables the menus the
    // maze allows, generates when State.Maze.MazeState asks for it, and starts the selected view.
    void StartNavigation();
    // Generation as StartNavigation runs it: menus closed, sprites hidden, the Progress
    // window for more than 1000 cells, then the engine's GenerateMaze.
    void GenerateMaze();
    void RefreshMaze();
    void LeaveCurrentView();
    void ClearMazePicture();
    void Same_Click();
    void Refreshen_Click();
    void RefreshedOver_Click();
    void RefreshedSide_Click();
    void RefreshedWalkthrough_Click();
    void RefreshedIceFlow_Click();
    void CurrentOver_Click();
    void CurrentSide_Click();
    void CurrentWalkthrough_Click();
    void CurrentIceFlow_Click();
    // True when Cells holds a maze of MazeLength x MazeWidth x MazeDepth that fits the
    // selected viewpoint (refresh and conversion need one).
    bool MazeHeldMatchesSpecification() const;

private:
    void ConvertRefreshed(int target);
    void ConvertCurrent2D(int target);
    // The common start of the In Current State items: false when there is no run to convert.
    bool ReadyToConvertCurrent();

    MazeForm &f_;
};
