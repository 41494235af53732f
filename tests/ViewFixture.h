#pragma once
// A view without a main window: the context a view is built with, made of a game state, a
// canvas and two sprites on a plain widget, the main window's pictures, a recording sound, a
// scripted random source, recording menus and a small host with level images of its own.
//
//     ViewRig rig;                              // the overhead view on the canvas
//     fixture::Build(rig.State.Maze, 1);        // a maze (tests/OverheadFixture.h)
//     rig.State.Maze.MazeState = Refreshed;
//     rig.View->Start();
//     rig.View->KeyUp(39, 0);
//
// A view of another viewpoint: ViewRig rig(AppleView). rig.StartThroughHost() starts it as the
// main window does, the other three views made on the same context hearing of the start.
#include "control/ViewSet.h"
#include "engine/Canvas.h"
#include "platform/LevelImageStore.h"
#include "platform/LevelImages.h"
#include "platform/PictureHolder.h"
#include "views/apple/AppleView.h"
#include "views/iceflow/IceFlowView.h"
#include "views/overhead/OverheadView.h"
#include "views/walkthrough/WalkThruView.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace fixture {

// Every sound asked for, as "play <name>".
struct RecordingSounds : SoundEffects {
    QStringList events;
    void PlayOh() override { events << "play oh"; }
    void PlayDog1() override { events << "play dog1"; }
    void PlayBark1() override { events << "play bark1"; }
    void PlayDog2() override { events << "play dog2"; }
    void PlayBark2() override { events << "play bark2"; }
    void PlayGulp() override { events << "play gulp"; }
    void PlaySteps() override { events << "play steps"; }
    void PlaySilence() override { events << "play silence"; }
    void Fanfare() override { events << "play fanfare"; }
    void PlayGet() override
    {
        events << "play get";
        if (RestartsBuzz) RestartsBuzz();
    }
    void PlayLaugh() override { events << "play laugh"; }
    void RestartBuzz() override
    {
        events << "restart buzz";
        if (RestartsBuzz) RestartsBuzz();
    }
    void PlaySoundFile() override { events << "play " + (SoundName ? *SoundName : QString()); }
    const QString *SoundName = nullptr; // the state's State.SoundName
    // What the main window's sound does for a get and a restart of the buzz (the view's own
    // RestartBuzz), when the rig asks for it.
    std::function<void()> RestartsBuzz;
};

// Every group of menus switched, by name. Given the state, they also keep the main window's
// menus' rules: File (and Generate with it), Convert and Help open or closed as the window's would
// be after a start in the navigation window, and the end of a run (EnableAllMenus) clears
// State.RunEnding.
struct RecordingMenus : MenuGroups {
    QStringList calls;
    GameState *State = nullptr;
    bool FileOpen = true, ConvertOpen = true, HelpOpen = true;
    void EnableMainMenus() override
    {
        calls << "EnableMainMenus";
        OpenMainMenus();
    }
    void DisableAllMenus() override
    {
        calls << "DisableAllMenus";
        FileOpen = ConvertOpen = HelpOpen = false;
    }
    void EnableAllMenus() override
    {
        calls << "EnableAllMenus";
        if (!State) return;
        State->RunEnding = 0;
        HelpOpen = true;
        OpenMainMenus();
        if (FileOpen && State->Mode == NavigationMode) ConvertOpen = true;
    }
    void SetConvertEnabled(bool on) override
    {
        calls << (on ? "ConvertOn" : "ConvertOff");
        ConvertOpen = on;
    }

private:
    void OpenMainMenus()
    {
        if (!State || FileOpen) return;
        FileOpen = true;
        ConvertOpen = State->Mode == NavigationMode && State->RunEnding == 0;
    }
};

// The window's services: level images in a store of its own, the rest recorded.
struct TestHost : ViewHost {
    PictureBox *Canvas = nullptr;
    PictureBox Staging;
    GameState *State = nullptr;
    LevelImageStore Store;
    LevelImageKeeper Images{Store};
    QStringList calls;
    QList<TimerGroup> stopped;
    bool MainWindowVisible() const override { return true; }
    void SetWaitCursor() override { calls << "wait"; }
    void SetArrowCursor() override { calls << "arrow"; }
    void ShowDrawingProgress() override { Staging.SetSurfaceSize(Rect().width(), Rect().height()); }
    void AdvanceDrawingProgress() override { calls << "advance"; }
    void CloseDrawingProgress() override { calls << "close progress"; }
    void SaveLevelImage(std::int16_t n) override { Images.Save(n, *Canvas, Staging, Rect()); }
    void ShowLevelImageFile(std::int16_t n, const QImage &background) override
    {
        Images.Show(n, *Canvas, Staging, background, Rect());
    }
    void StopViewTimers(TimerGroup group) override { stopped << group; }
    QWidget *DialogParent() override { return nullptr; }
    QRect Rect() const
    {
        const CellGeometry &g = State->Geometry;
        return QRect(g.LevelImageLeft, g.LevelImageTop, g.LevelImageWidth, g.LevelImageHeight);
    }
};

