#pragma once

// The layout helpers of a help text (StartPopUp, StartBody, NextLine, SkipHalfLine) with their
// print line HelpLineY, and the one printer that prints a HelpTopic from its table into the
// pop-up box's surface. The help keeps one printer for the main window (HelpSystem's
// MainPrinter, on the main window's HelpLineY) and the contextual-help window one of its own,
// so each keeps its own HelpLineY.

#include "help/HelpTopic.h"

#include <QImage>
#include <functional>

class PictureBox;

// The 11 x 5 mark painted after the product word (black on white; painted with SRCAND, so its
// white leaves the box as it is).
const QImage &TmMark();

// What a print put where (pixels of the box), for checks and the gallery.
struct PrintedPiece {
    QString text;
    int x = 0, y = 0; // top-left of the piece
    int inkLeft = 0;  // where its first non-blank character starts
    int inkRight = 0; // where its last non-blank character ends (trailing blanks are not seen)
    QString font;
    bool bold = false;
    GameColor color = HelpBlack;
    bool title = false;
};

struct HelpPrint {
    std::vector<PrintedPiece> pieces;
    std::vector<QPoint> marks; // top-left corners of the TM marks
    QPoint corner;             // the closing frame's corner
    int lastLineTop = 0;
};

class HelpPrinter {
public:
    HelpPrinter() = default;
    HelpPrinter(const HelpPrinter &) = delete;
    HelpPrinter &operator=(const HelpPrinter &) = delete;

    // The y of the line being printed: the printer's own, or the window's variable it is given.
    int &HelpLineY() { return *lineY_; }
    void UseLineY(int &lineY) { lineY_ = &lineY; }
    // The first step of StartPopUp: show the box (not modal).
    std::function<void()> ShowBox;

    void StartPopUp(PictureBox &box);
    void StartBody(PictureBox &box);
    void NextLine(PictureBox &box);
    void SkipHalfLine();

    // Prints the topic's title, body, TM marks and closing frame (StartPopUp first). The box's
    // size and place are the caller's.
    HelpPrint Print(PictureBox &box, const HelpTopic &topic);

private:
    int ownLineY_ = 0;
    int *lineY_ = &ownLineY_;
    void PrintLine(PictureBox &box, const HelpLine &line, bool title, HelpPrint &out);
};

// The spots where the printer puts TM marks in a piece of text printed at x in the box's current
// font: after every product word followed by four blanks or more.
std::vector<int> TmSpotsInPiece(const PictureBox &box, const QString &text, int x);
