#pragma once

// The main window's four viewpoints, in Viewpoint order, and the one selected; and the host's
// rule between them when one starts.

#include "views/Viewpoints.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

// Starts a view by the host's rule: first every other view of the game hears which one starts
// and stops its own timers (TimerGroup::OtherViewStart); no view stops another's.
inline void StartView(MazeView &starting, const std::vector<MazeView *> &views)
{
    for (MazeView *v : views) {
        if (v == &starting) continue;
        v->OtherViewStarts(starting.Id());
        v->StopTimers(TimerGroup::OtherViewStart);
    }
    starting.Start();
}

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
    // Starts the view of the viewpoint selected in the state (StartView).
    void StartCurrent(const GameState &state) const
    {
        StartView(Current(state), {views_[OverheadView].get(), views_[AppleView].get(), views_[WalkThruView].get(),
                                   views_[IceFlowView].get()});
    }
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
