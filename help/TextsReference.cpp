// The reference topics of the Help menu: Quick Start Instructions, Tips, Computer Requirements,
// About Tanglery and Reporting Problems/Suggestions.

#include "help/HelpTexts.h"

#include "engine/Product.h"

namespace {

// Builds five help topics as plain data, each in its own function, which hands a name, size,
// placement, title and body to Topic(). BuildReferenceTopics() collects them in a fixed order, and
// ReferenceHelpTopics() runs it on the first call only and returns a reference to that one list
// from then on. Titles are set in from the left with Blanks(), so Blanks(13) puts thirteen spaces
// before the version line. The wording stands in the literals; only the measured figures, the
// version and the contact details are filled in from named values, once, while the list is built.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The figures of the Computer Requirements, measured on this build (megabytes of 1,024
// kilobytes, kilobytes of 1,024 bytes); each is the whole number that covers it:
// - memory: the peak resident memory (VmHWM) of the installed game running a 50 x 35 x 10
//   overhead maze with the contextual help open, under X, its sound through PulseAudio: 67.4
//   megabytes, the most of three runs (66.7 with SDL's silent output);
// - the game: a `cmake --install --strip`, stripped as a player's package installs it, 2,601,770
//   bytes (2.5 megabytes, 2.7 on disk); unstripped, with its debugging information, 30.3;
// - the libraries: the installed size of the Debian packages of the libraries the running
//   game has loaded beyond the base system (Debian's required, important and essential packages
//   with what they depend on), 88,597 kilobytes (86.5 megabytes) in 72 packages: Qt 6, ICU, X
//   and Wayland, GL, SDL2 and the sound libraries it opens (PulseAudio, ALSA, libsndfile with
//   its codecs);
// - a maze file: a 50 x 35 x 10 maze after a long run with every cell on the path, 157,983
//   bytes (154.3 kilobytes; a 3 x 3 x 1 maze's is 442 bytes);
// - level images: the most held at once, by a 35 x 35 x 10 apple maze converted to the
//   overhead view, which keeps 25 of its 35 cross-sections beside the 10 levels: 11,136,170
//   bytes (10.6 megabytes; the largest apple maze alone holds 7,914,130, the largest overhead
//   maze 7,789,020).
struct BuildFigures {
    // 67.4 megabytes, the highest of the measured runs, rounds up to "68". Rounding to the nearest
    // number would give 67 and promise less memory than the game was seen to use.
    const char *memoryMegabytes;
    // The 2.5 megabytes of the files and the 2.7 they take on disk both round up to "3".
    const char *installedMegabytes;
    // Covers more than Qt: all 72 packages measured above count, the sound libraries among them,
    // so 86.5 becomes "87". The help text therefore speaks of the Qt 6 libraries and the sound
    // system together.
    const char *qtMegabytes;
    // The upper end of a range, 154.3 rounded up to "155". The lower end, "less than 1", is
    // written out in the help sentence itself and rests on the 442 bytes of the smallest maze, so
    // a change of the file format can affect both places.
    const char *largestMazeFileKilobytes;
    // A peak of what is held at the same time, not a sum over a session: 10.6 becomes "11". It
    // comes from a converted maze, because the levels and the kept cross-sections then exist side
    // by side and exceed what either type of maze holds alone.
    const char *levelImagesMegabytes;
};
// The values are matched to the fields by position alone. All five are strings, so two swapped
// figures would still compile and show up only as wrong numbers in the help; keep this order in
// step with the struct.
constexpr BuildFigures kFigures{"68", "3", "87", "155", "11"};

// Fills a HelpTopic from its parts. The title and body are taken by value, so a caller can pass
// temporaries. In the calls below, each number of the corner lies just under a fifteenth of the
// matching size: for a width of 9540 and a height of 6490 that is 636 and 432.7, beside a corner
// of 635 and 432. A topic that is resized without its corner loses this relation.
HelpTopic Topic(const char *name, int w, int h, HelpPlacement placement, QString title, QPoint corner,
                std::vector<HelpBlock> body)
{
    HelpTopic t;
    t.name = QString::fromLatin1(name);
    t.width = w;
    t.height = h;
    t.placement = placement;
    // The title becomes a list of exactly one line, with its leading blanks kept as part of the
    // text.
    t.title = {HelpLine(title)};
    // The parameter gives up its contents here, so anything later in this method must read t.body
    // and not body.
    t.body = std::move(body);
    t.corner = corner;
    // Has to come after the move and look at t.body, since the moved-from parameter no longer
    // tells whether there were any blocks. About() passes an empty body and gets false; the other
    // four topics get true.
    t.hasBody = !t.body.empty();
    return t;
}

// The steps quote window, frame and menu names such as 'Generate Maze' as plain text. Nothing ties
// them to the real captions, so whoever renames a caption has to change it here as well.
HelpTopic QuickStart()
{
    // The zeros and the empty braces only fill the places in front of the last argument, so that
    // -600.0 arrives as the sixth; leaving one out would shift it to another parameter. Each
    // string below is a separate element of its paragraph, with the line breaks chosen by hand, so
    // a longer wording has to be spread over the strings again.
    return Topic(
        "QuickStart_Click", 9540, 6490, HelpPlacement(HelpPlacement::PositionLeft, 0, 0, {}, 0, -600.0),
        Blanks(60) + QStringLiteral("Quick Start Instructions"), {635, 432},
        {
            Para({
                "Complete and detailed information on using Tanglery      is given in the Tanglery      Contextual Help system,",
                "but reading all of it takes time and delays getting started with the mazes of Tanglery     .",
                "For players who want to start quickly and learn by doing, consulting the help of Tanglery      only now",
                "and then, Tanglery      is ready to run a maze after the following few steps.",
            }),
            Para({
                "*  Make sure that the current window is the one named 'Tanglery Maze Specifications' in Tanglery     . If the",
                "   current window is 'Tanglery Contextual Help', remove it with the 'X' button in its upper right corner; if it",
                "   is 'Tanglery Maze Navigation', choose the 'Generate Maze' menu and then its item 'With Different",
                "   Specifications' to reach the right window.",
            }),
            Para({
                "*  In the frame 'Select Viewpoint' pick one of the four viewpoints with the left mouse button; the one selected",
                "      shows a dot in the circle in front of it. Or keep '2-D Overhead', which is selected by default.",
            }),
            Para({
                "*  In the frame 'Maze Options' choose any combination of the options with the left mouse button; each option",
                "      chosen shows a check mark in its box. Or keep the options selected by default ('Trail Marking', and 'View",
                "      Numbering' where the viewpoint offers it). A click on a chosen option removes its check mark.",
            }),
            Para({
                "*  In the frame 'Enter Maze Length' type the length into the text box, within the cell limits shown beside the",
                "      box: a one-digit value is completed with the 'Enter' key; a two-digit value is taken at its second digit.",
            }),
            Para({
                "*  In the frame 'Enter Maze Width' type the width in the same way. Do not press 'Enter' after a two-digit value:",
                "      the next box, still empty, refuses the 'Enter' with a beep and waits for its digits.",
            }),
            Para({
                "*  If the frame 'Enter Maze Depth' is open for input, type the depth within the level limits shown beside the",
                "      box, completed in the same way. If the frame is closed ('2-D Side (Type 2)' and '3-D Walkthrough'), keep",
                "      the depth of '1' that it already holds.",
            }),
            Para({
                "As soon as all three dimensions have been given, Tanglery      generates a maze to these specifications and",
                "shows it in the large window named 'Tanglery Maze Navigation', and the player can start working through",
                "the maze from its entrance on the left to its exit on the right.",
            }),
            Para({
                "How to move through a maze is explained on both windows, 'Tanglery Maze Specifications' and 'Tanglery Maze",
                "Navigation', under the 'Help' menu's submenu 'Moving'. Its item 'Detailed Explanation' gives detailed",
                "information on the viewpoint conventions of the type of maze currently selected and on the keys that move",
                "the player; its item 'Quick Reference' gives a short list of the moves of that type of maze and of the keys",
                "to press for them. The same menu holds the scoring, the tips and the contextual help, which explains every",
                "part of the form and every menu item of the game with a click on it.",
            }),
        });
}

// The second tip states the outcome of rounding the display scale to a whole number, with halves
// going up: 1.25 gives 1, 1.5 and 1.75 give 2, and 2.5 gives 3. These examples are fixed text and
// must be reworked if the rounding rule changes.
HelpTopic Tips()
{
    return Topic("TipText", 4130, 4520, HelpPlacement(HelpPlacement::PositionAnchor, 3290, 600),
                 Blanks(29) + QStringLiteral("Tips"), {274, 300},
                 {
                     Para({
                         "*  A desktop of 640 by 480 pixels shows the maze",
                         "   window at its best: its displays then fill the",
                         "   whole desktop and are easiest to see. Larger",
                         "   desktops of 800 by 600, 1024 by 768, 1280 by",
                         "   1024 pixels or more work as well, but the maze",
                         "   window, whose size is fixed in pixels, then",
                         "   takes a smaller part of the desktop and is",
                         "   harder to see.",
                     }),
                     Para({
                         "*  On a screen of high resolution, turn up the",
                         "   desktop's display scaling rather than reading",
                         "   the windows small. The forms and mazes of",
                         "   Tanglery      are drawn at a whole-number",
                         "   scale, which keeps every picture and text",
                         "   sharp; a scale in between is rounded, so",
                         "   Tanglery      shows 125 per cent at normal",
                         "   size, 150 and 175 per cent at double size",
                         "   and 250 per cent at triple size.",
                     }),
                     Para({
                         "*  Running with few other applications loaded is",
                         "   recommended for the smoothest animations",
                         "   since the machine then serves to run Tanglery    .",
                         "   Other programs can be closed while playing.",
                     }),
                 });
}

// Alternates headings with the paragraphs that belong to them, in list order. 'Disk Storage' is
// followed by three paragraphs, for the game with its libraries, the saved mazes and the temporary
// images, so a new heading must not be put between them.
HelpTopic Computer()
{
    // A short name for the shared figures; nothing is copied. The sentences below take their
    // measured numbers from here, so after a new measurement only kFigures needs editing, apart
    // from the "less than 1" kilobyte for small mazes.
    const BuildFigures &f = kFigures;
    // Every measured sentence is a literal of its own with its own arg() call, which is why each
    // placeholder is %1: the memory line turns into "needs 68 megabytes of free memory". A %1 put
    // into one of the plain strings would be shown as it stands, because no arg() runs on those.
    return Topic(
        "Computer", 8830, 5990, HelpPlacement(HelpPlacement::PositionLeft, 0, 0, {}, -400),
        Blanks(54) + QStringLiteral("Computer Requirements"), {588, 398},
        {
            Para({"To run Tanglery    , the computer must meet the minimum requirements that follow."}),
            Heading("Computer Architecture"),
            Para(
                {"A 64-bit personal computer of the x86-64 (amd64) architecture, as the game is built and tested on."}),
            Heading("Operating System"),
            Para(
                {"A 64-bit Linux desktop with Qt 6 (6.4 or later), such as Debian 12, on which the game is built and tested."}),
            Heading("Mouse"),
            Para({"A mouse is necessary: the forms, the menus and the contextual help are made for it."}),
            Heading("Color Palette Mode"),
            Para(
                {"Tanglery      runs on any colour display: its 256-colour palette is emulated, so no display mode need be set."}),
            Heading("Memory"),
            Para(
                {QStringLiteral("With the largest maze specifications Tanglery      needs %1 megabytes of free memory.")
                     .arg(QString::fromLatin1(f.memoryMegabytes))}),
            Heading("Disk Storage"),
            Para({
                QStringLiteral(
                    "Tanglery      itself needs %1 megabytes of permanent disk space, its pictures and sounds included.")
                    .arg(QString::fromLatin1(f.installedMegabytes)),
                QStringLiteral(
                    "Depending on the system, up to %1 more megabytes may be needed for the Qt 6 libraries and the")
                    .arg(QString::fromLatin1(f.qtMegabytes)),
                "sound system that it runs on, where they are not installed already.",
            }),
            Para({
                QStringLiteral(
                    "Each maze saved to a file needs from less than 1 up to %1 kilobytes of permanent disk space,")
                    .arg(QString::fromLatin1(f.largestMazeFileKilobytes)),
                "depending on the size of the maze and on how many of its cells have been visited.",
            }),
            Para({
                QStringLiteral(
                    "While a maze with several levels or cross-sections is run, up to %1 megabytes of temporary disk")
                    .arg(QString::fromLatin1(f.levelImagesMegabytes)),
                "storage hold its saved displays, in a private folder that is removed when the game ends.",
            }),
            Heading("Sound Card"),
            Para({
                "A sound card is not required, but it is recommended for the sound effects of the mazes, which help in",
                "navigating and add atmosphere to a run; without one the game runs silently.",
            }),
        });
}

// Everything this topic says is in its title, which carries the version. The body is left empty on
// purpose, and Topic() records that in hasBody.
HelpTopic About()
{
    return Topic("About", 3900, 470, HelpPlacement(HelpPlacement::PositionMain, 3290, 600),
                 Blanks(13) + QStringLiteral("Tanglery     Version %1").arg(QString::fromLatin1(ProductVersion)),
                 {259, 30}, {});
}

// Two lines of this topic are put together from several runs instead of one string, because the
// e-mail address and the web page are coloured differently from the words around them.
HelpTopic Report()
{
    // Both contact details are converted from Latin-1, so a character outside that set would come
    // out wrong.
    const QString email = QString::fromLatin1(ContactEmail);
    const QString page = QString::fromLatin1(ContactWebPage);
    // The run after each blue one names HelpBlack explicitly, so that the full stop and the rest
    // of the sentence do not depend on the colour before them.
    return Topic("Report", 5995, 3260, HelpPlacement(HelpPlacement::PositionLeft),
                 Blanks(24) + QStringLiteral("Reporting Problems/Suggestions"), {399, 216},
                 {
                     Para({
                         "Whoever meets a problem in the operation of the game Tanglery      and",
                         "wants it resolved in a future version of Tanglery     ,",
                         "is asked to describe the circumstances as precisely as possible in an",
                         HelpLine({HelpRun(QStringLiteral("e-mail message and to send it to ")),
                                   HelpRun(email, {}, -1, HelpBlue), HelpRun(QStringLiteral("."), {}, -1, HelpBlack)}),
                         "The sender may be contacted by e-mail for more information.",
                         "If the problem is fixed in a future version of Tanglery     ,",
                         "the sender is told of its release, so that it can be downloaded.",
                     }),
                     Para({
                         "Suggestions for improving the maze game Tanglery      are welcome",
                         "too, by e-mail to the same address. Every suggestion is read and",
                         "considered for the versions to come.",
                     }),
                     Para({
                         "Whoever cannot use e-mail may write by regular mail to the name and",
                         "the mailing address given on the contact web page,",
                         HelpLine({HelpRun(page, {}, -1, HelpBlue, 10),
                                   HelpRun(QStringLiteral(". The sender may then be contacted"), {}, -1, HelpBlack)}),
                         "by regular mail for more information.",
                     }),
                 });
}

// The order written here is the order of the returned list. The braces copy each topic into the
// vector, a cost paid only once because the sole caller keeps the result.
std::vector<HelpTopic> BuildReferenceTopics() { return {QuickStart(), Tips(), Computer(), About(), Report()}; }

} // namespace

// The returned reference stays valid until the program's static objects are destroyed, so callers
// may keep pointers to the topics; the list is const and never changes after it is built.
const std::vector<HelpTopic> &ReferenceHelpTopics()
{
    // Initialised on the first call, and by the language's rule for local statics just once even
    // if several threads arrive together.
    static const std::vector<HelpTopic> topics = BuildReferenceTopics();
    return topics;
}
