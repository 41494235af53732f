#pragma once

// The "2-D Side (Type 2)" viewpoint: a strip of ice on a river at night, one row of the maze at
// a time, seen from the side. The man walks the strip, two polar dogs run after him and bark on
// the bank, the river flows under the ice, and the melting spot (the hazard) cracks the ice; if
// the man stands on it he falls through. It owns the man's, the dogs', the water's and the
// melt's timers, its state (State.IceFlow) and its picture store (IceForm).
//
// Its pieces: the start, the keys, the hazard's step and the file (IceFlowView.cpp), the man's
// six timers (IceFlowMan.cpp), the strip, the dogs, the river and the melting
// (IceFlowScenery.cpp).

#include "views/MazeView.h"
#include "views/iceflow/IceFlowPictures.h"
#include "views/iceflow/IceForm.h"

class IceFlowMazeView : public MazeView {
public:
    explicit IceFlowMazeView(ViewContext &context);
    ~IceFlowMazeView() override;

    Viewpoint Id() const override { return IceFlowView; }
    // StartIceFlowView: by MazeState, a fresh run-in, a conversion in current state or a
    // suspended load.
    void Start() override;
    void KeyUp(int keyCode, int shift) override;
    // The spot's x and the melting. True (the keys stay closed) while one of the man's walks or
    // his sinking runs: they give the keys back themselves.
    bool HazardStep() override;
    int HazardInterval() const override { return 4000; }
    void StopTimers(TimerGroup group) override;
    std::vector<GameTimer *> Timers() override;
    void UnloadPictures() override;
    bool PicturesLoaded() const override { return store_ != nullptr; }
    void SaveTo(MazeFileRecord &record) const override;
    void LoadFrom(const MazeFileRecord &record) override;

    // The pictures the view draws.
    const IceFlowPictures &Pictures() const { return pictures_; }

    // Drawing.
    void DrawIceFlowStrip();
    void SetIceFlowManX();
    void DrawWolfArrival();
    void DrawStripDots(int x);
    void DrawIceCracks(int x);
    void HealIceCracks(int x);

    // True while one of the man's walks (left, right, front, rear) runs.
    bool ManWalking() const;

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
    void ManLooking_Timer();
    void MoveManLeft_Timer();
    void MoveManRight_Timer();
    void MoveManFront_Timer();
    void MoveManRear_Timer();
    void ManSinking_Timer();
    void IceMeltTimer_Timer();
    void FlowingWater_Timer();
    void Wolf1InPlace_Timer();
    void Wolf2InPlace_Timer();
    void Wolf1Running_Timer();
    void Wolf2Running_Timer();

private:
    void HorizontalMove(int d);
    void ChangeOfRow(bool rear);
    void ManEnters();
    void ManLeavesThroughExit();
    // Gives the keys back, unless one of the man's walks or his sinking runs or the run is
    // ending: those give them back themselves, or never.
    void GiveInputBack();
    void DrawWolvesInPlace();
    void Draw(const QImage &picture, int x, int y, bool mirrored = false, RasterOp op = RasterOp::SrcCopy);
    void Rest() {} // a silent frame of a bark cycle (Wolf1Rest, Wolf2Rest)
    bool TrailMarking() const { return ctx.State.Choices.TrailMarking == 1; }
    bool Hazard() const { return ctx.State.Choices.Hazard == 1; }
    std::int32_t CellValue(int cell) const;

    std::unique_ptr<IceForm> store_;
    IceFlowPictures pictures_;
    // What the view works on, under short names.
    PictureBox &canvas_;
    MazeModel &m_;
    RunCounters &run_;
    HazardState &hazard_;
    IceFlowState &ice_;
    std::int16_t &iceColumnBase_;
    std::int16_t &manColumn_;
};

// The view of the viewpoint (the views layer makes it: views/Viewpoints.cpp).
std::unique_ptr<MazeView> MakeIceFlowView(ViewContext &context);
