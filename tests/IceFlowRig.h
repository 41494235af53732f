#pragma once
// The ice-flow view without a main window: the view rig with a comb-shaped maze, the view's
// timers on the fake clock, the beeps and sounds recorded.
#include "ViewFixture.h"
#include "engine/Maze.h"
#include "platform/Dialogs.h"
#include "platform/GameTimer.h"
#include "views/iceflow/IceFlowView.h"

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

struct Options {
    int length = 3;
    int rows = 3;
    bool trail = true;
    bool hazard = false;
    bool numbering = false;
};

// The ice-flow view in a view rig, its timers on the fake clock; the names below are the
// view's and the game state's.
struct Rig {
    fixture::ViewRig vr{IceFlowView};
    IceFlowMazeView &view = static_cast<IceFlowMazeView &>(*vr.View);
    PictureBox &canvas = *vr.Canvas;
    MazeModel &m = vr.State.Maze;
    RunCounters &run = vr.State.Run;
    HazardState &shared = vr.State.Hazard;
    IceFlowState &ice = vr.State.IceFlow;
    std::int16_t &iceColumnBase = vr.State.IceColumnBase;
    std::int16_t &manColumn = vr.State.ManColumn;
    std::int16_t &lastFacingStep = vr.State.WalkThru.LastFacingStep;
    std::int16_t &runEnding = vr.State.RunEnding;
    MazeFileRecord &loaded = vr.State.LoadedFile;
    const IceFlowPictures &pictures = view.Pictures();
    GameTimer &ManLooking = view.ManLooking, &MoveManLeft = view.MoveManLeft, &MoveManRight = view.MoveManRight,
              &MoveManFront = view.MoveManFront, &MoveManRear = view.MoveManRear, &ManSinking = view.ManSinking,
              &IceMeltTimer = view.IceMeltTimer, &FlowingWater = view.FlowingWater, &Wolf1InPlace = view.Wolf1InPlace,
              &Wolf2InPlace = view.Wolf2InPlace, &Wolf1Running = view.Wolf1Running, &Wolf2Running = view.Wolf2Running,
              &HazardTimer = vr.HazardTimer, &MazeExit = vr.MazeExit;
    int beeps = 0;
    int hazardTicks = 0, exitTicks = 0;

    explicit Rig(Options o = {})
    {
        lastFacingStep = 5;
        vr.State.Choices.TrailMarking = o.trail ? 1 : 0;
        vr.State.Choices.Hazard = o.hazard ? 1 : 0;
        vr.State.Choices.ViewNumbering = o.numbering ? 1 : 0;
        BuildComb(m, o.length, o.rows);
        GameTimer::UseFakeTimeForTest(true);
        SetBeepRecorderForTest([this] { ++beeps; });
        // The hazard and the end of the run belong to the game: here they only count.
        HazardTimer.SetHandler([this] { ++hazardTicks; });
        MazeExit.SetHandler([this] {
            ++exitTicks;
            MazeExit.SetEnabled(false);
        });
    }
    ~Rig()
    {
        SetBeepRecorderForTest({});
        GameTimer::UseFakeTimeForTest(false);
    }

    // The sounds asked for, by name, in order.
    QStringList Sounds() const
    {
        QStringList names;
        for (const QString &e : vr.Sound.events)
            if (e.startsWith("play ")) names << e.mid(5);
        return names;
    }
    int MenusDisabled() const { return int(vr.Menus.calls.count("DisableAllMenus")); }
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
};

inline constexpr QRgb SkyRgb = 0x0080FF, WhiteRgb = 0xFFFFFF, RedRgb = 0xFF0000, DarkRedRgb = 0x800000,
                      MagentaRgb = 0xFF00FF;

} // namespace icerig
