#pragma once

// The tests' seam into the main window: what a test reads or drives of MazeForm beyond the
// operations the game itself uses (its sounds, its services to the views, the specification
// form's start check, the timers by name, the canvas, sprites and shared timers, the help box
// and the few checks only a test makes).

#include "control/MazeForm.h"

class MazeFormProbe {
public:
    static GameSounds &Sounds(MazeForm &f) { return f.Sounds; }
    static MainWindowHost &Host(MazeForm &f) { return *f.host_; }
    // The canvas, the two sprites and the window's shared timers of a run.
    static PictureBox *&Picture1(MazeForm &f) { return f.Picture1; }
    static Sprite *&Marker(MazeForm &f) { return f.Marker; }
    static Sprite *&Predator(MazeForm &f) { return f.Predator; }
    static PictureBox *Picture1(const MazeForm &f) { return f.Picture1; }
    static Sprite *Marker(const MazeForm &f) { return f.Marker; }
    static Sprite *Predator(const MazeForm &f) { return f.Predator; }
    static GameTimer &Timer2(MazeForm &f) { return f.Timer2; }
    static GameTimer &HazardTimer(MazeForm &f) { return f.HazardTimer; }
    static GameTimer &MazeExit(MazeForm &f) { return f.MazeExit; }
    // The Progress window while it is loaded, and the level images of the maze.
    static std::unique_ptr<ProgressForm> &Progress(MazeForm &f) { return f.Progress; }
    static LevelImageKeeper &LevelImageFiles(MazeForm &f) { return f.LevelImageFiles; }
    // The specification form's start check.
    static GameTimer &Timer1(MazeForm &f) { return f.Timer1; }
    // A timer of the window or of a view, by name (nullptr when none has it).
    static GameTimer *TimerNamed(MazeForm &f, const QString &name) { return f.TimerNamed(name); }
    // The help pop-up box while it is open.
    static QPointer<QWidget> &HelpTextBox(MazeForm &f) { return f.HelpTextBox; }
    static HelpHooks *InstalledHelp(const MazeForm &f) { return f.InstalledHelpForTest(); }
    // True once the exit sequence has run.
    static bool ProgramEnded(const MazeForm &f) { return f.ProgramEnded(); }
    // The selected view shows level image n with its marks.
    static void ShowLevelImage(MazeForm &f, std::int16_t n) { f.ShowLevelImage(n); }
    // A check box's value: 1 ticked, 0 unticked.
    static int CheckValue(const QCheckBox *box) { return MazeForm::CheckValue(box); }
    // The navigation window's size (twips).
    static constexpr int NavigationWidthTwips = MazeForm::NavigationWidthTwips;
    static constexpr int NavigationHeightTwips = MazeForm::NavigationHeightTwips;
};
