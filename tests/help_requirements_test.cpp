// The disk figures of the Computer Requirements topic, measured on the game itself: the file of
// the largest maze as the file writer writes it, and the level images that the image store holds
// at most while a maze of several levels or cross-sections is run. The text gives each figure as
// the whole number of kilobytes (1,024 bytes) or megabytes (1,024 kilobytes) that covers it.

#include "GameFixture.h"
#include "control/MazeFiles.h"
#include "engine/Cell.h"
#include "engine/MazeFile.h"
#include "help/HelpTexts.h"
#include "platform/LevelImageStore.h"
#include "platform/Sound.h"
#include "platform/System.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr qint64 Kilobyte = 1024;
constexpr qint64 Megabyte = 1024 * 1024;

QString RequirementsText()
{
    const HelpTopic *t = FindHelpTopic(QStringLiteral("Computer"));
    if (!t) qFatal("no Computer Requirements text");
    QString s;
    for (const HelpBlock &b : t->body)
        for (const HelpLine &l : b.lines) s += l.Text() + QLatin1Char(' ');
    return s;
}

// The number the text gives in "up to N <unit>", or -1.
int FigureUpTo(const QString &unit)
{
    const QRegularExpression re(QStringLiteral("up to (\\d+) ") + QRegularExpression::escape(unit));
    const QRegularExpressionMatch m = re.match(RequirementsText());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

int UnitsCovering(qint64 bytes, qint64 unit) { return int((bytes + unit - 1) / unit); }

// The bytes of every level image file the store holds now.
qint64 LevelImageBytes()
{
    qint64 bytes = 0;
    for (const QFileInfo &f : QDir(LevelImages().Folder()).entryInfoList({QStringLiteral("mzt*.bmp")}, QDir::Files))
        bytes += f.size();
    return bytes;
}

} // namespace

class HelpRequirementsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UseRecordingSoundForTest();
        SetSleepRecorderForTest([](int) {});
    }

    // The largest maze (50 x 35 x 10, 17,500 cells) after a long run, every cell holding a value
    // of the most digits a cell can have (every one of them on the path); the smallest maze's
    // file takes less than a kilobyte.
    void mazeFiles()
    {
        Game g;
        g.Start(OverheadView, 50, 35, 10, true, true);
        MazeFileRecord r = CaptureMazeFile(g.form);
        QCOMPARE(r.CellCount, 17500);
        for (int cell = 1; cell <= r.CellCount; ++cell) r.Cells[size_t(cell)] = CellValueLimit - 1;
        r.ElapsedSeconds = 99999.75f;
        r.MoveCount = r.OverheadMoves = r.OverheadTimedMoves = 99999.0f;
        r.OverheadExcessMoves = 88888.0f;
        r.OverheadTime = 99999.75f;
        r.StandardizedRating = 12345.678f;
        const std::string largest = WriteMazeFileText(r);
        QCOMPARE(FigureUpTo(QStringLiteral("kilobytes")), UnitsCovering(qint64(largest.size()), Kilobyte));

        Game small;
        small.Start(OverheadView, 3, 3, 1);
        QVERIFY(WriteMazeFileText(CaptureMazeFile(small.form)).size() < size_t(Kilobyte));
        QVERIFY(RequirementsText().contains(QStringLiteral("from less than 1 up to")));
    }

    // The most level images at once: an apple maze of 35 cross-sections of 10 levels converted to
    // the overhead view keeps the cross-sections the overhead's 10 levels do not overwrite; the
    // largest overhead maze alone, or the largest apple maze alone, holds less.
    void levelImages()
    {
        LevelImages().DeleteAll();
        qint64 most = 0;
        {
            Game g;
            g.Start(AppleView, 35, 35, 10);
            const qint64 apple = LevelImageBytes();
            QVERIFY(apple > 0);
            g.form.Nav.CurrentOver_Click();
            const qint64 converted = LevelImageBytes();
            QVERIFY(converted > apple);
            most = std::max(most, converted);
        }
        LevelImages().DeleteAll();
        {
            Game g;
            g.Start(OverheadView, 50, 35, 10);
            const qint64 overhead = LevelImageBytes();
            QVERIFY(overhead > 0);
            QVERIFY(overhead < most);
        }
        LevelImages().DeleteAll();
        QCOMPARE(FigureUpTo(QStringLiteral("megabytes of temporary")), UnitsCovering(most, Megabyte));
    }
};

QTEST_MAIN(HelpRequirementsTest)
#include "help_requirements_test.moc"
