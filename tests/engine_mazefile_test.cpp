// The maze file in the engine: the golden file and the corpus, round trips of every item and of
// generated mazes, the short number form, the reader's tolerance, damaged, oversized and
// non-finite files, the closed cell, the positions accepted, and the error table.
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <set>

#include "engine/Generate.h"
#include "engine/Maze.h"
#include "engine/MazeFile.h"
#include "mazefile_samples.h"

namespace {

std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines) s += l + "\r\n";
    return s;
}

bool NamesLine(const std::string &description, int line)
{
    const QString d = QString::fromStdString(description);
    return QRegularExpression(QStringLiteral("\\b[Ll]ine %1\\b").arg(line)).match(d).hasMatch();
}

// Every header item of two records, compared by name.
void CompareRecords(const MazeFileRecord &a, const MazeFileRecord &b)
{
    std::vector<std::string> av, bv;
    auto collect = [](std::vector<std::string> &out) {
        return [&out](int, MazeFileItemType, const char *name, const auto &field) {
            double v = static_cast<double>(field);
            std::string s = name;
            s += '=';
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.9g", v);
            out.push_back(s + buf);
        };
    };
    ForEachMazeFileItem(a, collect(av));
    ForEachMazeFileItem(b, collect(bv));
    QCOMPARE(av.size(), std::size_t(MazeFileHeaderItems));
    for (std::size_t i = 0; i < av.size(); ++i) QCOMPARE(QString::fromStdString(bv[i]), QString::fromStdString(av[i]));
    QCOMPARE(b.Cells.size(), a.Cells.size());
    for (std::size_t i = 1; i + 1 < a.Cells.size(); ++i) QCOMPARE(b.Cells[i], a.Cells[i]);
}

} // namespace

class MazeFileTest : public QObject {
    Q_OBJECT

private slots:
    // Fixes the written format byte for byte, line ends included, before the same text is read
    // back. A reader and a writer that changed in the same way would still pass a round trip, but
    // not this comparison.
    void goldenFile()
    {
        const std::string text = WriteMazeFileText(GoldenRecord());
        QCOMPARE(QByteArray::fromStdString(text), QByteArray(GoldenText));
        // The header takes 25 lines and the cells one line each, so 3 x 3 x 1 cells give 34 lines.
        QCOMPARE(int(SplitLines(text).size()), 25 + 9);

        MazeFileRecord back;
        MazeFileError err;
        QVERIFY2(ReadMazeFileText(text, back, err), err.Description.c_str());
        CompareRecords(GoldenRecord(), back);
    }

