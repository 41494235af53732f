// The help in the game's own main window: its Help menu pausing a run before a topic and the
// run resuming when the player turns back to the window; the window's clicks, frames and menu
// titles dismissing the box; the contextual-help window hiding the window and giving it back.

#include "GameFixture.h"
#include "help/HelpSystem.h"
#include "help/TangleryHelp.h"
#include "help/TangleryHelpText.h"
#include "platform/PictureBox.h"
#include "platform/Sound.h"
#include "platform/System.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

namespace {

void Press(QWidget *w, Qt::MouseButton button, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// The main window with the help installed, as the game's start-up installs it.
struct HelpGame : Game {
    HelpGame()
    {
        form.SetHelp(MakeHelp(form));
        help = dynamic_cast<HelpSystem *>(MazeFormProbe::InstalledHelp(form));
        form.show();
        // The window system's activation of the main window has come and gone.
        if (!QTest::qWaitForWindowActive(&form)) qFatal("main window not active");
    }
    ~HelpGame()
    {
        if (help && help->ExistingHelpWindow()) help->ExistingHelpWindow()->Timer1.SetEnabled(false);
    }
    // A 5 x 4 x 1 overhead maze, the player inside it with the clock running.
    void StartRun()
    {
        Start(OverheadView, 5, 4, 1);
        form.Picture1_KeyUp(39, 0); // Right: into the entrance cell
        QCOMPARE(int(form.State.Maze.Entered), -1);
        QVERIFY(form.State.Run.Timer2Enabled);
    }
    HelpSystem *help = nullptr;
};

} // namespace

class HelpMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UseRecordingSoundForTest();
        SetSleepRecorderForTest([](int) {});
    }

    // A topic chosen during a run: the clock stops before the box shows, the main menus grey,
    // the elapsed time does not grow while the box is open, and a click on the window dismisses
    // the box and lets the run go on.
    void topicPausesTheRun()
    {
        HelpGame g;
        QVERIFY(g.help);
        g.StartRun();
        g.form.Menus.Tips->trigger();
        QVERIFY(g.help->ExistingBox());
        QVERIFY(MazeFormProbe::HelpTextBox(g.form));
        QVERIFY(!g.form.State.Run.Timer2Enabled);
        const float elapsed = g.form.State.Run.ElapsedSeconds;
        g.now += 30;
        QVERIFY(!MazeFormProbe::Timer2(g.form).FireForTest());
        QCOMPARE(g.form.State.Run.ElapsedSeconds, elapsed);
        QVERIFY(!g.form.Menus.File->isEnabled());
        QVERIFY(!g.form.Menus.Convert->isEnabled());
        QVERIFY(g.form.Menus.Help->isEnabled());
        Press(g.form.ClientArea(), Qt::LeftButton, QPoint(2, 2));
        QTRY_VERIFY(!MazeFormProbe::HelpTextBox(g.form));
        g.form.Form_Activate();
        QVERIFY(g.form.State.Run.Timer2Enabled);
        QVERIFY(g.form.Menus.File->isEnabled());
    }

    // The About box stands from the main window's own corner, 3290 and 600 twips in, also when
    // the contextual-help window asks for it.
    void aboutFromTheMainWindowsCorner()
    {
        HelpGame g;
        g.form.Menus.AboutTanglery->trigger();
        QCOMPARE(g.help->ExistingBox()->Geometry().Left, g.form.x() * 15.0 + 3290);
        QCOMPARE(g.help->ExistingBox()->Geometry().Top, g.form.y() * 15.0 + 600);
    }

    // What dismisses the box in the main window: its Help title, another menu title, a press
    // on the window or on a frame's free area.
    void mainWindowDismisses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Help title") << "help";
        QTest::newRow("File title") << "file";
        QTest::newRow("press on the window") << "window";
        // A frame hands a left press on its free area on to the window, as the old frames did.
        QTest::newRow("left press on a frame") << "frame";
    }
    void mainWindowDismisses()
    {
        QFETCH(QString, how);
        HelpGame g;
        g.form.Menus.MovingDetailedExplanation->trigger();
        QPointer<TangleryHelpText> box = g.help->ExistingBox();
        QVERIFY(box);
        QTest::qWait(50);
        QVERIFY(box);
        if (how == "help") emit g.form.Menus.HelpMenu->aboutToShow();
        if (how == "file") emit g.form.Menus.FileMenu->aboutToShow();
        if (how == "window") Press(g.form.ClientArea(), Qt::RightButton, QPoint(2, 2));
        if (how == "frame") Press(g.form.Spec.Frame5, Qt::LeftButton, QPoint(60, 5));
        QTRY_VERIFY(!box);
        QVERIFY(!MazeFormProbe::HelpTextBox(g.form));
    }

    // The contextual-help window over the specification form after an abandoned run: the main
    // window is hidden while it is open and shown again when it closes; the abandoned run's
    // clock does not start again.
    void contextualHelpOverTheForm()
    {
        HelpGame g;
        g.StartRun();
        g.form.Menus.Different->trigger();
        QCOMPARE(g.form.Caption(), QStringLiteral("Tanglery Maze Specifications"));
        QVERIFY(!g.form.State.Run.Timer2Enabled);
        g.form.Menus.HelpTanglery->trigger();
        TangleryHelp *w = g.help->ExistingHelpWindow();
        QVERIFY(w);
        QTRY_COMPARE(w->IntroShown, 1);
        QVERIFY(!g.form.isVisible());
        QVERIFY(w->Shape1->isVisible());
        QVERIFY(g.help->ExistingBox());
        w->close();
        QVERIFY(g.form.isVisible());
        QVERIFY(!g.help->ExistingBox());
        g.form.Form_Activate();
        QVERIFY(!g.form.State.Run.Timer2Enabled);
        QVERIFY(!MazeFormProbe::HazardTimer(g.form).Enabled());
    }

    // From a maze: the navigation look, and the Moving items explain the main window's viewpoint.
    void contextualHelpOverAMaze()
    {
        HelpGame g;
        g.StartRun();
        g.form.Menus.MovingQuickReference->trigger();
        QVERIFY(g.help->ExistingBox());
        QCOMPARE(g.help->ExistingBox()->Geometry().Left, g.form.x() * 15.0 + 5585);
        g.help->DestroyBox();
        g.form.Menus.HelpTanglery->trigger();
        TangleryHelp *w = g.help->ExistingHelpWindow();
        QTRY_COMPARE(w->IntroShown, 1);
        QVERIFY(w->Picture1->isVisible());
        QCOMPARE(w->WidthTwips(), 9600);
        w->close();
        QVERIFY(g.form.isVisible());
    }
};

QTEST_MAIN(HelpMainWindowTest)
#include "help_mainwindow_test.moc"
