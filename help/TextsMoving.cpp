// The moving help: the detailed explanation of each viewpoint (from the main window's Help menu
// with its header line, or from a viewpoint button of the contextual-help window without it)
// and the quick reference table of each viewpoint's keys.

#include "engine/Maze.h"
#include "help/HelpTexts.h"

namespace {

// Titles are placed by leading spaces, so the counts passed in are tuned by eye to a proportional
// font. A count of zero or less gives an empty string, since Qt builds no characters for it.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The entries in Detailed() fill this struct by position, so the order of the members is part of
// the data: swapping two ints here would compile and silently misplace a window. The sizes
// describe the form without the header line; DetailedMovingTopic adds the extra room when the
// header is wanted.
struct DetailedText {
    int width, height;
    // Each is a left and top pair. In all four entries the specification left is 2455, while the
    // navigation pair varies with the viewpoint.
    QPointF specification, navigation; // main window + offsets, by the main window's mode
    // Height grows by 180 with the header, so -90 splits the growth evenly above and below, while
    // -180 puts it all above and leaves the bottom edge where it was.
    int headerTopShift;                // Top shift with the header line
    // These run at about one fifteenth of width and height: 427 * 15 + 15 gives the overhead
    // height of 6420. When a height is changed, cornerY has to follow it.
    int cornerX, cornerY;              // without the header
    // Leading spaces for the header line and for the viewpoint's own title. They are separate
    // because the two texts differ in length, and headerBlanks is read only when the header is
    // shown.
    int headerBlanks, titleBlanks;
    const char *title;
    // The paragraphs are the same with and without the header. Nothing here derives the height
    // from them, so added or removed lines call for a new height and cornerY by hand.
    std::vector<HelpBlock> body;
};

// All four texts are built on the first call, whichever viewpoint is asked for, and then live
// until the program ends. The returned reference therefore stays valid, and callers share one
// read-only copy.
const DetailedText &Detailed(int viewpoint)
{
    // Each viewpoint's figures on one line, its paragraphs below.
    // clang-format off
    static const DetailedText overhead{
        3910, 6420, {2455, -550}, {5585, 680}, -90, 260, 427, 9, 20, "2-D Overhead",
        {
            Para({
                "This viewpoint shows the maze in a conventional",
                "overhead view in two dimensions, one level at a",
                "time. In a maze of more than one level, a cell",
                "with an opening up to the next level above is",
                "shown by a red square, one with an opening down",
                "to the next level below by a blue square, and",
                "one with openings both up and down by a purple",
                "square.",
            }),
            Para({
                "The maze is run with a circular green and red",
                "marker, moved by the arrow keys and the Shift",
                "keys. The Right, Left, Up and Down arrow keys",
                "move the marker one open cell to the right, to the",
                "left, upward and downward on the screen. On a",
                "red or purple square, the Up arrow key pressed",
                "together with a Shift key moves the marker up to",
                "the next level above; on a blue or purple square,",
                "the Down arrow key pressed together with a Shift",
                "key moves it down to the next level below, and",
                "the display changes to show that level. An",
                "attempt to move the marker through a solid wall,",
                "or up or down where its cell has no such",
                "opening, rings a warning bell, and the marker",
                "stays in the cell where it was.",
            }),
            Para({
                "The marker starts outside the entrance and",
                "does not enter the maze until the Right arrow",
                "key is pressed. (The clock that times the run",
                "starts at once in a maze of one level, and when",
                "the marker enters in a maze of more levels.)",
            }),
            Para({
                "Once the run has been completed, through the",
                "exit or by a capture, the arrow keys no longer",
                "move the marker.",
            }),
        }};
    // The tallest of the four texts, and the one entry whose header shift is the full 180 rather
    // than 90: its window grows upward only.
    static const DetailedText apple{
        4670, 6870, {2455, -795}, {4820, 300}, -180, 310, 457, 15, 24, "2-D Side (Type 1)",
        {
            Para({
                "This viewpoint shows a maze in two dimensions as a non-",
                "conventional cross-section seen from the side: only the",
                "passageways of the active cross-section, one cell wide,",
                "are shown. In a maze of one level the openings on the left,",
                "right and back sides of each cell are shown; in a maze of",
                "several levels also the openings up to the level above and",
                "down to the level below. An opening on the side of a cell",
                "that faces the viewer is never shown: it must be found by",
                "trial and error.",
            }),
            Para({
                "The view is the cross-section of an apple with worm holes.",
                "The passageways are tunnels of a light brown colour, and a",
                "cell that opens at its back into the cross-section behind it is a",
                "darker brown. The number of the cross-section stands in the",
                "upper left corner when the option 'View Numbering' is ticked.",
            }),
            Para({
                "The maze is run with a flying fruit fly as the marker, moved",
                "by the arrow keys and the Shift keys. The Right and Left",
                "arrow keys move the fly one open cell to the right and to",
                "the left. The Up arrow key moves it one open cell upward, to",
                "the next level above; the Down arrow key one open cell",
                "downward, to the next level below. The Up arrow key",
                "pressed together with a Shift key moves the fly out of the",
                "back of its cell into the next cross-section, away from the",
                "viewer; the Down arrow key pressed together with a Shift",
                "key moves it out of the front of its cell into the next",
                "cross-section, toward the viewer, and the display changes",
                "to that cross-section. An attempt to move the fly through a",
                "solid wall rings a warning bell.",
            }),
            Para({
                "The fly starts outside the apple: a press of the Right arrow key",
                "flies it to the entrance, and the next press takes it into the",
                "entrance cell. (The clock that times the run starts when the fly",
                "enters the entrance cell, out of the entrance tunnel.)",
            }),
            Para({
                "Once the run has been completed, through the exit or by a",
                "capture, the arrow keys no longer move the fly.",
            }),
        }};
    // The widest entry, with a navigation left of 2400 where the other three lie between 4820 and
    // 5585.
    static const DetailedText walk{
        4810, 6220, {2455, -395}, {2400, 760}, -90, 320, 414, 16, 26, "3-D Walkthrough",
        {
            Para({
                "This viewpoint shows the walled interiors of the",
                "passageways of a rectangular maze of one level in",
                "three-dimensional perspective, as someone walking",
                "through them would see them. From the player's cell only",
                "the current passageway can be seen, in one of the four",
                "directions at a time. The view shows up to eight cells",
                "toward a vanishing point in the direction looked at, with",
                "the openings from these cells into other passageways.",
                "The direction can be told from the shadows that the sunlight",
                "casts on the walls and on the floor, which fall differently in each",
                "of the four directions.",
            }),
            Para({
                "The maze is run without a visible marker, by the Left,",
                "Right and Up arrow keys. The Right arrow key turns the",
                "view one direction to the right, the Left arrow key one",
                "direction to the left. The Up arrow key moves the player",
                "forward one open cell in the current direction, in two",
                "stages, changing the views as the player walks. Each",
                "change of view is accompanied by the sound of footsteps.",
                "An attempt to move through a solid wall brings a derisive",
                "laugh, and the view stays as it was. The Down arrow key",
                "does nothing: to go back, turn twice and walk on. White",
                "arrows on the floor show where the player has been when",
                "'Trail Marking' is ticked.",
            }),
            Para({
                "The player starts outside the entrance and is advanced",
                "into the entrance cell by pressing the Up arrow key three",
                "times; the Left and Right arrow keys only laugh there.",
                "(The clock that times the run does not start until the",
                "entrance cell is actually entered.)",
            }),
            Para({
                "Once the run has been completed, through the exit or by",
                "a capture, the Up arrow key no longer moves the player.",
            }),
        }};
    static const DetailedText ice{
        3930, 6330, {2455, -500}, {5560, 700}, -90, 261, 421, 9, 18, "2-D Side (Type 2)",
        {
            Para({
                "This viewpoint shows a maze of one level in two",
                "dimensions as a non-conventional cross-section",
                "seen from the side: only the passageways of the",
                "active cross-section, one cell wide, are shown.",
                "Only the openings on the left and right sides of",
                "a cell are shown; the openings at its rear and",
                "front, into the cross-sections beside it, are not",
                "shown and must be found by trial and error.",
                "Each cross-section is one row of the maze.",
            }),
            Para({
                "The view is the cross-section of an ice flow on a",
                "river: the open passageways are white solid ice,",
                "and the walls between them are open water. Polar",
                "dogs chase the man onto the ice.",
            }),
            Para({
                "The maze is run with a walking man as the",
                "marker, moved by the arrow keys. The Right and",
                "Left arrow keys move him one open cell to the",
                "right and to the left. The Up arrow key moves",
                "him one open cell to the rear, into the next",
                "cross-section away from the viewer; the Down",
                "arrow key one open cell to the front, into the",
                "next cross-section toward the viewer, and the",
                "display changes to that cross-section. An",
                "attempt to move the man into open water rings a",
                "warning bell. The Shift keys are not used here.",
            }),
            Para({
                "At the start the man runs by himself into the",
                "entrance cell of the maze, away from the polar",
                "dogs. (The clock that times the run does not",
                "start until the entrance cell is entered.)",
            }),
            Para({
                "Once the run has been completed, the arrow",
                "keys no longer move the man.",
            }),
        }};
    // clang-format on
    switch (viewpoint) {
    case AppleView: return apple;
    case WalkThruView: return walk;
    case IceFlowView: return ice;
    // Every value not listed above falls back to the overhead text, so an unknown viewpoint still
    // gets a complete topic. DetailedName and QuickMovingTopic fall back the same way; a new
    // viewpoint needs a case in all three, or its name, text and key table will disagree.
    default: return overhead;
    }
}

// The cases must match those of Detailed(), because DetailedMovingTopic joins the results of both
// into one topic. The quick tables use these same names with "Quick" added, which keeps the two
// topics of a viewpoint distinct.
const char *DetailedName(int viewpoint)
{
    switch (viewpoint) {
    case AppleView: return "AppleSide";
    case WalkThruView: return "ThreeDWalkThru";
    case IceFlowView: return "IceFlowSide";
    default: return "TwoDOverhead";
    }
}

// --- Quick references ---

constexpr int kArrowLeft = 0xE1, kArrowRight = 0xE2, kArrowUp = 0xE3, kArrowDown = 0xE4;

// One line of a key table, filled by position like DetailedText. The x values are set by hand for
// each label and are not measured from the text.
struct KeyRow {
    const char *label;
    // Longer words start further left, which keeps the column roughly centred: "Up" starts at 69,
    // "Away from viewer" at 29.
    int labelX;
    int key;
    // 198 for a key pressed alone and 223 after "Shift and", which needs the room in between; the
    // down arrow stands one further right in both cases, at 199 and 224.
    int glyphX;
    bool shift;
};

// A row: the direction at its x, then the key's arrow glyph (set 2 lower for the down arrow),
// after "Shift " and "and" where Shift goes with it. The first row turns the red bold heading
// back to plain black; after the first glyph the font stays "Arial" for the later rows' words.
HelpLine KeyRowLine(const KeyRow &row, bool firstRow)
{
    // Font, weight and colour carry over from run to run. Without "Arial" here the words would
    // come out in the arrow font left by the row before; weight and colour are left as they are,
    // already plain and black since the first row.
    HelpRun label{QString::fromLatin1(row.label), QStringLiteral("Arial"), -1, {}, row.labelX};
    if (firstRow) label = HelpRun{QString::fromLatin1(row.label), {}, 0, HelpBlack, row.labelX};
    std::vector<HelpRun> runs{label};
    // "Shift " is bold and "and" sets the weight back to plain. That reset matters beyond this
    // row, because neither the arrow nor the next row's label sets a weight of its own. "and" has
    // no x and simply follows on.
    if (row.shift) {
        runs.push_back(HelpRun{QStringLiteral("Shift "), {}, 1, {}, 174});
        runs.push_back(HelpRun{QStringLiteral("and"), {}, 0});
    }
    // The key codes are arrows only in this font; in an ordinary one 0xE1 to 0xE4 would show as
    // accented letters. Font and code must be changed together.
    runs.push_back(HelpRun{
        QString(QChar(row.key)), QStringLiteral("Wingdings 3"), -1, {}, row.glyphX, row.key == kArrowDown ? 2 : 0});
    return HelpLine(std::move(runs));
}

// Builds the parts that all quick tables share; the caller supplies what depends on the number of
// rows. Each row takes 360 of height and 24 of corner y: three rows use 1995 and 132, four use
// 2355 and 156, six use 3075 and 204.
HelpTopic QuickTopic(const char *name, int titleBlanks, const char *title, int titleX, int height, QPoint corner,
                     std::vector<KeyRow> rows)
{
    HelpTopic t;
    t.name = QString::fromLatin1(name);
    t.width = 3910;
    t.height = height;
    // The position is the same for every quick table. They have a single form, header line
    // included, so no top shift is passed.
    t.placement = HelpPlacement{HelpPlacement::Main, 2455, 650, QPointF(5585, 680)};
    t.title = {
        HelpLine({HelpRun{QStringLiteral("           Moving - Quick Reference"), {}, -1, {}, 12}}),
        HelpLine({HelpRun{Blanks(titleBlanks) + QString::fromLatin1(title), {}, -1, {}, titleX}}),
    };
    // Goes with the two title lines: DetailedMovingTopic also uses 1 when its header is present
    // and 0 when the title stands alone.
    t.bodyStartSkip = 1;
    HelpBlock table;
    table.step = 2;
    // The heading belongs to the same block as the rows, so its bold red would run on into them if
    // the first row did not reset it.
    table.lines.push_back(
        HelpLine({HelpRun{QStringLiteral("Direction of Movement    Key Press Action            "), {}, 1, HelpRed}}));
    // Exactly one row, the one right after the heading, gets the reset. Reordering the rows is
    // therefore harmless, as the flag goes by position and not by content.
    for (size_t i = 0; i < rows.size(); ++i) table.lines.push_back(KeyRowLine(rows[i], i == 0));
    t.body = {std::move(table)};
    t.corner = corner;
    return t;
}

} // namespace

