#pragma once

// The help's side of the main window: the pop-up box (at most one), the contextual-help window
// (which, open or hidden, is the anchor the boxes are placed against), the placement members,
// the main window's layout helpers with their HelpLineY, and the reference topics and menu
// handlers of the main window's Help menu.

#include "control/HelpHooks.h"
#include "help/HelpPlacement.h"
#include "help/HelpPrinter.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <memory>
#include <optional>

class TangleryHelp;
class TangleryHelpText;

// The help the game's start-up installs in its main window.
std::unique_ptr<HelpHooks> MakeHelp(HelpHost &host);

class HelpSystem : public QObject, public HelpHooks {
    Q_OBJECT
public:
    explicit HelpSystem(HelpHost &host);
    ~HelpSystem() override;

    HelpHost &Host() const { return host_; }

    // --- The pop-up box ---
    // The box, created by the first touch (its Form_Unload clears the contextual-help window's
    // option buttons and check boxes while that window is visible).
    TangleryHelpText &Box();
    TangleryHelpText *ExistingBox() const;
    // Destroys the box if there is one.
    void DestroyBox();

    // --- The contextual-help window and the anchor ---
    // The window, created hidden by the first touch (its load steps run then).
    TangleryHelp &HelpWindow();
    TangleryHelp *ExistingHelpWindow() const;
    // The anchor rectangle (twips): the contextual-help window's, created hidden if need be.
    TwipsBox Anchor();
    PlacementScene Scene() const;
    // The main window's caption (which decides the simulated look).
    QString MainCaption() const;

    // The placement members of the main window.
    void Position();
    void SetLeft();
    void SetTop();
    void PositionLeft();
    void PositionTop();

    // Sizes and places the box by the topic's placement and prints the topic with the given
    // window's printer. Returns what went where (also kept in LastPrint).
    HelpPrint PrintTopic(HelpPrinter &printer, const HelpTopic &topic);
    HelpPrint LastPrint;

    // --- The main window's layout helpers and its flag for the detailed moving texts ---
    HelpPrinter MainPrinter;
    int DetailedMoving = 0; // -1 from the main window's Help menu, 0 from a viewpoint button

    // --- Public members of the main window that print a topic (the caller closes any box) ---
    void Score();
    void Elapsed();
    void Efficiency();
    void Difficulty();
    void TwoDOverhead();
    void AppleSide();
    void IceFlowSide();
    void ThreeDWalkThru();
    void DisplayMoving();
    void TwoDOverheadQuick();
    void AppleSideQuick();
    void IceFlowSideQuick();
    void ThreeDWalkThruQuick();
    void DisplayMovingQuick();
    void TipText();
    void Computer();
    void About();
    void Report();
    void QuickStartText();

    // --- The main window's Help menu ---
    void Help_Click() override; // the menu title opened: the box goes
    void QuickStart_Click() override;
    void HelpTanglery_Click() override;
    void MovingQuickReference_Click() override;
    void MovingDetailedExplanation_Click() override;
    void ScoringOverview_Click() override;
    void ElapsedTime_Click() override;
    void EfficiencyRating_Click() override;
    void DifficultyAdjustedRating_Click() override;
    void Tips_Click() override;
    void ComputerRequirements_Click() override;
    void AboutTanglery_Click() override;
    void Reporting_Click() override;

    // The screen's size in twips (tests may fix it).
    QSizeF ScreenTwips() const;
    std::optional<QSizeF> ScreenTwipsForTest;

private:
    void PrintMain(const HelpTopic &topic) { PrintTopic(MainPrinter, topic); }
    void PrintMainNamed(const char *name);
    void PauseAndPrint(const char *name);
    void SetAnchor(const TwipsBox &anchor);

    HelpHost &host_;
    QPointer<TangleryHelpText> box_;
    QPointer<TangleryHelp> window_;
    bool loadingWindow_ = false;
};
