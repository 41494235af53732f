// The old system services: Sleep, the palette size, the game's random generator, Str's number
// texts, CInt and CLng, and the time of day, with their test seams.
#include "platform/System.h"

#include <QDateTime>
#include <QThread>
#include <QTime>
#include <cmath>
#include <cstdio>

namespace {

// The function-local static is built on first call, so the seam works whatever the order of static
// initialisation. An empty function means no recorder is set.
std::function<void(int)> &SleepRecorder()
{
    static std::function<void(int)> recorder;
    return recorder;
}

// Any negative value means no override, because 0 is itself a valid size (no palette).
int paletteOverride = -1;
RandomSource *rngOverride = nullptr;

std::function<int()> &TimeProvider()
{
    static std::function<int()> provider;
    return provider;
}

QString WithSign(QString digits, bool negative)
{
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

// The old conversion of a floating value: %G with the type's digits, no zero before the point.
QString FormatFloating(double x, int digits)
{
    if (std::isnan(x)) return QStringLiteral(" NaN");
    if (std::isinf(x)) return x > 0 ? QStringLiteral(" 1.#INF") : QStringLiteral("-1.#INF");
    const bool negative = x < 0;
    char buffer[64];
    // The absolute value is printed so that the sign comes from WithSign alone: -0.25 gives
    // "0.25", then ".25", then "-.25". Plain "0" has no point and keeps its digit, and negative
    // zero counts as not negative, giving " 0".
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, std::fabs(x));
    QString text = QString::fromLatin1(buffer);
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    return WithSign(text, negative);
}

} // namespace

void Sleep(int ms)
{
    // The recorder gets every request, zero and negative ones included. Only the real sleep
    // filters them, since a negative ms cast to unsigned long would become a huge wait.
    if (SleepRecorder()) {
        SleepRecorder()(ms);
        return;
    }
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void SetSleepRecorderForTest(std::function<void(int)> recorder) { SleepRecorder() = std::move(recorder); }

int SystemPaletteSize() { return paletteOverride >= 0 ? paletteOverride : 256; }

void SetSystemPaletteSizeForTest(int size) { paletteOverride = size; }

float GameRandom::Rnd()
{
    // splitmix64; the top 24 bits scaled by 2^-24, exact in single precision and below 1.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The largest value is 16777215 / 16777216, so the result never rounds up to 1.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

// The seed fills the low 32 bits under a fixed upper half, so equal seeds replay the same sequence
// and different seeds start from different states.
void GameRandom::Randomize(std::uint32_t seed) { state_ = 0x5EEDull * 0x100000000ull + seed; }

void GameRandom::Randomize() { Randomize(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())); }

GameRandom &GameRandomGenerator()
{
    static GameRandom generator;
    return generator;
}

// The override is looked up at each call; a reference kept from an earlier call does not follow a
// later change.
RandomSource &GameRng() { return rngOverride ? *rngOverride : GameRandomGenerator(); }

void SetGameRngForTest(RandomSource *source) { rngOverride = source; }

QString Str(int n) { return Str(static_cast<long long>(n)); }
QString Str(long n) { return Str(static_cast<long long>(n)); }
QString Str(long long n)
{
    // Adding 1 before negating keeps the lowest long long from overflowing: -5 becomes -4, then 4,
    // then 5.
    if (n < 0) return QStringLiteral("-") + QString::number(static_cast<unsigned long long>(-(n + 1)) + 1);
    return QStringLiteral(" ") + QString::number(n);
}
QString Str(float x) { return FormatFloating(static_cast<double>(x), 7); }
QString Str(double x) { return FormatFloating(x, 15); }

int CInt(double x) { return static_cast<int>(CLng(x)); }

long long CLng(double x)
{
    // Rounding down keeps rest between 0 and 1 for negative numbers too: -2.5 gives down = -3 and
    // rest = 0.5; -3 is odd, so the result is -2.
    const double down = std::floor(x);
    const double rest = x - down;
    double r = down;
    if (rest > 0.5) {
        r = down + 1;
    } else if (rest == 0.5) {
        r = std::fmod(down, 2.0) == 0.0 ? down : down + 1;
    }
    return static_cast<long long>(r);
}

namespace {
int SecondsSinceMidnight()
{
    if (TimeProvider()) return TimeProvider()();
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}
} // namespace

int TimeOfDaySeconds() { return SecondsSinceMidnight() % 60; }

QString TimeOfDayText()
{
    const int s = SecondsSinceMidnight();
    return QTime(0, 0).addSecs(s).toString(QStringLiteral("hh:mm:ss"));
}

void SetTimeOfDayForTest(std::function<int()> provider) { TimeProvider() = std::move(provider); }
