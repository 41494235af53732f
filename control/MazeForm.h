#pragma once

// MazeForm: the main window of the game. It owns all game state (State), the controls of the
// specification form, the canvas Picture1 and the sprites of the navigation window, the whole
// menu bar and the 22 timers of the main window.
//
// Every control, menu item and timer is a public member under its own name, so the views
// and the other windows reach them the way the game names them (Option1, Check3, Picture1,
// Marker, HazardTimer, SaveMaze...). Handlers are named after the control and the event
// (Exit_Click, Timer1_Timer, Text1_Change); each is defined in the file of the piece it belongs
// to. Handlers that are not built yet have empty bodies in control/PendingHandlers.cpp.

#include "control/DimensionBox.h"
#include "state/GameState.h"
#include "platform/LevelImages.h"
#include "platform/Form.h"
#include "platform/GameTimer.h"
#include "platform/PictureBox.h"
#include "platform/Sprite.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QRadioButton;

class AppleForm;
class IceForm;
class MazeHall3DForm1;
class ProgressForm;
class NavigationHooks;

// The red outline of the specification form (Shape1): a rectangle outline of a given colour
// and width inside its bounds, not filled, transparent to the mouse.
class ShapeOutline : public QWidget {
    Q_OBJECT
public:
    explicit ShapeOutline(QWidget *parent = nullptr);
    GameColor BorderColor = 0x000000FF;
    int BorderWidth = 3;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class MazeForm : public Form {
    Q_OBJECT
public:
    MazeForm();
    ~MazeForm() override;

    // All variables of the window.
    GameState State;

    // ------------------------------------------------------------------------------------
    // Window sizes (twips, including the old frame).
    static constexpr int SpecificationWidthTwips = 5265;
    static constexpr int SpecificationHeightTwips = 5230;
    static constexpr int NavigationWidthTwips = 9600;
    static constexpr int NavigationHeightTwips = 7200;

    // ------------------------------------------------------------------------------------
    // Hidden picture stores, loaded before the window's controls, unloaded by the exit.
    std::unique_ptr<IceForm> IcePictures;
    std::unique_ptr<AppleForm> ApplePictures;
    std::unique_ptr<MazeHall3DForm1> HallPictures;

    // ------------------------------------------------------------------------------------
    // Specification form controls (positions as designed, in twips).
    ShapeOutline *Shape1 = nullptr;
    QGroupBox *Frame4 = nullptr;  // "Select Viewpoint"
    QRadioButton *Option1 = nullptr;  // "2-D Overhead"
    QRadioButton *Option2 = nullptr;  // "2-D Side (Type 1)"
    QRadioButton *Option4 = nullptr;  // "2-D Side (Type 2)"
    QRadioButton *Option3 = nullptr;  // "3-D Walkthrough"
    QGroupBox *Frame5 = nullptr;  // "Maze Options"
    QCheckBox *Check1 = nullptr;  // "Trail Marking"
    QCheckBox *Check4 = nullptr;  // "View Numbering"
    QCheckBox *Check2 = nullptr;  // "Hidden Treasure"
    QCheckBox *Check3 = nullptr;  // "Hazard"
    QGroupBox *Frame1 = nullptr;  // " Enter Maze Length"
    DimensionBox *Text1 = nullptr;
    QLabel *Label4 = nullptr;     // length range
    QGroupBox *Frame2 = nullptr;  // "Enter Maze Width"
    DimensionBox *Text2 = nullptr;
    QLabel *Label5 = nullptr;     // width range
    QGroupBox *Frame3 = nullptr;  // "Enter Maze Depth"
    DimensionBox *Text3 = nullptr;
    QLabel *Label6 = nullptr;     // depth range

    // The selected viewpoint (1..4, the Viewpoint order), 0 when no button is selected.
    int SelectedViewpoint() const;
    // A check box's value: 1 ticked, 0 unticked.
    static int CheckValue(const QCheckBox *box);

    // ------------------------------------------------------------------------------------
    // Navigation window: the canvas and the sprites (main window coordinates), hidden in
    // specification mode.
    PictureBox *Picture1 = nullptr;  // 634 x 436 at (-1, 0)
    Sprite *Marker = nullptr;        // the player
    Sprite *Predator = nullptr;      // the hazard
    // Hidden picture holders of the window.
    PictureBox *Picture2 = nullptr;                 // the player's overhead marker
    PictureBox *TreasureMarker = nullptr;           // the player carrying the treasure
    PictureBox *Picture4 = nullptr;                 // the Circletaur
    PictureBox *PredatorFull = nullptr;             // the Circletaur after a catch
    PictureBox *PredatorFullWithTreasure = nullptr; // the same, the player carried the treasure
    PictureBox *Picture3 = nullptr;                 // off-screen staging of the level images

    // Places a picture box or sprite in the main window's own coordinates (pixels).
    void PlaceInMain(QWidget *widget, int left, int top);

    // ------------------------------------------------------------------------------------
    // Menu bar. Titles and submenus are the QMenu's menuAction(), so enabling or disabling
    // one greys the whole menu. Captions as designed, blanks included.
    QMenu *FileMenu = nullptr;
    QAction *File = nullptr;                 // "File"
    QMenu *LoadMazeMenu = nullptr;
    QAction *LoadMaze = nullptr;             // "Load Maze"
    QAction *LoadSuspended = nullptr;        // "In Suspended State"
    QAction *LoadRefreshed = nullptr;        // "In Refreshed State"
    QMenu *SaveMazeMenu = nullptr;
    QAction *SaveMaze = nullptr;             // "Save Maze"
    QAction *Save = nullptr;                 // "Save"
    QAction *SaveAs = nullptr;               // "Save As "
    QAction *Exit = nullptr;                 // "Exit"
    QMenu *GenerateMenu = nullptr;
    QAction *Generate = nullptr;             // "Generate Maze"
    QAction *Same = nullptr;                 // "With Same Specifications"
    QAction *Different = nullptr;            // "With Different Specifications"
    QAction *Refreshen = nullptr;            // "Refresh Current Maze"
    QMenu *ConvertMenu = nullptr;
    QAction *Convert = nullptr;              // "Convert Viewpoint"
    QMenu *OverheadMenu = nullptr;
    QAction *Overhead = nullptr;             // "To 2-D Overhead "
    QAction *CurrentOver = nullptr;          // "In Current State"
    QAction *RefreshedOver = nullptr;        // "In Refreshed State"
    QMenu *SideMenu = nullptr;
    QAction *Side = nullptr;                 // "To 2-D Side (Type 1) - Apple"
    QAction *CurrentSide = nullptr;
    QAction *RefreshedSide = nullptr;
    QMenu *IceFlowMenu = nullptr;
    QAction *IceFlow = nullptr;              // "To 2-D Side (Type2) - Ice Flow"
    QAction *CurrentIceFlow = nullptr;
    QAction *RefreshedIceFlow = nullptr;
    QMenu *WalkthroughMenu = nullptr;
    QAction *Walkthrough = nullptr;          // "To 3-D Walkthrough"
    QAction *CurrentWalkthrough = nullptr;
    QAction *RefreshedWalkthrough = nullptr;
    QMenu *HelpMenu = nullptr;
    QAction *Help = nullptr;                 // "Help"
    QAction *QuickStart = nullptr;           // "Quick Start Instructions"
    QAction *HelpTanglery = nullptr;         // "Tanglery Contextual Help"
    QMenu *MovingMenu = nullptr;
    QAction *Moving = nullptr;               // "Moving"
    QAction *MovingQuickReference = nullptr; // "Quick Reference"
    QAction *MovingDetailedExplanation = nullptr; // "Detailed Explanation"
    QMenu *ScoringMenu = nullptr;
    QAction *Scoring = nullptr;              // "Scoring"
    QAction *ScoringOverview = nullptr;      // "Scoring Overview"
    QAction *ElapsedTime = nullptr;          // "Elapsed Time"
    QAction *EfficiencyRating = nullptr;     // "Efficiency Rating"
    QAction *DifficultyAdjustedRating = nullptr; // "Standardized Rating"
    QAction *Tips = nullptr;                 // "Tips"
    QAction *ComputerRequirements = nullptr; // "Computer Requirements"
    QAction *AboutTanglery = nullptr;        // "About Tanglery"
    QAction *Reporting = nullptr;            // "Reporting Problems/Suggestions"

    // ------------------------------------------------------------------------------------
    // The 22 timers of the main window (design intervals; all stopped but Timer2). Their
    // handlers are the timer's name with _Timer, connected in the constructor.
    GameTimer Timer1{QStringLiteral("Timer1"), 500};
    GameTimer Timer2{QStringLiteral("Timer2"), 1000, true};
    GameTimer Buzz{QStringLiteral("Buzz"), 3850};
    GameTimer GnatTimer{QStringLiteral("GnatTimer"), 50};
    GameTimer WormTimer{QStringLiteral("WormTimer"), 250};
    GameTimer Timer5{QStringLiteral("Timer5"), 100};
    GameTimer Timer7{QStringLiteral("Timer7"), 100};
    GameTimer HazardTimer{QStringLiteral("HazardTimer"), 1000};
    GameTimer MazeExit{QStringLiteral("MazeExit"), 500};
    GameTimer Walk{QStringLiteral("Walk"), 1250};
    GameTimer ManLooking{QStringLiteral("ManLooking"), 300};
    GameTimer MoveManLeft{QStringLiteral("MoveManLeft"), 200};
    GameTimer MoveManRight{QStringLiteral("MoveManRight"), 200};
    GameTimer MoveManFront{QStringLiteral("MoveManFront"), 400};
    GameTimer MoveManRear{QStringLiteral("MoveManRear"), 400};
    GameTimer ManSinking{QStringLiteral("ManSinking"), 1000};
    GameTimer IceMeltTimer{QStringLiteral("IceMeltTimer"), 250};
    GameTimer FlowingWater{QStringLiteral("FlowingWater"), 150};
    GameTimer Wolf1InPlace{QStringLiteral("Wolf1InPlace"), 400};
    GameTimer Wolf2InPlace{QStringLiteral("Wolf2InPlace"), 400};
    GameTimer Wolf1Running{QStringLiteral("Wolf1Running"), 85};
    GameTimer Wolf2Running{QStringLiteral("Wolf2Running"), 85};

    // ------------------------------------------------------------------------------------
    // Start-up and exit (control/MazeFormLoad.cpp, control/Exit.cpp).
    // The main window's load, in its nine steps. unloadTitle unloads the title window.
    void Form_Load();
    std::function<void()> UnloadTitle;
    // Every request to close the window; returns true when the window may close.
    bool Form_QueryUnload();
    void Exit_Click();
    void Marker_Click();
    // Ends the program after the exit sequence (the game's start-up sets it to quit the
    // application; tests record it instead).
    std::function<void()> OnProgramEnd;
    // True once the exit sequence has run (the program has ended).
    bool ProgramEnded() const { return programEnded_; }

    // ------------------------------------------------------------------------------------
    // Specification form (control/Specifications.cpp).
    void ShowSpecifications();
    void SetDimensionRanges();
    void FocusDimensionBox();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Text1_KeyPress(int &keyAscii);
    void Text2_KeyPress(int &keyAscii);
    void Text3_KeyPress(int &keyAscii);
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Timer1_Timer();
    void Different_Click();

    // ------------------------------------------------------------------------------------
    // Sound (control/Sounds.cpp). Callers set State.SoundName before PlaySoundFile.
    void PlaySoundFile();
    void PlayOh();
    void PlayDog1();
    void PlayBark1();
    void PlayDog2();
    void PlayBark2();
    void PlayGulp();
    void PlaySteps();
    void PlaySilence();
    void Fanfare();
    void PlayGet();
    void PlayLaugh();
    void RestartBuzz();
    void StopSound();

    // ------------------------------------------------------------------------------------
    // The clock's tick (the run clock of the engine on State.Run).
    void Timer2_Timer();

    // ------------------------------------------------------------------------------------
    // Menu handlers built in other pieces (maze files, help).
    void LoadSuspended_Click();
    void LoadRefreshed_Click();
    void Save_Click();
    void SaveAs_Click();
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

    // The help pop-up box while it is open (the help piece sets it): the exit question
    // brings it to the front and the exit closes it.
    QPointer<QWidget> HelpTextBox;

    // ------------------------------------------------------------------------------------
    // Timer ticks of the views (each defined in the view's own file).
    void Buzz_Timer();
    void GnatTimer_Timer();
    void WormTimer_Timer();
    void Timer5_Timer();
    void Timer7_Timer();
    void HazardTimer_Timer();
    void MazeExit_Timer();
    void Walk_Timer();
    void ManLooking_Timer();
    void MoveManLeft_Timer();
    void MoveManRight_Timer();
    void MoveManFront_Timer();
    void MoveManRear_Timer();
    void ManSinking_Timer();
    void IceMeltTimer_Timer();
    void FlowingWater_Timer();
    void Wolf1InPlace_Timer();
    void Wolf2InPlace_Timer();
    void Wolf1Running_Timer();
    void Wolf2Running_Timer();

    // ------------------------------------------------------------------------------------
    // Navigation mode, menus, pause and resume
    // StartNavigation must set State.Mode = NavigationMode.
    // (control/Navigation.cpp)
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

    // The view starters, each defined in its view's file (control/PendingViews.cpp starts the
    // views not built yet as an empty canvas). Each ends with EnableMainMenus.
    void StartOverheadView();
    void StartAppleSideView();
    void StartWalkThruView();
    void StartIceFlowView();

    // (control/Menus.cpp)
    void DisableMainMenus();
    void EnableMainMenus();
    void DisableAllMenus();
    void EnableAllMenus();
    void StopAllTimers();
    void StopIceFlowTimers();
    void PauseMaze();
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
    void DismissHelpTextBox();

    // (control/ProgressAndLevelImages.cpp)
    // The Progress window while it is loaded; the exit unloads it.
    std::unique_ptr<ProgressForm> Progress;
    void LoadProgress();
    // Unloads the Progress window (the views then show the main window again).
    void UnloadProgress();
    void ShowDrawingProgress();
    void AdvanceDrawingProgress();
    void RepaintProgressIfErased();
    // Level images "mzt n.bmp" of the rectangle LevelImageLeft/Top/Width/Height of Picture1,
    // kept in the game's private level-image folder.
    void SaveLevelImage(std::int16_t n);
    void ShowLevelImage(std::int16_t n);
    void DeleteLevelImages();
    LevelImageKeeper LevelImageFiles;
    // (end of navigation section)

    // ------------------------------------------------------------------------------------
    // Views
    // The overhead view (views2d/OverheadView.cpp): its start and the drawing routines that
    // the overhead and apple views share. CellToPixel sets State.Overhead.CellX / CellY.
    void CellToPixel(int cell);
    void DrawCellOpenings();
    void DrawOverheadTrail();
    void DrawTreasure();
    // The ground of every overhead level (630 x 436, white).
    const QImage &Palette2DO() const;

    // Key navigation (views2d/KeyNavigation.cpp). Picture1_KeyUp is the canvas's key release
    // (KeyCode 37 Left .. 40 Down, Shift the mask 1 Shift, 2 Ctrl, 4 Alt); it dispatches by
    // viewpoint. The canvas's keys are installed by the first view start.
    void Picture1_KeyUp(int KeyCode, int Shift);
    void InstallCanvasKeys();
    bool CanvasKeysInstalled = false;
    void MarkLevelChange();
    void CheckTreasureFound();
    void CheckHazardEncounter();
    // Counts a handled key of a 2-D view (a MoveOutcome of views2d/MoveCounting.h) in the run's
    // counters and the selected view's, from the flags in State.Maze.CellFlags. timed: the
    // view's timed moves count it too.
    void CountTwoDMove(int outcome, bool timed);
    // The hazard walk (views2d/HazardWalk.cpp) and the end of a run (views2d/EndOfRun.cpp).
    void BlendHazardCorners();
    // The hazard stepping into the player's cell in the overhead or apple view.
    void HazardCatch();
    // Hooks of the views built later. The key handlers get every key that the dispatch passes
    // to their viewpoint. The hazard steps run as step 6 of HazardTimer_Timer (after the move
    // and the decode) and return true when the tick ends there (a catch, a redraw), so that
    // InputEnabled is not given back. AppleHazardEncounter is the apple part of
    // CheckHazardEncounter: it returns true when the player walked into the worm (the common
    // catch then follows).
    std::function<void(int, int)> AppleSideKeyUp;
    std::function<void(int, int)> WalkThruKeyUp;
    std::function<void(int, int)> IceFlowKeyUp;
    std::function<bool()> AppleHazardStep;
    std::function<bool()> WalkThruHazardStep;
    std::function<bool()> IceFlowHazardStep;
    std::function<bool()> AppleHazardEncounter;
    // (end of views section)

private:
    // Overhead view helpers (views2d/).
    void CellCornerOnItsLevel(int cell);
    void OverheadKeyUp(int KeyCode, int Shift);
    void OverheadMove(int KeyCode, bool shifted);
    bool OverheadHazardStep();
    void CloseDrawingProgress();

    // Navigation helpers (control/Navigation.cpp, control/Menus.cpp, control/PendingViews.cpp).
    void ConvertRefreshed(QRadioButton *target);
    void ConvertCurrent2D(QRadioButton *target);
    QList<QAction *> RunMenuItems() const;
    QRect LevelImageRect() const;
    void StartEmptyView();
    static NavigationHooks *MakeNavigationHooks(MazeForm *form);
    static void DeleteNavigationHooks(NavigationHooks *hooks);
    // Pause and resume follow the activation of the program's windows from the window's
    // construction on.
    std::unique_ptr<NavigationHooks, void (*)(NavigationHooks *)> navigationHooks_{MakeNavigationHooks(this),
                                                                                 &DeleteNavigationHooks};

    void BuildSpecificationForm();
    void BuildNavigationControls();
    void BuildMenus();
    void ConnectTimers();
    void EntryRule(DimensionBox *box, std::int16_t &dimension, int minimum, int maximum, bool depthBox);
    void SetBackgroundButtonFace();

    bool programEnded_ = false;
    bool exitQuestionOpen_ = false;
};

// The old Val(): reads a decimal number from the start of text, skipping blanks, tabs and line
// feeds; reading stops at the first character that cannot continue the number; no number
// reads as 0.
double ValOfText(const QString &text);
