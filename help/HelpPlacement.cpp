// The help boxes' placement: the anchor Position gives for the main window's caption, SetLeft,
// SetTop, and a box placed by its text's table.
#include "help/HelpPlacement.h"

// Returns a rectangle centred on the screen, in one of two fixed sizes chosen by the caption. On a
// screen 15360 wide the navigation size starts at (15360 - 9600) / 2 = 2880.
TwipsBox PositionAnchor(const PlacementScene &scene)
{
    if (scene.mainCaption != NavigationCaption)
        return TwipsBox{(scene.screenWidth - 5265) / 2, (scene.screenHeight - 5230) / 2, 5265, 5230};
    return TwipsBox{(scene.screenWidth - 9600) / 2, (scene.screenHeight - 7200) / 2, 9600, 7200};
}

// Centres the box across the anchor and leaves Top alone. The box's Width must be set before the
// call.
void SetLeft(TwipsBox &box, const TwipsBox &anchor) { box.Left = anchor.Left + anchor.Width / 2 - box.Width / 2; }

void SetTop(TwipsBox &box, const TwipsBox &anchor) { box.Top = anchor.Top + anchor.Height / 2 - box.Height / 2; }

// Starts from the caller's anchor and replaces it only for the kinds that begin with Position. The
// anchor used is returned with the box, and positioned tells whether it was computed afresh.
PlacementResult PlaceBox(const HelpPlacement &placement, double width, double height, const PlacementScene &scene,
                         const TwipsBox &anchor)
{
    PlacementResult r;
    r.anchor = anchor;
    r.box.Width = width;
    r.box.Height = height;
    auto position = [&] {
        r.anchor = PositionAnchor(scene);
        r.positioned = true;
    };
    double dx = placement.dx, dy = placement.dy;
    // The navigation offsets replace both dx and dy, and this is decided by the main window's
    // width, not by its caption.
    if (placement.navigation && scene.mainWidth == NavigationWidth) {
        dx = placement.navigation->x();
        dy = placement.navigation->y();
    }
    switch (placement.kind) {
    case HelpPlacement::PositionLeft:
        position();
        SetLeft(r.box, r.anchor);
        r.box.Top = r.anchor.Top + 600;
        break;
    case HelpPlacement::PositionTop:
        position();
        r.box.Left = r.anchor.Left + 455;
        SetTop(r.box, r.anchor);
        break;
    case HelpPlacement::PositionAnchor: position(); [[fallthrough]];
    case HelpPlacement::Anchor:
        r.box.Left = r.anchor.Left + dx;
        r.box.Top = r.anchor.Top + dy;
        break;
    // The box is placed from the main window, but the new anchor still counts: it is returned, and
    // the specification top below is measured from it.
    case HelpPlacement::PositionMain: position(); [[fallthrough]];
    case HelpPlacement::Main:
        r.box.Left = scene.mainLeft + dx;
        r.box.Top = scene.mainTop + dy;
        break;
    }
    // Runs after the switch because it overrides the Top set there; Left is kept.
    if (placement.specificationTop && scene.mainCaption == SpecificationCaption)
        r.box.Top = r.anchor.Top + *placement.specificationTop;
    // Added last, so it moves the box whichever rule set its Top.
    r.box.Top += placement.topShift;
    return r;
}
