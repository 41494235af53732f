// The approach to the entrance: until the walker has stepped into the entrance cell, every view
// shows a short open porch in front of the entrance between two panels of the maze's outer wall,
// with the entrance cell and the hall beyond it seen through the porch. The renderer's depth loop
// then draws the entrance cell at the depth given here, over the porch's far opening.
#include "views/walkthrough/WalkThru.h"

#include "platform/PictureBox.h"
#include "views/walkthrough/HallColours.h"

namespace {

struct Placement {
    int X, Y, W, H;
};

struct ApproachView {
    Placement Porch;       // on the canvas
    Placement PorchSource; // of the staging image
    int Panels;            // 0 or 2
    Placement LeftPanel, RightPanel;
    Placement RightPanelSource; // W 0: the whole of the panel picture
    int Depth;                  // at which the entrance cell is seen
};

constexpr Placement Whole{0, 0, 0, 0};

// Three cells out the porch is 186 wide, as wide as the hall view draws a cell two cells away:
// one pixel wider, its far opening would leave a column of sky beside the entrance cell.
constexpr ApproachView FarOut{
    {224, 154, 186, 131}, {0, 0, 634, 440}, 2, {0, 173, 224, 97}, {409, 173, 224, 97}, Whole, 3};
constexpr ApproachView TwoOutMidStep{
    {186, 127, 264, 182}, {0, 0, 633, 438}, 2, {0, 154, 186, 135}, {448, 154, 185, 135}, Whole, 3};
constexpr ApproachView TwoOut{
    {129, 89, 377, 260}, {0, 0, 634, 438}, 2, {0, 127, 130, 194}, {504, 127, 130, 194}, Whole, 2};
constexpr ApproachView OneOutMidStep{{53, 35, 530, 366}, {0, 0, 633, 438}, 2, {0, 89, 53, 273},
                                     {581, 89, 52, 273}, {1, 0, 626, 463}, 2};
constexpr ApproachView OneOut{{0, 0, 634, 437}, {52, 36, 531, 367}, 0, {}, {}, Whole, 1};
constexpr ApproachView SteppingIn{{0, 0, 634, 434}, {128, 89, 378, 260}, 0, {}, {}, Whole, 1};

} // namespace

void WalkThru::DrawWalkThruEntranceView()
{
    MazeModel &m = c_.Maze;
    WalkThruState &w = c_.Walk;
    const bool standing = w.WalkFrame == Standing;
    // Arrival in the entrance cell: the run's clock starts, and the cell is the walker's own.
    if (m.ApproachStep == 0 && standing) {
        c_.Host.StartClock();
        w.ViewDepth = 0;
        return;
    }
    const ApproachView *view = &FarOut;
    if (m.ApproachStep == -2) view = standing ? &TwoOut : &TwoOutMidStep;
    if (m.ApproachStep == -1) view = standing ? &OneOut : &OneOutMidStep;
    if (m.ApproachStep == 0) view = &SteppingIn;
    const HallPictures &p = c_.Pictures;
    PictureBox &s = c_.Staging;
    SelectStagingRows(view->PorchSource.Y, view->PorchSource.H, view->Porch.Y, view->Porch.H);
    // The porch: a cell seen facing east with both sides and the way ahead open, the entrance
    // cell in the place of the cell beyond.
    DecodeCell(m);
    s.Box(0, 0, 634, 219, SkyCyan, true);
    s.Box(0, 220, 634, 536, FloorBrown, true);
    s.PaintPicture(p.Picture2, 94, 65, 66, 309, 0, 0, 94, Omitted);
    s.PaintPicture(p.Picture6, 0, 65, 94, 326, 0, 0, 99, 463);
    s.PaintPicture(p.Picture3, 538, 65, -66, 380, 1, 0, 94, 542);
    s.PaintPicture(p.Picture6, 632, 65, -94, 326, 0, 0, 99, 463);
    if (m.CellFlags[OpenSouth] == 0)
        s.PaintPicture(p.Shadow1, 477, 327, -54, 54);
    else
        s.PaintPicture(p.Shadow3, 435, 329, 40, 49);
    s.Box(486, 391, 539, 441, FloorBrown, true);
    s.Box(46, 374, 93, 390, FloorBrown, true);
    for (int y = 374; y <= 405; ++y) s.Line(92, 374, -1, y, ShadowRed);
    s.Box(0, 391, 42, 407, FloorBrown, true);

    PictureBox &canvas = c_.Canvas;
    const Placement &d = view->Porch, &src = view->PorchSource;
    canvas.PaintPicture(s.Image(), d.X, d.Y, d.W, d.H, src.X, src.Y, src.W, src.H);
    if (view->Panels == 2) {
        const Placement &l = view->LeftPanel, &r = view->RightPanel, &rs = view->RightPanelSource;
        canvas.PaintPicture(p.Picture6, l.X, l.Y, l.W, l.H);
        if (rs.W == 0)
            canvas.PaintPicture(p.Picture6, r.X, r.Y, r.W, r.H);
        else
            canvas.PaintPicture(p.Picture6, r.X, r.Y, r.W, r.H, rs.X, rs.Y, rs.W, rs.H);
    }
    w.ViewDepth = static_cast<std::int16_t>(view->Depth);
}
