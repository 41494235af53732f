#pragma once
// The walkthrough on its own, without a main window: the maze and the run, the walker's state,
// a canvas and a staging picture, the hall pictures, the Walk timer and a host that records what
// the walkthrough asks of the rest of the game.
//
// The corridor maze, L x 3 (cells numbered row by row from 1):
//
//      1 -  2 -  3 - ... - L            row 1
//      |
//  > L+1 - L+2 - L+3 - ... - 2L >       row 2: entrance L+1 (west), exit 2L (east)
//      |
//   2L+1 - 2L+2 - ... - 3L              row 3
//
// Every row is a straight corridor; the three are joined at the first column only.
#include "engine/Cell.h"
#include "engine/Maze.h"
#include "engine/RunClock.h"
#include "platform/GameTimer.h"
#include "platform/PictureBox.h"
#include "views/walkthrough/HallPictures.h"
#include "views/walkthrough/WalkThru.h"

#include <QStringList>

namespace walkfixture {

inline constexpr std::int32_t E = 1, S = 2, N = 4, W = 8;

inline void BuildCorridor(MazeModel &m, int length)
{
    m.MazeLength = static_cast<std::int16_t>(length);
    m.MazeWidth = 3;
    m.MazeDepth = 1;
    m.CellCount = 3 * length;
    m.CellsPerLevel = m.CellCount;
    m.Cells.assign(std::size_t(m.CellCount) + 2, 0);
    for (int row = 0; row < 3; ++row)
        for (int c = 1; c <= length; ++c) {
            std::int32_t v = 0;
            if (c > 1) v |= W;
            if (c < length) v |= E;
            m.Cells[row * length + c] = v;
        }
    m.Cells[1] |= S;
    m.Cells[length + 1] |= N | S | W; // the entrance opens to the outside
    m.Cells[2 * length] |= E;         // and so does the exit
    m.Cells[2 * length + 1] |= N;
    m.EntranceCell = static_cast<std::int16_t>(length + 1);
    m.ExitCell = static_cast<std::int16_t>(2 * length);
    m.EntranceRow = m.ExitRow = 2;
    m.PlayerRow = 2;
    m.HazardCell = m.ExitCell;
    m.PlayerCell = m.WorkCell = m.EntranceCell;
    m.MazeState = Refreshed;
}

// What the walkthrough asked of the game, in order: "play <name>", "laugh", "sleep <ms>",
// "clock on", "clock off", "hazard on", "hazard off", "exit <ms>", "all menus off", "main menus on",
// "focus", "arrow".
struct RecordingHost : WalkThruHost {
    QStringList events;
    bool trail = true, treasure = false, hazard = false;
    bool runEnding = false;
    bool hazardTimer = false;
    QString *soundName = nullptr;
    RunCounters *run = nullptr;

    bool TrailMarking() const override { return trail; }
    bool HiddenTreasure() const override { return treasure; }
    bool Hazard() const override { return hazard; }
    void PlaySoundFile() override { events << "play " + *soundName; }
    void PlayLaugh() override
    {
        *soundName = QStringLiteral("laugh");
        events << "play laugh"
               << "sleep 1000";
    }
    void Sleep(int ms) override { events << QStringLiteral("sleep %1").arg(ms); }
    void StartClock() override
    {
        events << "clock on";
        ::StartClock(*run);
    }
    void StopClock() override
    {
        events << "clock off";
        ::StopClock(*run, WalkThruView);
    }
    void SetHazardTimer(bool on) override
    {
        if (on != hazardTimer) events << (on ? "hazard on" : "hazard off");
        hazardTimer = on;
    }
    void StartMazeExit(int ms) override
    {
        events << QStringLiteral("exit %1").arg(ms);
        runEnding = true;
    }
    bool RunEnding() const override { return runEnding; }
    void DisableAllMenus() override { events << "all menus off"; }
    void EnableMainMenus() override { events << "main menus on"; }
    void FocusCanvas() override { events << "focus"; }
    void ArrowCursor() override { events << "arrow"; }
    // The events since the last call.
    QStringList Take()
    {
        QStringList e = events;
        events.clear();
        return e;
    }
    QStringList Sounds() const
    {
        QStringList s;
        for (const QString &e : events)
            if (e.startsWith("play ") || e.startsWith("sleep ")) s << e;
        return s;
    }
};

// Test pictures of one colour each, with the sizes of the game's (the mist and the floor as the
// game's: a checkerboard, and sky over floor), so a probe of the canvas tells which picture shows.
inline QImage Solid(int w, int h, QRgb rgb)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(rgb);
    return img;
}

inline HallPictures SolidPictures()
{
    HallPictures p = HallPictures::Load(); // the floor and the mist as they are
    p.Picture2 = Solid(155, 439, qRgb(200, 0, 0));
    p.Picture3 = Solid(96, 539, qRgb(100, 0, 100));
    p.Picture4 = Solid(28, 442, qRgb(150, 0, 50));
    p.Picture5 = Solid(626, 439, qRgb(220, 20, 20));
    p.Picture6 = Solid(626, 463, qRgb(120, 20, 120));
    p.Picture7 = Solid(705, 475, qRgb(240, 40, 40));
    p.Shadow1 = Solid(54, 54, qRgb(90, 0, 0));
    p.Shadow2 = Solid(135, 37, qRgb(80, 0, 0));
    p.Shadow3 = Solid(40, 49, qRgb(70, 0, 0));
    return p;
}

struct WalkRig {
    MazeModel m;
    RunCounters run;
    WalkThruState w;
    QString soundName;
    std::int16_t iceColumnBase = 0;
    std::int16_t hazardRow = 0;
    std::int16_t manColumn = 0, hazardX = 0;
    std::int16_t paletteDisplay = -1;
    PictureBox canvas;
    PictureBox staging;
    HallPictures pictures;
    GameTimer walk{QStringLiteral("Walk"), 1250};
    RecordingHost host;
    WalkThru view;
    int now = 10 * 3600;

    explicit WalkRig(int length = 12, HallPictures pics = HallPictures::Load())
        : pictures(std::move(pics)),
          view(WalkThruContext{m, run, w, soundName, iceColumnBase, hazardRow, manColumn, hazardX, paletteDisplay,
                               canvas, staging, pictures, walk, host})
    {
        canvas.SetBorderWidth(2);
        canvas.SetSurfaceSize(630, 432);
        staging.SetSurfaceSize(634, 536);
        staging.SetPicture(pictures.StagingArea);
        host.soundName = &soundName;
        host.run = &run;
        run.TimeOfDay = [this] { return now; };
        walk.SetHandler([this] { view.Walk_Timer(); });
        BuildCorridor(m, length);
    }
    ~WalkRig() { walk.SetEnabled(false); }

    GameColor At(int x, int y) const { return canvas.Point(x, y); }
    void Key(int code) { view.KeyUp(code, 0); }
    // Up and the step's three ticks.
    void Step()
    {
        Key(38);
        for (int i = 0; i < 3 && walk.Enabled(); ++i) walk.FireForTest();
    }
    // Into the maze from a fresh start: three Up presses, each a whole step.
    void Enter()
    {
        for (int i = 0; i < 3; ++i) Step();
    }
    int Cell(int column, int row) const { return (row - 1) * m.MazeLength + column; }
    bool Has(int cell, CellFlag k) const { return HasFlag(m.Cells[cell], k); }
};

} // namespace walkfixture
