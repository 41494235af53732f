// MazeForm's construction: the game's font, the menus, the specification form, the canvas with
// its two sprites and picture holders, the four viewpoints, and the window's shared timers.
#include "control/MazeForm.h"

#include "control/ProgressForm.h"
#include "engine/Canvas.h"
#include "platform/Fonts.h"
#include "platform/PictureHolder.h"
#include "platform/System.h"
#include "views/RunEvents.h"

#include <QCheckBox>
#include <QMenuBar>

MazeForm::MazeForm() : Form(FormFrame::FramedWithMenu)
{
    LoadGameFonts();
    const QFont font = GameFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    setFont(font);
    menuBar()->setFont(font);

    Menus.Build(menuBar(), *this);
    Spec.Build(ClientArea());
    BuildNavigationControls();
    ConnectTimers();

    // The four viewpoints (each loads its hidden picture store, which the window's load reads
    // from), built with what they may use of the window.
    MainPictures pictures{Picture2, TreasureMarker, Picture4, PredatorFull, PredatorFullWithTreasure};
    host_ = std::make_unique<MainWindowHost>(*this, State, Views, *Picture1, *Picture3, LevelImageFiles, Progress);
    context_.reset(new ViewContext{State, *Picture1, *Marker, *Predator, pictures, Sounds, draws_, Menus, *host_,
                                   HazardTimer, MazeExit});
    Views.Make(*context_);

    // A fixed single border: a caption with its close box, no maximise or minimise buttons.
    setWindowFlags(FixedWindowFlags());

    SetCaption(QStringLiteral("Tanglery Maze Specifications"));
    SetSizeTwips(SpecificationWidthTwips, SpecificationHeightTwips);
    SetBackgroundButtonFace();

    // The clock's enabled state lives in the run counters; keep the timer in step with it.
    State.Run.Timer2Enabled = Timer2.Enabled();
    State.Run.OnTimer2Changed = [this](bool on) { Timer2.SetEnabled(on); };

    OnQueryClose = [this] { return Form_QueryUnload(); };
}

MazeForm::~MazeForm() { State.Run.OnTimer2Changed = nullptr; }

void MazeForm::SetBackgroundButtonFace()
{
    // A child widget doesn't fill its own background by default, so without this the palette
    // colour wouldn't be painted.
    ClientArea()->setAutoFillBackground(true);
    QPalette pal = ClientArea()->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Button));
    ClientArea()->setPalette(pal);
}

void MazeForm::ShowNavigationFrame()
{
    SetSizeTwips(NavigationWidthTwips, NavigationHeightTwips);
    CenterOnScreen();
    SetCaption(QStringLiteral("Tanglery Maze Navigation"));
    Spec.Shape1->hide();
    SetBackgroundButtonFace();
}

void MazeForm::PlaceInMain(QWidget *widget, int left, int top) { widget->move(MainToClient(left, top)); }

float MazeForm::GameDraws::Rnd() { return GameRng().Rnd(); }

// Gives 1 or 0, unlike the -1 used for true in the maze's flags.
int MazeForm::CheckValue(const QCheckBox *box) { return box->isChecked() ? 1 : 0; }

// The picture holders must exist before the last two lines, which take the sprites' starting
// pictures from them.
void MazeForm::BuildNavigationControls()
{
    QWidget *client = ClientArea();
    Picture1 = new PictureBox(client);
    Picture1->SetBorderWidth(2); // the sunken border: the drawing surface starts 2 pixels in
    Picture1->SetSurfaceSize(CanvasWidth, CanvasHeight);
    Picture1->SetBackColor(0x00FFFFFF);
    Picture1->SetFillColor(0x00FFFFFF);
    // Lets the surface take keyboard focus by click or Tab.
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

// Only attaches handlers. Two of them use context_, which is built later in the constructor, so no
// timer may tick before then.
void MazeForm::ConnectTimers()
{
    Timer1.SetHandler([this] { Timer1_Timer(); });
    Timer2.SetHandler([this] { Timer2_Timer(); });
    HazardTimer.SetHandler([this] { HazardTimer_Timer(); });
    MazeExit.SetHandler([this] { MazeExit_Timer(); });
}

// The leading :: reaches the free function; without it the name would find this member.
void MazeForm::Timer2_Timer() { ::Timer2_Timer(State.Run, SelectedViewpoint()); }

// The current view is looked up at each tick, so a change of viewpoint is followed.
void MazeForm::HazardTimer_Timer() { HazardTimerTick(*context_, Views.Current(State)); }

void MazeForm::MazeExit_Timer() { MazeExitTick(*context_, Views.Current(State)); }

GameTimer *MazeForm::TimerNamed(const QString &name)
{
    // The window's own four timers are searched first, so they win over a view's timer of the same
    // name.
    for (GameTimer *t : {&Timer1, &Timer2, &HazardTimer, &MazeExit})
        if (t->Name() == name) return t;
    return Views.FindTimer(name);
}
