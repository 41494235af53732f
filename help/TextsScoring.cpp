// The scoring topics of the Help menu: Scoring Overview, Elapsed Time, Efficiency Rating and
// Standardized Rating. The numbers they name are the scoring's own (ScoringFacts).

#include "help/HelpTexts.h"

#include "help/ScoringFacts.h"

namespace {

// Builds the four scoring topics, which share one width and one placement and differ in title,
// height, corner and text. BuildScoringTopics() reads the scoring facts once and writes their
// values into the sentences as it appends each topic through ScoringTopic(). ScoringHelpTopics()
// keeps the finished list for the rest of the run, so the facts must hold their final values
// before its first call. Rules that are spelled out in words, such as when the clock starts, do
// not come from the facts and have to be kept true by hand.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Takes the number of leading blanks apart from the title and joins the two itself. It does not
// derive hasBody from the blocks, so it is meant for topics that have a body, as all four callers
// do.
HelpTopic ScoringTopic(const char *name, int blanks, const char *title, int height, QPoint corner,
                       std::vector<HelpBlock> body)
{
    HelpTopic t;
    t.name = QString::fromLatin1(name);
    t.width = 6880;
    t.height = height;
    t.placement = HelpPlacement{HelpPlacement::PositionLeft};
    t.title = {HelpLine(Blanks(blanks) + QString::fromLatin1(title))};
    // Moves the blocks instead of copying them; body must not be read after this.
    t.body = std::move(body);
    t.corner = corner;
    return t;
}

std::vector<HelpTopic> BuildScoringTopics()
{
    // One snapshot serves all the topics, so the figures in different sentences agree with each
    // other.
    const ScoringFacts f = TheScoringFacts();
    std::vector<HelpTopic> t;
    // Explains the three measurements in general terms and uses no figure from the facts. It also
    // has to say that runs with the treasure or the hazard end without them, as the other three
    // topics do not repeat this.
    t.push_back(ScoringTopic(
        "Score", 42, "Scoring Overview", 1630, {458, 108},
        {Para({
            "When a maze has been run successfully with neither the 'Hidden Treasure' nor the 'Hazard'",
            "option selected, the pop-up box 'This Is How You Did:' shows three measurements of",
            "the run: its elapsed time, its efficiency rating and its standardized rating (there called the",
            "standardized score). Each of them can be used to improve one's own performance when the",
            "maze is run again, or in a contest among several players to see who runs the same maze best.",
            "A run with the treasure or the hazard ends with a message that it was won or lost.",
        })}));

    // The minimum time matters because the standardized rating divides by seconds: a run timed at
    // 0 is counted with f.minimumSeconds instead. The word "second" after the placeholder is fixed
    // in the singular, so the sentence reads correctly only while that value is 1.
    t.push_back(ScoringTopic(
        "Elapsed", 45, "Elapsed Time", 4150, {458, 276},
        {
            Para({"The elapsed time is counted in whole seconds, slightly differently for each viewpoint."}),
            Para({
                "In a 2-D overhead maze of a single level the clock starts as soon as the maze is displayed,",
                "because the whole maze can then be seen at once and a solution could be planned before",
                "the marker enters it. In an overhead maze of several levels, and in every other viewpoint, the",
                "clock starts only when the entrance cell has actually been entered, because those mazes can",
                "be seen only in part; in the apple maze that moment comes as soon as the fruit fly leaves the",
                "entrance tunnel. While the game is paused (a help topic, a file box or the contextual help is",
                "open) the clock stands still.",
            }),
            Para({
                "In every maze the clock stops as soon as the maze has been left through its exit cell; in the",
                "apple maze, as soon as the fruit fly enters the exit tunnel. A run that the clock timed at 0",
                QStringLiteral("seconds is counted as %1 second, so that every run has a time to be rated by.")
                    .arg(f.minimumSeconds),
            }),
            Para({
                "Saving a maze also saves its current elapsed time. Loading the maze in its suspended state",
                "reloads that time, and when the player was inside the maze the clock runs on again at once;",
                "loading it in its refreshed state starts the time afresh for a new run of the maze from the very",
                "beginning, as a refresh does.",
            }),
            Para({
                "Converting a maze to another viewpoint in its current state lets the clock go on from the time it",
                "had reached; converting it in its refreshed state starts the time afresh, as a refresh of the maze",
                "does.",
            }),
        }));

    // By the rule described here, 50 moves with 2 bumps and 4 moves back waste 2 + 8 = 10, which
    // leaves 40 of 50, or 80 per cent. If both bumps were on the path in the walkthrough they
    // would waste 6, giving 36 of 50, or 72 per cent. The weights one, two and three are written
    // as words and not taken from the facts, so a change in the scoring must be repeated here.
    t.push_back(ScoringTopic(
        "Efficiency", 42, "Efficiency Rating", 3080, {458, 204},
        {
            Para({
                "The efficiency rating is computed in the same way for all mazes. Every cell entered or entered",
                "again counts a move, and so does every bump into a wall. A bump counts one wasted move,",
                "and a move back into a cell of the current path counts two (in the walkthrough a bump on the",
                "path counts three). The moves not wasted are divided by all the moves of the run, giving the",
                "rating as a percentage of a perfect run: a run without waste rates 100 per cent.",
            }),
            Para({
                "Saving a maze also saves the current move counts of its run, for the whole run and for each",
                "viewpoint used in it. Loading the maze in its suspended state reloads them, so that the run",
                "goes on being tracked from where it stood; loading it in its refreshed state starts the counts",
                "afresh for a new run.",
            }),
            Para({
                "Converting a maze to another viewpoint in its current state carries the move counts over into",
                "the new viewpoint, so that the moves made before the conversion still count in the rating;",
                "converting it in its refreshed state starts them afresh, as a refresh of the maze or a new maze",
                "does.",
            }),
        }));

    // Each arg() call works on its own literal, so the numbering starts again at %1 in every
    // sentence. The line with two allowances needs both as strings: given a number first, Qt would
    // read the second argument as a field width and leave %2 unfilled. The wording also limits the
    // values, since "of a second" after the first allowance only suits a fraction such as a half.
    // The topic is named "Difficulty" although its title is 'Standardized Rating', so look it up
    // by the name.
    t.push_back(ScoringTopic(
        "Difficulty", 40, "Standardized Rating", 4260, {458, 283},
        {
            Para({
                "The standardized rating is a uniform measure of the overall performance in any type and size",
                "of maze that is run by Tanglery     , taking into account the speed and the efficiency of a run",
                "as well as the difficulty of the maze itself. It compares overall performances on the same maze,",
                "or on different mazes, fairly: the better the performance, the higher the rating. For each",
                "viewpoint used in the run, the moves that were not wasted are weighted by the maze's",
                QStringLiteral(
                    "difficulty and divided by the adjusted seconds; the sum of these rates, times %1, is the rating.")
                    .arg(f.ratingScale),
            }),
            Para({
                "The speed of a run is adjusted to remove, as far as possible, the differences between",
                QStringLiteral(
                    "viewpoints in how long a move takes to execute: %1 of a second is allowed for each move in")
                    .arg(f.twoDAllowance),
                QStringLiteral("the overhead and apple views, %1 seconds in the walkthrough and %2 seconds on the ice")
                    .arg(f.walkThruAllowance, f.iceFlowAllowance),
                "flow. The difficulty rests on the size of the maze, the share of its cells that one view shows, the",
                "number of sides of each cell that the viewpoint shows, and the length of the most direct path.",
            }),
            Para({
                "Saving a maze also saves the current data of its standardized rating: the seconds, the moves",
                "and the wasted moves of each viewpoint used in the run. Loading the maze in its suspended",
                "state reloads them, so that the run goes on being tracked from where it stood; loading it in its",
                "refreshed state starts them afresh.",
            }),
            Para({
                "Converting a maze to another viewpoint in its current state carries the data over into the new",
                "viewpoint, each viewpoint keeping its own seconds and moves, so that a run made in several",
                "viewpoints is rated fairly for each of them; converting it in its refreshed state starts them afresh,",
                "as a refresh does.",
            }),
        }));
    return t;
}

} // namespace

const std::vector<HelpTopic> &ScoringHelpTopics()
{
    // Built on the first call and then kept, so later calls cost nothing and references to the
    // topics stay valid.
    static const std::vector<HelpTopic> topics = BuildScoringTopics();
    return topics;
}
