#pragma once

// What every viewpoint is to the main window: one object per viewpoint behind this interface.
// The main window holds the four and passes each event to the selected one; nothing else asks
// which viewpoint is selected. A view is built with a ViewContext: the state, the canvas, the
// two sprites, the main window's pictures, the sound, the random source, the menu groups and
// the window's services. It sees nothing else of the window, and it owns its own timers: no
// view stops or starts another's. The host's one rule between them: before a view starts,
// every other view hears which one starts and stops its own timers (TimerGroup::OtherViewStart).

#include "engine/Maze.h"
#include "engine/MazeFile.h"
#include "engine/Random.h"
#include "platform/GameTimer.h"
#include "platform/PictureBox.h"
#include "platform/Sprite.h"
#include "state/GameState.h"

#include <QImage>
#include <memory>
#include <vector>

class QWidget;

// The named sounds of the game (each cuts off the one before; none plays while the main window
// is hidden).
class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    virtual void PlayOh() = 0;
    virtual void PlayDog1() = 0;
    virtual void PlayBark1() = 0;
    virtual void PlayDog2() = 0;
    virtual void PlayBark2() = 0;
    virtual void PlayGulp() = 0;
    virtual void PlaySteps() = 0;
    virtual void PlaySilence() = 0;
    virtual void Fanfare() = 0;
    virtual void PlayGet() = 0;   // also restarts the apple view's buzz
    virtual void PlayLaugh() = 0; // then blocks for 1000 ms
    virtual void RestartBuzz() = 0;
    // Plays the sound named by State.SoundName (a sound without a procedure of its own: the
    // ice flow's "splash", the walkthrough's "swoop" and "get" after it).
    virtual void PlaySoundFile() = 0;
};

// The groups of menus that a view switches.
class MenuGroups {
public:
    virtual ~MenuGroups() = default;
    virtual void EnableMainMenus() = 0;
    virtual void DisableAllMenus() = 0;
    virtual void EnableAllMenus() = 0;
    // The Convert Viewpoint title alone (the fly leaving the apple closes it for a moment).
    virtual void SetConvertEnabled(bool enabled) = 0;
};

// The main window's hidden picture holders of the player and the Circletaur.
struct MainPictures {
    PictureBox *Picture2 = nullptr;                 // the player's overhead marker
    PictureBox *TreasureMarker = nullptr;           // the player carrying the treasure
    PictureBox *Picture4 = nullptr;                 // the Circletaur
    PictureBox *PredatorFull = nullptr;             // the Circletaur after a catch
    PictureBox *PredatorFullWithTreasure = nullptr; // the same, the player carried the treasure
};

// Which of its timers a view stops, named after the procedure of the window that stops them.
enum class TimerGroup {
    AllTimers,              // StopAllTimers: every timer the view owns
    IceFlowTimers,          // StopIceFlowTimers: the man's, the wolves', the water and the melt (not ManSinking)
    NavigationStart,        // StartNavigation: the fly's wings (GnatTimer)
    Refresh,                // RefreshMaze: Buzz, Timer5, Timer7
    SameSpecifications,     // With Same Specifications: Timer5
    CurrentStateConversion, // the In Current State items and the exit sequence: Walk
    OtherViewStart,         // another view is about to start: every timer the view owns (the
                            // ice flow's as for IceFlowTimers: a sinking due runs its course)
    EndOfRun,               // the end-of-run tick: FlowingWater
};

class MazeView;

// The window's services that the views use.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    virtual bool MainWindowVisible() const = 0;
    virtual void SetWaitCursor() = 0;
    virtual void SetArrowCursor() = 0;
    // The Progress window while a large maze is drawn, and its bar.
    virtual void ShowDrawingProgress() = 0;
    virtual void AdvanceDrawingProgress() = 0;
    virtual void CloseDrawingProgress() = 0;
    // Level images of the rectangle State.Geometry.LevelImage... of the canvas.
    virtual void SaveLevelImage(std::int16_t n) = 0;
    // Shows image n on the given background (the marks of a view are the view's own).
    virtual void ShowLevelImageFile(std::int16_t n, const QImage &background) = 0;
    // Every view's timers of a group (see TimerGroup).
    virtual void StopViewTimers(TimerGroup group) = 0;
    // The parent of the game's message boxes.
    virtual QWidget *DialogParent() = 0;
};

