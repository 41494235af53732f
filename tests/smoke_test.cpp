// The game from its start: the title window, the main window's specification form taking a
// maze's size from the keyboard, navigation drawing the maze, and the help installed.
#include <QtTest>

#include <QAction>
#include <QCheckBox>

#include "MazeFormProbe.h"
#include "control/MazeTitleForm.h"
#include "control/Startup.h"
#include "platform/Sound.h"
#include "platform/System.h"

namespace {

void Type(QWidget *box, const char *keys)
{
    for (const char *k = keys; *k; ++k) {
        if (*k == '\r')
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClick(box, *k);
    }
}

struct CountingHelp : HelpHooks {
    int *tips;
    explicit CountingHelp(int *t) : tips(t) {}
    void Tips_Click() override { ++*tips; }
};

} // namespace

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UseRecordingSoundForTest();
        SetSleepRecorderForTest([](int) {});
    }

    void theGameComesUpAndStartsAMaze()
    {
        int tips = 0;
        TangleryProgram program;
        program.Help = [&tips](HelpHost &) { return std::make_unique<CountingHelp>(&tips); };
        program.Start();
        QVERIFY(program.Title() && program.Title()->isVisible());
        QVERIFY(program.Title()->Timer1.FireForTest());
        MazeForm *f = program.Main();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Caption(), QStringLiteral("Tanglery Maze Specifications"));
        QCOMPARE(int(f->State.Choices.Viewpoint), int(OverheadView));

        Type(f->Spec.Text1, "5\r");
        Type(f->Spec.Text2, "4\r");
        Type(f->Spec.Text3, "1\r");
        QVERIFY(!f->Spec.Text1->isEnabled() && !f->Spec.Text2->isEnabled() && !f->Spec.Text3->isEnabled());
        QCOMPARE(int(f->State.Maze.MazeLength), 5);
        QCOMPARE(int(f->State.Maze.MazeWidth), 4);
        QCOMPARE(int(f->State.Maze.MazeDepth), 1);

        QVERIFY(MazeFormProbe::Timer1(*f).FireForTest());
        QCOMPARE(f->Caption(), QStringLiteral("Tanglery Maze Navigation"));
        QCOMPARE(f->State.Maze.CellCount, 20);
        QVERIFY(MazeFormProbe::Marker(*f)->Visible());
        QCOMPARE(MazeFormProbe::Marker(*f)->Left(), int(f->State.MarkerLeft));
        // The maze is drawn: its north-west wall corner is black on the white ground.
        const CellGeometry &g = f->State.Geometry;
        QCOMPARE(MazeFormProbe::Picture1(*f)->Point(g.MazeLeft - 1, g.MazeTop - 1), GameColor(0));
        QVERIFY(f->Menus.File->isEnabled() && f->Menus.Generate->isEnabled());

        // The Help menu goes to the help the start-up installed.
        f->Menus.Tips->trigger();
        QCOMPARE(tips, 1);
        f->StopAllTimers();
    }
};

QTEST_MAIN(SmokeTest)
#include "smoke_test.moc"
