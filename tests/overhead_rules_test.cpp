// The overhead view's pure rules: geometry, move counting, the hazard's direction draw,
// the scoring and the end-of-run boxes.
#include <QtTest>

#include <bit>
#include <string>

#include "engine/HazardRule.h"
#include "engine/MoveCounting.h"
#include "engine/Scoring.h"
#include "views/CellGeometry.h"

using namespace tanglery;

namespace {
// The engine returns std::string while the text columns hold QString. QTEST needs the value and
// its column to have the same type, so engine text passes through here first.
QString Q(const std::string &s) { return QString::fromStdString(s); }
// Joins the lines with a lone carriage return, the separator the boxes use, and adds none at the
// end. An empty entry becomes a blank line: {"a", "", "b"} gives "a\r\rb".
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string out;
    bool first = true;
    for (const auto &l : lines) {
        // The flag is used rather than a test for empty output, so an empty first line would still
        // get its separator.
        if (!first) out += '\r';
        out += l;
        first = false;
    }
    return out;
}
} // namespace

// Qt Test runs each slot once per row of the _data slot with the same name. QFETCH and QTEST look
// columns up by name, so renaming a column means changing both slots. The view's rules are called
// directly here, with no window, clock or sound; chance comes from ScriptedRandom.
class OverheadRulesTest : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void cellToPixel_data();
    void cellToPixel();
    void counting_data();
    void counting();
    void hazardDrawNeverLeavesTheMaze_data();
    void hazardDrawNeverLeavesTheMaze();
    void hazardStaysWithoutOpenings();
    void secondsPerMoveConstant();
    void scoreNumbers_data();
    void scoreNumbers();
    void scoredBox_data();
    void scoredBox();
    void roundedSecondsStayInRange();
    void endBoxes_data();
    void endBoxes();
};

// Cells are 12 pixels apart and every size is centred on the same point, (317, 216). For 3 x 3
// that gives left 317 - 18 = 299 and top 216 - 18 = 198; for 7 x 5, left 317 - 42 = 275 and top
// 216 - 30 = 186. The image is 7 pixels larger than the cells: 3 * 12 + 7 = 43.
void OverheadRulesTest::geometry_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("imageWidth");
    QTest::addColumn<int>("imageHeight");
    QTest::newRow("50x35") << 50 << 35 << 17 << 6 << 607 << 427;
    QTest::newRow("3x3") << 3 << 3 << 299 << 198 << 43 << 43;
    QTest::newRow("10x8") << 10 << 8 << 257 << 168 << 127 << 103;
    QTest::newRow("odd 7x5") << 7 << 5 << 275 << 186 << 91 << 67;
}

void OverheadRulesTest::geometry()
{
    QFETCH(int, length);
    QFETCH(int, width);
    const auto g = ComputeOverheadGeometry(length, width);
    QTEST(int(g.MazeLeft), "left");
    QTEST(int(g.MazeTop), "top");
    // The level image starts one pixel up and left of the maze origin, so it takes in the outer
    // edge of the three-pixel border wall.
    QCOMPARE(int(g.LevelImageLeft), g.MazeLeft - 1);
    QCOMPARE(int(g.LevelImageTop), g.MazeTop - 1);
    QTEST(int(g.LevelImageWidth), "imageWidth");
    QTEST(int(g.LevelImageHeight), "imageHeight");
}

// Cells are numbered from 1 along a row, then row by row, then level by level; levels count from
// 0. A level here holds 50 * 35 = 1750 cells, so 51 opens row 2 and 1751 falls back on the pixel
// of cell 1.
void OverheadRulesTest::cellToPixel_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("drawLevel");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // 50 x 35 x 10 maze.
    QTest::newRow("first cell") << 1 << 0 << 17 << 6;
    QTest::newRow("last column, row 1") << 50 << 0 << 17 + 49 * 12 << 6;
    QTest::newRow("row 2") << 51 << 0 << 17 << 18;
    QTest::newRow("level 1, first cell") << 1751 << 1 << 17 << 6;
    // Column 50 and row 35 of level 9: x = 17 + 588 = 605, y = 6 + 408 = 414.
    QTest::newRow("last cell") << 17500 << 9 << 17 + 49 * 12 << 6 + 34 * 12;
}

