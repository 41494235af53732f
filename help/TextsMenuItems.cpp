// The texts of the contextual-help window's menu items (File, Generate Maze, Convert Viewpoint
// and the Help menu's Quick Start and Moving items), and its introductory box.

#include "help/HelpTexts.h"

namespace {

// Returns a string of n spaces, put in front of a title to shift it right; a count of 0 gives an
// empty string, so the title starts at the left edge.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Builds one topic from its parts, and is used directly for the File, Generate Maze and Help items
// and through ConvertTopic for the Convert Viewpoint ones. Size and corner are independent
// arguments, and nothing here derives one from the other. In every topic of this file the corner
// lies within two of width / 15 and height / 15: a size of 4170 by 3990 gives 278 and 266, and its
// corner is {277, 265}. A resized box therefore needs its corner changed by hand as well.
HelpTopic ItemTopic(const char *name, int blanks, const char *title, int w, int h, HelpPlacement placement,
                    QPoint corner, std::vector<HelpBlock> body)
{
    HelpTopic t;
    // The name is stored exactly as passed. It is read as Latin-1, one byte per character, so the
    // literals handed in must keep to that character set; plain ASCII is fine.
    t.name = QString::fromLatin1(name);
    t.width = w;
    t.height = h;
    t.placement = placement;
    // The title is a list holding a single line, with the indentation built into its text. The
    // number of blanks is picked by hand for each title and width: at width 4170 the short 'File -
    // Exit' gets 25, while the long 'Generate Maze - With Different Specifications' gets 0. A
    // reworded title or a new width needs a new count.
    t.title = {HelpLine(Blanks(blanks) + QString::fromLatin1(title))};
    // The body arrives by value, so the paragraphs can be moved into the topic instead of being
    // copied a second time.
    t.body = std::move(body);
    t.corner = corner;
    return t;
}

// Used by the four Load and Save topics. Like the next constant it names only a kind of placement,
// with no coordinates, unlike the two anchored ones below.
const HelpPlacement kPositionTop{HelpPlacement::PositionTop};
// ConvertTopic applies this to all eight of its topics, so a change here moves the whole group.
const HelpPlacement kPositionLeft{HelpPlacement::PositionLeft};
// Shared by the three Generate Maze topics, which therefore open at the same place whatever their
// height.
const HelpPlacement kGenerate{HelpPlacement::Anchor, 550, 600};
// Shared by the three Help menu topics and also by the introductory box of IntroTopic, so moving
// it for the menu items moves the introduction too.
const HelpPlacement kHelpItem{HelpPlacement::Anchor, 3290, 600};

// The paragraphs the two Load texts share.
HelpBlock LoadInterrupts(const char *takesPlace)
{
    // The last entry comes from the caller and finishes the sentence begun in the line above it:
    // 'that activity' is followed by 'stops and the loaded maze takes its place.' or by the
    // wording for the refreshed maze. The argument must therefore start with a verb in lower case
    // and bring its own full stop.
    return Para({
        "This item can be chosen at any time, except in",
        "the moments between a capture by the hazard",
        "and the message that ends the run. Choosing it",
        "interrupts and freezes whatever is in progress.",
        "If the choice is then cancelled, the interrupted",
        "activity resumes; if it is completed, that activity",
        takesPlace,
    });
}

// Both Load topics use this paragraph with the same line breaks, although their boxes are 3925 and
// 4170 wide, so its lines have to suit the narrower one. The Save and Save As topics hold their
// own wording of the same advice, broken for their wider boxes; a change to the advice has to be
// made there as well.
HelpBlock LoadScroll()
{
    return Para({
        "When more saved mazes exist than the list of",
        "the box can show at once, the standard scroll",
        "bar of the list shows the whole list a portion",
        "at a time, by its arrow buttons or by dragging",
        "its slider.",
    });
}

// Closes both Load topics. Its promise that the interrupted activity resumes repeats what
// LoadInterrupts says about a cancelled choice, so the two paragraphs have to stay in agreement.
// The Save topics describe cancelling in their own words, because they must add that nothing is
// saved.
HelpBlock LoadCancel()
{
    return Para({
        "The choice is cancelled by a click on the",
        "rectangular 'Cancel' button, or on the 'X'",
        "button in the upper right corner of the box;",
        "either way the interrupted activity resumes",
        "from where it stood.",
    });
}

// The three Generate Maze texts end alike.
std::vector<HelpBlock> GenerateEnd(HelpBlock first)
{
    // Gives a body of three paragraphs: the caller's description of the item, then when it is
    // available, then how it is chosen. The result goes straight into ItemTopic as the whole body,
    // so a Generate Maze text that needs a further paragraph cannot get it through the single
    // argument.
    return {
        std::move(first),
        Para({
            "This item is available only while a maze is",
            "shown in the 'Tanglery Maze Navigation' window;",
            "then it can be chosen at any point of the",
            "navigation: before the run starts, during the",
            "run, or once the run has been completed.",
        }),
        Para({
            "It is chosen with a click of the left mouse",
            "button.",
        }),
    };
}

// The eight Convert Viewpoint texts share one pattern.
struct ConvertTarget {
    // Inserted in the middle of sentences, directly before 'viewpoint' or 'perspective', so it is
    // written in lower case, without an article and without either of those words. With
    // 'two-dimensional overhead' the text reads 'from the two-dimensional overhead perspective.'
    const char *words;         // the target viewpoint, named in the text
    // The pointer itself selects the wording: nullptr gives the sentences for a viewpoint open to
    // every maze, and a string gives those about compatible specifications. The string is placed
    // after a colon and followed by a semicolon, so it is a bare phrase with no closing
    // punctuation.
    const char *compatibility; // what the maze's specifications must allow; nullptr: every maze
};

// Composes a Convert Viewpoint topic of three paragraphs. The first depends on both the target's
// compatibility and the current flag, which makes four wordings; the second depends on
// compatibility alone; the third is fixed. The title is passed in separately from the target, so
// renaming a viewpoint means changing the titles and the target's words.
HelpTopic ConvertTopic(const char *name, int blanks, const char *title, int w, int h, QPoint corner,
                       ConvertTarget target, bool current)
{
    // Converted once, since a topic can use it up to three times: twice in the first paragraph and
    // once more in the second when every maze can be converted.
    const QString words = QString::fromLatin1(target.words);
    // Starts empty and is filled by exactly one of the four branches below, which together cover
    // each combination of the two conditions.
    HelpBlock first;
    if (current && !target.compatibility) {
        // Reached only for the overhead viewpoint in its current state. The line breaks are fixed
        // before the words are inserted, so the length of the finished second and last lines
        // depends on the target; a longer name for the viewpoint may call for new breaks.
        first = Para({
            QStringLiteral("This item converts a maze of another viewpoint, in any state of play, to the"),
            QStringLiteral("%1 viewpoint, keeping its current state of play: the").arg(words),
            QStringLiteral("run goes on from where it stands, with its time and counts. It can"),
            QStringLiteral("interrupt a run for a while, to see the current position from another"),
            QStringLiteral("perspective, followed by a conversion back to go on as before; or the run"),
            QStringLiteral("can be carried on from the %1 perspective.").arg(words),
        });
    } else if (current) {
        // Current state with a restricted target: the side, ice flow and walkthrough topics. It
        // carries the same message as the branch above plus the condition 'whose specifications
        // allow it', which shifts the line breaks; a change in meaning has to be made in both.
        first = Para({
            QStringLiteral("This item converts a maze of another viewpoint whose specifications allow it,"),
            QStringLiteral("in any state of play, to the %1 viewpoint, keeping its").arg(words),
            QStringLiteral("current state of play: the run goes on from where it stands, with its time"),
            QStringLiteral("and counts. It can interrupt a run for a while, to see the current"),
            QStringLiteral("position from another perspective, followed by a conversion back to go on;"),
            QStringLiteral("or the run can be carried on from the %1 perspective.").arg(words),
        });
    } else if (!target.compatibility) {
        // Refreshed state with no restriction, which is the overhead topic alone. The promise
        // differs from the current-state wording: the maze starts again from the beginning, so
        // time and counts carried over are not mentioned.
        first = Para({
            QStringLiteral("This item converts a maze of another viewpoint, in any state of play, to the"),
            QStringLiteral("%1 viewpoint in its refreshed initial state, so that the").arg(words),
            QStringLiteral("maze is run again from the beginning from the %1 perspective.").arg(words),
        });
    } else {
        // Refreshed state with a restricted target, used by three topics. These lines and the
        // branch above say the same thing apart from the condition on the specifications, and
        // should be edited as a pair.
        first = Para({
            QStringLiteral("This item converts a maze of another viewpoint whose specifications allow it,"),
            QStringLiteral("in any state of play, to the %1 viewpoint in its refreshed").arg(words),
            QStringLiteral("initial state, so that the maze is run again from the beginning from the"),
            QStringLiteral("%1 perspective.").arg(words),
        });
    }
    HelpBlock second;
    // The current flag plays no part from here on, so the current and refreshed topics of one
    // target get an identical second paragraph.
    if (!target.compatibility) {
        second = Para({
            QStringLiteral("This item is available whenever a maze of another viewpoint is shown; then it"),
            QStringLiteral("can be chosen at any point of the navigation: before the run starts, during"),
            QStringLiteral("the run, or once the run has been completed. Every maze can be shown in"),
            QStringLiteral("the %1 viewpoint.").arg(words),
        });
    } else {
        // Names the requirement instead of the viewpoint. For the type 1 side target the second
        // line becomes 'specifications is shown: a length of 35 cells or less;'. Only this wording
        // tells the reader that the item can stay greyed while a maze of another viewpoint is
        // shown.
        second = Para({
            QStringLiteral("This item is available whenever a maze of another viewpoint with compatible"),
            QStringLiteral("specifications is shown: %1;").arg(QString::fromLatin1(target.compatibility)),
            QStringLiteral("then it can be chosen at any point of the navigation: before the run starts,"),
            QStringLiteral("during the run, or once the run has been completed. The item stays greyed"),
            QStringLiteral("for a maze whose specifications do not allow the conversion."),
        });
    }
    // The arguments describing the box pass through unchanged; only the placement and the body are
    // decided here. Both paragraphs are finished by this point and not used again, so they can be
    // given up with std::move.
    return ItemTopic(
        name, blanks, title, w, h, kPositionLeft, corner,
        {std::move(first), std::move(second), Para({"It is chosen with a click of the left mouse button."})});
}

// Builds the nineteen menu item topics in one pass: five for File, three for Generate Maze, eight
// for Convert Viewpoint and three for Help. It makes a new list on every call, so callers outside
// go through MenuItemHelpTopics, which keeps one. The introductory box is not part of this list.
std::vector<HelpTopic> BuildMenuItemTopics()
{
    std::vector<HelpTopic> t;
    // The body alternates its own paragraphs with the shared ones: purpose, interruption, use of
    // the file box, scrolling, cancelling. The file box paragraph is not shared with the refreshed
    // topic, because it quotes the title of its own box and is broken for a narrower width.
    t.push_back(ItemTopic("LoadSuspended_Click", 3, "File - Load Maze - In Suspended State", 3925, 6840, kPositionTop,
                          {261, 455},
                          {
                              Para({
                                  "This item loads a saved maze from its file in",
                                  "exactly the state it was in when it was saved,",
                                  "so that it can be played, or played again, from",
                                  "the point at which its run was interrupted and",
                                  "saved.",
                              }),
                              LoadInterrupts("stops and the loaded maze takes its place."),
                              Para({
                                  "A click on the item opens a file selection box",
                                  "titled 'Load Maze In Suspended State' that lists",
                                  "the saved mazes of its folder. A maze is loaded",
                                  "and run by a double click on its name, by a",
                                  "click on its name and then on the rectangular",
                                  "'Open' button, or by a click on its name and",
                                  "then the Enter key. The name can also be",
                                  "typed into the 'File name:' box. A file that is",
                                  "not a sound maze file is refused with a",
                                  "message, and the maze that was running stays",
                                  "as it was.",
                              }),
                              LoadScroll(),
                              LoadCancel(),
                          }));
    // Follows the same order of paragraphs as the suspended topic and differs in the purpose, the
    // quoted box title and the ending passed to LoadInterrupts. Instructions for opening a file
    // appear in both topics and need the same edit in each.
    t.push_back(ItemTopic("LoadRefreshed_Click", 5, "File - Load Maze - In Refreshed State", 4170, 6840, kPositionTop,
                          {277, 455},
                          {
                              Para({
                                  "This item loads a saved maze from its file in its",
                                  "refreshed initial state, whatever state it was",
                                  "saved in, so that it can be run again from the",
                                  "very beginning: to improve one's own",
                                  "performance on it, or for a contest among",
                                  "several players on the same maze.",
                              }),
                              LoadInterrupts("stops and the refreshed maze takes its place."),
                              Para({
                                  "A click on the item opens a file selection box",
                                  "titled 'Load Maze In Refreshed State' that lists",
                                  "the saved mazes of its folder. A maze is loaded",
                                  "and run by a double click on its name, by a click",
                                  "on its name and then on the rectangular 'Open'",
                                  "button, or by a click on its name and then the",
                                  "Enter key. The name can also be typed into the",
                                  "'File name:' box. A file that is not a sound maze",
                                  "file is refused with a message, and the maze",
                                  "that was running stays as it was.",
                              }),
                              LoadScroll(),
                              LoadCancel(),
                          }));
    // This text has to stay distinct from the Save As one on two points. Here a name that does not
    // exist yet is refused, and an existing maze is replaced without a question, hence the
    // explicit warning; Save As creates new files and asks before it creates or replaces one.
    t.push_back(ItemTopic(
        "Save_Click", 37, "File - Save Maze - Save", 6630, 6975, kPositionTop, {441, 464},
        {
            Para({
                "This item saves the current maze, one that was loaded from a file, in its present state of",
                "running under the same name or, if wanted, under the name of another saved maze. A",
                "saved maze can later be played on from the current point of its run, or run again from the",
                "very beginning, by loading it in its suspended or in its refreshed state.",
            }),
            Para({
                "The item is available while a maze loaded from a file is shown, and once any run has been",
                "completed; then it can be chosen at any point of the navigation: before the run starts,",
                "during the run, or once it has been completed. Choosing it interrupts and freezes the",
                "maze's activity. If the choice is cancelled, the activity resumes from where it stood; if it is",
                "completed, the maze is saved in its current state under the name given, its run is ended,",
                "and as soon as the file has been written",
                "the Tanglery     maze specifications form is shown for a new maze.",
            }),
            Para({
                "A click on the item opens a file selection box titled 'Save Maze' whose 'File name:' box",
                "shows the name of the maze file last loaded or last saved through this item, and whose list",
                "shows the mazes saved before in its folder.",
            }),
            Para({
                "To save under that name, click the rectangular 'Save' button, or press the Enter key; the",
                "file is then written again with the maze in its present state.",
            }),
            Para({
                "To save under another name typed into the 'File name:' box, click 'Save' or press the Enter",
                "key. This box takes only the name of a maze file that already exists: a new name is refused",
                "with a message, and the box stays open for another name; a new file is made with the",
                "'Save As' item instead.",
            }),
            Para({
                "To save under the name of another saved maze, double-click that name in the list; or click",
                "it once and then the 'Save' button; or click it once and press the Enter key. The maze",
                "saved under that name before is replaced by the current one without a question, and the",
                "old maze is lost for good: choose the name with care, since no copy of the old maze is",
                "kept.",
            }),
            Para({
                "When more saved mazes exist than the list of the box can show at once, the standard",
                "scroll bar of the list shows the whole list a portion at a time, by its arrow buttons or by",
                "dragging its slider.",
            }),
            Para({
                "The choice is cancelled by a click on the rectangular 'Cancel' button, or on the 'X' button",
                "in the upper right corner of the box; the maze then resumes from the point where it was",
                "interrupted, and nothing is saved: the maze file keeps what it held before, and the current",
                "maze can still be saved later on.",
            }),
        }));
    // Availability is worded more broadly than for Save, since a newly generated maze has no file
    // yet. The paragraphs on what completing or cancelling the choice does to the run match those
    // of Save in substance, with other line breaks, so both topics need the same change if that
    // behaviour changes.
    t.push_back(
        ItemTopic("SaveAs_Click", 28, "File - Save Maze- Save As", 5910, 7030, kPositionTop, {393, 468},
                  {
                      Para({
                          "This item saves the current maze, for instance a newly generated",
                          "one, in its present state of running under a name of its own or, if",
                          "wanted, under the name of an existing maze file. A saved maze can",
                          "later be played on from the current point of its run or from the start.",
                      }),
                      Para({
                          "The item is available whenever a maze is shown, also a newly generated one",
                          "for which the 'Save' item is not yet available; then it can be chosen at any point",
                          "of the navigation: before the run starts, during the run, or once it has been",
                          "completed. Choosing it interrupts and freezes the maze's activity. If the choice is",
                          "cancelled, the activity resumes from where it stood; if it is completed, the maze is",
                          "saved in its current state under the name given, its run is ended, and as soon",
                          "as the file has been written in the folder chosen,",
                          "the Tanglery     maze specifications form is shown for a new maze.",
                      }),
                      Para({
                          "A click on the item opens a file selection box titled 'Save Maze",
                          "As...' whose list shows the mazes saved before; its 'File name:'",
                          "box starts empty. A name without an extension gets '.maz', the",
                          "extension of maze files.",
                      }),
                      Para({
                          "To save under a new name, type it into the 'File name:' box and",
                          "click the rectangular 'Save' button, or press the Enter key. The",
                          "box asks before it creates the new file; a click on 'Yes' creates it,",
                          "a click on 'No' lets another name be chosen.",
                      }),
                      Para({
                          "To save under the name of another saved maze, double-click that",
                          "name in the list; or click it once and then the 'Save' button; or",
                          "click it once and press the Enter key. The box then asks whether",
                          "the maze saved under that name may be replaced; 'Yes' replaces",
                          "it, and the old maze is lost; 'No' lets another name be chosen.",
                          "Choose the name with care.",
                      }),
                      Para({
                          "When more saved mazes exist than the list of the box can show at",
                          "once, the standard scroll bar of the list shows the whole list a",
                          "portion at a time, by its arrow buttons or by dragging its slider.",
                      }),
                      Para({
                          "The choice is cancelled by a click on the rectangular 'Cancel'",
                          "button, or on the 'X' button in the upper right corner of the box;",
                          "the maze then resumes from the point where it was interrupted,",
                          "and nothing is saved.",
                      }),
                  }));
    // The one topic that builds its placement in place, with a kind of its own and an anchor whose
    // second coordinate, 600, equals that of the Generate Maze and Help constants.
    t.push_back(ItemTopic("Exit_Click", 25, "File - Exit", 4170, 3990,
                          HelpPlacement{HelpPlacement::PositionAnchor, 455, 600}, {277, 265},
                          {
                              Para({
                                  "This item ends the running of Tanglery     , in",
                                  "the same way as a click on the square 'X'",
                                  "button in the upper right corner of the main",
                                  "window of Tanglery     .",
                              }),
                              Para({
                                  "It can be chosen at any time but the moments",
                                  "after a capture by the hazard. When it is chosen,",
                                  "Tanglery      interrupts whatever is in progress.",
                              }),
                              Para({
                                  "A click on the item brings up a question box",
                                  "titled with the window's caption, which asks",
                                  "whether you really want to exit Tanglery    .",
                                  "A click on its 'Yes' button stops the timers",
                                  "and the sounds, removes the temporary level",
                                  "images and ends Tanglery     . A click on its",
                                  "'No' button, for an item chosen by mistake,",
                                  "closes the question box and lets everything",
                                  "that was interrupted go on from where it",
                                  "stopped: Tanglery      carries on as before,",
                                  "with nothing changed.",
                              }),
                          }));
    // GenerateEnd receives only the paragraph that is special to this item and supplies the other
    // two, so availability and the mouse click are not to be repeated here.
    t.push_back(ItemTopic("Same_Click", 2, "Generate Maze - With Same Specifications", 4170, 2900, kGenerate,
                          {277, 192},
                          GenerateEnd(Para({
                              "This item generates a new maze with the same",
                              "viewpoint, the same options and the same",
                              "dimensions as the current maze. This is faster",
                              "than entering the same specifications again in",
                              "the maze specifications form.",
                          }))));
    // The longest title of the three Generate Maze topics, so it takes no blanks in the same width
    // of 4170 where the other two take 2 and 5. The box is 2710 high instead of 2900 because its
    // first paragraph is one line shorter.
    t.push_back(ItemTopic("Different_Click", 0, "Generate Maze - With Different Specifications", 4170, 2710, kGenerate,
                          {277, 180},
                          GenerateEnd(Para({
                              "This item shows the form of",
                              "Tanglery      maze specifications, for entering",
                              "different specifications for a new maze; the",
                              "current maze and its run are put aside.",
                          }))));
    // Describes restarting the maze already shown; LoadRefreshed_Click gives the same reasons,
    // one's own performance or a contest, for a maze read from a file.
    t.push_back(ItemTopic("Refreshen_Click", 5, "Generate Maze - Refresh Current Maze", 4170, 2900, kGenerate,
                          {277, 192},
                          GenerateEnd(Para({
                              "This item restarts the current maze in its",
                              "refreshed initial state, so that it can be run",
                              "again from the very beginning: to improve",
                              "one's own performance on it, or for a contest",
                              "among several players on the same maze.",
                          }))));

    // Each target is used twice below, once for the current state and once for the refreshed one,
    // so both topics of a pair name the viewpoint and its requirement alike. The nullptr here
    // selects the wording that every maze can be converted.
    const ConvertTarget overhead{"two-dimensional overhead", nullptr};
    // The limit is plain text and is not read from the code that enables the menu item. If the
    // limit changes, this phrase has to be changed by hand.
    const ConvertTarget side{"type 1 two-dimensional side", "a length of 35 cells or less"};
    // Three conditions joined by commas, all of which the maze has to meet. They land on one line
    // of the second paragraph, which makes it the longest of the requirements.
    const ConvertTarget ice{"type 2 two-dimensional side", "one level, 16 cells of length or less, no treasure"};
    const ConvertTarget walk{"three-dimensional walkthrough", "a maze of one level"};
    // The final true selects the current-state wording. Together with the overhead target's
    // nullptr it leads to the first branch of ConvertTopic, whose second line then starts
    // 'two-dimensional overhead viewpoint, keeping its current state of play'.
    t.push_back(ConvertTopic("CurrentOver_Click", 12, "Convert Viewpoint - To 2D Overhead - In Current State", 6430,
                             2710, {428, 180}, overhead, true));
    t.push_back(ConvertTopic("CurrentSide_Click", 4,
                             "Convert Viewpoint - To 2D Side (Type 1) - Apple - In Current State", 6480, 2910,
                             {431, 193}, side, true));
    t.push_back(ConvertTopic("CurrentIceFlow_Click", 2,
                             "Convert Viewpoint - To 2D Side (Type 2) - Ice Flow - In Current State", 6480, 2910,
                             {431, 193}, ice, true));
    t.push_back(ConvertTopic("CurrentWalkthrough_Click", 10, "Convert Viewpoint - To 3D Walkthrough - In Current State",
                             6480, 2910, {431, 193}, walk, true));
    // From here on the flag is false, and the same four targets follow in the same order. These
    // texts are shorter, so the boxes are lower than their current-state partners: 2180 against
    // 2710 for overhead, 2550 against 2910 for the others.
    t.push_back(ConvertTopic("RefreshedOver_Click", 10, "Convert Viewpoint - To 2D Overhead - In Refreshed State", 6430,
                             2180, {428, 144}, overhead, false));
    t.push_back(ConvertTopic("RefreshedSide_Click", 2,
                             "Convert Viewpoint - To 2D Side (Type 1) - Apple - In Refreshed State", 6470, 2550,
                             {430, 169}, side, false));
    // With the longest title of the eight, this one gets 0 blanks and sets the limit for the
    // group: a still longer title would have no indentation left to give up.
    t.push_back(ConvertTopic("RefreshedIceFlow_Click", 0,
                             "Convert Viewpoint - To 2D Side (Type 2) - Ice Flow - In Refreshed State", 6450, 2550,
                             {429, 169}, ice, false));
    t.push_back(ConvertTopic("RefreshedWalkthrough_Click", 8,
                             "Convert Viewpoint - To 3D Walkthrough - In Refreshed State", 6450, 2550, {429, 169}, walk,
                             false));

    // The outer braces form the list of paragraphs, here with just one entry, and the inner ones
    // the lines of that paragraph. The Help topics have no closing paragraph about availability or
    // the mouse click.
    t.push_back(ItemTopic("HelpQuickStart_Click", 14, "Quick Start Instructions", 3975, 1090, kHelpItem, {263, 72},
                          {Para({
                              "This item shows brief instructions on the use",
                              "of Tanglery      for a quick start in generating",
                              "mazes and in moving through them.",
                          })}));
    t.push_back(ItemTopic("HelpMovingQuickReference_Click", 13, "Moving - Quick Reference", 4010, 1270, kHelpItem,
                          {266, 84},
                          {Para({
                              "This item shows a quick reference guide that",
                              "lists the moves of the type of maze currently",
                              "selected in the main window, and the keys to",
                              "press for each of them.",
                          })}));
    // Differs from the quick reference above in promising explanations of the viewpoint
    // conventions, not just a list of moves and keys. Both speak of the maze type currently
    // selected in the main window, so neither text names a particular viewpoint.
    t.push_back(ItemTopic("HelpMovingDetailedExplanation_Click", 10, "Moving - Detailed Explanation", 4055, 1270,
                          kHelpItem, {269, 84},
                          {Para({
                              "This item shows detailed information on the",
                              "viewpoint conventions of the type of maze",
                              "currently selected in the main window, and on",
                              "the keys to press to move the player.",
                          })}));
    return t;
}

} // namespace

