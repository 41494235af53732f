// The line layout of the help pop-up box, the TM mark's place, and every help text checked from
// its table: its lines fit inside its closing frame, its paragraphs have the lines they should,
// and its product words carry their marks.

#include "help/HelpPrinter.h"
#include "help/HelpTexts.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <QtTest>

namespace {

// Prints a topic into a fresh surface the size of its box.
HelpPrint PrintFresh(const HelpTopic &topic, PictureBox &surface)
{
    // The surface is sized by the same BoxPixels conversion everyTextFits uses, so a topic's
    // corner and the printed pixels share one coordinate system.
    surface.SetBackColor(HelpBoxColor);
    surface.SetSurfaceSize(BoxPixels(topic.width), BoxPixels(topic.height));
    HelpPrinter printer;
    return printer.Print(surface, topic);
}

// Tops of the body lines (pieces that start a line, titles left out).
std::vector<int> BodyLineTops(const HelpPrint &p)
{
    // The list stays empty for a topic made of titles alone, such as About, so a caller that takes
    // front() or back() needs a topic with body lines.
    std::vector<int> tops;
    // Pieces are taken in printing order, and a new line counts only when it lies at least 12
    // below the last top kept. Words and glyphs that share a line therefore give one entry: with
    // 62 kept, a piece at 64 is skipped and one at 74 is added.
    for (const PrintedPiece &piece : p.pieces)
        if (!piece.title && (tops.empty() || piece.y >= tops.back() + 12)) tops.push_back(piece.y);
    return tops;
}

// Builds a topic whose paragraphs have the given line counts, so the spacing rules can be checked
// apart from the wording of the real texts. Each line is a single plain word, which keeps it to
// one piece at the left margin.
HelpTopic Synthetic(std::vector<int> paragraphLines)
{
    HelpTopic t;
    t.name = QStringLiteral("Synthetic");
    t.width = 3900;
    t.height = 6000;
    // One title line, at top 8, is what puts the first body line at 26; the expected tops in
    // lineTops_data rest on this.
    t.title = {HelpLine("Title")};
    for (int n : paragraphLines) {
        std::vector<HelpLine> lines;
        for (int i = 0; i < n; ++i) lines.emplace_back("line");
        t.body.push_back(Para(lines));
    }
    // The corner is set by hand along with the width and height above and must change with them:
    // it is the last pixel column and row of the box, counted from zero.
    t.corner = QPoint(259, 399);
    return t;
}

const HelpTopic &Topic(const QString &name)
{
    // A misspelt name in a data table ends the whole test program through qFatal, not just its
    // row, so the dereference below is reached only with a found topic.
    const HelpTopic *t = FindHelpTopic(name);
    if (!t) qFatal("no help text %s", qPrintable(name));
    return *t;
}

// The lines of each paragraph (a heading counts as a paragraph of its own, written as -1).
std::vector<int> ParagraphShape(const HelpTopic &t)
{
    std::vector<int> shape;
    // Headings get -1 rather than their line count, so a heading can't pass for a one-line
    // paragraph in the shapes table.
    for (const HelpBlock &b : t.body) shape.push_back(b.kind == HelpBlock::Heading ? -1 : int(b.lines.size()));
    return shape;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them one by one. A slot whose
// name ends in _data fills the table for the slot of the same name, which then runs once for each
// row. A failed QVERIFY or QCOMPARE returns from the slot at once, so later checks in that row are
// not reached.
class HelpLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the other slots and skips them all if it fails. The widths, ink
    // and mark places checked below depend on the game's fonts, so results with substitutes would
    // mean nothing.
    void initTestCase() { QVERIFY(LoadGameFonts()); }

    // The column names and types here must match the QFETCH lines of lineTops exactly, since Qt
    // Test looks them up by string at run time.
    void lineTops_data()
    {
        QTest::addColumn<std::vector<int>>("paragraphs");
        QTest::addColumn<std::vector<int>>("tops");
        QTest::newRow("one line") << std::vector<int>{1} << std::vector<int>{26};
        QTest::newRow("three lines") << std::vector<int>{3} << std::vector<int>{26, 38, 50};
        // Lines within a paragraph are 12 apart and a new paragraph adds 6 more: 26 and 38, then
        // 38 + 18 = 56, then 68, 80, 92 and 104.
        QTest::newRow("2 then 5") << std::vector<int>{2, 5} << std::vector<int>{26, 38, 56, 68, 80, 92, 104};
        QTest::newRow("1, 1, 2") << std::vector<int>{1, 1, 2} << std::vector<int>{26, 44, 62, 74};
    }
    void lineTops()
    {
        QFETCH(std::vector<int>, paragraphs);
        QFETCH(std::vector<int>, tops);
        PictureBox surface;
        const HelpPrint p = PrintFresh(Synthetic(paragraphs), surface);
        // The first piece is the title, at the left margin of 10 and 8 below the top of the box.
        QCOMPARE(p.pieces.front().y, 8);
        QCOMPARE(p.pieces.front().x, 10);
        QCOMPARE(BodyLineTops(p), tops);
        // This holds for every piece only because a synthetic line is one piece; a real line with
        // a font or color change has pieces further right.
        for (const PrintedPiece &piece : p.pieces) QCOMPARE(piece.x, 10);
    }

    // The line tops the texts' tables give, as printed.
    void textLineTops_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::vector<int>>("firstTops");
        QTest::addColumn<int>("lastTop");
        // The last top follows from the shape in shapes_data: 4 + 6 + 2 + 4 + 6 = 22 lines and 4
        // paragraph breaks give 26 + 21 * 12 + 4 * 6 = 302. A change to a text's lines must be
        // carried into both tables.
        QTest::newRow("Frame4") << "Frame4_MouseDown" << std::vector<int>{26, 38, 50, 62, 80} << 302;
        // A heading takes a line and has a break on either side: 27 text lines and 4 headings make
        // 31 lines in 11 blocks, so 26 + 30 * 12 + 10 * 6 = 446.
        QTest::newRow("Check1 headings") << "Check1_MouseDown" << std::vector<int>{26, 38, 50, 62, 80} << 446;
        QTest::newRow("Check2") << "Check2_MouseDown" << std::vector<int>{26, 38, 50, 62, 74, 86, 98, 110, 128} << 452;
        QTest::newRow("Check3") << "Check3_MouseDown" << std::vector<int>{26} << 452;
        QTest::newRow("Text2") << "Text2_MouseDown" << std::vector<int>{26, 38, 50, 62, 80} << 326;
        QTest::newRow("Label6") << "Label6_MouseDown" << std::vector<int>{26} << 302;
        QTest::newRow("Load suspended") << "LoadSuspended_Click" << std::vector<int>{26} << 434;
        // The final paragraph has one line, so its only line is also the last: 6 + 4 + 1 = 11
        // lines and 2 breaks give 26 + 120 + 12 = 158.
        QTest::newRow("Convert, last line alone") << "CurrentOver_Click" << std::vector<int>{26} << 158;
        QTest::newRow("Exit") << "Exit_Click" << std::vector<int>{26} << 242;
    }
    void textLineTops()
    {
        QFETCH(QString, name);
        QFETCH(std::vector<int>, firstTops);
        QFETCH(int, lastTop);
        PictureBox surface;
        const HelpPrint p = PrintFresh(Topic(name), surface);
        const std::vector<int> tops = BodyLineTops(p);
        // Must come before the comparison below, which would otherwise step an iterator past the
        // end of a shorter list.
        QVERIFY(tops.size() >= firstTops.size());
        // Only the leading tops are compared, so a row may list as few as one; the last top then
        // covers the spacing of everything between.
        QCOMPARE(std::vector<int>(tops.begin(), tops.begin() + qsizetype(firstTops.size())), firstTops);
        QCOMPARE(tops.back(), lastTop);
        // The printer reports its last line separately from the pieces, and both must agree, as
        // other tests here read lastLineTop alone.
        QCOMPARE(p.lastLineTop, lastTop);
    }

