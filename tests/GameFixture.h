#pragma once

// The main window after its load, in specification mode, with a fake wall clock, and the start
// of navigation with a new maze of given dimensions, viewpoint and options.

#include "MazeFormProbe.h"

#include <QCheckBox>
#include <QRadioButton>
#include <optional>

struct Game {
    MazeForm form;
    int now = 10 * 3600;
    Game()
    {
        form.State.Run.TimeOfDay = [this] { return now; };
        form.Form_Load();
    }
    ~Game()
    {
        form.StopAllTimers();
        MazeFormProbe::Timer1(form).SetEnabled(false);
    }

    // Accepted dimensions and a viewpoint, then the start of navigation with a new maze. Trail
    // Marking is left as the viewpoint's rule sets it unless given.
    void Start(int viewpoint, int length, int width, int depth, bool treasure = false, bool hazard = false,
               std::optional<bool> trail = std::nullopt)
    {
        QRadioButton *buttons[] = {nullptr, form.Spec.Option1, form.Spec.Option2, form.Spec.Option3, form.Spec.Option4};
        buttons[viewpoint]->setChecked(true);
        if (trail) form.Spec.Check1->setChecked(*trail);
        form.Spec.Check2->setChecked(treasure);
        form.Spec.Check3->setChecked(hazard);
        MazeFormProbe::Timer1(form).SetEnabled(false);
        form.State.Maze.MazeLength = std::int16_t(length);
        form.State.Maze.MazeWidth = std::int16_t(width);
        form.State.Maze.MazeDepth = std::int16_t(depth);
        form.State.Maze.MazeState = NewMaze;
        form.Nav.StartNavigation();
    }
};
