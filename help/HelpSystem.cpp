// HelpSystem: the pop-up box and the contextual-help window made when first needed, the
// placement members, the main window's topics, and the handlers of its Help menu.
#include "help/HelpSystem.h"

#include "engine/Maze.h"
#include "help/HelpTexts.h"
#include "help/TangleryHelp.h"
#include "help/TangleryHelpText.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QScreen>

std::unique_ptr<HelpHooks> MakeHelp(HelpHost &host) { return std::make_unique<HelpSystem>(host); }

// The main printer writes straight into the host's own line variable, so the host must outlive
// this object.
HelpSystem::HelpSystem(HelpHost &host) : host_(host) { MainPrinter.UseLineY(host.HelpLineY()); }

HelpSystem::~HelpSystem()
{
    if (box_) {
        // The handler uses window_ and host_, so it is dropped before the box is deleted during
        // teardown.
        box_->OnUnload = nullptr;
        delete box_.data();
    }
    delete window_.data();
}

TangleryHelpText *HelpSystem::ExistingBox() const { return box_.data(); }
TangleryHelp *HelpSystem::ExistingHelpWindow() const { return window_.data(); }

// --- The pop-up box ---

TangleryHelpText &HelpSystem::Box()
{
    if (box_ && !box_->Unloading()) return *box_;
    auto *box = new TangleryHelpText();
    box_ = box;
    box->OnUnload = [this, box] {
        // Form_Unload: a contextual-help window on the screen gets its controls cleared.
        if (window_ && window_->isVisible()) window_->ClearSelections();
        if (box_ == box) box_ = nullptr;
        host_.SetHelpTextBox(nullptr);
    };
    // A press on the open contextual-help window with any button but the left one leaves the box
    // as it was; the activation that the click gave that window comes before the press.
    box->MayTakeFocusBack = [this] {
        return window_ && window_->isVisible() && QApplication::activeWindow() == window_;
    };
    host_.SetHelpTextBox(box);
    return *box;
}

void HelpSystem::DestroyBox()
{
    // Goes through Unload rather than a plain delete, so that the box's own closing steps run.
    if (box_) box_->Unload();
}

// --- The contextual-help window and the anchor ---

TangleryHelp &HelpSystem::HelpWindow()
{
    if (window_ && !window_->Unloaded()) return *window_;
    auto *window = new TangleryHelp(*this);
    // Stored before Form_Load, because the load runs Position, which writes the anchor through
    // window_.
    window_ = window;
    loadingWindow_ = true;
    window->Form_Load();
    loadingWindow_ = false;
    return *window;
}

TwipsBox HelpSystem::Anchor() { return HelpWindow().AnchorBox(); }

// Takes the whole primary screen, not just the area free of task bars, and falls back to 640 by
// 480 pixels when there is no screen.
QSizeF HelpSystem::ScreenTwips() const
{
    if (ScreenTwipsForTest) return *ScreenTwipsForTest;
    QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(640, 480);
    return QSizeF(size.width() * double(TwipsPerPixel), size.height() * double(TwipsPerPixel));
}

PlacementScene HelpSystem::Scene() const
{
    PlacementScene s;
    QWidget *main = host_.Window();
    // Without a main window the caption stays empty, so PositionAnchor picks the 5265 by 5230
    // rectangle.
    if (main) {
        s.mainCaption = main->windowTitle();
        s.mainLeft = main->x() * double(TwipsPerPixel);
        s.mainTop = main->y() * double(TwipsPerPixel);
    }
    s.mainWidth = host_.MainWidthTwips();
    const QSizeF screen = ScreenTwips();
    s.screenWidth = screen.width();
    s.screenHeight = screen.height();
    return s;
}

QString HelpSystem::MainCaption() const
{
    QWidget *main = host_.Window();
    return main ? main->windowTitle() : QString();
}

void HelpSystem::SetAnchor(const TwipsBox &anchor) { HelpWindow().SetAnchorBox(anchor); }

void HelpSystem::Position()
{
    // The window's own load runs Position while the window is being created.
    const TwipsBox anchor = PositionAnchor(Scene());
    if (loadingWindow_)
        window_->SetAnchorBox(anchor);
    else
        SetAnchor(anchor);
}

// Changes only Left and keeps the box's size and Top. The leading :: picks the free function,
// which this member's name would otherwise hide.
void HelpSystem::SetLeft()
{
    TwipsBox box = Box().Geometry();
    ::SetLeft(box, Anchor());
    Box().SetGeometry(box);
}

void HelpSystem::SetTop()
{
    TwipsBox box = Box().Geometry();
    ::SetTop(box, Anchor());
    Box().SetGeometry(box);
}

void HelpSystem::PositionLeft()
{
    // Must come first: both the centring and the Top of 600 twips below the anchor read the
    // rectangle it sets.
    Position();
    SetLeft();
    TwipsBox box = Box().Geometry();
    box.Top = Anchor().Top + 600;
    Box().SetGeometry(box);
}

// Mirrors PositionLeft: Left is fixed at 455 twips from the anchor and the box is centred
// vertically.
void HelpSystem::PositionTop()
{
    Position();
    TwipsBox box = Box().Geometry();
    box.Left = Anchor().Left + 455;
    Box().SetGeometry(box);
    SetTop();
}

