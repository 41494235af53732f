#pragma once

// The main window's four viewpoints, in Viewpoint order, and the one selected.

#include "views/Viewpoints.h"

#include <array>
#include <functional>
#include <memory>

class ViewSet {
public:
    // Makes the four views with the context.
    void Make(ViewContext &context)
    {
        for (int v = OverheadView; v <= IceFlowView; ++v) views_[v] = MakeView(Viewpoint(v), context);
    }
    // The view of a viewpoint (1..4; any other number counts as the overhead view).
    MazeView &Get(int viewpoint) const
    {
        return *views_[viewpoint >= AppleView && viewpoint <= IceFlowView ? viewpoint : OverheadView];
    }
    // The view of the viewpoint selected in the state.
    MazeView &Current(const GameState &state) const { return Get(state.Choices.Viewpoint); }
    void ForEach(const std::function<void(MazeView &)> &f) const
    {
        for (int v = OverheadView; v <= IceFlowView; ++v) f(*views_[v]);
    }
    // A timer of one of the views by name (nullptr when none has it).
    GameTimer *FindTimer(const QString &name) const
    {
        for (int v = OverheadView; v <= IceFlowView; ++v)
            for (GameTimer *t : views_[v]->Timers())
                if (t->Name() == name) return t;
        return nullptr;
    }
    // Test seam: replaces a view (for example by one that records what it was asked).
    void ReplaceForTest(int viewpoint, std::unique_ptr<MazeView> view) { views_[viewpoint] = std::move(view); }

private:
    std::array<std::unique_ptr<MazeView>, 5> views_;
};
