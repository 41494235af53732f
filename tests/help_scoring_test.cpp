// The scoring topics say what the scoring does: every number they name comes from the scoring's
// constants, and the scoring acts on those numbers (the allowance per timed move of each
// viewpoint, the factor of the rating, the least elapsed time, the wasted moves).

#include "engine/MoveCounting.h"
#include "engine/Scoring.h"
#include "help/HelpTexts.h"
#include "help/ScoringFacts.h"

#include <QtTest>

using namespace tanglery;

namespace {

QString TextOf(const char *name)
{
    const HelpTopic *t = FindHelpTopic(QString::fromLatin1(name));
    if (!t) qFatal("no help text %s", name);
    QString s;
    for (const HelpBlock &b : t->body)
        for (const HelpLine &l : b.lines) s += l.Text() + QLatin1Char(' ');
    return s;
}

// A one-viewpoint run: seconds, moves (all timed), wasted moves.
ScoreInput Run(Viewpoint view, float seconds, float moves, float excess)
{
    ScoreInput in;
    in.ElapsedSeconds = seconds;
    in.MoveCount = moves;
    in.ExcessMoves = excess;
    in.MazeLength = 10;
    in.MazeWidth = 10;
    in.MazeDepth = 1;
    in.CellCount = 100;
    in.Selected = view;
    ViewScore &v = in.Views[size_t(view) - 1];
    v.Time = seconds;
    v.Moves = moves;
    v.TimedMoves = moves;
    v.ExcessMoves = excess;
    return in;
}

} // namespace

class HelpScoringTest : public QObject {
    Q_OBJECT
private slots:
    // The texts carry the figures the scoring uses.
    void textsNameTheFigures()
    {
        const ScoringFacts f = TheScoringFacts();
        QCOMPARE(f.twoDAllowance, QStringLiteral("1/9"));
        const QString rating = TextOf("Difficulty");
        QVERIFY(
            rating.contains(f.twoDAllowance + QStringLiteral(" of a second is allowed for each move in the overhead")));
        QVERIFY(rating.contains(QStringLiteral("and apple views, ") + f.walkThruAllowance +
                                QStringLiteral(" seconds in the walkthrough and ") + f.iceFlowAllowance +
                                QStringLiteral(" seconds on the ice")));
        QVERIFY(rating.contains(QStringLiteral("times ") + f.ratingScale + QStringLiteral(", is the rating")));
        QVERIFY(TextOf("Elapsed").contains(QStringLiteral("is counted as ") + f.minimumSeconds +
                                           QStringLiteral(" second")));
        QCOMPARE(f.walkThruAllowance, QString::number(double(WalkThruSecondsPerMoveValue()), 'f', 2));
    }

    // The overview calls the result box by the name the game's help gives it.
    void overviewNamesTheResultBox() { QVERIFY(TextOf("Score").contains(QStringLiteral("'This Is How You Did:'"))); }

    // The allowance per timed move: the adjusted seconds of a run of n moves in s seconds.
    void allowancePerMove_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<float>("perMove");
        QTest::newRow("overhead") << int(OverheadView) << 1.0f / TwoDMovesPerSecond;
        QTest::newRow("apple") << int(AppleView) << 1.0f / TwoDMovesPerSecond;
        QTest::newRow("walkthrough") << int(WalkThruView) << WalkThruSecondsPerMoveValue();
        QTest::newRow("ice flow") << int(IceFlowView) << IceFlowSecondsPerMoveValue;
    }
    void allowancePerMove()
    {
        QFETCH(int, view);
        QFETCH(float, perMove);
        const ScoreResult r = ScoreRun(Run(Viewpoint(view), 100, 18, 0));
        QCOMPARE(r.Views[size_t(view) - 1].Time, 100.0f - 18 * perMove);
    }

    // The rating is the sum of the rates times its factor; a run of no seconds counts one.
    void ratingAndMinimum()
    {
        const ScoreResult r = ScoreRun(Run(OverheadView, 40, 30, 6));
        QCOMPARE(r.StandardizedRating, (r.Rate[0] + r.Rate[1] + r.Rate[2] + r.Rate[3]) * StandardizedRatingScale);
        QVERIFY(r.StandardizedRating > 0);
        const ScoreResult quick = ScoreRun(Run(OverheadView, 0, 3, 0));
        QCOMPARE(quick.ElapsedSeconds, MinimumElapsedSeconds);
        QVERIFY(TextOf("Elapsed").contains(QStringLiteral("timed at 0")));
    }

    // The efficiency: moves not wasted over all moves, in per cent; 100 for a run without waste;
    // a bump wastes one move, a step back onto the path two, as the text says.
    void efficiency()
    {
        QCOMPARE(ScoreRun(Run(OverheadView, 40, 20, 0)).MoveCount, 100.0f);
        QCOMPARE(ScoreRun(Run(OverheadView, 40, 20, 5)).MoveCount, 75.0f);
        QCOMPARE(CountMove(MoveOutcome::Refused, true, true).Excess, 1);
        QCOMPARE(CountMove(MoveOutcome::Moved, true, true).Excess, 2);
        QCOMPARE(CountMove(MoveOutcome::Moved, false, false).Excess, 0);
        const QString text = TextOf("Efficiency");
        QVERIFY(text.contains(QStringLiteral("A bump counts one wasted move")));
        QVERIFY(text.contains(QStringLiteral("counts two")));
        QVERIFY(text.contains(QStringLiteral("rates 100 per cent")));
    }
};

QTEST_MAIN(HelpScoringTest)
#include "help_scoring_test.moc"