HelpPrint HelpSystem::PrintTopic(HelpPrinter &printer, const HelpTopic &topic)
{
    const PlacementResult placed = PlaceBox(topic.placement, topic.width, topic.height, Scene(), Anchor());
    // Saved only when the placement re-centred it; later topics that do not re-centre are then
    // placed against this anchor.
    if (placed.positioned) SetAnchor(placed.anchor);
    TangleryHelpText &box = Box();
    box.SetGeometry(placed.box);
    printer.ShowBox = [&box] { box.ShowBox(); };
    LastPrint = printer.Print(box.Surface(), topic);
    // The callback refers to this particular box, which may be destroyed before the printer is
    // used again.
    printer.ShowBox = nullptr;
    return LastPrint;
}

// --- Topics of the main window ---

void HelpSystem::PrintMainNamed(const char *name)
{
    if (const HelpTopic *topic = FindHelpTopic(QString::fromLatin1(name))) PrintMain(*topic);
}

void HelpSystem::Score() { PrintMainNamed("Score"); }
void HelpSystem::Elapsed() { PrintMainNamed("Elapsed"); }
void HelpSystem::Efficiency() { PrintMainNamed("Efficiency"); }
void HelpSystem::Difficulty() { PrintMainNamed("Difficulty"); }
void HelpSystem::TipText() { PrintMainNamed("TipText"); }
void HelpSystem::Computer() { PrintMainNamed("Computer"); }
void HelpSystem::About() { PrintMainNamed("About"); }
void HelpSystem::Report() { PrintMainNamed("Report"); }
void HelpSystem::QuickStartText() { PrintMainNamed("QuickStart_Click"); }

// These four print a given viewpoint whatever the host has selected; the header line appears only
// while DetailedMoving is -1.
void HelpSystem::TwoDOverhead() { PrintMain(DetailedMovingTopic(OverheadView, DetailedMoving == -1)); }
void HelpSystem::AppleSide() { PrintMain(DetailedMovingTopic(AppleView, DetailedMoving == -1)); }
void HelpSystem::IceFlowSide() { PrintMain(DetailedMovingTopic(IceFlowView, DetailedMoving == -1)); }
void HelpSystem::ThreeDWalkThru() { PrintMain(DetailedMovingTopic(WalkThruView, DetailedMoving == -1)); }

void HelpSystem::TwoDOverheadQuick() { PrintMain(QuickMovingTopic(OverheadView, host_.MazeDepth())); }
void HelpSystem::AppleSideQuick() { PrintMain(QuickMovingTopic(AppleView, host_.MazeDepth())); }
void HelpSystem::IceFlowSideQuick() { PrintMain(QuickMovingTopic(IceFlowView, host_.MazeDepth())); }
void HelpSystem::ThreeDWalkThruQuick() { PrintMain(QuickMovingTopic(WalkThruView, host_.MazeDepth())); }

// The Moving items explain the viewpoint selected on the main window; with none selected,
// nothing is printed.
void HelpSystem::DisplayMoving()
{
    const int viewpoint = host_.SelectedViewpoint();
    // Relies on the viewpoints being numbered 1 to 4 from OverheadView to IceFlowView, so the 0
    // for no selection falls out.
    if (viewpoint >= OverheadView && viewpoint <= IceFlowView)
        PrintMain(DetailedMovingTopic(viewpoint, DetailedMoving == -1));
}

void HelpSystem::DisplayMovingQuick()
{
    const int viewpoint = host_.SelectedViewpoint();
    if (viewpoint >= OverheadView && viewpoint <= IceFlowView)
        PrintMain(QuickMovingTopic(viewpoint, host_.MazeDepth()));
}

// --- The main window's Help menu ---

void HelpSystem::Help_Click() { DestroyBox(); }

void HelpSystem::HelpTanglery_Click()
{
    // Shown, it takes the activation; its first activation prints the introduction, whose box
    // then holds the focus.
    HelpWindow().show();
}

void HelpSystem::MovingQuickReference_Click() { DisplayMovingQuick(); }

void HelpSystem::MovingDetailedExplanation_Click()
{
    // Set before DisplayMoving, which reads it to choose the form with the header line. Unlike the
    // reference topics, the two Moving items do not pause the maze.
    DetailedMoving = -1;
    DisplayMoving();
}

// The reference topics pause the game first; a topic whose text is not there does nothing.
void HelpSystem::PauseAndPrint(const char *name)
{
    // Looked up before pausing, so an unknown name leaves the game running.
    const HelpTopic *topic = FindHelpTopic(QString::fromLatin1(name));
    if (!topic) return;
    host_.PauseMaze();
    PrintMain(*topic);
}

// The strings are topic names from the tables, not handler names, and must match them exactly.
// Score() prints the same topic as ScoringOverview_Click, but without the pause.
void HelpSystem::QuickStart_Click() { PauseAndPrint("QuickStart_Click"); }
void HelpSystem::ScoringOverview_Click() { PauseAndPrint("Score"); }
void HelpSystem::ElapsedTime_Click() { PauseAndPrint("Elapsed"); }
void HelpSystem::EfficiencyRating_Click() { PauseAndPrint("Efficiency"); }
void HelpSystem::DifficultyAdjustedRating_Click() { PauseAndPrint("Difficulty"); }
void HelpSystem::Tips_Click() { PauseAndPrint("TipText"); }
void HelpSystem::ComputerRequirements_Click() { PauseAndPrint("Computer"); }
void HelpSystem::AboutTanglery_Click() { PauseAndPrint("About"); }
void HelpSystem::Reporting_Click() { PauseAndPrint("Report"); }
