// The contextual-help window: the tables of its copied controls and menus, their presses and
// clicks printing their texts, the anchor, its blinking caption, its two looks and its
// introduction.
#include "help/TangleryHelp.h"

#include "help/HelpSystem.h"
#include "help/HelpTexts.h"
#include "help/TangleryHelpText.h"
#include "platform/Activation.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/ShapeOutline.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <cmath>

namespace {

const QString kCaption = QStringLiteral("Tanglery Contextual Help");
constexpr int kActivationWaitMs = 500;

// Setting the anchor and reading it back both round through here; AnchorBox can recognise an
// unmoved window only because the two agree.
int NearestPixel(double twips) { return int(std::lround(twips / TwipsPerPixel)); }

} // namespace

// A frame's row must come before the rows naming it as parent, because BuildControls looks the
// parent up among the controls already made. Places are in twips, relative to the frame for a
// child and to the main window's layout for the rest.
const std::vector<SimulatedControl> &SimulatedControls()
{
    using C = SimulatedControl;
    static const std::vector<SimulatedControl> table = {
        {"Frame4", C::Frame, "Select Viewpoint", nullptr, 510, 300, 1845, 1620},
        {"Option1", C::Option, "2-D Overhead", "Frame4", 150, 300, 1335, 200},
        {"Option2", C::Option, "2-D Side (Type 1)", "Frame4", 150, 600, 1545, 195},
        {"Option4", C::Option, "2-D Side (Type 2)", "Frame4", 150, 900, 1575, 195},
        {"Option3", C::Option, "3-D Walkthrough", "Frame4", 150, 1200, 1545, 200},
        {"Frame5", C::Frame, "Maze Options", nullptr, 510, 2280, 1845, 1620},
        {"Check1", C::Check, "Trail Marking", "Frame5", 150, 300, 1365, 200},
        {"Check4", C::Check, "Numbered Views", "Frame5", 150, 600, 1665, 195},
        {"Check2", C::Check, "Hidden Treasure", "Frame5", 150, 900, 1545, 200},
        {"Check3", C::Check, "Hazard", "Frame5", 150, 1200, 1545, 200},
        {"Frame1", C::Frame, " Enter Maze Length", nullptr, 2775, 300, 1845, 885},
        {"Text1", C::Text, "", "Frame1", 150, 350, 285, 300},
        {"Label4", C::Label, "(3 to 50 Cells)", "Frame1", 600, 385, 1005, 195},
        {"Frame2", C::Frame, "Enter Maze Width", nullptr, 2769, 1650, 1845, 885},
        {"Text2", C::Text, "", "Frame2", 150, 350, 285, 300},
        {"Label5", C::Label, "(3 to 35 Cells)", "Frame2", 600, 385, 1035, 195},
        {"Frame3", C::Frame, "Enter Maze Depth", nullptr, 2769, 3015, 1845, 885},
        {"Text3", C::Text, "", "Frame3", 150, 350, 285, 300},
        {"Label6", C::Label, "(1 to 10 Levels)", "Frame3", 600, 385, 1185, 255},
    };
    return table;
}