    // Ties the file on disk to the constant in the samples: a change to GoldenText needs the
    // corpus file written again. The file is opened without the Text flag so that CR LF arrives
    // unchanged.
    void goldenMatchesCorpus()
    {
        QFile f(QStringLiteral(TANGLERY_TEST_DATA "/mazefiles/good-golden-3x3x1.maz"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(GoldenText));
    }

    // Every one of the 120 header items and every cell comes back as written,
    // whatever its value (the type-level reader does not judge content).
    void roundTripOfAllItems()
    {
        MazeFileRecord r;
        int i = 0;
        ForEachMazeFileItem(r, [&](int, MazeFileItemType type, const char *, auto &field) {
            ++i;
            using Field = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<Field, bool>)
                field = (i % 3) != 0;
            else if constexpr (std::is_same_v<Field, float>)
                field = (i % 2 ? 1.0f : -1.0f) * float(i) / 7.0f;
            else if constexpr (std::is_same_v<Field, std::int16_t>)
                field = std::int16_t(i * 271 - 16000);
            else
                field = std::int32_t(i * 17'000'001 - 1'000'000'000);
            (void)type;
        });
        r.MazeLength = 7;
        r.MazeWidth = 5;
        r.MazeDepth = 3;
        r.CellCount = 105;
        r.Cells.assign(107, 0);
        for (int k = 1; k <= 105; ++k) r.Cells[k] = (k * 40961) % CellValueLimit;
        QCOMPARE(i, MazeFileHeaderItems);

        const std::string text = WriteMazeFileText(r);
        QCOMPARE(int(SplitLines(text).size()), 25 + 105);
        MazeFileRecord back;
        MazeFileError err;
        QVERIFY2(ParseMazeFile(text, back, err), err.Description.c_str());
        CompareRecords(r, back);
        QCOMPARE(WriteMazeFileText(back), text);
    }

    void roundTripOfGeneratedMazes()
    {
        for (const Sample &s : GoodSamples()) {
            const std::string text = WriteMazeFileText(s.Record);
            MazeFileRecord back;
            MazeFileError err;
            QVERIFY2(ReadMazeFileText(text, back, err), (s.Name + ": " + err.Description).c_str());
            CompareRecords(s.Record, back);
        }
    }

    // 50 x 35 x 10 gives 17500 cells. The text must stay under a quarter of MaxMazeFileBytes, so
    // the size limit cannot come near to refusing a maze of this size.
    void largestMaze()
    {
        const Sample s = GeneratedSample("largest", OverheadView, 50, 35, 10, 7, 1, 1, 1, 1);
        const std::string text = WriteMazeFileText(s.Record);
        QCOMPARE(int(SplitLines(text).size()), 25 + 17500);
        QVERIFY(text.size() < MaxMazeFileBytes / 4);
        MazeFileRecord back;
        MazeFileError err;
        QVERIFY2(ReadMazeFileText(text, back, err), err.Description.c_str());
    }

    // The rows fix the spelling of a float: no zero before the point, no point after a whole
    // number, and a capital E with a signed exponent for the very large and very small. 16777216
    // still comes out in plain digits. Negative zero and not-a-number are both written as 0.
    void singleForm_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("negative zero") << -0.0f << "0";
        QTest::newRow("whole") << 12.0f << "12";
        QTest::newRow("negative whole") << -3.0f << "-3";
        QTest::newRow("half") << 0.5f << ".5";
        QTest::newRow("negative half") << -0.5f << "-.5";
        QTest::newRow("fraction") << 3.25f << "3.25";
        QTest::newRow("tenth") << 0.1f << ".1";
        QTest::newRow("small") << 0.0625f << ".0625";
        QTest::newRow("seven digits") << 1234567.0f << "1234567";
        QTest::newRow("mixed") << 123.456f << "123.456";
        QTest::newRow("large whole") << 16777216.0f << "16777216";
        QTest::newRow("huge") << 1.5e20f << "1.5E+20";
        QTest::newRow("tiny") << 1e-12f << "1E-12";
        QTest::newRow("not a number") << std::nanf("") << "0";
    }
    void singleForm()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatMazeFileSingle(value)), text);
    }

    // Any single reads back bit for bit, in at most 9 significant digits.
    void singleRoundTrip()
    {
        std::mt19937 gen(5);
        MazeFileRecord r = GoldenRecord();
        for (int n = 0; n < 20000; ++n) {
            std::uint32_t bits = gen();
            float v;
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) continue;
            if (n % 2) v = std::ldexp(float(gen() % 100000) / 997.0f, int(gen() % 20) - 10);
            const std::string s = FormatMazeFileSingle(v);
            // Significant digits: those of the mantissa without leading zeros.
            std::string mantissa = s.substr(0, s.find('E'));
            std::string digits;
            for (char c : mantissa)
                if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
            if (s.find('E') == std::string::npos && mantissa.find('.') == std::string::npos)
                while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
            QVERIFY2(digits.size() <= 9, s.c_str());
            r.ElapsedSeconds = v;
            MazeFileRecord back;
            MazeFileError err;
            QVERIFY2(ParseMazeFile(WriteMazeFileText(r), back, err), err.Description.c_str());
            if (v == 0.0f)
                QCOMPARE(back.ElapsedSeconds, 0.0f);
            else
                QVERIFY2(std::memcmp(&back.ElapsedSeconds, &v, sizeof v) == 0, s.c_str());
        }
    }

    // The rows pin both sides of a step: 2 is kept, while 10 loses 3 and gives 7. A result below
    // zero is raised to it, as for 2.5, which would otherwise give -0.5.
    void elapsedForSave_data()
    {
        QTest::addColumn<float>("elapsed");
        QTest::addColumn<float>("saved");
        QTest::newRow("2 stays") << 2.0f << 2.0f;
        QTest::newRow("3 gives 0") << 3.0f << 0.0f;
        QTest::newRow("10 gives 7") << 10.0f << 7.0f;
        QTest::newRow("0 stays") << 0.0f << 0.0f;
        QTest::newRow("never negative") << 2.5f << 0.0f;
    }
    void elapsedForSave()
    {
        QFETCH(float, elapsed);
        QFETCH(float, saved);
        QCOMPARE(ElapsedForSave(elapsed), saved);
    }

    // The reader takes every form the format allows.
    void readerTolerance_data()
    {
        QTest::addColumn<QByteArray>("text");
        const std::string golden = GoldenText;
        auto replaceLine = [&](int line, const std::string &with) {
            std::vector<std::string> lines = SplitLines(golden);
            lines[line - 1] = with;
            return QByteArray::fromStdString(JoinLines(lines));
        };
        std::string lf = golden;
        for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.replace(p, 2, "\n");
        QTest::newRow("LF line ends") << QByteArray::fromStdString(lf);
        QTest::newRow("no final line end") << QByteArray::fromStdString(golden.substr(0, golden.size() - 2));
        QTest::newRow("trailing blank lines") << QByteArray::fromStdString(golden + "\r\n\r\n");
        QTest::newRow("leading zero") << replaceLine(20, "0.5,0,0,0");
        QTest::newRow("exponent") << replaceLine(18, "0,0,0,3,0E+0,3e0,#TRUE#");
        QTest::newRow("plus sign and point") << replaceLine(21, "+3.,0.0,0,0");
        QTest::newRow("whole single in integer") << replaceLine(3, "3,3,1,9.0,36,36,1.2e2,2");
        QTest::newRow("lower-case Booleans") << replaceLine(1, "#true#,#False#,#FALSE#,#FALSE#");
        QTest::newRow("items on other lines") << replaceLine(1, "#TRUE#,#FALSE#\r\n#FALSE#,#FALSE#");
        QTest::newRow("comma for a line end") << QByteArray::fromStdString([&] {
            std::vector<std::string> lines = SplitLines(golden);
            lines[0] += "," + lines[1];
            lines.erase(lines.begin() + 1);
            return JoinLines(lines);
        }());
    }
    void readerTolerance()
    {
        QFETCH(QByteArray, text);
        MazeFileRecord back;
        MazeFileError err;
        QVERIFY2(ReadMazeFileText(text.toStdString(), back, err), err.Description.c_str());
        CompareRecords(GoldenRecord(), back);
    }

    // Each case of a hand-edited file that the game accepted and then could not play or save: the
    // smallest file the game writes loads, and the same file with the item that breaks it is
    // refused, naming its line.
    void issueCases_data()
    {
        QTest::addColumn<QByteArray>("accepted");
        QTest::addColumn<QByteArray>("refused");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("line");
        for (const IssueCase &c : IssueCases())
            QTest::newRow(c.Name.c_str())
                << QByteArray::fromStdString(c.Accepted) << QByteArray::fromStdString(c.Refused) << c.Number << c.Line;
    }
    void issueCases()
    {
        QFETCH(QByteArray, accepted);
        QFETCH(QByteArray, refused);
        QFETCH(int, number);
        QFETCH(int, line);
        MazeFileRecord r;
        MazeFileError err;
        QVERIFY2(ReadMazeFileText(accepted.toStdString(), r, err), err.Description.c_str());
        QCOMPARE(WriteMazeFileText(r), accepted.toStdString());
        QVERIFY(!ReadMazeFileText(refused.toStdString(), r, err));
        QCOMPARE(err.Number, number);
        QCOMPARE(err.Line, line);
        QVERIFY2(NamesLine(err.Description, line), err.Description.c_str());
    }

    // The byte-order mark is named: it cannot be seen in the item it spoils.
    void byteOrderMarkNamed()
    {
        MazeFileRecord r;
        MazeFileError err;
        QVERIFY(!ReadMazeFileText("\xEF\xBB\xBF" + std::string(GoldenText), r, err));
        QVERIFY2(err.Description.find("UTF-8 byte-order mark") != std::string::npos, err.Description.c_str());
        QVERIFY(err.Description.find("#TRUE#") == std::string::npos);
    }

    // Damaged files: each is refused with its error number and a description that names the line.
    void badFiles()
    {
        for (const BadSample &b : BadSamples()) {
            MazeFileRecord out;
            MazeFileError err;
            const bool ok = ReadMazeFileText(b.Text, out, err);
            const std::string what = b.Name + ": " + err.Description;
            QVERIFY2(!ok, b.Name.c_str());
            QVERIFY2(err.Number == b.Number, (what + " (number " + std::to_string(err.Number) + ")").c_str());
            QVERIFY2(err.Line == b.Line, (what + " (line " + std::to_string(err.Line) + ")").c_str());
            QVERIFY2(NamesLine(err.Description, b.Line), what.c_str());
            if (err.Number != MazeFileDamaged)
                QVERIFY2(err.Description.rfind(FileErrorDescription(err.Number), 0) == 0, what.c_str());
        }
    }

    // A dimension outside its viewpoint's limits is named as such, also when the cell count
    // then no longer fits the dimensions (the usual case for a hand-edited file).
    void dimensionNamedBeforeCellCount()
    {
        MazeFileRecord out;
        MazeFileError err;
        // Two things are wrong at once: length 60 is over 50, and 60 x 3 x 1 = 180 cells do not
        // match the count of 9. The error must speak of the length.
        QVERIFY(!ReadMazeFileText(WithLine(3, "60,3,1,9,36,36,120,2"), out, err));
        QCOMPARE(err.Number, MazeFileDamaged);
        QCOMPARE(err.Line, 3);
        QVERIFY2(err.Description.find("maze length 60 is outside 3 to 50") != std::string::npos,
                 err.Description.c_str());
    }

    void tooLarge()
    {
        // One byte over the limit is the smallest text that must be refused for its size.
        std::string text(MaxMazeFileBytes + 1, ' ');
        MazeFileRecord out;
        MazeFileError err;
        QVERIFY(!ReadMazeFileText(text, out, err));
        QCOMPARE(err.Number, MazeFileDamaged);
    }

    // A scored run (left through the exit with neither Hazard nor Hidden Treasure ticked) keeps
    // its results once its box has been shown: its rating, its efficiency, and the adjusted
    // seconds of each viewpoint, which for a viewpoint used only briefly may be 0 or less. Such
    // a file is written and read back. Its weighted moves and its rating are never negative, nor
    // its efficiency above 100: play cannot make them so. While the run is under way the rating
    // and negative values are refused.
    void scoredRunKeepsItsResults_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("scored");
        QTest::newRow("apple time below 0") << 0 << -1.3333333f << 23 << true;
        QTest::newRow("overhead time 0") << 1 << 0.0f << 23 << true;
        QTest::newRow("rating") << 3 << 12.25f << 18 << true;
        QTest::newRow("efficiency 100") << 4 << 100.0f << 18 << true;
        QTest::newRow("negative weighted moves") << 2 << -0.8f << 21 << false;
        QTest::newRow("negative rating") << 3 << -2.5f << 18 << false;
        QTest::newRow("efficiency over 100") << 4 << 100.5f << 18 << false;
    }
    void scoredRunKeepsItsResults()
    {
        QFETCH(int, item);
        QFETCH(float, value);
        QFETCH(int, line);
        QFETCH(bool, scored);
        MazeFileRecord r = GoldenRecord();
        r.LoadedCheck3 = 0;
        float *const fields[] = {&r.AppleTime, &r.OverheadTime, &r.WalkThruMoves, &r.StandardizedRating, &r.MoveCount};
        *fields[item] = value;
        MazeFileError err;
        const bool refusedUnderWay = value < 0.0f || item == 3;
        if (refusedUnderWay) {
            QVERIFY(!ValidateMazeFile(r, err));
            QCOMPARE(err.Line, line);
        }
        LeaveThroughExit(r);
        if (!scored) {
            QVERIFY(!ValidateMazeFile(r, err));
            QCOMPARE(err.Line, line);
            return;
        }
        QVERIFY2(ValidateMazeFile(r, err), err.Description.c_str());
        MazeFileRecord back;
        QVERIFY2(ReadMazeFileText(WriteMazeFileText(r), back, err), err.Description.c_str());
        CompareRecords(r, back);
        // With Hazard ticked the run is not scored: its box has no rating.
        r.LoadedCheck3 = 1;
        QCOMPARE(ValidateMazeFile(r, err), item != 3 && value >= 0.0f);
    }

    // Values no file can spell but a record can hold.
    void nonFiniteTimes()
    {
        MazeFileRecord r = GoldenRecord();
        MazeFileError err;
        // Shows first that the unchanged record passes, so the refusals below can come only from
        // the field just changed.
        QVERIFY(ValidateMazeFile(r, err));
        r.ElapsedSeconds = std::numeric_limits<float>::infinity();
        QVERIFY(!ValidateMazeFile(r, err));
        QCOMPARE(err.Line, 7);
        r = GoldenRecord();
        r.IceFlowTime = std::nanf("");
        QVERIFY(!ValidateMazeFile(r, err));
        QCOMPARE(err.Line, 23);
    }

    // The cell a 3-D capture closed counts with its kept value.
    void closedCell()
    {
        MazeFileRecord r = GoldenRecord();
        r.LoadedOption1 = false;
        r.LoadedOption3 = true;
        r.Caught = true;
        r.ClosedCell = 7;
        // The value is kept before the cell is cleared; in the other order the kept value would be
        // 0.
        r.ClosedCellValue = r.Cells[7];
        r.Cells[7] = 0;
        MazeFileError err;
        QVERIFY2(ValidateMazeFile(r, err), err.Description.c_str());
        // With 0 no cell is marked as closed, so nothing accounts for the empty cell 7 any more
        // and the same grid is refused.
        r.ClosedCell = 0;
        QVERIFY(!ValidateMazeFile(r, err));
        QCOMPARE(err.Number, MazeFileDamaged);
    }

    // Positions that legal play reaches and that must load: the walkthrough looking out beyond
    // the exit, a closed cell put back by a change of viewpoint, a marker not yet placed, a
    // marker put beyond the exit by a change of viewpoint, the levels and rows a view counts
    // from its own base.
    void positionsAccepted_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("walkthrough: looking out beyond the exit") << 0;
        QTest::newRow("overhead: a closed cell put back, kept for the refresh") << 1;
        QTest::newRow("walkthrough: the caught player's cell closed") << 2;
        QTest::newRow("overhead: marker not yet placed before the entry") << 3;
        QTest::newRow("overhead: marker placed beyond the exit by a change of view") << 4;
        QTest::newRow("apple: rows from 0, hazard level from 1") << 5;
        QTest::newRow("walkthrough: hazard row as the apple view counted it") << 6;
        QTest::newRow("apple: the fly flying in") << 7;
        QTest::newRow("apple: the fly flying out") << 8;
        QTest::newRow("apple: the worm has met the fly, the end on its way") << 9;
    }
    void positionsAccepted()
    {
        QFETCH(int, which);
        MazeFileRecord r = GoldenRecord();
        auto walkthrough = [&] {
            r.LoadedOption1 = false;
            r.LoadedOption3 = true;
        };
        auto apple = [&] {
            r.LoadedOption1 = false;
            r.LoadedOption2 = true;
            r.PlayerRow = 2;
            r.HazardRow = 1;
            PlaceAppleWorm(r);
        };
        // Before the entry: no trail, no excess move.
        auto outside = [&] {
            r.Entered = false;
            r.ApproachStep = -3;
            r.PlayerCell = r.WorkCell = r.EntranceCell;
            for (std::int32_t &v : r.Cells) v &= OpeningsMask;
            r.OverheadExcessMoves = 0;
        };
        switch (which) {
        case 0:
            walkthrough();
            LeaveThroughExit(r);
            r.WorkCell = std::int16_t(r.ExitCell + 1);
            break;
        case 1:
            r.ClosedCell = 7;
            r.ClosedCellValue = (r.Cells[7] & OpeningsMask) | FlagValue(Visited);
            break;
        case 2:
            walkthrough();
            r.Caught = true;
            r.ClosedCell = 7;
            r.ClosedCellValue = r.Cells[7];
            r.Cells[7] = 0;
            break;
        case 3:
            outside();
            r.LoadedMarkerLeft = 0;
            break;
        case 4:
            LeaveThroughExit(r);
            r.LoadedMarkerLeft = std::int16_t(r.LoadedMarkerLeft - 1);
            break;
        case 5:
            apple();
            r.HazardLevel = 1;
            break;
        case 6:
            walkthrough();
            r.HazardRow = 1;
            break;
        case 7:
            apple();
            outside();
            r.PlayerRow = 1;
            r.LoadedTimer5Enabled = true;
            r.InputEnabled = false;
            break;
        case 8:
            apple();
            LeaveThroughExit(r);
            r.PlayerRow = 1;
            r.LoadedTimer7Enabled = true;
            r.InputEnabled = false;
            break;
        case 9:
            apple();
            r.HazardCell = r.PlayerCell;
            r.HazardRow = r.PlayerRow;
            PlaceAppleWorm(r);
            r.LoadedMazeExitEnabled = true;
            r.InputEnabled = false;
            break;
        }
        // The fly where the apple view keeps it.
        if (r.LoadedOption2) PlaceAppleFly(r);
        MazeFileError err;
        QVERIFY2(ValidateMazeFile(r, err), err.Description.c_str());
        MazeFileRecord back;
        QVERIFY2(ReadMazeFileText(WriteMazeFileText(r), back, err), err.Description.c_str());
        CompareRecords(r, back);
    }

    // These texts are also the prefixes that badFiles expects, so a changed wording shows up here
    // by number.
    void errorTable()
    {
        QCOMPARE(QString(FileErrorDescription(53)), QString("File not found"));
        QCOMPARE(QString(FileErrorDescription(62)), QString("Input past end of file"));
        QCOMPARE(QString(FileErrorDescription(13)), QString("Type mismatch"));
        QCOMPARE(QString(FileErrorDescription(6)), QString("Overflow"));
        QCOMPARE(QString(FileErrorDescription(70)), QString("Permission denied"));
        QCOMPARE(QString(FileErrorDescription(61)), QString("Disk full"));
        QCOMPARE(QString(FileErrorDescription(75)), QString("Path/File access error"));
        QCOMPARE(MakeFileError(53).Description, std::string("File not found"));
    }

    // TANGLERY_WRITE_CORPUS=<folder> writes the seed files of the fuzz corpus.
    void writeCorpus()
    {
        const QByteArray dir = qgetenv("TANGLERY_WRITE_CORPUS");
        if (dir.isEmpty()) QSKIP("TANGLERY_WRITE_CORPUS not set");
        QDir().mkpath(QString::fromUtf8(dir));
        auto write = [&](const std::string &name, const std::string &text) {
            QFile f(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) + ".maz");
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text.data(), qint64(text.size()));
        };
        write("good-golden-3x3x1", GoldenText);
        for (const Sample &s : GoodSamples()) write("good-" + s.Name, WriteMazeFileText(s.Record));
        for (const BadSample &b : BadSamples()) write("bad-" + b.Name, b.Text);
        // The accepted files of the issue's cases: runs in the phases the views keep apart.
        std::set<std::string> written = {GoldenText};
        for (const IssueCase &c : IssueCases())
            if (written.insert(c.Accepted).second) write("good-" + c.State, c.Accepted);
    }
};

QTEST_APPLESS_MAIN(MazeFileTest)
#include "engine_mazefile_test.moc"
