#include "control/MazeForm.h"

#include "views2d/AppleForm.h"
#include "views2d/IceForm.h"
#include "walkthrough/MazeHall3DForm1.h"
#include "platform/PictureHolder.h"
#include "control/ProgressForm.h"
#include "platform/Fonts.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>

ShapeOutline::ShapeOutline(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeOutline::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor colour = BgrColor(BorderColor);
    const int w = BorderWidth;
    p.fillRect(0, 0, width(), w, colour);
    p.fillRect(0, height() - w, width(), w, colour);
    p.fillRect(0, 0, w, height(), colour);
    p.fillRect(width() - w, 0, w, height(), colour);
}

namespace {

// A control placed in its container at a position and size given in twips.
template <typename Widget>
Widget *Place(Widget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

} // namespace

MazeForm::MazeForm() : Form(FormFrame::FramedWithMenu)
{
    // The picture stores are loaded first, hidden; the window's load reads from them.
    IcePictures = std::make_unique<IceForm>();
    ApplePictures = std::make_unique<AppleForm>();
    HallPictures = std::make_unique<MazeHall3DForm1>();

    LoadGameFonts();
    const QFont font = GameFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    setFont(font);
    menuBar()->setFont(font);

    BuildMenus();
    BuildSpecificationForm();
    BuildNavigationControls();
    ConnectTimers();

    // A fixed single border: a caption with its close box, no maximise or minimise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    SetCaption(QStringLiteral("Tanglery Maze Specifications"));
    SetSizeTwips(SpecificationWidthTwips, SpecificationHeightTwips);
    SetBackgroundButtonFace();

    // The clock's enabled state lives in the run counters; keep the timer in step with it.
    State.Run.Timer2Enabled = Timer2.Enabled();
    State.Run.OnTimer2Changed = [this](bool on) { Timer2.SetEnabled(on); };

    OnQueryClose = [this] { return Form_QueryUnload(); };
}

MazeForm::~MazeForm()
{
    State.Run.OnTimer2Changed = nullptr;
}

void MazeForm::SetBackgroundButtonFace()
{
    ClientArea()->setAutoFillBackground(true);
    QPalette pal = ClientArea()->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Button));
    ClientArea()->setPalette(pal);
}

void MazeForm::PlaceInMain(QWidget *widget, int left, int top)
{
    widget->move(MainToClient(left, top));
}

int MazeForm::SelectedViewpoint() const
{
    if (Option1->isChecked()) return OverheadView;
    if (Option2->isChecked()) return AppleView;
    if (Option3->isChecked()) return WalkThruView;
    if (Option4->isChecked()) return IceFlowView;
    return 0;
}

int MazeForm::CheckValue(const QCheckBox *box) { return box->isChecked() ? 1 : 0; }