void OverheadRulesTest::cellToPixel()
{
    QFETCH(int, cell);
    QFETCH(int, drawLevel);
    const auto g = ComputeOverheadGeometry(50, 35);
    const auto p = CellToPixel(cell, g.MazeLeft, g.MazeTop, 12, 12, 50, 35, 10, drawLevel);
    QTEST(int(p.x), "x");
    QTEST(int(p.y), "y");
    // The entrance mark of row 1 and the exit mark.
    QCOMPARE(g.MazeLeft - 11, 6);
    // Cell 50 starts at 605, and the exit mark stands 13 pixels further right, just past the east
    // border: 618.
    QCOMPARE(CellToPixel(50, g.MazeLeft, g.MazeTop, 12, 12, 50, 35, 1, 0).x + 13, 618);
}

// The flags matter only for some outcomes. A refused key costs one excess move once the cell is
// visited, on the path or not. A real move costs two when both flags are set and none when the
// cell is visited but off the path. The exit step costs none even with both flags set.
void OverheadRulesTest::counting_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("visited");
    QTest::addColumn<bool>("onPath");
    QTest::addColumn<int>("excess");
    QTest::newRow("refused before entry") << int(MoveOutcome::Refused) << false << false << 0;
    QTest::newRow("refused inside") << int(MoveOutcome::Refused) << true << false << 1;
    QTest::newRow("refused on path") << int(MoveOutcome::Refused) << true << true << 1;
    QTest::newRow("new cell") << int(MoveOutcome::Moved) << false << false << 0;
    QTest::newRow("step back on path") << int(MoveOutcome::Moved) << true << true << 2;
    QTest::newRow("visited off path") << int(MoveOutcome::Moved) << true << false << 0;
    QTest::newRow("entry") << int(MoveOutcome::Entry) << false << false << 0;
    QTest::newRow("exit step") << int(MoveOutcome::ExitStep) << true << true << 0;
}

void OverheadRulesTest::counting()
{
    QFETCH(int, outcome);
    QFETCH(bool, visited);
    QFETCH(bool, onPath);
    const auto d = CountMove(static_cast<MoveOutcome>(outcome), visited, onPath);
    // Every outcome counts as one move, a refused key and the entry included; only the excess
    // differs.
    QCOMPARE(d.Moves, 1);
    QTEST(d.Excess, "excess");
}

// The openings are bits: 1 east, 2 south, 4 north, 8 west, 16 and 32 the stairs. A draw becomes
// Int(k * draw) + 1, so with k = 4 the value 0.6 gives Int(2.4) + 1 = 3, north. A direction that
// can't be used leads to another draw.
void OverheadRulesTest::hazardDrawNeverLeavesTheMaze_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("expected");
    // 3 x 3 maze, entrance cell 4 (row 2), exit cell 6 (row 2). Draws cycle 0.0, 0.3, 0.6, 0.9.
    // One level: k = 4, the draws give east, south, north, west in turn.
    QTest::newRow("exit cell never east") << 6 << (1 | 8) << 1 << int(HazardWest);
    QTest::newRow("entrance never west") << 4 << (8 | 2) << 1 << int(HazardSouth);
    // The only opening is south: the first draw, east, is closed and the second is taken. The rule
    // gets no previous direction, so it can't refuse to turn back in a dead end.
    QTest::newRow("dead end steps back") << 1 << 2 << 1 << int(HazardSouth);
    // East and south are closed. North has its bit set but would leave row 1, so it is passed over
    // and the fourth draw, west, is taken.
    QTest::newRow("damaged: north from row 1") << 2 << (4 | 8) << 1 << int(HazardWest);
    // With one level k stays 4, so the stair bits can't be drawn at all; the third draw gives
    // north.
    QTest::newRow("depth 1 ignores stairs") << 5 << (16 | 32 | 4) << 1 << int(HazardNorth);
    // Two levels: k = 6; draws 0.0 east (closed), 0.3 south (closed), 0.6 -> Int(3.6)+1 = 4 west
    // (closed), 0.9 -> 6 up.
    QTest::newRow("depth 2 takes the stair up") << 5 << 32 << 2 << int(HazardUp);
    // Cell 14 is 9 + 5, the cell above 5 on the second of two levels.
    QTest::newRow("top level never up") << 14 << (32 | 2) << 2 << int(HazardSouth);
}