struct ViewContext {
    GameState &State;
    PictureBox &Canvas; // Picture1
    Sprite &Marker;     // the player: its place is State.MarkerLeft / MarkerTop
    Sprite &Predator;   // the hazard: its place is State.Hazard.HazardLeft / HazardTop
    MainPictures Pictures;
    SoundEffects &Sound;
    RandomSource &Random;
    MenuGroups &Menus;
    ViewHost &Host;
    GameTimer &HazardTimer; // the shared timers of the window
    GameTimer &MazeExit;
};

class MazeView {
public:
    explicit MazeView(ViewContext &context) : ctx(context) {}
    virtual ~MazeView() = default;
    MazeView(const MazeView &) = delete;
    MazeView &operator=(const MazeView &) = delete;

    virtual Viewpoint Id() const = 0;
    // The view starter (StartNavigation's last step), by State.Maze.MazeState; ends with
    // EnableMainMenus.
    virtual void Start() = 0;
    // A key released on the canvas (KeyCode 37 Left .. 40 Down, Shift the mask 1 Shift, 2 Ctrl,
    // 4 Alt), after the common test of Picture1_KeyUp.
    virtual void KeyUp(int keyCode, int shift) = 0;
    // The view's part of a hazard tick, after the shared move and decode; true when the tick
    // ends there (a catch, a redraw), so that the keys are not given back.
    virtual bool HazardStep() = 0;
    // The view's part of the hazard check after a move: true when the player walked into the
    // hazard (the shared catch follows).
    virtual bool HazardEncounter() { return false; }
    // The treasure check after a move.
    virtual void CheckTreasureFound() {}
    // The hazard's pace in this view (ms).
    virtual int HazardInterval() const { return 1000; }
    // The view's part of LeaveCurrentView (after the shared white box under the marker).
    virtual void Leave() {}
    // The view's part of PauseMaze.
    virtual void Pause() {}
    // RestartBuzz: only the apple view has a buzz.
    virtual void RestartBuzz() {}
    virtual bool BuzzRunning() const { return false; }
    // Stops the view's own timers of a group.
    virtual void StopTimers(TimerGroup group) = 0;
    // Another view is about to start (the host's rule, with StopTimers(OtherViewStart)): what
    // this view's own state takes from that start.
    virtual void OtherViewStarts(Viewpoint starting) { (void)starting; }
    // Every timer the view owns.
    virtual std::vector<GameTimer *> Timers() = 0;
    // Another run is about to start (a new maze, a refresh, a load): every timer the view
    // owns stops, and what their next ticks still had to do is dropped.
    void StopForNewRun()
    {
        for (GameTimer *t : Timers()) t->SetEnabled(false);
        DropPendingWork();
    }
    // A move still under way (the walkthrough's step) is finished at once, so that a
    // conversion in the current state takes the run as its trail shows it.
    virtual void FinishMove() {}
    // Shows the kept image of level (or cross-section) n with the view's marks on it.
    virtual void ShowLevelImage(std::int16_t n) { (void)n; }
    // Whether the view keeps level images of the maze held (DeleteLevelImages).
    virtual bool KeepsLevelImages() const { return false; }
    // The view's part of the main window's load, and of the exit (its picture store).
    virtual void FormLoad() {}
    virtual void UnloadPictures() {}
    virtual bool PicturesLoaded() const { return false; }
    // The view's items of a maze file: every view writes its own into every file, and takes
    // its own from every checked file that is loaded.
    virtual void SaveTo(MazeFileRecord &record) const { (void)record; }
    virtual void LoadFrom(const MazeFileRecord &record) { (void)record; }

protected:
    // What the view's timers had still to do when they were stopped for another run (a step
    // half-way), forgotten; what a maze file gave back is left for the view's start.
    virtual void DropPendingWork() {}

    ViewContext &ctx;
};