// Turns the stored figures into a topic, with or without the header line. Height, top shift, title
// lines, body skip and corner all depend on withHeader and have to change together.
HelpTopic DetailedMovingTopic(int viewpoint, bool withHeader)
{
    const DetailedText &d = Detailed(viewpoint);
    HelpTopic t;
    t.name = QString::fromLatin1(DetailedName(viewpoint));
    t.width = d.width;
    // The overhead window, for example, goes from 6420 to 6600.
    t.height = d.height + (withHeader ? 180 : 0);
    t.placement = HelpPlacement{HelpPlacement::Main, d.specification.x(), d.specification.y(), d.navigation,
                                withHeader ? double(d.headerTopShift) : 0.0};
    if (withHeader)
        t.title.push_back(HelpLine(Blanks(d.headerBlanks) + QStringLiteral("Moving - Detailed Explanation")));
    t.title.push_back(HelpLine(Blanks(d.titleBlanks) + QString::fromLatin1(d.title)));
    t.bodyStartSkip = withHeader ? 1 : 0;
    // A copy, so a caller may alter its topic without touching the shared text.
    t.body = d.body;
    // The 12 matches the 180 of extra height at fifteen to one: the overhead corner moves from 427
    // to 439, and x stays as it is.
    t.corner = QPoint(d.cornerX, d.cornerY + (withHeader ? 12 : 0));
    return t;
}