void MazeForm::BuildSpecificationForm()
{
    QWidget *client = ClientArea();
    // Positions of the window's own controls are in its coordinates (x = -1 at the client
    // area's left edge); those inside a frame are relative to the frame.
    auto onForm = [](QWidget *w, int left, int top, int width, int height) {
        QRect r = TwipsRect(left, top, width, height);
        r.moveTopLeft(MainToClient(r.left(), r.top()));
        w->setGeometry(r);
    };

    Shape1 = new ShapeOutline(client);
    onForm(Shape1, 120, 60, 4905, 4170);

    Frame4 = new QGroupBox(QStringLiteral("Select Viewpoint"), client);
    onForm(Frame4, 510, 300, 1845, 1620);
    Option1 = Place(new QRadioButton(QStringLiteral("2-D Overhead"), Frame4), 150, 300, 1335, 200);
    Option2 = Place(new QRadioButton(QStringLiteral("2-D Side (Type 1)"), Frame4), 150, 600, 1545, 195);
    Option4 = Place(new QRadioButton(QStringLiteral("2-D Side (Type 2)"), Frame4), 150, 900, 1635, 200);
    Option3 = Place(new QRadioButton(QStringLiteral("3-D Walkthrough"), Frame4), 150, 1200, 1545, 200);

    Frame5 = new QGroupBox(QStringLiteral("Maze Options"), client);
    onForm(Frame5, 510, 2280, 1845, 1620);
    Check1 = Place(new QCheckBox(QStringLiteral("Trail Marking"), Frame5), 150, 300, 1365, 200);
    Check4 = Place(new QCheckBox(QStringLiteral("View Numbering"), Frame5), 150, 600, 1575, 200);
    Check2 = Place(new QCheckBox(QStringLiteral("Hidden Treasure"), Frame5), 150, 900, 1545, 200);
    Check3 = Place(new QCheckBox(QStringLiteral("Hazard"), Frame5), 150, 1200, 1545, 200);

    Frame1 = new QGroupBox(QStringLiteral(" Enter Maze Length"), client);
    onForm(Frame1, 2775, 300, 1845, 885);
    Text1 = Place(new DimensionBox(Frame1), 150, 350, 285, 300);
    Label4 = Place(new QLabel(QStringLiteral("(3 to 50 Cells)"), Frame1), 600, 385, 1005, 195);

    Frame2 = new QGroupBox(QStringLiteral("Enter Maze Width"), client);
    onForm(Frame2, 2769, 1650, 1845, 885);
    Text2 = Place(new DimensionBox(Frame2), 150, 350, 285, 300);
    Label5 = Place(new QLabel(QStringLiteral("(3 to 35 Cells)"), Frame2), 600, 385, 1035, 195);

    Frame3 = new QGroupBox(QStringLiteral("Enter Maze Depth"), client);
    onForm(Frame3, 2769, 3015, 1845, 885);
    Text3 = Place(new DimensionBox(Frame3), 150, 350, 285, 300);
    Label6 = Place(new QLabel(QStringLiteral("(1 to 10 Levels)"), Frame3), 600, 385, 1185, 255);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Shape1->lower();

    // The tab order of the old form: viewpoints, options, then the three boxes.
    setTabOrder(Option1, Check1);
    setTabOrder(Check1, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);

    // The option rules run whenever a button becomes selected, by a click or a program step.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) Option4_Click(); });
    // The check box rules run whenever a box's value changes.
    connect(Check1, &QCheckBox::toggled, this, [this](bool) { Check1_Click(); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool) { Check2_Click(); });
    connect(Check3, &QCheckBox::toggled, this, [this](bool) { Check3_Click(); });
    connect(Check4, &QCheckBox::toggled, this, [this](bool) { Check4_Click(); });

    Text1->OnKeyPress = [this](int &k) { Text1_KeyPress(k); };
    Text2->OnKeyPress = [this](int &k) { Text2_KeyPress(k); };
    Text3->OnKeyPress = [this](int &k) { Text3_KeyPress(k); };
    Text1->OnChange = [this] { Text1_Change(); };
    Text2->OnChange = [this] { Text2_Change(); };
    Text3->OnChange = [this] { Text3_Change(); };
}

void MazeForm::BuildNavigationControls()
{
    QWidget *client = ClientArea();
    Picture1 = new PictureBox(client);
    Picture1->SetBorderWidth(2); // the sunken border: the drawing surface starts 2 pixels in
    Picture1->SetSurfaceSize(634, 436);
    Picture1->SetBackColor(0x00FFFFFF);
    Picture1->SetFillColor(0x00FFFFFF);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    PlaceInMain(Picture1, -1, 0);
    Picture1->hide();

    Marker = new Sprite(client);
    Marker->SetVisible(false);
    Marker->SetEnabled(false);
    Marker->OnMouseDown = [this](QMouseEvent *) { Marker_Click(); };
    Predator = new Sprite(client);
    Predator->SetVisible(false);
    Predator->SetEnabled(false);

    Picture2 = PictureHolder(client, QStringLiteral("Picture2.png"));
    TreasureMarker = PictureHolder(client, QStringLiteral("TreasureMarker.png"));
    Picture4 = PictureHolder(client, QStringLiteral("Picture4.png"));
    PredatorFull = PictureHolder(client, QStringLiteral("PredatorFull.png"));
    PredatorFullWithTreasure = PictureHolder(client, QStringLiteral("PredatorFullWithTreasure.png"));

    Picture3 = new PictureBox(client);
    Picture3->SetBackColor(0x00FFFFFF);
    Picture3->hide();

    Marker->SetPicture(Picture2->Picture());
    Predator->SetPicture(Picture4->Picture());
}

