#pragma once
// The one application object of the benchmark program, offscreen unless a platform is set,
// with the recording sound sink; and a run specified on the main window as the form leaves it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <functional>

#include "control/MazeForm.h"
#include "platform/Sound.h"
#include "platform/System.h"

inline QApplication &App()
{
    static int argc = 1;
    static char name[] = "tanglery-bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = [] {
        auto *a = new QApplication(argc, argv);
        UseRecordingSoundForTest();
        return a;
    }();
    return *app;
}

// The viewpoint's button, Trail Marking, Hidden Treasure and Hazard ticked, no View Numbering,
// the dimensions, and a new maze to come.
inline void Specify(MazeForm &f, QRadioButton *viewpoint, int length, int width, int depth)
{
    viewpoint->setChecked(true);
    f.Spec.Check1->setChecked(true);
    f.Spec.Check2->setChecked(true);
    f.Spec.Check3->setChecked(true);
    f.Spec.Check4->setChecked(false);
    f.State.UpDownColor = GameState::DesignUpDownColor;
    f.State.Maze.MazeLength = static_cast<std::int16_t>(length);
    f.State.Maze.MazeWidth = static_cast<std::int16_t>(width);
    f.State.Maze.MazeDepth = static_cast<std::int16_t>(depth);
    f.State.Maze.MazeState = NewMaze;
    f.StopAllTimers();
}

// A view's start, measured: each run specifies a new maze, generates it and starts the view
// (the timers it starts are stopped outside the measure).
inline void MeasureStarts(benchmark::State &state, const std::function<void(MazeForm &)> &specify)
{
    App();
    MazeForm f;
    f.show();
    GameRandomGenerator().Randomize(12345u);
    for (auto _ : state) {
        specify(f);
        f.Nav.StartNavigation();
        benchmark::DoNotOptimize(f.State.Maze.Cells.data());
        state.PauseTiming();
        f.StopAllTimers();
        state.ResumeTiming();
    }
    state.counters["cells"] = f.State.Maze.CellCount;
}
