#pragma once

// What the help needs of the main window: its caption, place and width, which viewpoint its
// form has selected, the maze's depth, the pause, and word of the pop-up box it should know
// about (its own dismissal handlers close it). The main window implements it.

#include <QString>

class QWidget;

class HelpHost {
public:
    virtual ~HelpHost() = default;
    // The main window itself (hidden while the contextual-help window is open; its Left and Top
    // place some boxes).
    virtual QWidget *MainWindow() const = 0;
    virtual QString MainCaption() const = 0;
    // The main window's Width in twips (9600 in the navigation window).
    virtual int MainWidthTwips() const = 0;
    // The viewpoint selected on the main window's form: 1 overhead, 2 apple, 3 walkthrough,
    // 4 ice flow; 0 when none is.
    virtual int SelectedViewpoint() const = 0;
    virtual int MazeDepth() const = 0;
    virtual void PauseMaze() = 0;
    // The pop-up box now shown (or nullptr once it is gone).
    virtual void HelpBoxChanged(QWidget *box) = 0;
};
