// The apple view: its start (every cross-section drawn and kept, the fly and the worm placed by
// the start mode), the cross-section shown again, its leaving, its buzz and its timers' groups.
#include "views/apple/AppleView.h"

#include "platform/LevelImages.h"
#include "views/RunEvents.h"

using namespace tanglery;

namespace {

// A cell's row counted from 0 (the northmost row is 0) and its level counted from 1.
int RowFromZero(const MazeModel &m, int cell) { return CellRow(cell, m.MazeLength, m.MazeWidth) - 1; }
int LevelFromOne(const MazeModel &m, int cell) { return CellLevel(cell, m.MazeLength, m.MazeWidth) + 1; }

} // namespace

std::unique_ptr<MazeView> MakeAppleView(ViewContext &context) { return std::make_unique<AppleMazeView>(context); }

AppleMazeView::AppleMazeView(ViewContext &context) : MazeView(context), pictures_(std::make_unique<AppleForm>())
{
    Buzz.SetHandler([this] { Buzz_Timer(); });
    GnatTimer.SetHandler([this] { GnatTimer_Timer(); });
    WormTimer.SetHandler([this] { WormTimer_Timer(); });
    Timer5.SetHandler([this] { Timer5_Timer(); });
    Timer7.SetHandler([this] { Timer7_Timer(); });
}

AppleMazeView::~AppleMazeView() = default;

CellPixel AppleMazeView::CellToPixel(int cell, int loopIndex) const
{
    const auto &g = ctx.State.Geometry;
    const auto &m = ctx.State.Maze;
    return tanglery::CellToPixel(cell, g.MazeLeft, g.MazeTop, g.CellPixelWidth, g.CellPixelHeight, m.MazeLength,
                                 m.MazeWidth, m.MazeDepth, g.DrawLevel, true, loopIndex);
}

void AppleMazeView::DrawTreasure()
{
    const auto &s = ctx.State;
    const auto &m = s.Maze;
    if (s.Choices.HiddenTreasure != 1 || m.TreasureTime != 0) return;
    if (m.TreasureRow == m.PlayerRow + 1 && s.MarkerLeft > 53)
        DrawHoneyCross(ctx.Canvas, s.Geometry.TreasureX, s.Geometry.TreasureY);
}

bool AppleMazeView::SetWormPicture(int frame, GameColor ground)
{
    const AppleForm &p = *pictures_;
    const SpriteGround where = WormGroundFor(ground, ctx.State.LightHoleColor, ctx.State.DarkHoleColor);
    if (where == SpriteGround::Unmatched) return false;
    const bool light = where == SpriteGround::LightBrown;
    const PictureBox *picture = frame == 0   ? (light ? p.WormFullLightBrownBackground : p.WormFullDarkBrownBackground)
                                : frame == 1 ? (light ? p.Worm1LightBrownBackground : p.Worm1DarkBrownBackground)
                                             : (light ? p.Worm2LightBrownBackground : p.Worm2DarkBrownBackground);
    ctx.Predator.SetPicture(picture->Picture());
    return true;
}

void AppleMazeView::ShowLevelImage(std::int16_t n)
{
    ctx.Host.ShowLevelImageFile(n, pictures_->AppleInside->Picture());
    PrintLevelNumber(ctx, n);
}