struct ViewRig {
    GameState State;
    QWidget Client; // the sprites' client area
    PictureBox *Canvas = nullptr;
    Sprite *Marker = nullptr;
    Sprite *Predator = nullptr;
    PictureBox *Picture2, *TreasureMarker, *Picture4, *PredatorFull, *PredatorFullWithTreasure;
    RecordingSounds Sound;
    ScriptedRandom Random{{0.0f, 0.3f, 0.6f, 0.9f}};
    RecordingMenus Menus;
    TestHost Host;
    GameTimer HazardTimer{QStringLiteral("HazardTimer"), 1000};
    GameTimer MazeExit{QStringLiteral("MazeExit"), 500};
    std::unique_ptr<ViewContext> Context;
    std::unique_ptr<MazeView> View;
    std::vector<std::unique_ptr<MazeView>> Others; // the other three, once StartThroughHost made them

    explicit ViewRig(Viewpoint viewpoint = OverheadView)
    {
        Canvas = new PictureBox(&Client);
        Canvas->SetBorderWidth(2);
        Canvas->SetSurfaceSize(CanvasWidth - 4, CanvasHeight - 4);
        Canvas->SetBackColor(0x00FFFFFF);
        Canvas->SetFillColor(0x00FFFFFF);
        Marker = new Sprite(&Client);
        Predator = new Sprite(&Client);
        Picture2 = PictureHolder(&Client, QStringLiteral("Picture2.png"));
        TreasureMarker = PictureHolder(&Client, QStringLiteral("TreasureMarker.png"));
        Picture4 = PictureHolder(&Client, QStringLiteral("Picture4.png"));
        PredatorFull = PictureHolder(&Client, QStringLiteral("PredatorFull.png"));
        PredatorFullWithTreasure = PictureHolder(&Client, QStringLiteral("PredatorFullWithTreasure.png"));
        Host.Canvas = Canvas;
        Sound.SoundName = &State.SoundName;
        Host.State = &State;
        State.Choices.Viewpoint = viewpoint;
        State.Mode = NavigationMode;
        State.UpDownColor = GameState::DesignUpDownColor;
        State.WalkThruSecondsPerMove = GameState::DesignWalkThruSecondsPerMove;
        State.IceFlowSecondsPerMove = GameState::DesignIceFlowSecondsPerMove;
        MainPictures pictures{Picture2, TreasureMarker, Picture4, PredatorFull, PredatorFullWithTreasure};
        Context.reset(new ViewContext{State, *Canvas, *Marker, *Predator, pictures, Sound, Random, Menus, Host,
                                      HazardTimer, MazeExit});
        switch (viewpoint) {
        case AppleView: View = MakeAppleView(*Context); break;
        case WalkThruView: View = MakeWalkThruView(*Context); break;
        case IceFlowView: View = MakeIceFlowView(*Context); break;
        default: View = MakeOverheadView(*Context); break;
        }
    }
    GameColor At(int x, int y) const { return Canvas->Point(x, y); }

    // The other three viewpoints' views on the same context (made once).
    void MakeOthers()
    {
        if (!Others.empty()) return;
        for (int v = OverheadView; v <= IceFlowView; ++v)
            if (v != View->Id()) Others.push_back(MakeView(Viewpoint(v), *Context));
    }
    // Starts the view by the host's rule (StartView, control/ViewSet.h).
    void StartThroughHost()
    {
        MakeOthers();
        std::vector<MazeView *> all{View.get()};
        for (auto &v : Others) all.push_back(v.get());
        StartView(*View, all);
    }
    // A timer of one of the other views by name (nullptr when none has it).
    GameTimer *OtherTimer(const QString &name)
    {
        MakeOthers();
        for (auto &v : Others)
            for (GameTimer *t : v->Timers())
                if (t->Name() == name) return t;
        return nullptr;
    }
};

} // namespace fixture
