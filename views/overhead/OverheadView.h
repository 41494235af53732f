#pragma once

// The "2-D Overhead" viewpoint: a map of one level at a time, the player's marker and the
// Circletaur on it. Its start and drawing (OverheadView.cpp), its keys (OverheadKeys.cpp) and
// its part of the hazard's walk (OverheadHazard.cpp).

#include "views/CellGeometry.h"
#include "views/MazeView.h"

class OverheadMazeView : public MazeView {
public:
    explicit OverheadMazeView(ViewContext &context);

    Viewpoint Id() const override { return OverheadView; }
    void Start() override;
    void KeyUp(int keyCode, int shift) override;
    bool HazardStep() override;
    bool HazardEncounter() override;
    void CheckTreasureFound() override;
    void StopTimers(TimerGroup) override {}
    std::vector<GameTimer *> Timers() override { return {}; }
    bool KeepsLevelImages() const override;
    // A level image shown again, with the entrance's mark once entered and the level's number.
    void ShowLevelImage(std::int16_t n) override;

    // The ground of every overhead level (630 x 436, white).
    static const QImage &Palette2DO();
    // The top-left corner of a cell on the level State.Geometry.DrawLevel.
    tanglery::CellPixel CellToPixel(int cell) const;
    void DrawCellOpenings();
    void DrawOverheadTrail();
    void DrawTreasure();
    // The twelve corner pixels of the Circletaur take the colours of the canvas under them.
    void BlendHazardCorners();

private:
    tanglery::CellPixel CellCornerOnItsLevel(int cell);
    void Move(int keyCode, bool shifted);
    void MarkLevelChange();
    // The Circletaur after a catch (carrying the treasure when the player had it).
    const QImage &FullCircletaurPicture() const;
};

// The view of the viewpoint (the views layer makes it: views/Viewpoints.cpp).
std::unique_ptr<MazeView> MakeOverheadView(ViewContext &context);
