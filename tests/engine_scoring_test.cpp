// The scoring of runs with more excess moves than moves: no viewpoint's rating falls below 0,
// and more bumps never score higher.
#include <QtTest>

#include "engine/Scoring.h"

using namespace tanglery;

namespace {

// A 5 x 4 x 1 maze, timed long enough that every viewpoint's adjusted seconds stay above 0.
ScoreInput Run(Viewpoint selected)
{
    ScoreInput in;
    in.ElapsedSeconds = 120;
    in.MazeLength = 5;
    in.MazeWidth = 4;
    in.MazeDepth = 1;
    in.CellCount = 20;
    in.Selected = selected;
    return in;
}

void Count(ScoreInput &in, Viewpoint view, float moves, float excess, float timed, float seconds)
{
    in.Views[view - 1] = {excess, moves, timed, seconds};
    in.MoveCount += moves;
    in.ExcessMoves += excess;
}

} // namespace

// Runs that play can make with more excess moves than moves: the walkthrough's bump in a cell of
// the current path costs three excess moves for its one move, and a run converted in its current
// state may make its steps forward in one viewpoint and its steps back in another. Such a run
// scores 0 in the viewpoint that went no direct way, never below, and a worse run never scores
// higher than a better one.
class ScoringTest : public QObject {
    Q_OBJECT
private slots:
    void moreExcessThanMoves_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<float>("efficiency");
        QTest::newRow("walkthrough alone, bumping in the path") << 0 << 0.0f;
        QTest::newRow("forward in the overhead view, back in the ice flow") << 1 << 0.0f;
        QTest::newRow("walkthrough bumps after overhead moves") << 2 << 0.0f;
        QTest::newRow("apple steps back after overhead steps forward") << 3 << 50.0f;
    }
    void moreExcessThanMoves()
    {
        QFETCH(int, which);
        QFETCH(float, efficiency);
        ScoreInput in;
        switch (which) {
        case 0:
            // Two steps in, then ten bumps in a cell of the current path: 12 moves, 30 excess.
            in = Run(WalkThruView);
            Count(in, WalkThruView, 12, 30, 14, 60);
            break;
        case 1:
            in = Run(IceFlowView);
            Count(in, OverheadView, 10, 0, 10, 20);
            Count(in, IceFlowView, 10, 20, 10, 30);
            break;
        case 2:
            in = Run(WalkThruView);
            Count(in, OverheadView, 8, 0, 8, 20);
            Count(in, WalkThruView, 6, 18, 6, 30);
            break;
        case 3:
            in = Run(AppleView);
            Count(in, OverheadView, 12, 0, 12, 20);
            Count(in, AppleView, 4, 8, 4, 30);
            break;
        }
        const ScoreResult r = ScoreRun(in);
        QVERIFY2(r.StandardizedRating >= 0.0f, std::to_string(r.StandardizedRating).c_str());
        QCOMPARE(r.MoveCount, efficiency);
        QVERIFY(r.PathFactor >= 0.0f);
        for (int v = 0; v < 4; ++v) {
            QVERIFY(r.Views[v].Moves >= 0.0f);
            QVERIFY(r.Rate[v] >= 0.0f);
            // The viewpoint that went no direct way adds nothing.
            if (in.Views[v].ExcessMoves > in.Views[v].Moves) QCOMPARE(r.Rate[v], 0.0f);
        }
        QVERIFY(r.Prompt.find("score was -") == std::string::npos);
        QVERIFY(r.Prompt.find("rating was -") == std::string::npos);
    }

    // The more the walker bumps in the path, the lower (never the higher) its rating.
    void moreBumpsNeverScoreHigher()
    {
        float last = std::numeric_limits<float>::infinity();
        for (int bumps = 0; bumps <= 12; ++bumps) {
            ScoreInput in = Run(WalkThruView);
            Count(in, WalkThruView, float(10 + bumps), float(3 * bumps), float(20 + bumps), 60);
            const float rating = ScoreRun(in).StandardizedRating;
            QVERIFY2(rating <= last, (std::to_string(bumps) + " bumps: " + std::to_string(rating)).c_str());
            QVERIFY(rating >= 0.0f);
            last = rating;
        }
        QCOMPARE(last, 0.0f);
    }
};

QTEST_APPLESS_MAIN(ScoringTest)
#include "engine_scoring_test.moc"
