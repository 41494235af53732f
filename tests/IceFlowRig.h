#pragma once
// The ice-flow view on its own: a canvas, a maze, its state and timers on the fake clock, the
// pictures of the game's store, and a host that records what the view asks of the game.
#include "control/IceForm.h"
#include "engine/Maze.h"
#include "platform/GameTimer.h"
#include "platform/PictureBox.h"
#include "views2d/IceFlowView.h"
#include "views2d/MoveCounting.h"

#include <QStringList>

namespace icerig {

inline constexpr std::int32_t E = 1, S = 2, N = 4, W = 8;

// A comb of L x rows cells: every row a corridor from west to east, the rows joined through
// column 1. The entrance is the first cell of row 2, the exit the last cell of row 2.
inline void BuildComb(MazeModel &m, int length, int rows = 3)
{
    m.MazeLength = static_cast<std::int16_t>(length);
    m.MazeWidth = static_cast<std::int16_t>(rows);
    m.MazeDepth = 1;
    m.CellCount = length * rows;
    m.CellsPerLevel = m.CellCount;
    m.Cells.assign(std::size_t(m.CellCount) + 2, 0);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= length; ++c) {
            std::int32_t v = 0;
            if (c > 1) v |= W;
            if (c < length) v |= E;
            if (c == 1 && r > 1) v |= N;
            if (c == 1 && r < rows) v |= S;
            m.Cells[std::size_t(CellNumber(length, rows, c, r, 0))] = v;
        }
    m.EntranceCell = static_cast<std::int16_t>(CellNumber(length, rows, 1, 2, 0));
    m.ExitCell = static_cast<std::int16_t>(CellNumber(length, rows, length, 2, 0));
    m.Cells[std::size_t(m.EntranceCell)] |= W;
    m.Cells[std::size_t(m.ExitCell)] |= E;
    m.EntranceRow = m.ExitRow = m.PlayerRow = 2;
    m.EntranceLevel = m.ExitLevel = m.PlayerLevel = m.HazardLevel = 0;
    m.HazardCell = m.ExitCell;
    m.PlayerCell = m.WorkCell = m.EntranceCell;
    m.MazeState = Refreshed;
}

struct Host : IceFlowHost {
    QStringList sounds;
    int beeps = 0;
    int menusEnabled = 0, menusDisabled = 0;
    int checks[5] = {0, 1, 0, 0, 0};
    RunCounters *run = nullptr;
    MazeModel *maze = nullptr;

    void PlaySound(const QString &name) override { sounds << name; }
    void Beep() override { ++beeps; }
    void CountMove(tanglery::MoveOutcome outcome) override
    {
        const auto d = tanglery::CountMove(outcome, maze->CellFlags[Visited] == 1, maze->CellFlags[OnPath] == 1);
        run->ExcessMoves += float(d.Excess);
        run->IceFlowExcessMoves() += float(d.Excess);
        run->MoveCount += float(d.Moves);
        run->IceFlowMoves() += float(d.Moves);
        run->IceFlowTimedMoves() += float(d.Moves);
    }
    void EnableMainMenus() override { ++menusEnabled; }
    void DisableAllMenus() override { ++menusDisabled; }
    void CanvasReady() override {}
    int CheckValue(int check) const override { return checks[check]; }
};

struct Options {
    int length = 3;
    int rows = 3;
    bool trail = true;
    bool hazard = false;
    bool numbering = false;
};

struct Rig {
    PictureBox canvas;
    MazeModel m;
    RunCounters run;
    OverheadState shared;
    IceFlowState ice;
    std::int16_t lastFacingStep = 5;
    std::int16_t runEnding = 0;
    MazeFileRecord loaded;
    Host host;
    IceFlowPictures pictures;
    GameTimer ManLooking{"ManLooking", 300}, MoveManLeft{"MoveManLeft", 200}, MoveManRight{"MoveManRight", 200},
        MoveManFront{"MoveManFront", 400}, MoveManRear{"MoveManRear", 400}, ManSinking{"ManSinking", 1000},
        IceMeltTimer{"IceMeltTimer", 250}, FlowingWater{"FlowingWater", 150}, Wolf1InPlace{"Wolf1InPlace", 400},
        Wolf2InPlace{"Wolf2InPlace", 400}, Wolf1Running{"Wolf1Running", 85}, Wolf2Running{"Wolf2Running", 85},
        HazardTimer{"HazardTimer", 1000}, MazeExit{"MazeExit", 500};
    IceFlowViewpoint view;
    int hazardTicks = 0, exitTicks = 0;

    explicit Rig(Options o = {})
        : view(IceFlowContext{canvas, m, run, shared, ice, lastFacingStep, runEnding, loaded,
                              IceFlowTimers{ManLooking, MoveManLeft, MoveManRight, MoveManFront, MoveManRear,
                                            ManSinking, IceMeltTimer, FlowingWater, Wolf1InPlace, Wolf2InPlace,
                                            Wolf1Running, Wolf2Running, HazardTimer, MazeExit},
                              pictures, host})
    {
        static IceForm *store = new IceForm;
        pictures = store->Pictures();
        canvas.SetSurfaceSize(634, 436);
        host.run = &run;
        host.maze = &m;
        host.checks[1] = o.trail ? 1 : 0;
        host.checks[3] = o.hazard ? 1 : 0;
        host.checks[4] = o.numbering ? 1 : 0;
        BuildComb(m, o.length, o.rows);
        GameTimer::UseFakeTimeForTest(true);
        view.ConnectTimers();
        // The hazard and the end of the run belong to the game: here they only count.
        HazardTimer.SetHandler([this] { ++hazardTicks; });
        MazeExit.SetHandler([this] {
            ++exitTicks;
            MazeExit.SetEnabled(false);
        });
    }
    ~Rig() { GameTimer::UseFakeTimeForTest(false); }

    void Advance(long long ms) { GameTimer::AdvanceFakeTimeForTest(ms); }
    // Runs the fake clock until the timer stops, at most `limit` ms; returns the time taken.
    long long RunUntilStopped(GameTimer &t, long long limit = 60000)
    {
        const long long from = GameTimer::FakeNowForTest();
        while (t.Enabled() && GameTimer::FakeNowForTest() - from < limit) Advance(1);
        return GameTimer::FakeNowForTest() - from;
    }
    // A fresh start, and the run-in until the man stands in cell 1.
    void StartAndEnter()
    {
        view.Start();
        RunUntilStopped(MoveManRight);
        Advance(50); // ManLooking puts him on his place
    }
    QRgb Pixel(int x, int y) const { return canvas.Image().pixel(x, y) & 0xFFFFFFu; }
    int Key(int code) { view.KeyUp(code, 0); return 0; }
};

inline constexpr QRgb SkyRgb = 0x0080FF, WhiteRgb = 0xFFFFFF, RedRgb = 0xFF0000, DarkRedRgb = 0x800000,
                      MagentaRgb = 0xFF00FF;

} // namespace icerig
