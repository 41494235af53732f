// The trail arrows on the floor of a visited cell: for each side of the view, an arrow for having
// come in through it and one for having gone out through it, drawn into the cell's staging image
// after the walls, so that they shrink with the cell. Arrows toward the walker lie left of the
// middle and arrows away from it right of the middle, so the two ways through a side show side
// by side.
#include "views/walkthrough/WalkThru.h"

#include "platform/PictureBox.h"
#include "state/WalkThruState.h"
#include "views/walkthrough/CarriedPot.h"
#include "views/walkthrough/HallColours.h"

using namespace walkthru;

namespace {

// The four arrows drawn run by run in staging pixels: the upper two point left, the lower two
// point right.
constexpr PixelRun UpperLeftArrow[] = {
    {383, 124, 130}, {384, 111, 129}, {385, 97, 128}, {386, 83, 188},  {387, 73, 187},  {388, 73, 186},
    {389, 79, 186},  {390, 86, 185},  {391, 93, 123}, {392, 100, 122}, {393, 107, 121}, {394, 114, 120},
};
constexpr PixelRun UpperRightArrow[] = {
    {383, 486, 492}, {384, 475, 493}, {385, 466, 494}, {386, 454, 558}, {387, 448, 559}, {388, 448, 561},
    {389, 453, 562}, {390, 462, 563}, {391, 471, 501}, {392, 480, 502}, {393, 489, 503}, {394, 498, 504},
};
constexpr PixelRun LowerRightArrow[] = {
    {407, 535, 539}, {408, 536, 550}, {409, 537, 561}, {410, 538, 572}, {411, 465, 583},
    {412, 466, 594}, {413, 467, 601}, {414, 468, 601}, {415, 469, 597}, {416, 470, 590},
    {417, 546, 583}, {418, 547, 576}, {419, 549, 569}, {420, 550, 562}, {421, 551, 555},
};
constexpr PixelRun LowerLeftArrow[] = {
    {407, 115, 120}, {408, 114, 128}, {409, 113, 136}, {410, 112, 145}, {411, 37, 153},
    {412, 36, 161},  {413, 34, 166},  {414, 33, 166},  {415, 31, 162},  {416, 30, 153},
    {417, 105, 144}, {418, 104, 135}, {419, 103, 126}, {420, 102, 117}, {421, 101, 108},
};

template <std::size_t N>
void DrawRuns(PictureBox &staging, const PixelRun (&runs)[N])
{
    for (const PixelRun &r : runs) staging.Box(r.First, r.Row, r.Last, r.Row, ArrowWhite, true);
}

enum Side { Ahead, Right, Left, Behind };

// The flags (entered through, left through) of each side of the view, by facing: the compass
// pairs east 7/8, south 9/10, north 11/12, west 13/14.
constexpr int SideFlags[5][4] = {
    {},
    {EnteredFromEast, EnteredFromSouth, EnteredFromNorth, EnteredFromWest}, // facing east
    {EnteredFromSouth, EnteredFromWest, EnteredFromEast, EnteredFromNorth}, // south
    {EnteredFromWest, EnteredFromNorth, EnteredFromSouth, EnteredFromEast}, // west
    {EnteredFromNorth, EnteredFromEast, EnteredFromWest, EnteredFromSouth}, // north
};

} // namespace

void WalkThru::DrawFloorArrows(int facing)
{
    const MazeModel &m = c_.Maze;
    if (!c_.Host.TrailMarking() || m.CellFlags[Visited] != 1) return;
    if (facing < FacingEast || facing > FacingNorth) return;
    const HallPictures &p = c_.Pictures;
    PictureBox &s = c_.Staging;
    // In compass order of the pairs (east, south, north, west), the entered arrow first.
    const int compass[4] = {EnteredFromEast, EnteredFromSouth, EnteredFromNorth, EnteredFromWest};
    for (int pair : compass) {
        int side = Ahead;
        for (int k = 0; k < 4; ++k)
            if (SideFlags[facing][k] == pair) side = k;
        const bool entered = m.CellFlags[pair] == 1, left = m.CellFlags[pair + 1] == 1;
        switch (side) {
        case Ahead:
            if (entered) s.PaintPicture(p.DownArrow, 212, 371);
            if (left) s.PaintPicture(p.UpArrow, 351, 371);
            break;
        case Behind:
            if (entered) s.PaintPicture(p.UpArrow, 366, 417, 82, 21);
            if (left) s.PaintPicture(p.DownArrow, 185, 417, 82, 21);
            break;
        case Right:
            if (entered) DrawRuns(s, UpperRightArrow);
            if (left) DrawRuns(s, LowerRightArrow);
            break;
        default:
            if (entered) DrawRuns(s, LowerLeftArrow);
            if (left) DrawRuns(s, UpperLeftArrow);
            break;
        }
    }
}