    // The moving texts: the header line of the main window's menu puts the body one line lower.
    void movingTitles_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<std::vector<int>>("titleTops");
        QTest::addColumn<int>("firstBody");
        QTest::newRow("viewpoint button") << false << std::vector<int>{8} << 26;
        // The second title line stands 13 below the first, yet the body moves down by only 12,
        // from 26 to 38.
        QTest::newRow("Help menu") << true << std::vector<int>{8, 21} << 38;
    }
    void movingTitles()
    {
        QFETCH(bool, header);
        QFETCH(std::vector<int>, titleTops);
        QFETCH(int, firstBody);
        PictureBox surface;
        const HelpPrint p = PrintFresh(DetailedMovingTopic(2, header), surface);
        std::vector<int> tops;
        // Titles are collected without merging pieces, so a title line printed in two pieces would
        // give two entries and fail the comparison.
        for (const PrintedPiece &piece : p.pieces)
            if (piece.title) tops.push_back(piece.y);
        QCOMPARE(tops, titleTops);
        QCOMPARE(BodyLineTops(p).front(), firstBody);
    }

    // The quick reference: heading at (10, 38) in bold red, rows 24 apart from 62, the down
    // arrow 2 lower, the words after the first glyph in Arial.
    void quickReference()
    {
        PictureBox surface;
        const HelpPrint p = PrintFresh(QuickMovingTopic(1, 2), surface);
        // This points into p.pieces, which stays valid because p is const and lives to the end of
        // the test.
        const PrintedPiece *heading = nullptr;
        std::vector<std::pair<QString, QPoint>> glyphs;
        std::vector<QString> labelFonts;
        for (const PrintedPiece &piece : p.pieces) {
            if (piece.text.startsWith(QLatin1String("Direction"))) heading = &piece;
            // The glyph pieces are told apart by font alone, and their character codes are
            // compared with their places further down.
            if (piece.font == QLatin1String("Wingdings 3")) glyphs.emplace_back(piece.text, QPoint(piece.x, piece.y));
            // The limit of 174 keeps to the label column, left of the arrows that begin at 198.
            // The heading also lies in that column and is left out by address, which works because
            // it is recorded earlier in the same pass.
            if (!piece.title && piece.font != QLatin1String("Wingdings 3") && piece.x < 174 && heading != &piece)
                labelFonts.push_back(piece.font);
        }
        QVERIFY(heading);
        QCOMPARE(QPoint(heading->x, heading->y), QPoint(10, 38));
        QVERIFY(heading->bold);
        QCOMPARE(heading->color, HelpRed);
        // The rows stand at 62, 86, 110, 134, 158 and 182. The 0xE4 glyph is drawn 2 lower and 1
        // further right than its row and column, hence (199, 136) and (224, 184). The last two
        // rows have their glyph 25 further right than the first ones.
        const std::vector<std::pair<QString, QPoint>> expected = {
            {QString(QChar(0xE2)), {198, 62}},  {QString(QChar(0xE1)), {198, 86}},  {QString(QChar(0xE3)), {198, 110}},
            {QString(QChar(0xE4)), {199, 136}}, {QString(QChar(0xE3)), {223, 158}}, {QString(QChar(0xE4)), {224, 184}},
        };
        QCOMPARE(glyphs, expected);
        // The first label keeps the normal text font; those after it are in Arial, so the two
        // cases are checked apart.
        QCOMPARE(labelFonts.front(), QStringLiteral("MS Sans Serif"));
        for (size_t i = 1; i < labelFonts.size(); ++i) QCOMPARE(labelFonts[i], QStringLiteral("Arial"));
        // The arrows are drawn: the glyph's cell holds dark pixels.
        bool ink = false;
        // Scans a cell 12 wide and 13 high from the first glyph's place at (198, 62). One black
        // pixel is enough, which shows that something was drawn there but not that its shape is
        // right.
        for (int y = 62; y < 75; ++y)
            for (int x = 198; x < 210; ++x) ink = ink || surface.Point(x, y) == 0;
        QVERIFY(ink);
    }

    // The TM mark: its pixels, and its place right after the product word, 2 below the line's
    // top, inside the blanks left for it.
    void tmMarkPixels()
    {
        // Black pixels are the letters and white ones the ground. The samples take both kinds, so
        // a blank or an inverted image fails.
        const QImage &m = TmMark();
        QCOMPARE(m.size(), QSize(11, 5));
        QCOMPARE(qGray(m.pixel(0, 0)), 0);
        QCOMPARE(qGray(m.pixel(5, 0)), 255);
        QCOMPARE(qGray(m.pixel(2, 4)), 0);
        QCOMPARE(qGray(m.pixel(10, 4)), 0);
        QCOMPARE(qGray(m.pixel(9, 4)), 255);
    }

    void tmMarkPlace()
    {
        PictureBox surface;
        const HelpTopic intro = IntroTopic(false);
        const HelpPrint p = PrintFresh(intro, surface);
        // The count is settled first because both marks are then read by index.
        QCOMPARE(p.marks.size(), size_t(2));
        // The title: bold, ten blanks, the product word.
        surface.SetFontBold(true);
        // Width is measured in bold because the title is printed bold; a plain measure would put
        // the expected mark in the wrong column. The 10 is the left margin, and the mark's top is
        // 8 + 2 = 10.
        const int titleWordEnd = 10 + surface.TextWidth(QStringLiteral("          Tanglery"));
        QCOMPARE(p.marks[0], QPoint(titleWordEnd, 10));
        surface.SetFontBold(false);
        // Bold has to be off again before the body line is measured. That line is the second of
        // the body, at 38, so its mark has its top at 40.
        const int bodyWordEnd = 10 + surface.TextWidth(QStringLiteral("the Tanglery"));
        QCOMPARE(p.marks[1], QPoint(bodyWordEnd, 40));
        // Painted with SRCAND: its black top row is there, the background around it untouched.
        QCOMPARE(surface.Point(bodyWordEnd, 40), GameColor(0));
        // Column 5 of the mark's top row is white, as tmMarkPixels checks, and white combined by
        // AND leaves the pixel below as it was.
        QCOMPARE(surface.Point(bodyWordEnd + 5, 40), HelpBoxColor);
    }

    void tmSpotsOnlyAfterBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spots");
        // Four blanks are the fewest that make room for a mark and three are too few. That lets a
        // text name the product in a caption or a quotation without getting one.
        QTest::newRow("four blanks") << "run Tanglery    ." << 1;
        QTest::newRow("five blanks") << "Tanglery     maze" << 1;
        QTest::newRow("caption, one blank") << "'Tanglery Maze Navigation'" << 0;
        QTest::newRow("three blanks") << "Tanglery   x" << 0;
        QTest::newRow("two words") << "Tanglery      and Tanglery     ," << 2;
    }
    void tmSpotsOnlyAfterBlanks()
    {
        QFETCH(QString, text);
        QFETCH(int, spots);
        PictureBox surface;
        // Only the number of spots is checked here; their places are covered by tmMarkPlace and
        // markLines.
        QCOMPARE(int(TmSpotsInPiece(surface, text, 10).size()), spots);
    }

    // Every text: each line's ink and every mark lie inside the closing frame, with a margin;
    // the frame's corner is on the box's last pixel column and row (within a pixel); the last
    // line ends above the frame; every mark sits in the blanks after its word.
    void everyTextFits()
    {
        for (const HelpTopic &t : AllHelpTopics()) {
            // A new surface for each topic keeps ink of the one before out of the pixel checks
            // below.
            PictureBox surface;
            const HelpPrint p = PrintFresh(t, surface);
            const int w = BoxPixels(t.width), h = BoxPixels(t.height);
            // Box sizes are converted to pixels while corners are given in pixels directly, so a
            // difference of one is allowed for rounding.
            QVERIFY2(qAbs(t.corner.x() - (w - 1)) <= 1 && qAbs(t.corner.y() - (h - 1)) <= 1, qPrintable(t.name));
            for (const PrintedPiece &piece : p.pieces) {
                // The message is built before the checks so that a failure names the topic, the
                // piece and both edges.
                const QString what = t.name + QStringLiteral(": '") + piece.text + QStringLiteral("' ends at ") +
                                     QString::number(piece.inkRight) + QStringLiteral(", frame at ") +
                                     QString::number(t.corner.x());
                // Uses the right edge of the ink rather than the piece's measured width, and asks
                // for at least 4 pixels between it and the frame.
                QVERIFY2(piece.inkRight <= t.corner.x() - 4, qPrintable(what));
                // A line is taken as 13 pixels high, one more than the step between lines, so the
                // last line's full height must end at or above the frame's row.
                QVERIFY2(piece.y + 13 <= t.corner.y(), qPrintable(what));
            }
            for (const QPoint &m : p.marks) {
                QVERIFY2(m.x() + 11 <= t.corner.x() - 2, qPrintable(t.name));
                // The mark's columns hold nothing but the mark: no letter under it.
                for (int x = m.x(); x < m.x() + 11; ++x)
                    for (int y = m.y(); y < m.y() + 5; ++y) {
                        // Each pixel must be exactly what the mark alone would leave: black where
                        // the mark has ink, the box color elsewhere. A letter reaching into the
                        // blanks would darken a ground pixel and fail here.
                        const bool markInk = qGray(TmMark().pixel(x - m.x(), y - m.y())) == 0;
                        const GameColor c = surface.Point(x, y);
                        QVERIFY2(markInk ? c == 0 : c == HelpBoxColor, qPrintable(t.name));
                    }
            }
        }
    }

    // The shape of each text (lines by paragraph, -1 a heading) and its TM marks.
    void shapes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::vector<int>>("shape");
        QTest::addColumn<int>("marks");
        // The name serves both as the row's label and as the topic looked up, so a failure shows
        // the topic directly. The shape is taken as a vector by value because the column's type
        // must match exactly.
        auto row = [](const char *n, std::vector<int> s, int m) {
            QTest::newRow(n) << QString::fromLatin1(n) << s << m;
        };
        row("Frame1_MouseDown", {5}, 0);
        row("Frame2_MouseDown", {5}, 0);
        row("Frame3_MouseDown", {5}, 0);
        row("Frame4_MouseDown", {4, 6, 2, 4, 6}, 1);
        row("Frame5_MouseDown", {6, 3, 4, 7}, 0);
        // These three topics must have the same shape, so one list covers them.
        for (const char *n : {"Text1_MouseDown", "Text2_MouseDown", "Text3_MouseDown"}) row(n, {4, 7, 7, 3, 3}, 0);
        row("Label4_MouseDown", {5, 3, 4, 5}, 0);
        row("Label5_MouseDown", {5, 3, 4, 5}, 0);
        row("Label6_MouseDown", {5, 3, 4, 5, 5}, 0);
        row("Check1_MouseDown", {4, 5, 2, -1, 3, -1, 3, -1, 4, -1, 6}, 0);
        row("Check2_MouseDown", {8, 1, 2, 3, -1, 4, -1, 3, -1, 1, -1, 5}, 0);
        row("Check3_MouseDown", {7, 1, 2, 4, -1, 3, -1, 3, -1, 4, -1, 3}, 0);
        row("Check4_MouseDown", {6, 7, 2, 3}, 0);
        row("LoadSuspended_Click", {5, 7, 11, 5, 5}, 0);
        row("LoadRefreshed_Click", {6, 7, 10, 5, 5}, 0);
        row("Save_Click", {4, 7, 3, 2, 4, 5, 3, 4}, 1);
        row("SaveAs_Click", {4, 8, 4, 4, 6, 3, 4}, 1);
        row("Exit_Click", {4, 3, 11}, 6);
        row("Same_Click", {5, 5, 2}, 0);
        row("Different_Click", {4, 5, 2}, 1);
        row("Refreshen_Click", {5, 5, 2}, 0);
        row("CurrentOver_Click", {6, 4, 1}, 0);
        for (const char *n : {"CurrentSide_Click", "CurrentIceFlow_Click", "CurrentWalkthrough_Click"})
            row(n, {6, 5, 1}, 0);
        row("RefreshedOver_Click", {3, 4, 1}, 0);
        for (const char *n : {"RefreshedSide_Click", "RefreshedIceFlow_Click", "RefreshedWalkthrough_Click"})
            row(n, {4, 5, 1}, 0);
        row("HelpQuickStart_Click", {3}, 1);
        row("HelpMovingQuickReference_Click", {4}, 0);
        row("HelpMovingDetailedExplanation_Click", {4}, 0);
        row("Score", {6}, 0);
        row("Elapsed", {1, 7, 3, 4, 3}, 0);
        row("Efficiency", {5, 4, 4}, 0);
        row("Difficulty", {6, 5, 4, 4}, 1);
        // The seven marks here are the seven line tops that markLines_data gives for the same
        // topic; the two tables have to be changed together.
        row("QuickStart_Click", {4, 4, 2, 3, 2, 2, 3, 3, 6}, 7);
        row("TipText", {8, 9, 4}, 3);
        row("Computer", {1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 3, 2, 2, -1, 2}, 4);
        row("Report", {7, 3, 4}, 4);
    }
    void shapes()
    {
        QFETCH(QString, name);
        QFETCH(std::vector<int>, shape);
        QFETCH(int, marks);
        const HelpTopic &t = Topic(name);
        QCOMPARE(ParagraphShape(t), shape);
        PictureBox surface;
        // Counts the marks actually placed in printing, so a product word with too few blanks
        // after it shows up here as a missing mark.
        QCOMPARE(int(PrintFresh(t, surface).marks.size()), marks);
    }

    // The marks of texts whose line is fixed: each on its line, right after the word.
    void markLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::vector<int>>("lineTops");
        // The mark is on the first line of the fourth paragraph: 4 + 6 + 2 = 12 lines and 3 breaks
        // come before it, so 26 + 144 + 18 = 188.
        QTest::newRow("Frame4") << "Frame4_MouseDown" << std::vector<int>{188};
        QTest::newRow("Save") << "Save_Click" << std::vector<int>{152};
        QTest::newRow("Save As") << "SaveAs_Click" << std::vector<int>{164};
        QTest::newRow("Exit") << "Exit_Click" << std::vector<int>{26, 62, 104, 146, 182, 230};
        QTest::newRow("Different") << "Different_Click" << std::vector<int>{38};
        QTest::newRow("Quick start item") << "HelpQuickStart_Click" << std::vector<int>{38};
        QTest::newRow("Standardized Rating") << "Difficulty" << std::vector<int>{38};
        // The top 26 appears twice because that line holds two marks; the list has an entry for
        // each mark, not for each line.
        QTest::newRow("Quick start") << "QuickStart_Click" << std::vector<int>{26, 26, 38, 50, 62, 80, 308};
        QTest::newRow("Tips") << "TipText" << std::vector<int>{164, 200, 266};
        QTest::newRow("Computer Requirements") << "Computer" << std::vector<int>{26, 170, 206, 242};
        QTest::newRow("Reporting") << "Report" << std::vector<int>{26, 38, 86, 116};
        // The About text has only its title, so its mark is on the title line at 8.
        QTest::newRow("About") << "About" << std::vector<int>{8};
    }

    // The Standardized Rating's mark stands at (154, 40), right after its word.
    void standardizedRatingMark()
    {
        PictureBox surface;
        const HelpPrint p = PrintFresh(Topic(QStringLiteral("Difficulty")), surface);
        // Comparing whole lists also proves that there is no second mark. The 40 is the line top
        // 38 plus 2.
        QCOMPARE(p.marks, std::vector<QPoint>{QPoint(154, 40)});
    }

    // The reference topics' own layouts: the Computer Requirements' bold headings, the
    // Reporting text's contacts in blue (line 4 in three pieces; the web page at x 10), the
    // About box's title alone.
    void referenceLayouts()
    {
        PictureBox surface;
        HelpPrint p = PrintFresh(Topic(QStringLiteral("Computer")), surface);
        std::vector<std::pair<int, QString>> headings;
        // Titles are left out first, so only bold pieces of the body count as headings.
        for (const PrintedPiece &piece : p.pieces)
            if (!piece.title && piece.bold) headings.emplace_back(piece.y, piece.text);
        const std::vector<std::pair<int, QString>> expected = {{44, "Computer Architecture"},
                                                               {80, "Operating System"},
                                                               {116, "Mouse"},
                                                               {152, "Color Palette Mode"},
                                                               {188, "Memory"},
                                                               {224, "Disk Storage"},
                                                               {344, "Sound Card"}};
        QCOMPARE(headings, expected);
        // The last paragraph has two lines and follows the heading at 344: 344 + 18 = 362, then
        // 374.
        QCOMPARE(p.lastLineTop, 374);

        p = PrintFresh(Topic(QStringLiteral("Report")), surface);
        // These pointers reach into p.pieces and are good only until p is assigned again for the
        // About text, so the blue checks must stay before that.
        std::vector<const PrintedPiece *> blue;
        for (const PrintedPiece &piece : p.pieces)
            if (piece.color == HelpBlue) blue.push_back(&piece);
        QCOMPARE(blue.size(), size_t(2));
        QCOMPARE(blue[0]->text, QString::fromLatin1(ContactEmail));
        QCOMPARE(blue[0]->y, 62);
        QCOMPARE(blue[1]->text, QString::fromLatin1(ContactWebPage));
        QCOMPARE(QPoint(blue[1]->x, blue[1]->y), QPoint(10, 182));
        int line4Pieces = 0;
        // The fourth line is at 26 + 3 * 12 = 62. The address is one of its three pieces, as the
        // color change splits the line.
        for (const PrintedPiece &piece : p.pieces) line4Pieces += piece.y == 62 ? 1 : 0;
        QCOMPARE(line4Pieces, 3);
        // The blue address is drawn in blue.
        bool blueInk = false;
        // The scan covers the width of the address alone, so blue ink elsewhere can't satisfy the
        // check.
        for (int x = blue[0]->x; x < blue[0]->inkRight; ++x)
            for (int y = 62; y < 75; ++y) blueInk = blueInk || surface.Point(x, y) == HelpBlue;
        QVERIFY(blueInk);

        p = PrintFresh(Topic(QStringLiteral("About")), surface);
        QCOMPARE(p.pieces.size(), size_t(1));
        QVERIFY(p.pieces.front().title);
    }
    void markLines()
    {
        QFETCH(QString, name);
        QFETCH(std::vector<int>, lineTops);
        PictureBox surface;
        const HelpPrint p = PrintFresh(Topic(name), surface);
        std::vector<int> tops;
        // Taking off the 2 pixels by which a mark sits below its line gives the line's top, which
        // can be compared with the tops used in the other tables.
        for (const QPoint &m : p.marks) tops.push_back(m.y() - 2);
        QCOMPARE(tops, lineTops);
    }

    // The detailed and quick moving texts: their sizes and line counts in every form.
    void movingShapes_data()
    {
        QTest::addColumn<int>("viewpoint");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lastTop");
        // 31 lines take 30 steps of 12, which brings 26 to 386; the remaining 18 are three breaks
        // of 6, giving 404.
        QTest::newRow("overhead") << 1 << 31 << 404;
        QTest::newRow("apple") << 2 << 33 << 434;
        QTest::newRow("walkthrough") << 3 << 30 << 392;
        QTest::newRow("ice flow") << 4 << 30 << 398;
    }
    void movingShapes()
    {
        QFETCH(int, viewpoint);
        QFETCH(int, lines);
        QFETCH(int, lastTop);
        for (bool header : {false, true}) {
            const HelpTopic t = DetailedMovingTopic(viewpoint, header);
            int n = 0;
            // Headings are counted with their lines here, unlike in ParagraphShape, since they
            // take up height as well.
            for (const HelpBlock &b : t.body) n += int(b.lines.size());
            QCOMPARE(n, lines);
            PictureBox surface;
            // The header is a title line, so it leaves the body's line count alone and only moves
            // the body down by one step of 12.
            QCOMPARE(PrintFresh(t, surface).lastLineTop, lastTop + (header ? 12 : 0));
            QVERIFY(PrintFresh(t, surface).marks.empty());
        }
    }
};

// Creates the application object, which fonts and painting in Qt need, before running the slots.
// The moc include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(HelpLayoutTest)
#include "help_layout_test.moc"