// The rows are a menu tree written depth first. A row followed by a deeper one becomes a submenu,
// and a row without a name is a separator. A level may rise by only one from row to row, since
// each entry is added to the menu last opened above it. The names are also the keys of the click
// handlers.
const std::vector<SimulatedMenuEntry> &SimulatedMenus()
{
    static const std::vector<SimulatedMenuEntry> table = {
        {0, "File", "File"},
        {1, "LoadMaze", "Load Maze"},
        {2, "LoadSuspended", "In Suspended State"},
        {2, "LoadRefreshed", "In Refreshed State"},
        {1, "SaveMaze", "Save Maze"},
        {2, "Save", "Save"},
        {2, "SaveAs", "Save As "},
        {1, nullptr, "-"},
        {1, "Exit", "Exit"},
        {0, "Generate", "Generate Maze"},
        {1, "Same", "With Same Specifications"},
        {1, "Different", "With Different Specifications"},
        {1, nullptr, "-"},
        {1, "Refreshen", "Refresh Current Maze"},
        {0, "Convert", "Convert Viewpoint"},
        {1, "Overhead", "To 2-D Overhead "},
        {2, "CurrentOver", "In Current State"},
        {2, "RefreshedOver", "In Refreshed State"},
        {1, "Side", "To 2-D Side (Type 1) - Apple"},
        {2, "CurrentSide", "In Current State"},
        {2, "RefreshedSide", "In Refreshed State"},
        {1, "IceFlow", "To 2-D Side (Type2) - Ice Flow"},
        {2, "CurrentIceFlow", "In Current State"},
        {2, "RefreshedIceFlow", "In Refreshed State"},
        {1, "Walkthrough", "To 3-D Walkthrough"},
        {2, "CurrentWalkthrough", "In Current State"},
        {2, "RefreshedWalkthrough", "In Refreshed State"},
        {0, "Help", "Help"},
        {1, "HelpQuickStart", "Quick Start Instructions"},
        {1, nullptr, "-"},
        {1, "TangleryHelp", "Tanglery Contextual Help"},
        {1, nullptr, "-"},
        {1, "Moving", "Moving"},
        {2, "HelpMovingQuickReference", "Quick Reference"},
        {2, "HelpMovingDetailedExplanation", "Detailed Explanation"},
        {1, nullptr, "-"},
        {1, "Scoring", "Scoring"},
        {2, "ScoringOverview", "Scoring Overview"},
        {2, "ElapsedTime", "Elapsed Time"},
        {2, "EfficiencyRating", "Efficiency Rating"},
        {2, "DifficultyAdjustedRating", "Standardized Rating"},
        {1, nullptr, "-"},
        {1, "Tips", "Tips"},
        {1, nullptr, "-"},
        {1, "ComputerRequirements", "Computer Requirements"},
        {1, nullptr, "-"},
        {1, "AboutTanglery", "About Tanglery"},
        {1, nullptr, "-"},
        {1, "Reporting", "Reporting Problems/Suggestions "},
    };
    return table;
}

// Form_Load is not run here: HelpSystem::HelpWindow stores the pointer first and then calls it,
// because the load goes through HelpSystem::Position, which writes to that stored window.
TangleryHelp::TangleryHelp(HelpSystem &help) : Form(FormFrame::FramedWithMenu), help_(help)
{
    LoadGameFonts();
    const QFont font = GameFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    setFont(font);
    menuBar()->setFont(font);
    // A fixed single border with its close box, no minimise or maximise button.
    setWindowFlags(FixedWindowFlags());
    SetCaption(kCaption);
    BuildMenus();
    BuildControls();
    ClientArea()->setAutoFillBackground(true);
    // Presses on the bare area between the controls arrive through this filter and end in
    // Form_MouseDown.
    ClientArea()->installEventFilter(this);
    Timer1.SetHandler([this] { Timer1_Timer(); });

    Activation::Instance().Register(this);
}

TangleryHelp::~TangleryHelp() { Activation::Instance().Unregister(this); }

bool TangleryHelp::event(QEvent *event)
{
    const bool handled = Form::event(event);
    // The first activation's work waits for the window system to make the window active, so
    // that the introduction's box comes after it and keeps the focus; a window system that
    // never activates it gets the work a moment after the window is shown.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    // Every press on the window passes its window-system window first, whichever control takes it.
    if (event->type() == QEvent::Show && windowHandle()) windowHandle()->installEventFilter(this);
    // Whichever comes second, the real activation or this timer, finds IntroShown already set and
    // does nothing. With this window as its context, the timer's call is dropped if the window is
    // destroyed first.
    if (event->type() == QEvent::Show && IntroShown == 0)
        QTimer::singleShot(kActivationWaitMs, this, [this] {
            // The window may have been hidden or closed during the wait; the introduction must not
            // appear, nor the main window be hidden, for a window that is no longer on the screen.
            if (isVisible()) Form_Activate();
        });
    return handled;
}

