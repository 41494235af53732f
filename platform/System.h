#pragma once

// The old runtime's system services: the blocking Sleep, the palette query, the game's seeded
// random generator, Str, CInt and CLng, and the wall clock, each with its test seam.

#include "engine/Random.h"

#include <QString>
#include <cstdint>
#include <functional>

// --- Blocking pause ---
// Blocks the interface thread for ms milliseconds (no events are handled meanwhile; a sound
// already started keeps playing).
void Sleep(int ms);
// Test seam: while set, Sleep() calls the recorder instead of sleeping.
void SetSleepRecorderForTest(std::function<void(int)> recorder);

// --- Display ---
// The size of the display's system palette. The platform emulates a palette display: 256.
int SystemPaletteSize();
// Test seam: make SystemPaletteSize() report the given size (0: no palette); -1 restores 256.
void SetSystemPaletteSizeForTest(int size);

// --- Random numbers ---
// The game's seeded uniform generator: 0 <= r < 1 in single precision (24 random bits).
class GameRandom : public RandomSource {
public:
    explicit GameRandom(std::uint32_t seed = 1) { Randomize(seed); }
    float Rnd() override;
    void Randomize(std::uint32_t seed);
    // Seeds from the wall clock (the old Randomize without an argument).
    void Randomize();

private:
    std::uint64_t state_ = 0;
};

// The process-wide generator the game draws from (a GameRandom unless a test set another).
RandomSource &GameRng();
// The process-wide GameRandom itself, for seeding.
GameRandom &GameRandomGenerator();
// Test seam: draw from source instead (nullptr restores the GameRandom). Not owned.
void SetGameRngForTest(RandomSource *source);

// --- Number to text (the old Str) ---
// A leading blank before a number of zero or more, "-" before a negative one; no leading zero
// before the point (" .5", "-.25"). Single precision: up to 7 significant digits, double: up to
// 15. Numbers of more digits than that, or below 1E-4, are written in scientific form
// (" 1.234568E+07", " 1E-05"). Integers are written whole (" 17500").
QString Str(int n);
QString Str(long n);
QString Str(long long n);
QString Str(float x);
QString Str(double x);

// --- Conversions to integers ---
// Rounds to the nearest integer, halves to the even one (CInt(2.5) = 2, CInt(3.5) = 4).
int CInt(double x);
long long CLng(double x);

// --- Wall clock ---
// The seconds (0 to 59) of the wall clock's time of day.
int TimeOfDaySeconds();
// The time of day as text "hh:mm:ss".
QString TimeOfDayText();
// Test seam: while set, the time of day is provider() seconds since midnight.
void SetTimeOfDayForTest(std::function<int()> provider);
