// System services: number-to-text, rounding, the palette query, the random generator, the
// wall clock and the blocking pause, with their test seams.
#include "platform/System.h"

#include <QtTest>

// The seams replace process-wide services, so each test that sets one puts the real service back
// before it ends; otherwise later slots would see the replacement.
class SystemTest : public QObject {
    Q_OBJECT
private slots:
    void strOfIntegers_data();
    void strOfIntegers();
    void strOfSingles_data();
    void strOfSingles();
    void strOfDoubles();
    void cintRoundsHalfToEven_data();
    void cintRoundsHalfToEven();
    void paletteIs256AndSeamMakesItZero();
    void randomIsSeededUniformAndInjectable();
    void timeOfDaySeam();
    void sleepSeamRecords();
};

// A number that is not negative gets a space where the minus sign would stand, so 34 becomes three
// characters.
void SystemTest::strOfIntegers_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << " 0";
    QTest::newRow("one") << 1 << " 1";
    QTest::newRow("34") << 34 << " 34";
    QTest::newRow("negative") << -3 << "-3";
    QTest::newRow("large") << 17500 << " 17500";
}

void SystemTest::strOfIntegers()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(Str(n), text);
    QCOMPARE(Str(static_cast<long long>(n)), text);
}

void SystemTest::strOfSingles_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 1.0f << " 1";
    QTest::newRow("2.5") << 2.5f << " 2.5";
    QTest::newRow("no leading zero") << 0.5f << " .5";
    QTest::newRow("negative fraction") << -0.25f << "-.25";
    QTest::newRow("a tenth") << 0.1f << " .1";
    QTest::newRow("seven digits") << 1.0f / 3.0f << " .3333333";
    QTest::newRow("rounded to seven") << 123.456789f << " 123.4568";
    QTest::newRow("largest plain") << 1234567.0f << " 1234567";
    QTest::newRow("scientific above") << 12345678.0f << " 1.234568E+07";
    QTest::newRow("ten million") << 10000000.0f << " 1E+07";
    QTest::newRow("small plain") << 0.0001f << " .0001";
    QTest::newRow("small scientific") << 0.00001f << " 1E-05";
    QTest::newRow("zero") << 0.0f << " 0";
    QTest::newRow("negative whole") << -7.0f << "-7";
}

void SystemTest::strOfSingles()
{
    QFETCH(float, x);
    QFETCH(QString, text);
    QCOMPARE(Str(x), text);
}

void SystemTest::strOfDoubles()
{
    // Doubles keep up to 15 significant digits, against seven for singles.
    QCOMPARE(Str(1.0 / 3.0), QString(" .333333333333333"));
    QCOMPARE(Str(2.5), QString(" 2.5"));
    QCOMPARE(Str(-1234.5), QString("-1234.5"));
}

// Only exact halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Other values go to the
// nearest whole number, so 2.6 gives 3.
void SystemTest::cintRoundsHalfToEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("2.4") << 2.4 << 2;
    QTest::newRow("2.6") << 2.6 << 3;
    QTest::newRow("-2.6") << -2.6 << -3;
    QTest::newRow("whole") << 7.0 << 7;
}

void SystemTest::cintRoundsHalfToEven()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QCOMPARE(CInt(x), n);
    QCOMPARE(CLng(x), static_cast<long long>(n));
}

void SystemTest::paletteIs256AndSeamMakesItZero()
{
    QCOMPARE(SystemPaletteSize(), 256);
    SetSystemPaletteSizeForTest(0);
    QCOMPARE(SystemPaletteSize(), 0);
    // Zero is a palette size a test may want, so a negative value is what switches the override
    // off.
    SetSystemPaletteSizeForTest(-1);
    QCOMPARE(SystemPaletteSize(), 256);
}

void SystemTest::randomIsSeededUniformAndInjectable()
{
    GameRandom a(42), b(42), c(43);
    int below[10] = {};
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        const float r = a.Rnd();
        QVERIFY(r >= 0.0f && r < 1.0f);
        // Generators a and b share a seed and must be drawn from equally often to stay in step; c
        // has another seed and needs to differ just once.
        QCOMPARE(b.Rnd(), r);
        differs |= c.Rnd() != r;
        // The bound r < 1 checked above keeps the index within 0 to 9. Ten buckets share 10000
        // draws, so about 1000 each is expected.
        ++below[int(r * 10)];
    }
    QVERIFY(differs);
    for (int k : below) QVERIFY(k > 850 && k < 1150); // roughly uniform
    a.Randomize(7);
    b.Randomize(7);
    QCOMPARE(a.Rnd(), b.Rnd());

    ScriptedRandom fixed({0.25f, 0.75f});
    SetGameRngForTest(&fixed);
    QCOMPARE(GameRng().Rnd(), 0.25f);
    QCOMPARE(GameRng().Rnd(), 0.75f);
    // The game generator is set by pointer to a local object, so it must be reset before fixed
    // goes out of scope.
    SetGameRngForTest(nullptr);
    QVERIFY(&GameRng() == &GameRandomGenerator());
}

void SystemTest::timeOfDaySeam()
{
    // The seam supplies seconds since midnight, here 50398. TimeOfDaySeconds gives only the part
    // within the minute, 50398 mod 60 = 58.
    SetTimeOfDayForTest([] { return 13 * 3600 + 59 * 60 + 58; });
    QCOMPARE(TimeOfDaySeconds(), 58);
    QCOMPARE(TimeOfDayText(), QString("13:59:58"));
    SetTimeOfDayForTest({});
    // With the real clock back, the exact value is unknown, so only its range can be checked.
    const int s = TimeOfDaySeconds();
    QVERIFY(s >= 0 && s < 60);
}

void SystemTest::sleepSeamRecords()
{
    QList<int> slept;
    SetSleepRecorderForTest([&](int ms) { slept << ms; });
    Sleep(1000);
    Sleep(550);
    // The recorder holds a reference to slept, so it must be removed while that list still exists.
    SetSleepRecorderForTest({});
    QCOMPARE(slept, (QList<int>{1000, 550}));
}

QTEST_MAIN(SystemTest)
#include "platform_system_test.moc"
