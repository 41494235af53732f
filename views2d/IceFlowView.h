#pragma once

// The "2-D Side (Type 2)" viewpoint: one row at a time as a strip of ice on a river at night,
// the player a man chased by polar dogs. Not drawn yet: it starts as an empty canvas. It owns
// the man's, the wolves', the water's and the melt's timers, its state (State.IceFlow) and its
// picture store (IceForm).

#include "views2d/IceForm.h"
#include "views2d/MazeView.h"

class IceFlowMazeView : public MazeView {
public:
    explicit IceFlowMazeView(ViewContext &context);
    ~IceFlowMazeView() override;

    Viewpoint Id() const override { return IceFlowView; }
    void Start() override;
    void KeyUp(int keyCode, int shift) override;
    bool HazardStep() override;
    int HazardInterval() const override { return 4000; }
    void StopTimers(TimerGroup group) override;
    std::vector<GameTimer *> Timers() override;
    void UnloadPictures() override { pictures_.reset(); }
    bool PicturesLoaded() const override { return pictures_ != nullptr; }
    void SaveTo(MazeFileRecord &record) const override;
    void LoadFrom(const MazeFileRecord &record) override;

    // The view's timers (design intervals), their ticks below.
    GameTimer ManLooking{QStringLiteral("ManLooking"), 300};
    GameTimer MoveManLeft{QStringLiteral("MoveManLeft"), 200};
    GameTimer MoveManRight{QStringLiteral("MoveManRight"), 200};
    GameTimer MoveManFront{QStringLiteral("MoveManFront"), 400};
    GameTimer MoveManRear{QStringLiteral("MoveManRear"), 400};
    GameTimer ManSinking{QStringLiteral("ManSinking"), 1000};
    GameTimer IceMeltTimer{QStringLiteral("IceMeltTimer"), 250};
    GameTimer FlowingWater{QStringLiteral("FlowingWater"), 150};
    GameTimer Wolf1InPlace{QStringLiteral("Wolf1InPlace"), 400};
    GameTimer Wolf2InPlace{QStringLiteral("Wolf2InPlace"), 400};
    GameTimer Wolf1Running{QStringLiteral("Wolf1Running"), 85};
    GameTimer Wolf2Running{QStringLiteral("Wolf2Running"), 85};
    void ManLooking_Timer() {}
    void MoveManLeft_Timer() {}
    void MoveManRight_Timer() {}
    void MoveManFront_Timer() {}
    void MoveManRear_Timer() {}
    void ManSinking_Timer() {}
    void IceMeltTimer_Timer() {}
    void FlowingWater_Timer() {}
    void Wolf1InPlace_Timer() {}
    void Wolf2InPlace_Timer() {}
    void Wolf1Running_Timer() {}
    void Wolf2Running_Timer() {}

private:
    std::unique_ptr<IceForm> pictures_;
};