void MazeForm::BuildMenus()
{
    QMenuBar *bar = menuBar();
    auto item = [this](QMenu *menu, const QString &caption, void (MazeForm::*handler)()) {
        QAction *a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    auto submenu = [](QMenu *parent, const QString &caption, QMenu *&menu) {
        menu = parent->addMenu(caption);
        return menu->menuAction();
    };
    auto title = [this, bar](const QString &caption, QMenu *&menu, void (MazeForm::*handler)()) {
        menu = bar->addMenu(caption);
        connect(menu, &QMenu::aboutToShow, this, [this, handler] { (this->*handler)(); });
        return menu->menuAction();
    };

    File = title(QStringLiteral("File"), FileMenu, &MazeForm::File_Click);
    LoadMaze = submenu(FileMenu, QStringLiteral("Load Maze"), LoadMazeMenu);
    LoadSuspended = item(LoadMazeMenu, QStringLiteral("In Suspended State"), &MazeForm::LoadSuspended_Click);
    LoadRefreshed = item(LoadMazeMenu, QStringLiteral("In Refreshed State"), &MazeForm::LoadRefreshed_Click);
    SaveMaze = submenu(FileMenu, QStringLiteral("Save Maze"), SaveMazeMenu);
    Save = item(SaveMazeMenu, QStringLiteral("Save"), &MazeForm::Save_Click);
    SaveAs = item(SaveMazeMenu, QStringLiteral("Save As "), &MazeForm::SaveAs_Click);
    FileMenu->addSeparator();
    Exit = item(FileMenu, QStringLiteral("Exit"), &MazeForm::Exit_Click);

    Generate = title(QStringLiteral("Generate Maze"), GenerateMenu, &MazeForm::Generate_Click);
    Same = item(GenerateMenu, QStringLiteral("With Same Specifications"), &MazeForm::Same_Click);
    Different = item(GenerateMenu, QStringLiteral("With Different Specifications"), &MazeForm::Different_Click);
    GenerateMenu->addSeparator();
    Refreshen = item(GenerateMenu, QStringLiteral("Refresh Current Maze"), &MazeForm::Refreshen_Click);

    const QString current = QStringLiteral("In Current State");
    const QString refreshed = QStringLiteral("In Refreshed State");
    Convert = title(QStringLiteral("Convert Viewpoint"), ConvertMenu, &MazeForm::Convert_Click);
    Overhead = submenu(ConvertMenu, QStringLiteral("To 2-D Overhead "), OverheadMenu);
    CurrentOver = item(OverheadMenu, current, &MazeForm::CurrentOver_Click);
    RefreshedOver = item(OverheadMenu, refreshed, &MazeForm::RefreshedOver_Click);
    Side = submenu(ConvertMenu, QStringLiteral("To 2-D Side (Type 1) - Apple"), SideMenu);
    CurrentSide = item(SideMenu, current, &MazeForm::CurrentSide_Click);
    RefreshedSide = item(SideMenu, refreshed, &MazeForm::RefreshedSide_Click);
    IceFlow = submenu(ConvertMenu, QStringLiteral("To 2-D Side (Type2) - Ice Flow"), IceFlowMenu);
    CurrentIceFlow = item(IceFlowMenu, current, &MazeForm::CurrentIceFlow_Click);
    RefreshedIceFlow = item(IceFlowMenu, refreshed, &MazeForm::RefreshedIceFlow_Click);
    Walkthrough = submenu(ConvertMenu, QStringLiteral("To 3-D Walkthrough"), WalkthroughMenu);
    CurrentWalkthrough = item(WalkthroughMenu, current, &MazeForm::CurrentWalkthrough_Click);
    RefreshedWalkthrough = item(WalkthroughMenu, refreshed, &MazeForm::RefreshedWalkthrough_Click);

    Help = title(QStringLiteral("Help"), HelpMenu, &MazeForm::Help_Click);
    QuickStart = item(HelpMenu, QStringLiteral("Quick Start Instructions"), &MazeForm::QuickStart_Click);
    HelpMenu->addSeparator();
    HelpTanglery = item(HelpMenu, QStringLiteral("Tanglery Contextual Help"), &MazeForm::HelpTanglery_Click);
    HelpMenu->addSeparator();
    Moving = submenu(HelpMenu, QStringLiteral("Moving"), MovingMenu);
    MovingQuickReference = item(MovingMenu, QStringLiteral("Quick Reference"), &MazeForm::MovingQuickReference_Click);
    MovingDetailedExplanation =
        item(MovingMenu, QStringLiteral("Detailed Explanation"), &MazeForm::MovingDetailedExplanation_Click);
    HelpMenu->addSeparator();
    Scoring = submenu(HelpMenu, QStringLiteral("Scoring"), ScoringMenu);
    ScoringOverview = item(ScoringMenu, QStringLiteral("Scoring Overview"), &MazeForm::ScoringOverview_Click);
    ElapsedTime = item(ScoringMenu, QStringLiteral("Elapsed Time"), &MazeForm::ElapsedTime_Click);
    EfficiencyRating = item(ScoringMenu, QStringLiteral("Efficiency Rating"), &MazeForm::EfficiencyRating_Click);
    DifficultyAdjustedRating =
        item(ScoringMenu, QStringLiteral("Standardized Rating"), &MazeForm::DifficultyAdjustedRating_Click);
    HelpMenu->addSeparator();
    Tips = item(HelpMenu, QStringLiteral("Tips"), &MazeForm::Tips_Click);
    HelpMenu->addSeparator();
    ComputerRequirements =
        item(HelpMenu, QStringLiteral("Computer Requirements"), &MazeForm::ComputerRequirements_Click);
    HelpMenu->addSeparator();
    AboutTanglery = item(HelpMenu, QStringLiteral("About Tanglery"), &MazeForm::AboutTanglery_Click);
    HelpMenu->addSeparator();
    Reporting = item(HelpMenu, QStringLiteral("Reporting Problems/Suggestions"), &MazeForm::Reporting_Click);
}

void MazeForm::ConnectTimers()
{
    Timer1.SetHandler([this] { Timer1_Timer(); });
    Timer2.SetHandler([this] { Timer2_Timer(); });
    Buzz.SetHandler([this] { Buzz_Timer(); });
    GnatTimer.SetHandler([this] { GnatTimer_Timer(); });
    WormTimer.SetHandler([this] { WormTimer_Timer(); });
    Timer5.SetHandler([this] { Timer5_Timer(); });
    Timer7.SetHandler([this] { Timer7_Timer(); });
    HazardTimer.SetHandler([this] { HazardTimer_Timer(); });
    MazeExit.SetHandler([this] { MazeExit_Timer(); });
    Walk.SetHandler([this] { Walk_Timer(); });
    ManLooking.SetHandler([this] { ManLooking_Timer(); });
    MoveManLeft.SetHandler([this] { MoveManLeft_Timer(); });
    MoveManRight.SetHandler([this] { MoveManRight_Timer(); });
    MoveManFront.SetHandler([this] { MoveManFront_Timer(); });
    MoveManRear.SetHandler([this] { MoveManRear_Timer(); });
    ManSinking.SetHandler([this] { ManSinking_Timer(); });
    IceMeltTimer.SetHandler([this] { IceMeltTimer_Timer(); });
    FlowingWater.SetHandler([this] { FlowingWater_Timer(); });
    Wolf1InPlace.SetHandler([this] { Wolf1InPlace_Timer(); });
    Wolf2InPlace.SetHandler([this] { Wolf2InPlace_Timer(); });
    Wolf1Running.SetHandler([this] { Wolf1Running_Timer(); });
    Wolf2Running.SetHandler([this] { Wolf2Running_Timer(); });
}

void MazeForm::Timer2_Timer() { ::Timer2_Timer(State.Run, SelectedViewpoint()); }
