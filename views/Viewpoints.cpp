// MakeView: the view of each viewpoint, made by its room.
#include "views/Viewpoints.h"

#include "views/apple/AppleView.h"
#include "views/iceflow/IceFlowView.h"
#include "views/overhead/OverheadView.h"
#include "views/walkthrough/WalkThruView.h"

// Hands the context to the maker of the chosen room and returns its view, which the caller then
// owns; the overhead view is reached through the default case.
std::unique_ptr<MazeView> MakeView(Viewpoint viewpoint, ViewContext &context)
{
    switch (viewpoint) {
    case AppleView: return MakeAppleView(context);
    case WalkThruView: return MakeWalkThruView(context);
    case IceFlowView: return MakeIceFlowView(context);
    default: return MakeOverheadView(context);
    }
}