void OverheadRulesTest::hazardDrawNeverLeavesTheMaze()
{
    QFETCH(int, cell);
    QFETCH(int, value);
    QFETCH(int, depth);
    // Length, width and depth, then the entrance and exit cells, whose outer openings lead out of
    // the maze.
    HazardMazeShape s{3, 3, depth, 4, 6};
    ScriptedRandom rnd({0.0f, 0.3f, 0.6f, 0.9f});
    const int d = DrawHazardDirection(value, cell, s, rnd);
    QTEST(d, "expected");
    // The target must be an existing cell number. A range can't show a wrap to the next row, such
    // as 6 to 7, so the expected direction is compared as well.
    QVERIFY(HazardTargetCell(cell, d, s) >= 1);
    QVERIFY(HazardTargetCell(cell, d, s) <= 9 * depth);
}

// With nowhere to go the hazard stays put. Each call has a different reason: no opening, only the
// exit's outer opening, and openings over the north and west edges from cell 1.
void OverheadRulesTest::hazardStaysWithoutOpenings()
{
    HazardMazeShape s{3, 3, 1, 4, 6};
    ScriptedRandom rnd({0.0f, 0.5f});
    QCOMPARE(DrawHazardDirection(0, 5, s, rnd), int(HazardStay));     // a closed cell
    QCOMPARE(DrawHazardDirection(1, 6, s, rnd), int(HazardStay));     // only the way out
    QCOMPARE(DrawHazardDirection(4 | 8, 1, s, rnd), int(HazardStay)); // openings off the edge
    // Usable openings are worked out before any draw. A loop that simply drew until a direction
    // fitted would never end in these cells. The count covers all three calls, which share one
    // generator.
    QCOMPARE(rnd.DrawCount(), size_t(0));
}

void OverheadRulesTest::secondsPerMoveConstant()
{
    // Compared bit by bit, because QCOMPARE on floats accepts small relative differences and would
    // let a slightly different constant through. The next check keeps the constant from being
    // replaced by the plain quotient.
    QCOMPARE(std::bit_cast<uint32_t>(WalkThruSecondsPerMoveValue()), 0x3F8BA2F0u);
    QVERIFY(WalkThruSecondsPerMoveValue() != 12.0f / 11.0f);
}

// Numbers print without a zero before the point, with the minus sign kept in front, and without a
// point when whole. Zero itself still prints its digit.
void OverheadRulesTest::scoreNumbers_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("half") << 0.5f << ".5";
    QTest::newRow("hundred") << 100.0f << "100";
    QTest::newRow("fraction") << 12.25f << "12.25";
    QTest::newRow("negative fraction") << -0.25f << "-.25";
    QTest::newRow("negative whole") << -3.0f << "-3";
    QTest::newRow("single digits") << 87.5f << "87.5";
}

void OverheadRulesTest::scoreNumbers()
{
    QFETCH(float, value);
    QTEST(Q(FormatScoreNumber(value)), "text");
}