void AppleMazeView::Start()
{
    auto &s = ctx.State;
    auto &m = s.Maze;
    auto &g = s.Geometry;
    auto &h = s.Hazard;
    auto &a = s.Apple;
    const AppleForm &p = *pictures_;
    PictureBox &canvas = ctx.Canvas;
    const bool trailMarking = s.Choices.TrailMarking == 1;
    const bool hazard = s.Choices.Hazard == 1;
    const bool restored = m.MazeState == LoadedSuspended || m.MazeState == ConvertedCurrent;
    // 14, where every start ends. The canvas keeps the size navigation gave it, whatever size
    // its pictures have.
    const int canvasWidth = canvas.ScaleWidth(), canvasHeight = canvas.ScaleHeight();
    const auto finish = [&] {
        ctx.Menus.EnableMainMenus();
        canvas.setFocus(Qt::OtherFocusReason);
        if (canvas.ScaleWidth() != canvasWidth || canvas.ScaleHeight() != canvasHeight)
            canvas.SetSurfaceSize(canvasWidth, canvasHeight);
        ctx.Host.SetArrowCursor();
    };

    // 1. Neither flight goes on into a new start (a suspended load restores them below).
    ctx.HazardTimer.SetEnabled(false);
    Timer5.SetEnabled(false);
    Timer7.SetEnabled(false);
    if (ctx.Host.MainWindowVisible()) ctx.Host.SetWaitCursor();

    // 2. The geometry: 14-pixel cells, levels as rows, the level image around the apple's middle.
    SetCellGeometry(g, ComputeAppleGeometry(m.MazeLength, m.MazeDepth));
    m.CellCount = m.MazeLength * m.MazeWidth * m.MazeDepth;
    m.CellsPerLevel = m.MazeLength * m.MazeWidth;
    m.DrawProgressTotal = AppleDrawProgressTotal(m.CellCount, trailMarking);
    ctx.Host.ShowDrawingProgress();
    SetAppleDrawingState(canvas);

    // 3. Every cross-section, north to south, drawn once and kept.
    CrossSectionStyle style;
    style.TrailMarking = trailMarking;
    style.PaletteDisplay = s.PaletteDisplay != 0;
    style.LightHoleColor = s.LightHoleColor;
    style.DarkHoleColor = s.DarkHoleColor;
    const CrossSectionPictures pictures{p.AppleInside->Picture(), p.LightHole->Picture(), p.DarkHole->Picture()};
    const auto progress = [this] {
        if (!ctx.Host.MainWindowVisible()) ctx.Host.AdvanceDrawingProgress();
    };
    for (int row = 0; row < m.MazeWidth; ++row) {
        DrawCrossSection(canvas, m, g, h, a, row, pictures, style, progress, row > 0);
        ctx.Host.SaveLevelImage(static_cast<std::int16_t>(row));
    }

    // 4.
    if (m.CellCount > 1000) ctx.Host.CloseDrawingProgress();
    canvas.Cls();

    // 5. The fly, by the start mode: a new or refreshed run starts outside the apple; a loaded or
    // converted one stands on its cell, outside before the entry, right of the apple after the exit.
    bool inside = false;
    if (!restored) {
        m.PlayerRow = static_cast<std::int16_t>(m.PlayerRow - 1); // the entrance row, now from 0
    } else {
        if (hazard && m.MazeState == ConvertedCurrent) {
            h.HazardRow = static_cast<std::int16_t>(RowFromZero(m, m.HazardCell));
            m.HazardLevel = static_cast<std::int16_t>(LevelFromOne(m, m.HazardCell));
            g.LoopIndex = m.HazardLevel;
            const CellPixel q = CellToPixel(m.HazardCell, g.LoopIndex);
            h.HazardLeft = static_cast<std::int16_t>(q.x + 3);
            h.HazardTop = static_cast<std::int16_t>(q.y + 3);
        }
        m.WorkCell = m.PlayerCell;
        m.PlayerRow = static_cast<std::int16_t>(RowFromZero(m, m.PlayerCell));
        m.PlayerLevel = static_cast<std::int16_t>(LevelFromOne(m, m.PlayerCell));
        g.LoopIndex = m.PlayerLevel;
        const CellPixel q = CellToPixel(m.PlayerCell, g.LoopIndex);
        PlaceMarker(ctx, q.x + 3, q.y + 3);
        if (m.Entered == 0) {
            PlaceMarker(ctx, 0, s.MarkerTop);
            m.ApproachStep = -3;
        }
        if (m.Exited == -1) {
            // Right of the apple. A loaded fly whose flight out was over stays where the flight
            // ended; one still flying out comes back at x 599 and ends its flight at the next
            // tick, and a run that left the maze in another view stands there too.
            const MazeFileRecord &file = s.LoadedFile;
            const bool flown =
                m.MazeState == LoadedSuspended && !file.LoadedTimer7Enabled && file.LoadedMarkerLeft > m.ExitMarkX;
            PlaceMarker(ctx, flown ? file.LoadedMarkerLeft : 599, s.MarkerTop);
        }
        if (s.MarkerLeft > 12) {
            ShowLevelImage(m.PlayerRow);
            inside = true;
        }
    }

    // 6. Outside: the whole apple with its entrance hole, and the exit's when it lies in the
    // cross-section of the entrance.
    m.ExitRow = static_cast<std::int16_t>(CellRow(m.ExitCell, m.MazeLength, m.MazeWidth));
    if (!inside) {
        canvas.SetPicture(p.AppleOutside->Picture());
        DrawOutsideOpenings(canvas, a.EntranceHoleY, a.ExitHoleY, m.ExitRow == m.PlayerRow + 1);
    }

    // 7. The honey, the fly's picture, and a fly not yet placed waits left of the apple.
    const HoneyPlace honey = AppleHoneyPlace(g.MazeLeft, g.MazeTop, m.TreasureColumn, m.TreasureLevel);
    g.TreasureX = static_cast<std::int16_t>(honey.X);
    g.TreasureY = static_cast<std::int16_t>(honey.Y);
    DrawTreasure();
    ctx.Marker.SetPicture(p.Gnat1WhiteBackground->Picture());
    if (s.MarkerLeft == 0) PlaceMarker(ctx, 12, a.EntranceHoleY + 3);

    // 8.
    if (!restored) {
        m.WorkCell = m.PlayerCell = m.EntranceCell;
        m.Entered = 0;
        m.Exited = 0;
        m.ApproachStep = -3;
        WormTimer.SetEnabled(false);
        ctx.HazardTimer.SetEnabled(false);
    } else {
        m.WorkCell = m.PlayerCell;
    }

    // 9.
    ctx.Marker.SetEnabled(true);
    ctx.Marker.SetVisible(true);
    ctx.Marker.raise();

    // A suspended load may come back in the middle of the end of its run.
    const bool loaded = m.MazeState == LoadedSuspended;
    const MazeFileRecord &file = s.LoadedFile;
    const bool endUnderWay = loaded && (file.LoadedMazeExitEnabled || file.LoadedTimer7Enabled);

    // 10. The worm.
    if (hazard) {
        ctx.Predator.SetEnabled(true);
        PlacePredator(ctx, h.HazardLeft, h.HazardTop);
        if (!restored) h.HazardRow = static_cast<std::int16_t>(m.ExitRow - 1);
        // Shown only on the fly's cross-section, and only once the fly is inside the apple.
        const bool shown = h.HazardRow == m.PlayerRow && s.MarkerLeft >= 61;
        ctx.Predator.SetVisible(shown);
        if (shown) ctx.Predator.raise();
        const GameColor under = canvas.Point(ctx.Predator.Left() - 1, ctx.Predator.Top() + 3);
        a.SampledColor = under;
        if (restored && m.Caught == -1) {
            // A lost run: the full worm on the fly's cell, no fly, no keys.
            ctx.Marker.SetVisible(false);
            SetWormPicture(0, under);
            WormTimer.SetEnabled(false);
            ctx.HazardTimer.SetEnabled(false);
            m.InputEnabled = 0;
            finish();
            return;
        }
        if (!SetWormPicture(1, under)) ctx.Predator.SetPicture(p.Worm1LightBrownBackground->Picture());
        if (s.MarkerLeft >= 61) {
            WormTimer.SetInterval(1);
            WormTimer.SetEnabled(true);
            ctx.HazardTimer.SetInterval(1);
            ctx.HazardTimer.SetEnabled(m.Entered == -1 && m.Exited == 0 && !endUnderWay);
        }
    } else {
        ctx.Predator.SetVisible(false);
    }

    // 11. A suspended load takes the state of the fly's flights and of the end of the run from
    // its file.
    s.IceColumnBase = 0;
    m.ExitPassed = 0;
    if (loaded) {
        Timer5.SetEnabled(file.LoadedTimer5Enabled);
        Timer7.SetEnabled(file.LoadedTimer7Enabled);
        if (endUnderWay) s.RunEnding = -1;
        if (file.LoadedTimer7Enabled) ctx.Menus.SetConvertEnabled(false);
        ctx.MazeExit.SetEnabled(file.LoadedMazeExitEnabled);
    }

    // 12. A run already under way goes on timing; one that has left the maze keeps its time and
    // shows the fly right of the apple, with its honey when it brought it out.
    bool finished = false;
    if (restored) {
        if (m.Entered == -1 && m.Exited == 0 && m.Caught == 0 && s.RunEnding == 0) StartClock(s.Run);
        if (m.Exited == -1) {
            if (s.Choices.HiddenTreasure == 1 && m.TreasureTime > 0) DrawHoneyDrop(ctx.Marker, 0);
            WormTimer.SetEnabled(false);
            ctx.HazardTimer.SetEnabled(false);
            finished = true;
        }
    }

    // 13. Keys, wings and buzz. No key while the fly flies in or out.
    if (!finished) {
        m.InputEnabled = (Timer5.Enabled() || Timer7.Enabled()) ? 0 : -1;
        GnatTimer.SetEnabled(true);
        Buzz.SetInterval(1);
        Buzz.SetEnabled(true);
    }

    finish();
}

