#pragma once

// Navigation mode of the main window: the switch into the navigation window (the single way
// in), the generation it asks for, refresh, the Generate Maze items, the eight Convert
// Viewpoint items and leaving a view. The selected view's start ends each way in. Navigation
// reaches the main window through NavigationWindow and the pieces it is built with.

#include "views/MazeView.h"

class MainMenus;
class PlanningProgress;
class SpecificationForm;
class ViewSet;

// What navigation asks of the main window itself.
class NavigationWindow {
public:
    virtual ~NavigationWindow() = default;
    // What the views were built with: the canvas, the sprites, the sounds, the random source,
    // the shared timers and the window's services.
    virtual ViewContext &Context() = 0;
    // The window sized, centred and captioned as the navigation window, the specification
    // form's outline hidden, its background the button face.
    virtual void ShowNavigationFrame() = 0;
    // Places a picture box or sprite in the main window's own coordinates (pixels).
    virtual void PlaceInMain(QWidget *widget, int left, int top) = 0;
    // The canvas's keys, installed once.
    virtual void InstallCanvasKeys() = 0;
    // Every view's timers of a group.
    virtual void StopViewTimers(TimerGroup group) = 0;
    // The window's procedures of the same names (control/Menus.cpp).
    virtual void StopIceFlowTimers() = 0;
    virtual void StopLastRun() = 0;
    // The Progress window for the planning of a large maze, loaded if it is not; and after the
    // planning, dropped if the planning has put the main window back.
    virtual PlanningProgress *LoadPlanningProgress() = 0;
    virtual void DropHiddenProgress() = 0;
};

class Navigation {
public:
    Navigation(NavigationWindow &window, GameState &state, SpecificationForm &spec, MainMenus &menus, ViewSet &views)
        : f_(window), state_(state), spec_(spec), menus_(menus), views_(views)
    {}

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
    ViewContext &ctx() const { return f_.Context(); }
    PictureBox &canvas() const { return f_.Context().Canvas; }

    NavigationWindow &f_;
    GameState &state_;
    SpecificationForm &spec_;
    MainMenus &menus_;
    ViewSet &views_;
};
