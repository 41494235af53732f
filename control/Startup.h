#pragma once

// The game's start: RunTanglery, the check of its pictures and sounds, and TangleryProgram, which
// takes the title window to the main window and ends the program.

#include "control/HelpHooks.h"

#include <QStringList>

#include <functional>
#include <memory>

class MazeForm;
class MazeTitleForm;

// Starts the game: the title window, the display check, then the main window. Returns the exit
// code: 0 at the end of the game, 1 when its pictures or sounds are missing. help, when given,
// makes the help that the main window's Help menu goes to.
int RunTanglery(int argc, char **argv, HelpFactory help = {});

// Whether every picture and sound of the game is in one of the folders. When some are missing,
// says so and where the game looked, on standard error and in a message box, and returns false.
bool CheckGameData(const QStringList &folders);

// The program's windows from start to end, without the application's event loop (tests drive
// it with the timer seam). Start() loads the title window; its tick loads the picture stores and
// the main window, or refuses the display; OnEnd runs when the program is to end.
class TangleryProgram {
public:
    TangleryProgram();
    ~TangleryProgram();

    void Start();

    MazeTitleForm *Title() const { return title_.get(); }
    MazeForm *Main() const { return main_.get(); }
    bool Ended() const { return ended_; }

    std::function<void()> OnEnd;
    // Makes the help of the main window when it is loaded (none: the Help items do nothing).
    HelpFactory Help;

private:
    void LoadMainWindow();
    void UnloadTitle();
    void End();

    std::unique_ptr<MazeTitleForm> title_;
    std::unique_ptr<MazeForm> main_;
    bool ended_ = false;
};