// Efficiency is (moves - excess) / moves in percent: 10 moves with 5 excess give 50%. The indent
// shrinks as the number grows: two spaces plus half of what the text leaves free of ten, rounded
// down. So "100" gets 2 + 3 = 5 and "50" gets 2 + 4 = 6.
void OverheadRulesTest::scoredBox_data()
{
    QTest::addColumn<float>("elapsed");
    QTest::addColumn<float>("moves");
    QTest::addColumn<float>("excess");
    QTest::addColumn<QString>("timeLine");
    QTest::addColumn<QString>("efficiencyLine");
    QTest::newRow("1 s") << 1.0f << 10.0f << 0.0f << "           Your time was 1 second !"
                         << "     Your efficiency rating was 100% !";
    QTest::newRow("2 s") << 2.0f << 10.0f << 0.0f << "         Your time was 2 seconds !"
                         << "     Your efficiency rating was 100% !";
    QTest::newRow("100 s") << 100.0f << 10.0f << 5.0f << "        Your time was 100 seconds !"
                           << "      Your efficiency rating was 50% !";
    // Zero seconds are shown as 1, which also selects the singular "second".
    QTest::newRow("0 s counts 1") << 0.0f << 8.0f << 2.0f << "           Your time was 1 second !"
                                  << "      Your efficiency rating was 75% !";
    // One third in single precision prints as 33.333336, so doing this sum in double would change
    // the text. Its nine characters leave no extra indent.
    QTest::newRow("10000 s") << 10000.0f << 3.0f << 2.0f << "      Your time was 10000 seconds !"
                             << "  Your efficiency rating was 33.333336% !";
}

void OverheadRulesTest::scoredBox()
{
    QFETCH(float, elapsed);
    QFETCH(float, moves);
    QFETCH(float, excess);
    ScoreInput in;
    in.ElapsedSeconds = elapsed;
    in.MoveCount = moves;
    in.ExcessMoves = excess;
    in.MazeLength = 3;
    in.MazeWidth = 3;
    in.MazeDepth = 1;
    in.CellCount = 9;
    // The whole run is booked to a single view, so the weighted sum checked below has just one
    // term.
    in.Views[0] = {excess, moves, moves, elapsed};
    const auto r = ScoreRun(in);
    QCOMPARE(Q(r.Title), QString("        THIS IS HOW YOU DID:"));
    const QStringList lines = Q(r.Prompt).split('\r');
    QCOMPARE(lines.size(), 5);
    QTEST(lines[0], "timeLine");
    QCOMPARE(lines[1], QString());
    QTEST(lines[2], "efficiencyLine");
    QCOMPARE(lines[3], QString());

    // The rating by hand: path factor, weighted moves over the adjusted seconds (at least 1).
    const float pf = (moves - excess) / 5.0f;
    const float difficulty = static_cast<float>(9.0 / 9.0 * pf);
    float time = elapsed - moves / 9.0f;
    // Short runs would otherwise divide by zero or a negative time: 1 second with 10 moves gives 1
    // - 10/9, below zero, and counts as 1. That row then rates 2 / 1 * 10 = 20.
    if (time <= 1.0f) time = 1.0f;
    const float weighted = (moves - excess) / moves * difficulty;
    QCOMPARE(r.StandardizedRating, weighted / time * 10.0f);
    const std::string rating = FormatScoreNumber(r.StandardizedRating);
    // Writing 10.0 makes the subtraction floating point; the unsigned size would wrap for a text
    // longer than ten characters. The rating "20" gets (10 - 2) / 2 = 4 spaces before the two in
    // the text.
    const int b3 = std::max(0, int(std::floor((10.0 - rating.size()) / 2.0)));
    QCOMPARE(lines[4], Q(std::string(b3, ' ') + "  Your standardized score was " + rating + " !"));
}

void OverheadRulesTest::roundedSecondsStayInRange()
{
    // Halves round to the even neighbour, so 2.5 goes down and 3.5 goes up. Values beyond 16 bits
    // stop at the limit instead of wrapping to the other sign.
    QCOMPARE(RoundSecondsClamped(2.5), int16_t(2));
    QCOMPARE(RoundSecondsClamped(3.5), int16_t(4));
    QCOMPARE(RoundSecondsClamped(40000.0), int16_t(32767)); // some nine hours in
    QCOMPARE(RoundSecondsClamped(-40000.0), int16_t(-32768));
    // A pick-up time is at least 1, since a stored time of 0 stands for a treasure not yet taken.
    QCOMPARE(TreasureTimeAt(0.4f), int16_t(1));
    QCOMPARE(TreasureTimeAt(0.0f), int16_t(1));
    QCOMPARE(TreasureTimeAt(40.0f), int16_t(40));
    QCOMPARE(TreasureTimeAt(50000.0f), int16_t(32767));
    // An exit long after the pick-up keeps the exiting time in range too.
    auto b = EndOfRunBox(EndCase::ReachedExit, OverheadView, TreasureState::Taken, 1, 90000.0f);
    // 90000 - 1 = 89999 seconds is cut to 32767. That is still longer than the one second taken to
    // find the treasure, so the run is lost.
    QCOMPARE(b.ExitingTime, int16_t(32767));
    QVERIFY(b.Lost);
}

