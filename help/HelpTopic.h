#pragma once

// A help text as data: the box's size and placement, its title lines, its paragraphs of lines
// (each line one or more runs in a font, boldness or colour of their own) and the corner of
// its closing frame. One printer (HelpPrinter) prints every topic from its table.
//
// Layout of every text (pixels of the box): title at (10, 8); body from (10, 26); lines 12
// apart; 18 from the last line of a paragraph to the first of the next; a bold sub-heading is a
// paragraph of its own. The TM mark stands in the blanks the text leaves after the product
// word "Tanglery" (four blanks or more): the printer finds those spots itself.

#include "platform/Geometry.h"

#include <QPoint>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

inline constexpr GameColor HelpBlack = 0x00000000;
inline constexpr GameColor HelpBlue = 0x00FF0000;
inline constexpr GameColor HelpRed = 0x000000FF;
inline constexpr GameColor HelpBoxColor = 0x00C0FFFF; // the pale yellow of the box

// A piece of a line. Every piece but the last of its line is printed with "print and continue";
// the last with "print a line". Font, boldness and colour set by a piece stay set for the
// pieces after it (as the box's own font does), until another piece sets them again.
struct HelpRun {
    HelpRun(QString text_, QString font_ = {}, int bold_ = -1, std::optional<GameColor> color_ = {}, int x_ = -1,
            int dy_ = 0)
        : text(std::move(text_)), font(std::move(font_)), bold(bold_), color(color_), x(x_), dy(dy_)
    {}
    QString text;
    QString font;                   // font name set before the piece; empty keeps the current one
    int bold = -1;                  // -1 keeps, 0 off, 1 on
    std::optional<GameColor> color; // set before the piece
    int x = -1;                     // current x set before the piece; -1 continues where it is
    int dy = 0;                     // the piece's top this far below the line's top
};

struct HelpLine {
    std::vector<HelpRun> runs;
    HelpLine(const char *text) : runs{HelpRun{QString::fromUtf8(text)}} {}
    HelpLine(const QString &text) : runs{HelpRun{text}} {}
    HelpLine(std::initializer_list<HelpRun> pieces) : runs(pieces) {}
    HelpLine(std::vector<HelpRun> pieces) : runs(std::move(pieces)) {}
    // The line's whole text, pieces joined.
    QString Text() const;
};

// A paragraph, or a bold sub-heading (one line between two paragraph gaps).
struct HelpBlock {
    enum Kind { Paragraph, Heading };
    Kind kind = Paragraph;
    std::vector<HelpLine> lines;
    int step = 1; // NextLines from one line to the next (2 for the rows of the key tables)
};

inline HelpBlock Para(std::vector<HelpLine> lines) { return HelpBlock{HelpBlock::Paragraph, std::move(lines)}; }
inline HelpBlock Heading(const char *text) { return HelpBlock{HelpBlock::Heading, {HelpLine(text)}}; }

// Where the box goes (twips), in the terms of the placement members of the main window.
struct HelpPlacement {
    enum Kind {
        PositionLeft,   // Position; centred horizontally on the anchor; top := anchor top + 600
        PositionTop,    // Position; left := anchor left + 455; centred vertically on the anchor
        Anchor,         // anchor + (dx, dy), the anchor as it stands
        PositionAnchor, // Position, then anchor + (dx, dy)
        Main,           // main window + (dx, dy)
        PositionMain,   // Position, then main window + (dx, dy)
    };
    HelpPlacement(Kind kind_ = Anchor, double dx_ = 0, double dy_ = 0, std::optional<QPointF> navigation_ = {},
                  double topShift_ = 0, std::optional<double> specificationTop_ = {})
        : kind(kind_), dx(dx_), dy(dy_), navigation(navigation_), topShift(topShift_),
          specificationTop(specificationTop_)
    {}
    Kind kind = Anchor;
    double dx = 0, dy = 0;
    // Main placements whose offsets differ while the main window is the 9600-twip navigation
    // window: those offsets.
    std::optional<QPointF> navigation;
    // Added to the box's top after the placement.
    double topShift = 0;
    // Top := anchor top + this, when the main window's caption is exactly the specification
    // form's (the quick start).
    std::optional<double> specificationTop;
};

struct HelpTopic {
    QString name;  // the handler or member that prints it, e.g. "Frame1_MouseDown"
    int width = 0; // box size, twips
    int height = 0;
    HelpPlacement placement;
    std::vector<HelpLine> title; // bold title lines; each printed as a line at its own x (10 by default)
    bool hasBody = true;         // false: the title alone, no StartBody
    int bodyStartSkip = 0;       // NextLines after StartBody before the first body line
    std::vector<HelpBlock> body;
    QPoint corner; // closing frame from (0, 0) to here
};

// Pixel size of a box (the old window sizes in twips, rounded).
inline int BoxPixels(int twips) { return TwipsToPixels(twips); }