// Hands out a reference to the one shared list, which stays valid until the program shuts down. It
// is const, so a caller that wants to alter a topic has to work on a copy.
const std::vector<HelpTopic> &MenuItemHelpTopics()
{
    // Built on the first call and reused afterwards, so the strings are assembled only once. The
    // language guarantees that simultaneous first calls wait for a single initialisation.
    static const std::vector<HelpTopic> topics = BuildMenuItemTopics();
    return topics;
}

// Builds the introductory box anew on each call and returns it by value, because its text depends
// on the flag: true speaks of the maze navigation window, false of the maze specifications form.
// The flag is consulted in four places, for the two names, the second line of the opening
// paragraph and the whole paragraph on getting help, and these must agree.
HelpTopic IntroTopic(bool navigationWording)
{
    // The full name, used once after the word 'simulated' in the last paragraph, giving for
    // example 'simulated maze navigation window.'
    const QString look =
        navigationWording ? QStringLiteral("maze navigation window") : QStringLiteral("maze specifications form");
    // The short name for the paragraph on closing the box, which ends 'window itself.' or 'form
    // itself.'; it has to denote the same thing as the full name above.
    const QString lookShort = navigationWording ? QStringLiteral("window") : QStringLiteral("form");
    HelpTopic t;
    t.name = QStringLiteral("ShowHelpIntro");
    t.width = 3900;
    t.height = 3540;
    t.placement = kHelpItem;
    // The topic is filled in directly and not through ItemTopic, so the indentation is written out
    // as ten spaces inside the literal. It too has to be adjusted by hand if the title or the
    // width changes.
    t.title = {HelpLine("          Tanglery    Contextual Help")};
    // Four paragraphs: what is being shown, how to get help, how to close a box and how to leave.
    // Only the second is replaced as a whole, since the form version must also mention parameters,
    // which the window version leaves out; the others swap a single line or a name.
    t.body = {
        Para({
            "You are looking at a help-system simulation of",
            navigationWording ? "the Tanglery      Maze Navigation window."
                              : "the Tanglery      Maze Specifications form.",
        }),
        navigationWording ? Para({
                                "To get help about any menu item of the maze",
                                "navigation window, click the left mouse button",
                                "on the menu and then on the menu item. A",
                                "pop-up box like this one then shows",
                                "information about it.",
                            })
                          : Para({
                                "To get help about any parameter of the maze",
                                "specifications form, or about any menu item,",
                                "click the left mouse button on the parameter",
                                "or the menu item. A pop-up box like this one",
                                "then shows information about it.",
                            }),
        Para({
            "To make the pop-up box disappear, click the left",
            "mouse button on another selection, on the",
            "pop-up box itself, or on the free space of the",
            QStringLiteral("%1 itself.").arg(lookShort),
        }),
        Para({
            "To leave the help system, click the left mouse",
            "button on the cancellation button marked with",
            "an 'X' in the upper right corner of the",
            QStringLiteral("simulated %1.").arg(look),
        }),
    };
    // Set by hand like the corners of the menu topics: 3900 / 15 = 260 and 3540 / 15 = 236, each
    // less one. It has to follow any change to the width or height above.
    t.corner = QPoint(259, 235);
    return t;
}
