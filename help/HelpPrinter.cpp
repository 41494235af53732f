// The help printer: the TM mark and its spots after the product word, the layout helpers, and
// a topic's title and paragraphs printed into the pop-up box.
#include "help/HelpPrinter.h"

#include "engine/Product.h"
#include "platform/PictureBox.h"

namespace {

// The mark's pixels, row 0 at the top ('#' black, '.' white).
constexpr const char *kTmRows[5] = {
    "#####.#...#", "..#...##.##", "..#...#.#.#", "..#...#.#.#", "..#...#...#",
};

constexpr int kMarginX = 10;
constexpr int kLineStep = 12;
constexpr int kHalfLine = 6;
constexpr int kMarkBelowLineTop = 2;
constexpr int kBlanksLeftForMark = 4;

} // namespace

// The image is built on the first call and shared from then on, so callers get a reference that
// stays valid for the rest of the run.
const QImage &TmMark()
{
    static const QImage mark = [] {
        QImage img(11, 5, QImage::Format_RGB32);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 11; ++x) img.setPixel(x, y, kTmRows[y][x] == '#' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        return img;
    }();
    return mark;
}

QString HelpLine::Text() const
{
    QString s;
    for (const HelpRun &r : runs) s += r.text;
    return s;
}

// Widths are measured in the box's current font, so a run's font and boldness must be set before
// this is called. A product word followed by three blanks gives no spot; one followed by four
// gives a spot at the right edge of the word.
std::vector<int> TmSpotsInPiece(const PictureBox &box, const QString &text, int x)
{
    std::vector<int> spots;
    const QString word = QString::fromLatin1(ProductName);
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        qsizetype blanks = 0;
        while (end + blanks < text.size() && text.at(end + blanks) == QLatin1Char(' ')) ++blanks;
        if (blanks >= kBlanksLeftForMark) spots.push_back(x + box.TextWidth(text.left(end)));
    }
    return spots;
}

void HelpPrinter::StartPopUp(PictureBox &box)
{
    // ShowBox may be empty, and calling an empty std::function throws, hence the test.
    if (ShowBox) ShowBox();
    box.Cls();
    box.SetFontBold(true);
    box.SetCurrentX(kMarginX);
    // NextLine adds 12, so the title line lands at y 8.
    HelpLineY() = -4;
    NextLine(box);
}

void HelpPrinter::StartBody(PictureBox &box)
{
    box.SetFontBold(false);
    // 14 plus the 12 of NextLine puts the first body line at y 26, wherever the title ended.
    HelpLineY() = 14;
    NextLine(box);
}

void HelpPrinter::NextLine(PictureBox &box)
{
    HelpLineY() += kLineStep;
    box.SetCurrentY(HelpLineY());
    box.SetCurrentX(kMarginX);
}

// This moves only HelpLineY; the box's own y follows at the next NextLine. Together they make the
// paragraph gap of 6 + 12 = 18.
void HelpPrinter::SkipHalfLine() { HelpLineY() += kHalfLine; }

void HelpPrinter::PrintLine(PictureBox &box, const HelpLine &line, bool title, HelpPrint &out)
{
    // The line's top comes from the box, not from HelpLineY. No NextLine runs between title lines,
    // so each starts where the previous Print left the box.
    const int lineTop = int(box.CurrentY());
    if (title && (line.runs.empty() || line.runs.front().x < 0)) box.SetCurrentX(kMarginX);
    std::vector<QPoint> marks;
    for (size_t i = 0; i < line.runs.size(); ++i) {
        const HelpRun &run = line.runs[i];
        if (!run.font.isEmpty()) box.SetFontName(run.font);
        if (run.bold >= 0) box.SetFontBold(run.bold == 1);
        if (run.color) box.SetForeColor(*run.color);
        if (run.x >= 0) box.SetCurrentX(run.x);
        // Each run is offset from the line's top, so offsets do not add up: a run with dy 3
        // followed by one with dy 0 returns to the top.
        box.SetCurrentY(lineTop + run.dy);

        PrintedPiece piece;
        piece.text = run.text;
        piece.x = int(box.CurrentX());
        piece.y = int(box.CurrentY());
        // For a run of blanks alone, first and last both end at its length, so inkLeft equals
        // inkRight.
        qsizetype first = 0;
        while (first < run.text.size() && run.text.at(first) == QLatin1Char(' ')) ++first;
        qsizetype last = run.text.size();
        while (last > first && run.text.at(last - 1) == QLatin1Char(' ')) --last;
        piece.inkLeft = piece.x + box.TextWidth(run.text.left(first));
        piece.inkRight = piece.x + box.TextWidth(run.text.left(last));
        piece.font = box.FontName();
        piece.bold = box.FontBold();
        piece.color = box.ForeColor();
        piece.title = title;
        // Spots are measured now, while this run's font is set, but painted only after the whole
        // line is printed.
        for (int spot : TmSpotsInPiece(box, run.text, piece.x)) marks.emplace_back(spot, lineTop + kMarkBelowLineTop);
        out.pieces.push_back(piece);

        box.Print(run.text, i + 1 < line.runs.size());
    }
    for (const QPoint &m : marks) {
        box.PaintPicture(TmMark(), m.x(), m.y(), Omitted, Omitted, 0, 0, Omitted, Omitted, RasterOp::SrcAnd);
        out.marks.push_back(m);
    }
    out.lastLineTop = lineTop;
}

HelpPrint HelpPrinter::Print(PictureBox &box, const HelpTopic &topic)
{
    HelpPrint out;
    StartPopUp(box);
    for (const HelpLine &line : topic.title) PrintLine(box, line, true, out);
    if (topic.hasBody) {
        StartBody(box);
        // Each skip lowers the first body line by 12: a skip of 1 starts it at y 38.
        for (int i = 0; i < topic.bodyStartSkip; ++i) NextLine(box);
        for (size_t b = 0; b < topic.body.size(); ++b) {
            const HelpBlock &block = topic.body[b];
            if (block.kind == HelpBlock::Heading) box.SetFontBold(true);
            for (size_t l = 0; l < block.lines.size(); ++l) {
                PrintLine(box, block.lines[l], false, out);
                // Steps go between lines only; the gap after a block is added below, and the last
                // block gets none.
                if (l + 1 < block.lines.size())
                    for (int s = 0; s < block.step; ++s) NextLine(box);
            }
            if (block.kind == HelpBlock::Heading) box.SetFontBold(false);
            if (b + 1 < topic.body.size()) {
                SkipHalfLine();
                NextLine(box);
            }
        }
    }
    box.Box(0, 0, topic.corner.x(), topic.corner.y(), HelpBlack, false);
    out.corner = topic.corner;
    return out;
}
