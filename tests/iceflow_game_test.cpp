// The ice-flow view in the main window, its timers and the hazard on the fake clock: a run
// lost through the ice and a run out onto the right bank, with the sounds the game's sound
// layer was asked to play and the boxes the end of the run shows.
#include <QtTest>

#include <QCheckBox>
#include <QRadioButton>

#include "IceFlowRig.h"
#include "control/MazeForm.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "platform/System.h"

namespace {
constexpr int Right = 39;

// The played sounds' names, in order (the sink records "play <name>").
QStringList Played(const RecordingSoundSink &sink)
{
    QStringList names;
    for (const QString &e : sink.events)
        if (e.startsWith("play ")) names << e.mid(5);
    return names;
}
} // namespace

class IceFlowGameTest : public QObject {
    Q_OBJECT
    RecordingSoundSink *sound = nullptr;
    QList<MsgBoxRequest> boxes;

    // A main window in the ice flow on a comb of 3 x 3 (see IceFlowRig.h), Trail Marking and
    // Hazard ticked, started fresh.
    void Start(MazeForm &f, ScriptedRandom &draws)
    {
        f.Spec.Option4->setChecked(true);
        f.Spec.Check1->setChecked(true);
        f.Spec.Check3->setChecked(true);
        f.State.IceFlowSecondsPerMove = GameState::DesignIceFlowSecondsPerMove;
        f.State.Run.TimeOfDay = [] { return 10 * 3600; };
        icerig::BuildComb(f.State.Maze, 3);
        f.State.Maze.MazeState = Refreshed;
        f.StopAllTimers();
        f.show();
        SetGameRngForTest(&draws);
        GameTimer::UseFakeTimeForTest(true);
        f.Nav.StartNavigation();
    }

private slots:
    void initTestCase()
    {
        sound = &UseRecordingSoundForTest();
        SetBeepRecorderForTest([] {});
        SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
            boxes.append(r);
            return MsgBoxResult::Ok;
        });
    }
    void init()
    {
        sound->events.clear();
        boxes.clear();
    }
    void cleanup()
    {
        GameTimer::UseFakeTimeForTest(false);
        SetGameRngForTest(nullptr);
    }

    // The melting spot steps between the exit cell and the cell before it, then onto the man
    // standing in cell 1: he goes down through the ice.
    void fallenThroughTheIce()
    {
        // From the exit cell only west is open (its east leads outside); from cell 5, 0.1 is
        // east and 0.8 west.
        ScriptedRandom draws({0.8f, 0.1f, 0.8f, 0.1f, 0.8f, 0.8f});
        MazeForm f;
        Start(f, draws);
        for (int s = 0; s < 60 && f.State.Maze.Caught == 0; ++s) GameTimer::AdvanceFakeTimeForTest(1000);
        QCOMPARE(f.State.Maze.Caught, std::int16_t(-1));
        GameTimer::AdvanceFakeTimeForTest(4000);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QString("         BETTER LUCK NEXT TIME!"));
        QCOMPARE(boxes[0].text,
                 QString("                            You lose!\r\rYou have fallen through the ice and drowned!"));
        // What a player hears over the run: the man's "oh", the dogs running in, howling and
        // barking, and the splash; the loss adds nothing after it.
        const QStringList heard = Played(*sound);
        int last = -1;
        for (const char *name : {"oh", "dog2", "dog1", "bark1", "bark2", "splash"}) {
            const int at = heard.indexOf(name, last + 1);
            QVERIFY2(at > last, qPrintable(QString("%1 in %2").arg(name, heard.join(','))));
            last = at;
        }
        QCOMPARE(heard.count("splash"), 1);
        QVERIFY(!heard.contains("fanfare") && !heard.contains("laugh"));
        qInfo() << "heard:" << heard;
        // After the box: every menu back, the river still, no key taken.
        QVERIFY(f.Menus.File->isEnabled() && f.Menus.Help->isEnabled());
        QCOMPARE(int(f.State.Maze.InputEnabled), 0);
    }

    // The man walks out through the exit while the spot wanders the row behind: the fanfare
    // and the box of a run that escaped the melting ice.
    void outOntoTheRightBank()
    {
        // The exit cell opens north as well (and cell 1 no longer south, so the maze stays a
        // tree): the spot's first step goes north into row 1 (0.6), its second west (0.8).
        ScriptedRandom draws({0.6f, 0.8f});
        MazeForm f;
        auto &m = f.State.Maze;
        Start(f, draws);
        m.Cells[3] |= icerig::S;
        m.Cells[6] |= icerig::N;
        m.Cells[1] &= ~icerig::S;
        m.Cells[4] &= ~icerig::N;
        while (m.Entered == 0) GameTimer::AdvanceFakeTimeForTest(1);
        GameTimer::AdvanceFakeTimeForTest(60);
        QCOMPARE(m.HazardCell, std::int16_t(3));
        for (int press = 0; press < 3; ++press) {
            QCOMPARE(int(m.InputEnabled), -1);
            f.Picture1_KeyUp(Right, 0);
            while (f.State.IceFlow.RightHalfStepsDone != 0 || m.InputEnabled == 0) {
                GameTimer::AdvanceFakeTimeForTest(1);
                if (m.Exited == -1) break;
            }
            GameTimer::AdvanceFakeTimeForTest(60);
        }
        QCOMPARE(m.Exited, std::int16_t(-1));
        QCOMPARE(int(f.State.IceFlow.ManX), 319 - 16 * 3 + 32 * 3 + 16);
        QVERIFY(boxes.isEmpty());
        GameTimer::AdvanceFakeTimeForTest(900);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QString("        CONGRATULATIONS!"));
        QCOMPARE(boxes[0].text, QString("                     You won!\r\r      You avoided the melting ice!"));
        QCOMPARE(Played(*sound).last(), QString("fanfare"));
        // Three presses, four moves: the step onto the bank counts too.
        QCOMPARE(f.State.Run.MoveCount, 4.0f);
        QVERIFY(!f.State.Run.Timer2Enabled);
    }
};

QTEST_MAIN(IceFlowGameTest)
#include "iceflow_game_test.moc"