// One row per ending, viewpoint and treasure state. Being caught is quiet except in the mist,
// which laughs. After an escape the laugh goes to a treasure left behind and the fanfare to the
// rest.
void OverheadRulesTest::endBoxes_data()
{
    QTest::addColumn<int>("endCase");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("treasure");
    QTest::addColumn<int>("treasureTime");
    QTest::addColumn<float>("elapsed");
    QTest::addColumn<int>("sound");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");

    const int A = int(EndCase::HazardCaught), B = int(EndCase::HazardEscaped), C = int(EndCase::ReachedExit);
    const int O = int(OverheadView), P = int(AppleView), W = int(WalkThruView), I = int(IceFlowView);
    const int none = int(TreasureState::None), notTaken = int(TreasureState::NotTaken),
              taken = int(TreasureState::Taken);
    const int quiet = int(EndSound::None), laugh = int(EndSound::Laugh), fanfare = int(EndSound::Fanfare);
    const std::string lose = "                            You lose!";
    const std::string won = "                     You won!";
    // These titles differ between viewpoints only in their leading spaces, which are part of the
    // expected text, so they can't be merged.
    const QString betterLuck = "        BETTER LUCK NEXT TIME!";
    const QString appleLuck = "         BETTER LUCK NEXT TIME!";
    const QString mistLuck = "             BETTER LUCK NEXT TIME!";
    const QString where = "        WHERE'S THE TREASURE?";
    const QString congrats = "        CONGRATULATIONS!";
    const QString mistCongrats = "          CONGRATULATIONS!";

    // The times default to 0 because the endings with a hazard don't report them; a taken treasure
    // there just gets a nonzero time.
    auto row = [&](const char *name, int c, int v, int t, int sound, QString title, std::string prompt, int tt = 0,
                   float el = 0) { QTest::newRow(name) << c << v << t << tt << el << sound << title << Q(prompt); };
    row("A overhead not taken", A, O, notTaken, quiet, betterLuck,
        Lines({lose, "", " You have been devoured by the Circletaur", "       in your unrewarded lust for treasure!"}));
    row("A overhead taken", A, O, taken, quiet, betterLuck,
        Lines({lose, "", "  You have been devoured by the Circletaur!", "",
               "What good will the treasure do you in its belly?"}),
        5);
    row("A overhead none", A, O, none, quiet, betterLuck,
        Lines({lose, "", " You have been devoured by the Circletaur!"}));
    row("A apple not taken", A, P, notTaken, quiet, appleLuck,
        Lines({lose, "", " You have been swallowed by the Wormotaur",
               "       in your fruitless quest for apple honey!"}));
    row("A apple taken", A, P, taken, quiet, appleLuck,
        Lines({lose, "", " You have been swallowed by the Wormotaur!", "", "         Was gaining the apple honey worth",
               "                your being digested alive?"}),
        5);
    row("A apple none", A, P, none, quiet, appleLuck, Lines({lose, "", " You have been swallowed by the Wormotaur!"}));
    row("A mist not taken", A, W, notTaken, laugh, mistLuck,
        Lines({"                                  You lose!", "", " You have been trapped forever in the Mystical Mist",
               "     through your unsuccessful greed for treasure!"}));
    row("A mist taken", A, W, taken, laugh, mistLuck,
        Lines({"                                  You lose!", "",
               " You have been trapped forever in the Mystical Mist!", "",
               "              Now you can be with your treasure", "                          through all eternity!"}),
        5);
    row("A mist none", A, W, none, laugh, mistLuck,
        Lines({"                                  You lose!", "",
               " You have been trapped forever in the Mystical Mist!"}));
    // The ice view has rows only without a treasure, here and among the escapes, and the loop
    // below leaves it out.
    row("A ice none", A, I, none, quiet, appleLuck, Lines({lose, "", "You have fallen through the ice and drowned!"}));
    row("B overhead not taken", B, O, notTaken, laugh, where,
        Lines(
            {"              You eluded the Circletaur,", "     but you forgot to bring the treasure out!", "", lose}));
    row("B apple not taken", B, P, notTaken, laugh, where,
        Lines({"             You evaded the Wormotaur,", "  but you forgot to bring out the apple honey!", "", lose}));
    row("B mist not taken", B, W, notTaken, laugh, where,
        Lines({"    You avoided the migrating Mystical Mist,", "     but you forgot to bring the treasure out!", "",
               lose}));
    row("B overhead taken", B, O, taken, fanfare, congrats,
        Lines({won, "", "      You outwitted the Circletaur", "       and captured the treasure!"}), 5);
    row("B apple taken", B, P, taken, fanfare, congrats,
        Lines({won, "", "          You got the apple honey", "    and outsmarted the Wormotaur!"}), 5);
    row("B mist taken", B, W, taken, fanfare, mistCongrats,
        Lines({"                        You won!", "", "             You found the treasure",
               " and evaded the migrating Mystical Mist!"}),
        5);
    row("B overhead none", B, O, none, fanfare, congrats, Lines({won, "", "      You outwitted the Circletaur!"}));
    row("B apple none", B, P, none, fanfare, congrats, Lines({won, "", "    You outsmarted the Wormotaur!"}));
    row("B mist none", B, W, none, fanfare, mistCongrats,
        Lines({"                        You won!", "", "You evaded the migrating Mystical Mist!"}));
    row("B ice none", B, I, none, fanfare, congrats, Lines({won, "", "      You avoided the melting ice!"}));
    // Without a hazard the box is the same in all three views. The built name is a temporary,
    // which is enough because newRow copies it.
    for (int v : {O, P, W}) {
        const std::string tag = std::to_string(v);
        row(("C not taken " + tag).c_str(), C, v, notTaken, laugh, where,
            Lines({"       You forgot to bring the treasure out!", "", lose}));
        // Getting out took 100 - 40 = 60 seconds, longer than the 40 spent finding the treasure,
        // so the run is lost.
        row(("C 40 of 100 lost " + tag).c_str(), C, v, taken, laugh, "         BETTER LUCK NEXT TIME!",
            Lines({"                            You lost!", "", "Your time to find the treasure was  40 seconds",
                   "      and your exiting time was  60 seconds."}),
            40, 100.0f);
        // 80 - 40 = 40 seconds equals the finding time, and a tie wins.
        row(("C 40 of 80 won " + tag).c_str(), C, v, taken, fanfare, "             CONGRATULATIONS!",
            Lines({"                            You won!", "", "Your time to find the treasure was  40 seconds",
                   "      and your exiting time was  40 seconds."}),
            40, 80.0f);
    }
    // With neither hazard nor treasure the title and prompt stay empty and only the fanfare is
    // set; the text for this ending comes from ScoreRun.
    row("C none is scored", C, O, none, fanfare, "", "");
}

void OverheadRulesTest::endBoxes()
{
    QFETCH(int, endCase);
    QFETCH(int, view);
    QFETCH(int, treasure);
    QFETCH(int, treasureTime);
    QFETCH(float, elapsed);
    const auto b = EndOfRunBox(static_cast<EndCase>(endCase), static_cast<Viewpoint>(view),
                               static_cast<TreasureState>(treasure), int16_t(treasureTime), elapsed);
    QTEST(int(b.Sound), "sound");
    QTEST(Q(b.Title), "title");
    QTEST(Q(b.Prompt), "prompt");
    // Checked on every row, so the flag must also stay false for all the endings that bring their
    // own text.
    QCOMPARE(b.Scored, endCase == int(EndCase::ReachedExit) && treasure == int(TreasureState::None));
}

QTEST_MAIN(OverheadRulesTest)
#include "overhead_rules_test.moc"
