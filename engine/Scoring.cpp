// The end of a run: the scored result and its number texts, the treasure time, which end a run
// had, and the boxes of a catch and of an escape in each viewpoint.
#include "engine/Scoring.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tanglery {

namespace {

constexpr char CR = '\r';

// A count of zero or less gives an empty string. The widths in ScoreRun can go negative for long
// texts, and a negative count cast to size_t would ask for a huge string.
std::string Blanks(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

// Rounds toward minus infinity, where a plain cast would round toward zero: -0.5 gives -1, not 0.
// The indents in ScoreRun depend on this once a text is wider than its field.
int FloorInt(double v) { return static_cast<int>(std::floor(v)); }

// Puts CR between the lines and none after the last. An empty string in the list gives a blank
// line in the box.
std::string Join(std::initializer_list<std::string> lines)
{
    std::string out;
    bool first = true;
    for (const auto &l : lines) {
        // The test is on a flag and not on out being empty, so a leading empty line still gets its
        // CR.
        if (!first) out += CR;
        out += l;
        first = false;
    }
    return out;
}

// Reads back a formatted score text ("100.", ".5", "-.25", "."); no digits count as 0.
double ReadBack(const std::string &text)
{
    bool anyDigit = false;
    for (char ch : text)
        if (ch >= '0' && ch <= '9') anyDigit = true;
    if (!anyDigit) return 0.0;
    return std::strtod(text.c_str(), nullptr);
}

// Writes a value without a decimal point. Below 1e15 in size it goes through long long, which
// drops any fraction, so a tiny positive value gives "0"; larger values take the shortest text
// to_chars finds, which may have an exponent.
std::string PlainWhole(float value)
{
    const double v = value;
    if (std::fabs(v) < 1e15) {
        long long whole = static_cast<long long>(v);
        return std::to_string(whole);
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// The moves that went the most direct way: the moves less the excess moves, never fewer than
// none. Play can count more excess moves than moves: a walkthrough bump in a cell of the current
// path costs three for its one move, and a run converted in its current state may make its
// steps forward in one viewpoint and its steps back in another. Taken as they are, those give a
// negative path factor or negative weighted moves, so a negative rating, and in a walkthrough
// alone a rating that grows the more the walker bumps (two negatives make it positive).
float DirectMoves(float moves, float excess) { return moves > excess ? moves - excess : 0.0f; }

} // namespace


// The blank stands where a minus sign would: 40 gives " 40" and -3 gives "-3".
std::string NumberText(long long value) { return value >= 0 ? " " + std::to_string(value) : std::to_string(value); }

int16_t RoundSecondsClamped(double seconds)
{
    // NaN passes both range tests below, and casting it to an integer is undefined, so it is
    // caught first.
    if (std::isnan(seconds)) return 0;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(seconds); // the default rounding mode: halves to even
    // The limits are applied while the value is still a double, because casting an out-of-range
    // double to int16_t is undefined. 40000 seconds become 32767.
    if (r > std::numeric_limits<int16_t>::max()) r = std::numeric_limits<int16_t>::max();
    if (r < std::numeric_limits<int16_t>::min()) r = std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(r);
}

// A treasure taken at 0.4 seconds rounds to 0 and is stored as 1, so a taken treasure never has
// the 0 that ResetRunCounters leaves.
int16_t TreasureTimeAt(float elapsedSeconds)
{
    int16_t t = RoundSecondsClamped(elapsedSeconds);
    return t <= 0 ? int16_t{1} : t;
}

// Builds the text in steps: shortest decimal, cut to 12 decimals, trailing zeros off, leading zero
// off, then a check for whole values. For example 0.5 goes from "0.5" to ".5", and 100 goes from
// "100" to "100." and ends as "100".
std::string FormatScoreNumber(float value)
{
    // Negative zero compares equal to 0 as well, so it never shows a minus sign.
    if (value == 0.0f) return "0";
    // The shortest decimal that reads back as the stored single, in fixed notation.
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string text(buf, r.ptr);
    auto point = text.find('.');
    // Only small values have this many decimals. 0.00000012345678 has 14, so it is written again
    // with 12 and ends as ".000000123457".
    if (point != std::string::npos && text.size() - point - 1 > 12) {
        r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::fixed, 12);
        text.assign(buf, r.ptr);
        point = text.find('.');
    }
    if (point == std::string::npos) {
        // A whole value gets a point here so that it has the same form as the others; PlainWhole
        // takes it off again at the end.
        text += '.';
    } else {
        while (!text.empty() && text.back() == '0') text.pop_back();
    }
    // No digit before the point for a value below 1.
    bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    // The sign was split off above so that this one test serves both signs: "0.25" becomes ".25"
    // and "-0.25" becomes "-.25".
    if (digits.size() >= 2 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    text = negative ? "-" + digits : digits;

    // Equal when the value is whole, or when a tiny positive value lost all its digits in the cut
    // to 12 decimals and only "." is left. ReadBack takes that as 0, and the result is "0".
    if (ReadBack(text) == std::floor(static_cast<double>(value))) return PlainWhole(value);
    return text;
}

// Works on a copy of the viewpoint counters, turning Time into adjusted seconds and Moves into
// weighted moves in place. The order matters: path factor, adjusted times, difficulties, then
// rates, each using the one before. The maze's length, width and depth are divisors and must not
// be 0.
ScoreResult ScoreRun(const ScoreInput &in)
{
    ScoreResult out;
    out.Views = in.Views;
    // 50 moves with 10 of them excess give (50 - 10) / 5 = 8.
    out.PathFactor = DirectMoves(in.MoveCount, in.ExcessMoves) / 5.0f;
    // A run that ends before the clock has counted a second has 0 here and is scored as 1.
    out.ElapsedSeconds = in.ElapsedSeconds <= 0.0f ? MinimumElapsedSeconds : in.ElapsedSeconds;

    auto &ov = out.Views[0];
    auto &ap = out.Views[1];
    auto &wt = out.Views[2];
    auto &ic = out.Views[3];
    // Each view's time loses the allowance for its timed moves: 18 timed moves in the overhead
    // view take off 18 / 9 = 2 seconds. The result may be zero or negative.
    ov.Time = ov.Time - ov.TimedMoves / TwoDMovesPerSecond;
    ap.Time = ap.Time - ap.TimedMoves / TwoDMovesPerSecond;
    wt.Time = wt.Time - wt.TimedMoves * in.WalkThruSecondsPerMove;
    ic.Time = ic.Time - ic.TimedMoves * in.IceFlowSecondsPerMove;
    // Viewpoints count from 1 and the array from 0, so Selected must be 1 to 4. Only the selected
    // view is raised to the minimum; another view whose time falls to zero or below gets a rate of
    // 0 further down.
    auto &selected = out.Views[in.Selected - 1];
    if (selected.Time <= MinimumElapsedSeconds) selected.Time = MinimumElapsedSeconds;

    const double L = in.MazeLength, W = in.MazeWidth, D = in.MazeDepth, N = in.CellCount;
    const double pf = out.PathFactor;
    // These quotients are formed in single precision and then widened, so 4/3 keeps its
    // single-precision error. Dividing in double would change the low digits of the ratings.
    const double fourThirds = static_cast<double>(4.0f / 3.0f);
    const double sixFifths = static_cast<double>(6.0f / 5.0f);
    const double fourHalves = static_cast<double>(4.0f / 2.0f);
    // A maze of 10 by 10 by 1 with 100 cells and a path factor of 8 gives 100 / 100 * 8 = 8 here,
    // and 100 / 10 * 4/3 * 8, about 106.7, for the apple view.
    out.Difficulty[0] = static_cast<float>(N / (L * W) * pf);
    out.Difficulty[1] =
        static_cast<float>(in.MazeDepth > 1 ? N / (L * D) * sixFifths * pf : N / (L * D) * fourThirds * pf);
    out.Difficulty[2] = static_cast<float>(N / 7.0 * 6.0 * fourThirds * 4.6666667 * pf);
    // The ice flow's difficulty uses the cell count twice and leaves the path factor out.
    out.Difficulty[3] = static_cast<float>(N / L * fourHalves * 6.0 * N / 9.0);

    for (int i = 0; i < 4; ++i) {
        auto &v = out.Views[i];
        // The share of direct moves times the difficulty: 50 moves, 10 excess and difficulty 8
        // give 40 / 50 * 8 = 6.4. An unused view keeps 0 moves, so there is no division by zero
        // and it adds nothing to the rating.
        if (v.Moves > 0.0f) v.Moves = DirectMoves(v.Moves, v.ExcessMoves) / v.Moves * out.Difficulty[i];
        // Also keeps out the negative adjusted times, which would otherwise subtract from the sum.
        out.Rate[i] = v.Time > 0.0f ? v.Moves / v.Time : 0.0f;
    }
    out.StandardizedRating = (out.Rate[0] + out.Rate[1] + out.Rate[2] + out.Rate[3]) * StandardizedRatingScale;

    float moves = in.MoveCount;
    if (moves > 0.0f) moves = DirectMoves(moves, in.ExcessMoves) / moves;
    // With 50 moves and 10 excess this is 80 percent; a run without moves gets 0.
    out.MoveCount = moves * 100.0f;

    out.RatingText = FormatScoreNumber(out.StandardizedRating);
    out.EfficiencyText = FormatScoreNumber(out.MoveCount);

    // llround takes halves away from zero, so 2.5 seconds show as 3, unlike in
    // RoundSecondsClamped.
    out.TimeText = std::to_string(std::llround(out.ElapsedSeconds));
    // Measured on the digits alone, so it has to come before " second" is added. For "45" the
    // indent is -1, then -2, then 0 with the plural "s", which leaves 9 blanks in front of the
    // line.
    out.TimeIndent = FloorInt(static_cast<double>(out.TimeText.size()) / 2.0 + 0.5) - 2;
    out.TimeText += " second";
    if (out.TimeIndent < 1) out.TimeIndent -= 1;
    if (out.ElapsedSeconds > 1.0f) {
        out.TimeText += "s";
        out.TimeIndent += 2;
    }

    const int b1 = 9 - out.TimeIndent;
    // Centres the number in a field of 8, and the rating below in one of 10. A longer text takes
    // blanks away: 9 characters give floor(-0.5) + 3 = 2.
    const int b2 = FloorInt((8.0 - static_cast<double>(out.EfficiencyText.size())) / 2.0) + 3;
    const int b3 = FloorInt((10.0 - static_cast<double>(out.RatingText.size())) / 2.0);
    out.Title = "        THIS IS HOW YOU DID:";
    out.Prompt = Join({Blanks(b1) + "Your time was " + out.TimeText + " !", "",
                       Blanks(b2) + "Your efficiency rating was " + out.EfficiencyText + "% !", "",
                       Blanks(b3) + "  Your standardized score was " + out.RatingText + " !"});
    return out;
}

// Whether the player got out matters only when the hazard ticked; without it the run counts as
// having reached the exit.
EndCase DecideEndCase(bool hazardTicked, bool exited)
{
    if (!hazardTicked) return EndCase::ReachedExit;
    return exited ? EndCase::HazardEscaped : EndCase::HazardCaught;
}

namespace {

// The box of a run lost to the hazard. The view picks the creature and the treasure state picks
// the wording, with the last branch for a maze without treasure. Only the walkthrough sets a
// sound; the other views leave it at None.
EndBox CaughtBox(Viewpoint view, TreasureState treasure)
{
    EndBox b;
    b.Lost = true;
    const std::string lose28 = "                            You lose!";
    switch (view) {
    case OverheadView:
        b.Title = "        BETTER LUCK NEXT TIME!";
        if (treasure == TreasureState::NotTaken)
            b.Prompt = Join({lose28, "", " You have been devoured by the Circletaur",
                             "       in your unrewarded lust for treasure!"});
        else if (treasure == TreasureState::Taken)
            b.Prompt = Join({lose28, "", "  You have been devoured by the Circletaur!", "",
                             "What good will the treasure do you in its belly?"});
        else
            b.Prompt = Join({lose28, "", " You have been devoured by the Circletaur!"});
        break;
    case AppleView:
        b.Title = "         BETTER LUCK NEXT TIME!";
        if (treasure == TreasureState::NotTaken)
            b.Prompt = Join({lose28, "", " You have been swallowed by the Wormotaur",
                             "       in your fruitless quest for apple honey!"});
        else if (treasure == TreasureState::Taken)
            b.Prompt =
                Join({lose28, "", " You have been swallowed by the Wormotaur!", "",
                      "         Was gaining the apple honey worth", "                your being digested alive?"});
        else
            b.Prompt = Join({lose28, "", " You have been swallowed by the Wormotaur!"});
        break;
    case WalkThruView:
        b.Sound = EndSound::Laugh;
        b.Title = "             BETTER LUCK NEXT TIME!";
        if (treasure == TreasureState::NotTaken)
            b.Prompt = Join({"                                  You lose!", "",
                             " You have been trapped forever in the Mystical Mist",
                             "     through your unsuccessful greed for treasure!"});
        else if (treasure == TreasureState::Taken)
            b.Prompt = Join({"                                  You lose!", "",
                             " You have been trapped forever in the Mystical Mist!", "",
                             "              Now you can be with your treasure",
                             "                          through all eternity!"});
        else
            b.Prompt = Join({"                                  You lose!", "",
                             " You have been trapped forever in the Mystical Mist!"});
        break;
    case IceFlowView:
        // The ice flow never has the treasure.
        b.Title = "         BETTER LUCK NEXT TIME!";
        b.Prompt = Join({lose28, "", "You have fallen through the ice and drowned!"});
        break;
    }
    return b;
}

// Escaping without the treasure is still a loss, so that case is settled first and returns. What
// remains is a win, and Lost keeps its default of false.
EndBox EscapedBox(Viewpoint view, TreasureState treasure)
{
    EndBox b;
    // The ice flow is left out because it has no treasure to forget; its escape is a win whatever
    // the treasure state.
    if (treasure == TreasureState::NotTaken && view != IceFlowView) {
        b.Sound = EndSound::Laugh;
        b.Lost = true;
        b.Title = "        WHERE'S THE TREASURE?";
        const std::string lose = "                            You lose!";
        if (view == OverheadView)
            b.Prompt = Join({"              You eluded the Circletaur,",
                             "     but you forgot to bring the treasure out!", "", lose});
        else if (view == AppleView)
            b.Prompt = Join(
                {"             You evaded the Wormotaur,", "  but you forgot to bring out the apple honey!", "", lose});
        else
            b.Prompt = Join({"    You avoided the migrating Mystical Mist,",
                             "     but you forgot to bring the treasure out!", "", lose});
        return b;
    }
    b.Sound = EndSound::Fanfare;
    const bool taken = treasure == TreasureState::Taken;
    switch (view) {
    case OverheadView:
        b.Title = "        CONGRATULATIONS!";
        b.Prompt = taken ? Join({"                     You won!", "", "      You outwitted the Circletaur",
                                 "       and captured the treasure!"})
                         : Join({"                     You won!", "", "      You outwitted the Circletaur!"});
        break;
    case AppleView:
        b.Title = "        CONGRATULATIONS!";
        b.Prompt = taken ? Join({"                     You won!", "", "          You got the apple honey",
                                 "    and outsmarted the Wormotaur!"})
                         : Join({"                     You won!", "", "    You outsmarted the Wormotaur!"});
        break;
    case WalkThruView:
        b.Title = "          CONGRATULATIONS!";
        b.Prompt = taken ? Join({"                        You won!", "", "             You found the treasure",
                                 " and evaded the migrating Mystical Mist!"})
                         : Join({"                        You won!", "", "You evaded the migrating Mystical Mist!"});
        break;
    case IceFlowView:
        b.Title = "        CONGRATULATIONS!";
        b.Prompt = Join({"                     You won!", "", "      You avoided the melting ice!"});
        break;
    }
    return b;
}

} // namespace

// Hazard endings go to the two functions above. A plain exit is scored, lost for a forgotten
// treasure, or decided by comparing the time to find the treasure with the time to get out.
EndBox EndOfRunBox(EndCase c, Viewpoint view, TreasureState treasure, int16_t treasureTime, float elapsedSeconds)
{
    if (c == EndCase::HazardCaught) return CaughtBox(view, treasure);
    if (c == EndCase::HazardEscaped) return EscapedBox(view, treasure);

    EndBox b;
    if (treasure == TreasureState::None) {
        // Title and Prompt stay empty here; Scored tells the caller to take them from ScoreRun.
        b.Scored = true;
        b.Sound = EndSound::Fanfare;
        return b;
    }
    if (treasure == TreasureState::NotTaken) {
        b.Sound = EndSound::Laugh;
        b.Lost = true;
        b.Title = "        WHERE'S THE TREASURE?";
        b.Prompt = Join({"       You forgot to bring the treasure out!", "", "                            You lose!"});
        return b;
    }
    // Both times are whole seconds when compared. A treasure taken at 40 with the exit at 85.4
    // gives an exiting time of 45.
    b.ExitingTime = RoundSecondsClamped(static_cast<double>(elapsedSeconds) - treasureTime);
    const std::string times1 = "Your time to find the treasure was " + NumberText(treasureTime) + " seconds";
    const std::string times2 = "      and your exiting time was " + NumberText(b.ExitingTime) + " seconds.";
    // A tie wins: 40 seconds to find the treasure and 40 to leave is a win, while 40 and 41 is a
    // loss.
    if (treasureTime < b.ExitingTime) {
        b.Lost = true;
        b.Sound = EndSound::Laugh;
        b.Title = "         BETTER LUCK NEXT TIME!";
        b.Prompt = Join({"                            You lost!", "", times1, times2});
    } else {
        b.Sound = EndSound::Fanfare;
        b.Title = "             CONGRATULATIONS!";
        b.Prompt = Join({"                            You won!", "", times1, times2});
    }
    return b;
}

} // namespace tanglery