// Creates the widgets from the table, records them under their names in both directions, and then
// fills the typed members from those records. The event filter needs the widget-to-name direction
// to tell which text a press asks for.
void TangleryHelp::BuildControls()
{
    QWidget *client = ClientArea();
    Shape1 = new ShapeOutline(client);
    QRect shape = TwipsRect(120, 60, 4905, 4170);
    shape.moveTopLeft(MainToClient(shape.left(), shape.top()));
    Shape1->setGeometry(shape);

    for (const SimulatedControl &c : SimulatedControls()) {
        // A parent's name that is not yet in the map would give a null parent, and the widget
        // would become a window of its own.
        QWidget *parent = c.parent ? controls_.value(QString::fromLatin1(c.parent)) : client;
        const QString caption = QString::fromLatin1(c.caption);
        QWidget *w = nullptr;
        switch (c.kind) {
        case SimulatedControl::Frame: w = new QGroupBox(caption, parent); break;
        case SimulatedControl::Option: w = new QRadioButton(caption, parent); break;
        case SimulatedControl::Check: w = new QCheckBox(caption, parent); break;
        case SimulatedControl::Text: {
            auto *edit = new QLineEdit(parent);
            edit->setReadOnly(true);
            w = edit;
            break;
        }
        case SimulatedControl::Label: {
            auto *label = new QLabel(caption, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = label;
            break;
        }
        }
        QRect r = TwipsRect(c.left, c.top, c.width, c.height);
        // Only top-level rows are converted to client coordinates; a child's place is already
        // relative to its frame.
        if (!c.parent) r.moveTopLeft(MainToClient(r.left(), r.top()));
        w->setGeometry(r);
        const QString name = QString::fromLatin1(c.name);
        controls_.insert(name, w);
        controlNames_.insert(w, name);
        w->installEventFilter(this);
    }
    // These lookups cast without checking, so a name's kind in the table must agree with the
    // helper used for it below.
    auto group = [this](const char *n) { return static_cast<QGroupBox *>(controls_.value(QString::fromLatin1(n))); };
    auto option = [this](const char *n) {
        return static_cast<QRadioButton *>(controls_.value(QString::fromLatin1(n)));
    };
    auto check = [this](const char *n) { return static_cast<QCheckBox *>(controls_.value(QString::fromLatin1(n))); };
    auto text = [this](const char *n) { return static_cast<QLineEdit *>(controls_.value(QString::fromLatin1(n))); };
    auto label = [this](const char *n) { return static_cast<QLabel *>(controls_.value(QString::fromLatin1(n))); };
    Frame1 = group("Frame1"), Frame2 = group("Frame2"), Frame3 = group("Frame3"), Frame4 = group("Frame4");
    Frame5 = group("Frame5");
    Option1 = option("Option1"), Option2 = option("Option2"), Option3 = option("Option3"), Option4 = option("Option4");
    Check1 = check("Check1"), Check2 = check("Check2"), Check3 = check("Check3"), Check4 = check("Check4");
    Text1 = text("Text1"), Text2 = text("Text2"), Text3 = text("Text3");
    Label4 = label("Label4"), Label5 = label("Label5"), Label6 = label("Label6");
    // The outline goes beneath its siblings so that it does not cover the controls.
    Shape1->lower();

    // The canvas of the navigation look: white, no handlers, swallowing the clicks it covers.
    Picture1 = new PictureBox(client);
    Picture1->SetBorderWidth(2);
    Picture1->SetBackColor(0x00FFFFFF);
    // A starting size only; SetSimulationMode gives the canvas its full size when the navigation
    // look is used.
    Picture1->SetSurfaceSize(19, 19);
    Picture1->OnMouseDown = [](QMouseEvent *) {};
    Picture1->move(0, 0);
    Picture1->hide();
    Picture1->setEnabled(false);
}

// Walks the table once, with a stack holding the open menu of each level, and then fills the
// handlers by item name. Filling them after the actions are connected is fine because
// MenuItem_Click looks the handler up at the time of the click.
void TangleryHelp::BuildMenus()
{
    std::vector<QMenu *> open; // the menu of each level being filled
    const auto &table = SimulatedMenus();
    for (size_t i = 0; i < table.size(); ++i) {
        const SimulatedMenuEntry &e = table[i];
        const QString caption = QString::fromLatin1(e.caption);
        const bool submenu = i + 1 < table.size() && table[i + 1].level > e.level;
        // Drops the menus deeper than this entry's parent. After "Save As " at level 2, the
        // separator at level 1 cuts the stack to one menu, so it goes into File and not into Save
        // Maze.
        open.resize(size_t(e.level));
        if (!e.name) {
            open.back()->addSeparator();
            continue;
        }
        const QString name = QString::fromLatin1(e.name);
        if (e.level == 0 || submenu) {
            QMenu *menu = e.level == 0 ? menuBar()->addMenu(caption) : open.back()->addMenu(caption);
            // Only menu bar titles close the pop-up box; opening a submenu leaves things as they
            // are.
            if (e.level == 0) connect(menu, &QMenu::aboutToShow, this, [this] { MenuTitle_Click(); });
            menus_.insert(name, menu);
            items_.insert(name, menu->menuAction());
            open.push_back(menu);
        } else {
            QAction *a = open.back()->addAction(caption);
            connect(a, &QAction::triggered, this, [this, name] { MenuItem_Click(name); });
            items_.insert(name, a);
        }
    }

    // What each item does: most print their own text; the reference topics print the main
    // window's.
    for (const char *own :
         {"LoadSuspended", "LoadRefreshed", "Save", "SaveAs", "Exit", "Same", "Different", "Refreshen", "CurrentOver",
          "RefreshedOver", "CurrentSide", "RefreshedSide", "CurrentIceFlow", "RefreshedIceFlow", "CurrentWalkthrough",
          "RefreshedWalkthrough", "HelpQuickStart", "HelpMovingQuickReference", "HelpMovingDetailedExplanation"}) {
        // An item's text is found by its name plus a suffix, for example "Exit" gives
        // "Exit_Click". Renaming an item in the table therefore also needs its entry here and its
        // topic renamed.
        const QString topic = QString::fromLatin1(own) + QStringLiteral("_Click");
        itemHandlers_.insert(QString::fromLatin1(own), [this, topic] { PrintOwn(topic); });
    }
    itemHandlers_.insert(QStringLiteral("TangleryHelp"), [this] { ShowHelpIntro(); });
    const std::pair<const char *, void (HelpSystem::*)()> shared[] = {
        {"ScoringOverview", &HelpSystem::Score},
        {"ElapsedTime", &HelpSystem::Elapsed},
        {"EfficiencyRating", &HelpSystem::Efficiency},
        {"DifficultyAdjustedRating", &HelpSystem::Difficulty},
        {"Tips", &HelpSystem::TipText},
        {"ComputerRequirements", &HelpSystem::Computer},
        {"AboutTanglery", &HelpSystem::About},
        {"Reporting", &HelpSystem::Report},
    };
    // The member pointer is copied into each handler, since the local array is gone by the time an
    // item is clicked.
    for (const auto &[name, member] : shared)
        itemHandlers_.insert(QString::fromLatin1(name), [this, member = member] { MainMember(member); });
}

// --- Anchor ---

TwipsBox TangleryHelp::AnchorBox() const
{
    // The place as set, unless the player has moved the window since.
    const double left = x() == NearestPixel(left_) ? left_ : x() * double(TwipsPerPixel);
    // Each coordinate is judged on its own. While the window still stands at the pixel its stored
    // twips round to, the exact twips are returned, so repeated placements do not pick up rounding
    // errors.
    const double top = y() == NearestPixel(top_) ? top_ : y() * double(TwipsPerPixel);
    return TwipsBox{left, top, double(WidthTwips()), double(HeightTwips())};
}

void TangleryHelp::SetAnchorBox(const TwipsBox &box)
{
    // The exact twips are kept beside the rounded move below, as AnchorBox compares the two.
    left_ = box.Left;
    top_ = box.Top;
    // Sizes are compared as whole twips, and the window is resized only when one of them differs.
    if (int(box.Width) != WidthTwips() || int(box.Height) != HeightTwips())
        SetSizeTwips(int(box.Width), int(box.Height));
    move(NearestPixel(box.Left), NearestPixel(box.Top));
}

// --- Events ---

void TangleryHelp::Form_Load()
{
    // Position goes first because the navigation look chooses a place of its own, which must be
    // the one that remains.
    help_.Position();
    SetSimulationMode();
}

// Runs at every activation but does its work only while IntroShown is 0, so returning to the
// window later does not print the introduction again.
void TangleryHelp::Form_Activate()
{
    if (IntroShown != 0) return;
    // The look is chosen again because the window may have been created hidden, merely as the
    // anchor, while the main window had another caption.
    SetSimulationMode();
    if (QWidget *main = help_.Host().Window()) main->hide();
    ShowHelpIntro();
    IntroShown = 1;
}

// Undoes what the first activation did: the main window comes back and IntroShown returns to 0.
// The flag at the top makes a repeated close harmless.
void TangleryHelp::Form_Unload()
{
    if (unloaded_) return;
    // This comes before hide() because the box's unload handler clears the selections only while
    // this window is visible.
    ClosePopUp();
    IntroShown = 0;
    if (QWidget *main = help_.Host().Window()) main->show();
    help_.DestroyBox();
    unloaded_ = true;
    Timer1.SetEnabled(false);
    hide();
    // Deletion is deferred because this can run inside the window's own closeEvent. HelpSystem
    // holds the window by QPointer, which becomes null when the deletion happens.
    deleteLater();
}

void TangleryHelp::closeEvent(QCloseEvent *event)
{
    // The event is refused so that Qt does not carry out its own close; Form_Unload does the
    // hiding and the deletion.
    event->ignore();
    Form_Unload();
}

// An unset BlinkOn counts as off. The first tick therefore blanks the caption and sets it to true,
// the second restores the caption and sets it to false, and so on.
void TangleryHelp::Timer1_Timer()
{
    SetCaption(BlinkOn.value_or(false) ? kCaption : QString());
    BlinkOn = !BlinkOn.value_or(false);
}

// A left press on the bare window dismisses the box and clears the selections even when no box is
// open; other buttons do nothing.
void TangleryHelp::Form_MouseDown(Qt::MouseButton button)
{
    if (button != Qt::LeftButton) return;
    ClearSelections();
    ClosePopUp();
}

void TangleryHelp::ClearSelections()
{
    // Radio buttons that exclude each other refuse to leave none selected: lift that while
    // clearing them.
    for (QRadioButton *o : {Option1, Option2, Option3, Option4}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    for (QCheckBox *c : {Check1, Check2, Check3, Check4}) c->setChecked(false);
}

// Runs before each text of this window is printed, so the text goes into a new box. Destroying a
// box also clears the option buttons and check boxes while this window is visible, through the
// box's unload handler.
void TangleryHelp::ClosePopUp()
{
    help_.DestroyBox();
    // The focus comes back to this window (and to none of its controls).
    Check4->setFocus();
    // Disabling the focused check box makes Qt take the focus away from it, and it is enabled
    // again at once. Qt may pass the focus to another control, which the last step then clears.
    Check4->setEnabled(false);
    Check4->setEnabled(true);
    if (QWidget *focused = focusWidget()) focused->clearFocus();
}

void TangleryHelp::MenuTitle_Click() { ClosePopUp(); }

void TangleryHelp::MenuItem_Click(const QString &name)
{
    const auto handler = itemHandlers_.constFind(name);
    if (handler != itemHandlers_.constEnd()) (*handler)();
}

// Prints with this window's own printer, so the main window's HelpLineY is not touched. For an
// unknown name the open box is still closed, but nothing is printed.
void TangleryHelp::PrintOwn(const QString &topicName)
{
    ClosePopUp();
    if (const HelpTopic *topic = FindHelpTopic(topicName)) help_.PrintTopic(Printer, *topic);
}

// Topics shared with the main window are printed by HelpSystem's members, which use the main
// window's printer and do not close an open box themselves.
void TangleryHelp::MainMember(void (HelpSystem::*member)())
{
    ClosePopUp();
    (help_.*member)();
}

void TangleryHelp::ViewpointButton(void (HelpSystem::*member)())
{
    ClosePopUp();
    // The main window's Help menu may have left this at -1, which adds the header line. It must be
    // reset before the member runs, since the member reads it to choose the form.
    help_.DetailedMoving = 0;
    (help_.*member)();
}

// The option buttons lead to the main window's detailed moving texts; other controls print a topic
// named after them, for example "Check1" gives "Check1_MouseDown". The button numbers do not
// follow the order on the screen: Option4 is the ice flow and Option3 the walkthrough.
void TangleryHelp::Control_MouseDown(const QString &name, Qt::MouseButton button)
{
    if (button != Qt::LeftButton) return;
    if (name == QLatin1String("Option1"))
        ViewpointButton(&HelpSystem::TwoDOverhead);
    else if (name == QLatin1String("Option2"))
        ViewpointButton(&HelpSystem::AppleSide);
    else if (name == QLatin1String("Option3"))
        ViewpointButton(&HelpSystem::ThreeDWalkThru);
    else if (name == QLatin1String("Option4"))
        ViewpointButton(&HelpSystem::IceFlowSide);
    else
        PrintOwn(name + QStringLiteral("_MouseDown"));
}

bool TangleryHelp::eventFilter(QObject *watched, QEvent *event)
{
    // The window handle sees the press before any widget does, so the pending focus question is
    // settled before the press acts on a control. Returning false lets the same press travel on to
    // the widget, which arrives here again as the second case.
    if (event->type() == QEvent::MouseButtonPress && watched == static_cast<QObject *>(windowHandle())) {
        // The click that made this window active: a left press goes on to dismiss the box (the
        // box's loss of the focus stands); any other press does nothing, and the box keeps it.
        if (TangleryHelpText *box = help_.ExistingBox(); box && box->FocusLossPending()) {
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                box->LoseFocus();
            else
                box->KeepFocus();
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (watched == ClientArea()) {
            Form_MouseDown(button);
        } else if (auto *w = qobject_cast<QWidget *>(watched); w && controlNames_.contains(w)) {
            // The text is printed before the control sees the press. The old box's unload has by
            // then cleared the earlier selections, so the press that goes on can mark the new one.
            Control_MouseDown(controlNames_.value(w), button);
            // Buttons, boxes and text boxes go on to take the press as such controls do;
            // frames and labels keep it (a label would hand it on to its frame).
            const bool keep = qobject_cast<QGroupBox *>(w) || qobject_cast<QLabel *>(w);
            return keep;
        }
    }
    return Form::eventFilter(watched, event);
}

// --- The two looks and the introduction ---

void TangleryHelp::SetSimulationMode()
{
    QPalette pal = ClientArea()->palette();
    // The caption must match exactly; any other caption, an empty one included, gives the look
    // with the copied controls.
    if (help_.MainCaption() != NavigationCaption) {
        Picture1->hide();
        Picture1->setEnabled(false);
        // The client area takes the form's button colour here because the navigation look may have
        // left it white.
        pal.setColor(QPalette::Window, palette().color(QPalette::Button));
        ClientArea()->setPalette(pal);
        Shape1->show();
        return;
    }
    Shape1->hide();
    pal.setColor(QPalette::Window, Qt::white);
    ClientArea()->setPalette(pal);
    Picture1->hide();
    Picture1->setEnabled(true);
    const QSizeF screen = help_.ScreenTwips();
    // Centres a 9600 by 7200 twip window: a screen 12000 twips wide gives a left of 1200, and one
    // 9000 wide gives -300. The values are stored before the move so that AnchorBox can return
    // them exactly.
    left_ = (screen.width() - 9600) / 2;
    top_ = (screen.height() - 7200) / 2;
    move(NearestPixel(left_), NearestPixel(top_));
    // The canvas as the main window has it: 634 x 436 inside its sunken border.
    Picture1->SetSurfaceSize(634, 436);
    Picture1->Cls();
    Picture1->show();
    // The copied controls are not hidden in this look; the raised canvas lies over them and takes
    // their clicks.
    Picture1->raise();
}

// Position has to run before the width is read, because it sets the anchor's size. A width of
// exactly 9600 twips selects the window wording, and any other the form wording.
void TangleryHelp::ShowHelpIntro()
{
    ClosePopUp();
    help_.Position();
    const bool windowWording = AnchorBox().Width == NavigationWidth;
    help_.PrintTopic(Printer, IntroTopic(windowWording));
}