// Picks the rows for a viewpoint along with the height and corner that fit their number. Adding or
// dropping a row means adjusting both. mazeDepth matters only to the overhead table.
HelpTopic QuickMovingTopic(int viewpoint, int mazeDepth)
{
    const KeyRow right{"Right", 62, kArrowRight, 198, false};
    const KeyRow left{"Left", 66, kArrowLeft, 198, false};
    switch (viewpoint) {
    case AppleView:
        return QuickTopic("AppleSideQuick", 18, "2-D Side (Type 1)", 10, 3075, {260, 204},
                          {right,
                           left,
                           {"Up", 69, kArrowUp, 198, false},
                           {"Down", 61, kArrowDown, 199, false},
                           {"Away from viewer", 29, kArrowUp, 223, true},
                           {"Toward viewer", 38, kArrowDown, 224, true}});
    // The away and toward rows have the same words as in the apple table but no Shift, since plain
    // Up and Down change the cross-section here. Their arrows therefore stand at 198 and 199.
    case IceFlowView:
        return QuickTopic("IceFlowSideQuick", 18, "2-D Side (Type 2)", 10, 2355, {260, 156},
                          {right,
                           left,
                           {"Away from viewer", 29, kArrowUp, 198, false},
                           {"Toward viewer", 38, kArrowDown, 199, false}});
    // The arrows turn the view here, so the shared right and left rows don't fit and the table has
    // its own. There is no Down row because that key does nothing in this viewpoint.
    case WalkThruView:
        return QuickTopic("ThreeDWalkThruQuick", 18, "3-D Walkthrough", 12, 1995, {260, 132},
                          {{"Turn Right", 49, kArrowRight, 198, false},
                           {"Turn Left", 53, kArrowLeft, 198, false},
                           {"Go straight ahead", 33, kArrowUp, 198, false}});
    default: {
        std::vector<KeyRow> rows{right, left, {"Up", 69, kArrowUp, 198, false}, {"Down", 61, kArrowDown, 199, false}};
        // A maze of one level has no use for the Shift keys, so the table stops at four rows. Any
        // other depth, zero included, gets the six-row table.
        if (mazeDepth == 1)
            return QuickTopic("TwoDOverheadQuick", 20, "2-D Overhead", 10, 2367, {260, 157}, std::move(rows));
        rows.push_back({"Level above", 46, kArrowUp, 223, true});
        rows.push_back({"Level below", 46, kArrowDown, 224, true});
        // Six rows, hence the same height and corner as the apple table.
        return QuickTopic("TwoDOverheadQuick", 20, "2-D Overhead", 10, 3075, {260, 204}, std::move(rows));
    }
    }
}
