#pragma once

// MazeForm: the main window of the game. It puts the pieces together: it owns the game state
// (State), the specification form (Spec), the menu bar with its enable groups (Menus), navigation
// (Nav), the canvas Picture1 with the two sprites, the four viewpoints (Views), the window's shared
// timers (Timer1, Timer2, HazardTimer, MazeExit), its sounds (GameSounds) and its services to the
// views (MainWindowHost); each view owns its own timers.
//
// Every event that depends on the viewpoint is passed once to the selected view (Views.Current());
// nothing else asks which viewpoint is selected. The views reach the window only through the
// context they were built with (views/MazeView.h): the window's GameSounds are their
// SoundEffects, its MainWindowHost their ViewHost, Menus their MenuGroups. Navigation reaches it
// through NavigationWindow; tests through MazeFormProbe (tests/MazeFormProbe.h).
//
// Handlers are named after the control and the event (Exit_Click, Timer1_Timer); each is
// defined in the file of the piece it belongs to.

#include "control/GameSounds.h"
#include "control/HelpHooks.h"
#include "control/MainMenus.h"
#include "control/MainWindowHost.h"
#include "control/Navigation.h"
#include "control/SpecificationForm.h"
#include "control/ViewSet.h"
#include "platform/Form.h"
#include "platform/GameTimer.h"
#include "platform/LevelImages.h"
#include "platform/PictureBox.h"
#include "platform/Sprite.h"
#include "state/GameState.h"
#include "views/MazeView.h"

#include <QPointer>
#include <functional>
#include <memory>

class QKeyEvent;
class ProgressForm;
class NavigationHooks;

class MazeForm : public Form, public HelpHost, private NavigationWindow {
    Q_OBJECT
public:
    MazeForm();
    ~MazeForm() override;

    // All variables of the window.
    GameState State;
    // The specification form's controls and rules.
    SpecificationForm Spec{State};
    // The menu bar.
    MainMenus Menus{State};

    // The selected viewpoint (1..4, the Viewpoint order), 0 when no button is selected.
    int SelectedViewpoint() const override { return State.Choices.Viewpoint; }

    // ------------------------------------------------------------------------------------
    // The four viewpoints, built with the window's context.
    ViewSet Views;

    // ------------------------------------------------------------------------------------
    // Start-up and exit (control/MazeFormLoad.cpp).
    // The main window's load, in its nine steps. UnloadTitle unloads the title window.
    void Form_Load();
    std::function<void()> UnloadTitle;
    // Every request to close the window; returns true when the window may close.
    bool Form_QueryUnload();
    void Exit_Click();
    // Ends the program after the exit sequence (the game's start-up sets it to quit the
    // application; tests record it instead).
    std::function<void()> OnProgramEnd;

    // ------------------------------------------------------------------------------------
    // Specification mode (control/Specifications.cpp).
    void ShowSpecifications();
    void Different_Click();

    // ------------------------------------------------------------------------------------
    // Maze files (control/MazeFiles.cpp).
    void LoadSuspended_Click();
    void LoadRefreshed_Click();
    void Save_Click();
    void SaveAs_Click();

    // ------------------------------------------------------------------------------------
    // The Help menu (control/MazeFormHelp.cpp): each item goes to the help hooks, when the
    // help is installed.
    void SetHelp(std::unique_ptr<HelpHooks> help);
    void QuickStart_Click();
    void HelpTanglery_Click();
    void MovingQuickReference_Click();
    void MovingDetailedExplanation_Click();
    void ScoringOverview_Click();
    void ElapsedTime_Click();
    void EfficiencyRating_Click();
    void DifficultyAdjustedRating_Click();
    void Tips_Click();
    void ComputerRequirements_Click();
    void AboutTanglery_Click();
    void Reporting_Click();
    void Help_Click();

    // ------------------------------------------------------------------------------------
    // The hazard's walk (views/RunEvents.cpp).
    void HazardTimer_Timer();

    // ------------------------------------------------------------------------------------
    // Navigation mode: its start, refresh, the Generate Maze and Convert Viewpoint items.
    Navigation Nav{*this, State, Spec, Menus, Views};

    // The canvas's key release (KeyCode 37 Left .. 40 Down, Shift the mask 1 Shift, 2 Ctrl,
    // 4 Alt), passed to the selected view (control/CanvasKeys.cpp). The canvas's keys are
    // installed by the first start of navigation.
    void Picture1_KeyUp(int KeyCode, int Shift);

    // Menus, timers, pause and resume (control/Menus.cpp).
    void StopAllTimers();
    void StopIceFlowTimers() override;
    void PauseMaze() override;
    void ResumeMaze();
    // Activation of the program's own windows (message boxes, file dialogs and other programs
    // raise neither): the main window became the active one / another of ours did.
    void Form_Activate();
    void Form_Deactivate();
    // The handlers that dismiss the help pop-up box.
    void Form_GotFocus();
    void Form_MouseDown();
    void File_Click();
    void Generate_Click();
    void Convert_Click();

    // What Navigation and the maze files (control/MazeFiles.cpp) reach of a run beyond the game
    // state: the views' context, with the canvas, the marker and the shared timers HazardTimer
    // and MazeExit, and the level images of the maze shown until now, deleted before another
    // is loaded.
    ViewContext &Context() override { return *context_; }
    const ViewContext &Context() const { return *context_; }
    void DeleteLevelImages();

private:
    friend class MazeFormProbe; // the tests' seam (tests/MazeFormProbe.h)

