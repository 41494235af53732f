// The texts of the contextual-help window's specification controls: the five frames, the three
// dimension boxes and their range labels, and the four option check boxes. The viewpoint
// buttons print the detailed moving texts instead (TextsMoving.cpp).

#include "help/HelpTexts.h"

namespace {

// Exists for ControlTopic, which puts these blanks before a title to push it to the right. The
// count is the number of blank characters, not a distance, so how far a title moves depends on the
// font it is printed in.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Makes one topic from its numbers and its finished paragraphs. w, h, dx and dy are set by hand
// for each topic: nothing here measures the text, so a paragraph added to a body, or a line made
// longer, needs a new size from the caller, and usually a new offset as well. body is taken by
// value so that the callers' temporary vectors can be moved in without a copy.
HelpTopic ControlTopic(const char *name, int blanks, const char *title, int w, int h, int dx, int dy,
                       std::vector<HelpBlock> body)
{
    HelpTopic t;
    // The name is the control's name followed by "_MouseDown", for example Frame1_MouseDown for
    // the control Frame1. It is the topic's identity, so it must change together with whatever
    // asks for it. fromLatin1 reads each byte as one character, so names and titles must stay
    // within Latin-1.
    t.name = QString::fromLatin1(name);
    t.width = w;
    t.height = h;
    // The offsets count from the anchor, the contextual-help window's rectangle, and may be
    // negative, as dx is for the dimension frames. The casts are needed: inside braces C++ refuses
    // to turn an int variable into a double by itself.
    t.placement = HelpPlacement{HelpPlacement::Anchor, double(dx), double(dy)};
    // The title is a single line, set in place by its leading blanks. "Enter Maze Length" with 16
    // blanks becomes a line of 33 characters. A new wording or a new box width therefore needs its
    // blank count chosen again.
    t.title = {HelpLine(Blanks(blanks) + QString::fromLatin1(title))};
    t.body = std::move(body);
    // Turns the size into whole units of 15, after taking 10 off each side. Integer division drops
    // the remainder, so the point never lies beyond the size given. For Frame1, (3870 - 10) / 15
    // gives 257 and (1480 - 10) / 15 gives 98; for Check2, 5950 by 7130 gives 396 and 474.
    t.corner = QPoint((w - 10) / 15, (h - 10) / 15);
    return t;
}

// The frame texts differ only in the dimension's frame and word.
std::vector<HelpBlock> FrameText(const QString &frame, const QString &word)
{
    // Each string is one printed line, broken by hand to suit the box width. The word goes in
    // twice, as in "of allowable values of the maze width for the" and "the desired maze width.",
    // so a longer word would lengthen both lines. The frame's caption is passed here separately
    // from the topic title, and the two must be kept the same by hand.
    return {Para({
        QStringLiteral("The frame '%1' shows the range").arg(frame),
        QStringLiteral("of allowable values of the maze %1 for the").arg(word),
        QStringLiteral("viewpoint chosen in the 'Select Viewpoint'"),
        QStringLiteral("frame, and provides a text box for entering"),
        QStringLiteral("the desired maze %1.").arg(word),
    })};
}

// --- The shared paragraphs of the dimension boxes and labels ---

HelpBlock TextBoxIntro(const QString &word)
{
    // The last line makes its plural by putting an s straight after the marker, giving "lengths",
    // "widths" or "depths", so the word must be one that takes a plain s. A digit in that place
    // would be read by QString::arg as part of the marker's number.
    return Para({
        QStringLiteral("This text box takes the entry of the maze %1").arg(word),
        QStringLiteral("for the viewpoint chosen in the 'Select"),
        QStringLiteral("Viewpoint' frame. The range of allowable maze"),
        QStringLiteral("%1s is shown in the label to its right.").arg(word),
    });
}

// The caret paragraph for the first box in the entry order. It needs no word or previous
// dimension, because the caret starts in the length box and no earlier entry brings it there;
// DimensionBoxText uses it when it is given no previous dimension.
HelpBlock LengthCaret()
{
    return Para({
        "Entries go into this box only while it holds the",
        "blinking vertical-bar cursor (the caret). The",
        "caret is in this box whenever the maze",
        "specifications form is shown afresh. If it has",
        "been moved to another box, a click of the left",
        "mouse button on this box brings it back here",
        "for an entry.",
    });
}

// The caret paragraph for the boxes that come after another one. previous is the dimension entered
// just before, not the box's own: the width box passes "length" and the depth box passes "width".
// Passing the box's own word would tell the player to fill in the same box first.
HelpBlock CursorArrival(const QString &previous)
{
    // Plain literals and QString lines can stand side by side, since each becomes a line of the
    // paragraph. The one line with a marker has to be a QString, because arg is a QString method.
    return Para({
        "Entries go into this box only while it holds the",
        "blinking vertical-bar cursor (the caret), which",
        "at first it does not. Normally the caret moves",
        "here by itself as soon as a valid value of the",
        QStringLiteral("maze %1 has been given in the box before").arg(previous),
        "this one. A click of the left mouse button on",
        "this box brings the caret here at any time.",
    });
}

// The three paragraphs that hold for all the dimension boxes: how to type a value, what a refused
// value does, and what an accepted one does. They are kept in one place so that the length, width
// and depth texts cannot drift apart.
std::vector<HelpBlock> EntryRules(const QString &word)
{
    // The rule described is that two digits end an entry by themselves and a single digit needs
    // Enter. Typing 1 and then 2 enters 12 at the second digit, while 7 waits for Enter. If the
    // form's entry handling changes, this wording has to follow it.
    return {
        Para({
            QStringLiteral("To enter a one-digit maze %1, type the digit").arg(word),
            "and then press the Enter key. For a two-digit maze",
            QStringLiteral("%1, just type its two digits. Then the caret").arg(word),
            "moves on to the next box that still needs a value,",
            "or, when all three dimensions have been given",
            "validly, the generation of the maze begins at",
            "once.",
        }),
        Para({
            QStringLiteral("A maze %1 outside the allowable range, or an").arg(word),
            "Enter typed before any digit, sounds a warning",
            QStringLiteral("bell and empties the box for another %1.").arg(word),
        }),
        Para({
            QStringLiteral("A valid maze %1 is shown in grey digits, and").arg(word),
            "the box is then closed to any further entry of",
            QStringLiteral("the %1 for this maze.").arg(word),
        }),
    };
}

// Builds a dimension box's text from the shared parts in reading order: what the box is for, how
// the caret gets there, then the entry rules. word is the box's own dimension. An empty previous
// marks the first box and selects LengthCaret; any other value selects CursorArrival.
std::vector<HelpBlock> DimensionBoxText(const QString &word, const QString &previous)
{
    // The braces list the first two blocks as elements. With the three blocks from EntryRules
    // added below, each dimension box has five paragraphs, which is why the three topics can share
    // the size 3960 by 5250.
    std::vector<HelpBlock> body{TextBoxIntro(word), previous.isEmpty() ? LengthCaret() : CursorArrival(previous)};
    // The vector returned by EntryRules lives until the loop ends, so its blocks can be moved out
    // one by one. This would be wrong for a shared or static list, which the first call would
    // leave emptied.
    for (HelpBlock &b : EntryRules(word)) body.push_back(std::move(b));
    return body;
}

// The opening paragraph of a range label's text. It places the text box to the left of the label,
// while TextBoxIntro places the label to the right of the box; a change in the form's layout
// affects both wordings.
HelpBlock RangeLabelIntro(const QString &word)
{
    // The word "dimensions" is split by a typed hyphen over the first two lines. If these lines
    // are broken differently, the hyphen has to go too, or it will show up in the middle of a
    // line.
    return Para({
        QStringLiteral("This label states the range of allowable %1 di-").arg(word),
        "mensions of a maze for the viewpoint chosen in",
        QStringLiteral("the 'Select Viewpoint' frame. The desired %1").arg(word),
        "dimension of the maze is entered in the text box",
        "to the left of the label.",
    });
}

// Explains the cell and the three directions of a maze, in the same words for each label. It takes
// no word because it defines length, width and depth together, so that a reader of one label also
// learns how the other two are measured.
std::vector<HelpBlock> CellDefinition()
{
    // The second paragraph has to agree with the measuring paragraphs passed in for the three
    // labels. By both, a maze 5 long, 3 wide and 2 deep has left-to-right rows of 5 cells, 3 such
    // rows on a level and 2 levels, 30 cells in all.
    return {
        Para({
            "A cell is a cubical unit of space of a standard",
            "size: the basic building block of a maze. Each",
            "of its six sides may or may not be closed off by",
            "a solid surface.",
        }),
        Para({
            "A maze is built of rows of cells from left to right",
            "(its length) and of rows from front to back (its",
            "width), which together form one level of",
            "passageways, and of one or more such levels",
            "from its bottom to its top (its depth).",
        }),
    };
}

// Puts a range label's text together: the shared introduction, the label's own way of measuring,
// the shared cell definition and, for depth, a closing note. own is taken by value and moved on,
// so a caller can pass a temporary. The flag is separate from word, so a caller must set the two
// in agreement.
std::vector<HelpBlock> RangeLabelText(const QString &word, HelpBlock own, bool depth)
{
    // own comes before the cell definition although it already speaks of cells: the reader first
    // gets the answer for this label and then the explanation of the term.
    std::vector<HelpBlock> body{RangeLabelIntro(word), std::move(own)};
    for (HelpBlock &b : CellDefinition()) body.push_back(std::move(b));
    // Depth is the one dimension that a viewpoint can fix by itself, so its label alone explains
    // why the frame may refuse entry. This makes five paragraphs instead of four, and the Label6
    // box is taller for it: 4890 against 3900 for the other two labels.
    if (depth)
        body.push_back(Para({
            "The depth frame takes no entry when the chosen",
            "viewpoint has only one level of passageways:",
            "choosing such a viewpoint closes the frame and",
            "sets the depth to '1'. Only the '2-D Overhead'",
            "and '2-D Side (Type 1)' viewpoints have more.",
        }));
    return body;
}

// Builds the topics in groups: frames, text boxes, range labels, check boxes. Sizes and offsets
// belong together within a group, so a change to one topic's width or height should be checked
// against its neighbours' numbers.
std::vector<HelpTopic> BuildControlTopics()
{
    std::vector<HelpTopic> t;
    // For the three dimension frames dx plus the width comes to the same 2735: here -1135 + 3870,
    // for the next two -1175 + 3910. A box made wider has to have its dx lowered by as much to
    // keep that sum.
    t.push_back(ControlTopic("Frame1_MouseDown", 16, "Enter Maze Length", 3870, 1480, -1135, 805,
                             FrameText(QStringLiteral("Enter Maze Length"), QStringLiteral("length"))));
    t.push_back(ControlTopic("Frame2_MouseDown", 17, "Enter Maze Width", 3910, 1470, -1175, 2115,
                             FrameText(QStringLiteral("Enter Maze Width"), QStringLiteral("width"))));
    // The vertical offsets of the three frame texts grow in the order of the frames, 805, 2115 and
    // 3495, so each text gets its own height on the window instead of sharing one place.
    t.push_back(ControlTopic("Frame3_MouseDown", 17, "Enter Maze Depth", 3910, 1470, -1175, 3495,
                             FrameText(QStringLiteral("Enter Maze Depth"), QStringLiteral("depth"))));

    // dy and the height work together: 205 plus half of 4860 gives 2635, and Frame5 below has the
    // same middle with 375 plus half of 4520. A taller text therefore needs dy lowered by half of
    // the added height to keep it. The text names other frames by their captions, so a caption
    // changed on the form must be changed here too.
    t.push_back(ControlTopic("Frame4_MouseDown", 18, "Select Viewpoint", 3880, 4860, 2455, 205,
                             {
                                 Para({
                                     "This frame lists the viewpoints from which a",
                                     "maze can be seen. One of them must be",
                                     "selected before a maze can be generated,",
                                     "and only one can be selected at a time.",
                                 }),
                                 Para({
                                     "A viewpoint is selected with a click of the left",
                                     "mouse button on it; selecting one deselects",
                                     "the one selected before. The selected",
                                     "viewpoint has a dot in the circle beside its",
                                     "description; the circles of the others are",
                                     "blank.",
                                 }),
                                 Para({
                                     "The choice can be changed at any time before",
                                     "the generation of a maze begins.",
                                 }),
                                 Para({
                                     "Whenever the Tanglery     maze specifications",
                                     "form is shown afresh, '2-D Overhead' is",
                                     "selected by default; another viewpoint can",
                                     "be chosen in its place.",
                                 }),
                                 Para({
                                     "The viewpoint should normally be chosen first,",
                                     "since it decides which options the 'Maze",
                                     "Options' frame offers and which values the",
                                     "'Enter Maze Length', 'Enter Maze Width' and",
                                     "'Enter Maze Depth' frames allow, and it sets",
                                     "some options and the depth by itself.",
                                 }),
                             }));

    // The last paragraph gives the defaults at the moment a viewpoint is chosen. View numbering is
    // thus named for the overhead viewpoint as well, although an accepted depth of 1 clears it
    // again later, as the Check4 text explains. The two texts should be changed together.
    t.push_back(ControlTopic("Frame5_MouseDown", 20, "Maze Options", 3880, 4520, 2455, 375,
                             {
                                 Para({
                                     "This frame lists optional features that can be",
                                     "included in running a maze. Not every option",
                                     "is available with every viewpoint, but each",
                                     "option that is available can be included or",
                                     "left out independently of the others, in any",
                                     "combination.",
                                 }),
                                 Para({
                                     "Available options are written in black letters;",
                                     "unavailable ones are written in grey letters",
                                     "and do not respond to the mouse.",
                                 }),
                                 Para({
                                     "An option is selected or deselected with a click",
                                     "of the left mouse button on it. A selected",
                                     "option has a check mark in the box beside its",
                                     "description; the box of an unselected one is blank.",
                                 }),
                                 Para({
                                     "The options can be changed at any time before",
                                     "the generation of a maze begins. Choosing a",
                                     "viewpoint sets which options it supports and",
                                     "selects some default options for it: 'Trail",
                                     "Marking' always, and the view numbering for",
                                     "every viewpoint but '3-D Walkthrough'. An",
                                     "unwanted default is deselected by a click.",
                                 }),
                             }));

    // The length box passes no previous dimension, which selects the paragraph saying that the
    // caret starts here. The title is one character longer than the width and depth titles, and
    // has 5 leading blanks where they have 6.
    t.push_back(ControlTopic("Text1_MouseDown", 5, "Text Box For Entering Maze Length", 3960, 5250, -1230, 0,
                             DimensionBoxText(QStringLiteral("length"), QString())));
    t.push_back(ControlTopic("Text2_MouseDown", 6, "Text Box For Entering Maze Width", 3960, 5250, -1230, 0,
                             DimensionBoxText(QStringLiteral("width"), QStringLiteral("length"))));
    // Naming width as the previous dimension completes the chain of entry: length, then width,
    // then depth. A different order of the boxes on the form would mean changing these arguments,
    // and also which box gets none.
    t.push_back(ControlTopic("Text3_MouseDown", 6, "Text Box For Entering Maze Depth", 3960, 5250, -1230, 0,
                             DimensionBoxText(QStringLiteral("depth"), QStringLiteral("width"))));

    // The measuring paragraph is written out here because it differs in more than one word between
    // the labels: length counts cells in a left-to-right row, width in a front-to-back row, and
    // depth counts levels. A single pattern with a marker could not cover all three.
    t.push_back(ControlTopic("Label4_MouseDown", 5, "Allowable Maze Length Dimensions", 3910, 3900, -1175, 810,
                             RangeLabelText(QStringLiteral("length"),
                                            Para({
                                                "The length of a maze is measured by the",
                                                "number of cells in each left-to-right row of",
                                                "cells.",
                                            }),
                                            false)));
    t.push_back(ControlTopic("Label5_MouseDown", 6, "Allowable Maze Width Dimensions", 3910, 3900, -1175, 810,
                             RangeLabelText(QStringLiteral("width"),
                                            Para({
                                                "The width of a maze is measured by the",
                                                "number of cells in each front-to-back row of",
                                                "cells.",
                                            }),
                                            false)));
    // The true adds the note on single-level viewpoints. To make room the box is 990 taller than
    // the other label boxes, and dy drops from 810 to 185.
    t.push_back(ControlTopic("Label6_MouseDown", 6, "Allowable Maze Depth Dimensions", 3910, 4890, -1175, 185,
                             RangeLabelText(QStringLiteral("depth"),
                                            Para({
                                                "The depth of a maze is measured by the",
                                                "number of levels of passageways from its",
                                                "bottom to its top.",
                                            }),
                                            true)));

    // After the general paragraphs comes one headed section for each viewpoint, in the order
    // overhead, side type 1, side type 2, walkthrough. The Hidden Treasure and Hazard texts keep
    // the same order. The colours named here describe what the game draws, so a change of a trail
    // colour there has to be repeated here.
    t.push_back(ControlTopic("Check1_MouseDown", 30, "Trail Marking", 5000, 7040, 2380, -900,
                             {
                                 Para({
                                     "This option marks the route taken so far through the maze. It",
                                     "makes a complicated maze much easier to run, since the player",
                                     "then need not remember all the paths that have already been",
                                     "followed and retraced.",
                                 }),
                                 Para({
                                     "It is selected by default for every viewpoint. It can be deselected",
                                     "at any time before the generation of the maze begins by a click of",
                                     "the left mouse button on it, which removes the check mark from its",
                                     "box, and it can be selected again by another click, which brings",
                                     "the check mark back into the box.",
                                 }),
                                 Para({
                                     "Without this option no trail is left on the route taken through the",
                                     "maze, and every path followed must be remembered.",
                                 }),
                                 Heading("2-D Overhead Viewpoint Trail Markings"),
                                 Para({
                                     "The marker's currently active path is marked by colouring each of",
                                     "its cells light blue; a path that has been retraced, and any cell no",
                                     "longer on the active path, by colouring each cell yellow.",
                                 }),
                                 Heading("Type 1 2-D Side Viewpoint Trail Markings"),
                                 Para({
                                     "The fruit fly's active path is marked by a small light-blue square in",
                                     "each of its cells; a path that has been retraced, and any cell no",
                                     "longer on the active path, by a small yellow square.",
                                 }),
                                 Heading("Type 2 2-D Side Viewpoint Trail Markings"),
                                 Para({
                                     "The man's active path is marked by a short line on the ice in each",
                                     "of its cells: magenta where he has just walked, and red once his",
                                     "cross-section is drawn again. A retraced path, and any cell that is",
                                     "no longer on his current path, get a short dark-red line.",
                                 }),
                                 Heading("3-D Walkthrough Viewpoint Trail Markings"),
                                 Para({
                                     "White arrows on the floor mark the player's path. Where the player",
                                     "has entered a cell through one of its sides, an arrow on the floor of",
                                     "the cell points inward from that side; where the player has left a cell",
                                     "through one of its sides, an arrow points outward toward that side.",
                                     "Together the arrows show the way in and the way out of every cell",
                                     "that has been visited on the run.",
                                 }),
                             }));

    // The timing rule allows a tie: if finding the treasure took 90 seconds, reaching the exit in
    // 90 more still wins and 91 loses. With the hazard the text names no time limit. The type 2
    // side viewpoint keeps its heading although the option is not offered there, so that a reader
    // looking for it finds the answer; the third paragraph says the same and must stay in step.
    t.push_back(
        ControlTopic("Check2_MouseDown", 35, "Hidden Treasure", 5950, 7130, 1400, -940,
                     {
                         Para({
                             "This option places a treasure as near to the exact centre of the maze as",
                             "possible: in its middle column, its middle row and its middle level. The treasure is",
                             "picked up simply by entering its cell, and it is then carried along for the rest of the",
                             "run. Without the hazard, the object is to find the treasure and to bring it out",
                             "through the exit in no more time than it took to find it; a run whose time from the",
                             "treasure to the exit is longer than the time it took to find the treasure is lost. With",
                             "the hazard, the object is to bring the treasure out of the maze while avoiding the",
                             "hazard.",
                         }),
                         Para({"Without this option no treasure is placed in the maze."}),
                         Para({
                             "A click of the left mouse button on the option makes a check mark appear in its",
                             "box and selects it; it is not offered with the '2-D Side (Type 2)' viewpoint.",
                         }),
                         Para({
                             "Selected by error, it can be deselected at any time before the generation of the",
                             "maze begins by another click of the left mouse button on it, which removes the",
                             "check mark from its box.",
                         }),
                         Heading("2-D Overhead Viewpoint Hidden Treasure"),
                         Para({
                             "The treasure is a small solid gold circle in its cell. When the large green and red",
                             "circular player marker picks it up by entering the treasure's cell, the marker turns",
                             "gold, and it stays gold for the rest of the run to show that the treasure is being",
                             "carried.",
                         }),
                         Heading("Type 1 2-D Side Viewpoint Hidden Treasure"),
                         Para({
                             "The treasure is a small round golden drop of very special apple honey in its",
                             "tunnel. Once the fruit fly has found it, the fly carries the drop of honey beneath its",
                             "body for the rest of the run.",
                         }),
                         Heading("Type 2 2-D Side Viewpoint Hidden Treasure"),
                         Para({"The hidden treasure option is not available with this viewpoint."}),
                         Heading("3-D Walkthrough Viewpoint Hidden Treasure"),
                         Para({
                             "The treasure is a black pot full of gold nuggets and precious stones, standing on",
                             "the floor of the maze in its cell. Entering that cell picks the pot up, with a sound",
                             "to mark the find, and the player carries it for the rest of the run: the pot can then",
                             "be seen in part at the bottom edge of the field of vision, wherever the player",
                             "looks.",
                         }),
                     }));

    // The first paragraph states the rules common to the viewpoints, a start in the exit cell and
    // random moves of one cell, and the headed sections change just the hazard's shape. A new rule
    // of movement therefore belongs in the first paragraph, not in a section.
    t.push_back(ControlTopic("Check3_MouseDown", 34, "Hazard", 5070, 7130, 2330, -940,
                             {
                                 Para({
                                     "This option creates a hazard that moves at random through the",
                                     "passageways of the maze, one cell at a time, always starting from",
                                     "the exit cell when the run begins. When the hazard and the player",
                                     "meet in the same cell, the player loses and the run is over at once.",
                                     "The object is to get through the maze to its exit while avoiding the",
                                     "hazard, which may be met anywhere along the way, even near the",
                                     "entrance.",
                                 }),
                                 Para({"Without this option no hazard is active in the maze."}),
                                 Para({
                                     "A click of the left mouse button on the option makes a check mark",
                                     "appear in its box and selects it.",
                                 }),
                                 Para({
                                     "Selected by error, it can be deselected at any time before the",
                                     "generation of the maze begins by another click of the left mouse",
                                     "button on it, which removes the check mark from its box, so that no",
                                     "hazard is created.",
                                 }),
                                 Heading("2-D Overhead Hazard"),
                                 Para({
                                     "The hazard is the evil Circletaur, a fearsome black circle that",
                                     "captures and eats the player marker when it comes upon it in the",
                                     "passageways of the maze.",
                                 }),
                                 Heading("Type 1 2-D Side Viewpoint Hazard"),
                                 Para({
                                     "The hazard is the Wormotaur, a ravenous green worm that swallows",
                                     "the fruit fly whole in one gulp if the two of them meet in the tunnels",
                                     "of the apple.",
                                 }),
                                 Heading("Type 2 2-D Side Viewpoint Hazard"),
                                 Para({
                                     "The hazard is a shifting patch of the ice flow that melts open and",
                                     "freezes shut again unpredictably, and that can make the fleeing",
                                     "man fall through the ice into the murky water below, which ends the",
                                     "run.",
                                 }),
                                 Heading("3-D Walkthrough Viewpoint Hazard"),
                                 Para({
                                     "The hazard is a mystical cloud of mist that drifts through the",
                                     "passageways and can engulf the player and trap the player forever",
                                     "in the maze on the moors.",
                                 }),
                             }));

    // This text has no viewpoint sections, hence the lower box, 4080 against more than 7000 for
    // the other three options. Its last paragraph limits the default given in the second: for an
    // overhead maze the numbering is cleared once a depth of 1 is accepted, since a single level
    // leaves no views to tell apart.
    t.push_back(ControlTopic("Check4_MouseDown", 24, "Numbered Views", 4600, 4080, 2380, 730,
                             {
                                 Para({
                                     "This option numbers, in order, the level views of a multi-level",
                                     "overhead maze and the cross-section views of a",
                                     "side-viewpoint maze. The number stands in the upper left",
                                     "corner of each display, so that the displays are not confused",
                                     "with one another while the maze is being run and the player",
                                     "moves from one display to the next.",
                                 }),
                                 Para({
                                     "It is selected by default for multi-level overhead mazes and for",
                                     "all side-viewpoint mazes. It can be deselected at any time",
                                     "before the generation of the maze begins by a click of the left",
                                     "mouse button on it, which removes the check mark from its",
                                     "box, and it can be selected again by another click of the left",
                                     "mouse button on it, which brings the check mark back into its",
                                     "box.",
                                 }),
                                 Para({
                                     "Without this option the displays are not numbered, and the",
                                     "level or cross-section shown must be remembered.",
                                 }),
                                 Para({
                                     "It is not offered with the '3-D Walkthrough', where it is cleared",
                                     "and greyed, and it is cleared for an overhead maze once a",
                                     "depth of '1' has been accepted.",
                                 }),
                             }));
    return t;
}

} // namespace

// The one function here that other sources can call; the builders above are local to this source.
// It hands out a reference to a constant list, so callers share the same topics and cannot change
// them.
const std::vector<HelpTopic> &ControlHelpTopics()
{
    // The list is built on the first call and kept until the program ends. Later calls return the
    // same object, so references to its topics stay valid between calls. C++ also guarantees that
    // the building happens once even if two threads make the first call together.
    static const std::vector<HelpTopic> topics = BuildControlTopics();
    return topics;
}