void AppleMazeView::Leave()
{
    auto &m = ctx.State.Maze;
    ctx.Marker.SetVisible(false);
    ctx.Marker.SetPicture(m.TreasureTime > 0 ? ctx.Pictures.TreasureMarker->Picture()
                                             : ctx.Pictures.Picture2->Picture());
    // The apple view counts rows from 0, every other view from 1.
    m.PlayerRow = std::int16_t(m.PlayerRow + 1);
    Buzz.SetEnabled(false);
    ctx.Sound.PlaySilence();
    GnatTimer.SetEnabled(false);
    Timer5.SetEnabled(false);
    ctx.MazeExit.SetEnabled(false);
    Timer7.SetEnabled(false);
    // The worm stays in the apple: no other view moves it.
    WormTimer.SetEnabled(false);
}

void AppleMazeView::Pause() { Buzz.SetEnabled(false); }

void AppleMazeView::RestartBuzz()
{
    // Only in the navigation window, and not after the player was caught.
    if (ctx.State.Maze.Caught != 0) return;
    if (ctx.State.Mode != NavigationMode) return;
    Buzz.SetEnabled(false);
    Buzz.SetInterval(500);
    Buzz.SetEnabled(true);
}

void AppleMazeView::StopTimers(TimerGroup group)
{
    switch (group) {
    case TimerGroup::AllTimers:
    case TimerGroup::OtherViewStart:
        for (GameTimer *t : Timers()) t->SetEnabled(false);
        break;
    case TimerGroup::NavigationStart: GnatTimer.SetEnabled(false); break;
    case TimerGroup::Refresh:
        Buzz.SetEnabled(false);
        Timer5.SetEnabled(false);
        Timer7.SetEnabled(false);
        break;
    case TimerGroup::SameSpecifications: Timer5.SetEnabled(false); break;
    default: break;
    }
}

std::vector<GameTimer *> AppleMazeView::Timers() { return {&WormTimer, &GnatTimer, &Buzz, &Timer5, &Timer7}; }

bool AppleMazeView::KeepsLevelImages() const
{
    return ViewKeepsLevelImages(false, true, ctx.State.Maze.MazeDepth, ctx.State.Maze.MazeWidth);
}

void AppleMazeView::FormLoad()
{
    if (!pictures_) return;
    ctx.State.LightHoleColor = pictures_->LightHole->Point(5, 5);
    ctx.State.DarkHoleColor = pictures_->DarkHole->Point(5, 5);
}

void AppleMazeView::SaveTo(MazeFileRecord &r) const
{
    r.LoadedTimer5Enabled = Timer5.Enabled();
    r.LoadedTimer7Enabled = Timer7.Enabled();
}