    // The selected view's buzz, started again (only the apple view has one).
    void RestartBuzz() { Sounds.RestartBuzz(); }

    // ------------------------------------------------------------------------------------
    // Navigation window: the canvas and the sprites (main window coordinates), hidden in
    // specification mode.
    PictureBox *Picture1 = nullptr; // CanvasWidth x CanvasHeight at (-1, 0)
    Sprite *Marker = nullptr;       // the player, at State.MarkerLeft / MarkerTop
    Sprite *Predator = nullptr;     // the hazard, at State.Hazard.HazardLeft / HazardTop

    // ------------------------------------------------------------------------------------
    // The window's shared timers of a run (design intervals; Timer2 runs in the design). Each
    // view owns its own timers (Views.FindTimer finds one by name).
    GameTimer Timer2{QStringLiteral("Timer2"), 1000, true};
    GameTimer HazardTimer{QStringLiteral("HazardTimer"), 1000};
    GameTimer MazeExit{QStringLiteral("MazeExit"), 500};

    // (control/ProgressAndLevelImages.cpp)
    // The Progress window while it is loaded; the exit unloads it.
    std::unique_ptr<ProgressForm> Progress;
    // Level images "mzt n.bmp" of the canvas, kept in the game's private level-image folder.
    LevelImageKeeper LevelImageFiles;


    // Window sizes (twips, including the old frame).
    static constexpr int SpecificationWidthTwips = 5265;
    static constexpr int SpecificationHeightTwips = 5230;
    static constexpr int NavigationWidthTwips = 9600;
    static constexpr int NavigationHeightTwips = 7200;

    // A check box's value: 1 ticked, 0 unticked.
    static int CheckValue(const QCheckBox *box);

    // Hidden picture holders of the window.
    PictureBox *Picture2 = nullptr;                 // the player's overhead marker
    PictureBox *TreasureMarker = nullptr;           // the player carrying the treasure
    PictureBox *Picture4 = nullptr;                 // the Circletaur
    PictureBox *PredatorFull = nullptr;             // the Circletaur after a catch
    PictureBox *PredatorFullWithTreasure = nullptr; // the same, the player carried the treasure
    PictureBox *Picture3 = nullptr;                 // off-screen staging of the level images

    // The specification form's start check.
    GameTimer Timer1{QStringLiteral("Timer1"), 500};
    void Timer1_Timer();
    // The clock's tick (the run clock of the engine on State.Run).
    void Timer2_Timer();
    // The end of a run (views/RunEvents.cpp).
    void MazeExit_Timer();
    // A timer of the window or of a view, by name (nullptr when none has it).
    GameTimer *TimerNamed(const QString &name);

    void Marker_Click();
    // True once the exit sequence has run (the program has ended).
    bool ProgramEnded() const { return programEnded_; }
    // The selected view shows level image n with its marks.
    void ShowLevelImage(std::int16_t n);
    void DismissHelpTextBox();
    HelpHooks *InstalledHelpForTest() const { return help_.get(); }

    // HelpHost.
    QWidget *Window() override { return this; }
    void SetHelpTextBox(QWidget *box) override { HelpTextBox = box; }
    int &HelpLineY() override { return helpLineY_; }
    int MainWidthTwips() const override { return WidthTwips(); }
    int MazeDepth() const override { return State.Maze.MazeDepth; }
    // The help pop-up box while it is open (the help piece sets it): the exit question
    // brings it to the front and the exit closes it.
    QPointer<QWidget> HelpTextBox;

    // NavigationWindow (its Context() is public, above).
    void ShowNavigationFrame() override;
    void PlaceInMain(QWidget *widget, int left, int top) override;
    void InstallCanvasKeys() override;
    void StopViewTimers(TimerGroup group) override { host_->StopViewTimers(group); }
    // Before another run starts (a new maze, a refresh, a load): every timer of the run and of
    // every view stops, and what their next ticks still had to do is dropped.
    void StopLastRun() override;
    PlanningProgress *LoadPlanningProgress() override;
    void DropHiddenProgress() override;
    bool CanvasKeysInstalled = false;

    static NavigationHooks *MakeNavigationHooks(MazeForm *form);
    static void DeleteNavigationHooks(NavigationHooks *hooks);
    // Pause and resume follow the activation of the program's windows from the window's
    // construction on.
    std::unique_ptr<NavigationHooks, void (*)(NavigationHooks *)> navigationHooks_{MakeNavigationHooks(this),
                                                                                   &DeleteNavigationHooks};

    void BuildNavigationControls();
    void ConnectTimers();
    void SetBackgroundButtonFace();

    // The draws of the game's generator, taken at each draw (tests may swap it).
    class GameDraws : public RandomSource {
    public:
        float Rnd() override;
    } draws_;
    // The game's sounds (control/GameSounds.cpp), named as the game calls them; the views
    // play them through their context.
    GameSounds Sounds{State, *this, Views};
    // The window's services to the views (the Progress window, the level images, the cursor,
    // the views' timer groups).
    std::unique_ptr<MainWindowHost> host_;
    std::unique_ptr<ViewContext> context_;
    std::unique_ptr<HelpHooks> help_;
    int helpLineY_ = 0;

    bool programEnded_ = false;
    bool exitQuestionOpen_ = false;
};
