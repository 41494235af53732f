#pragma once

// The asset generator's sound buffers (mono Wave at 22050 Hz) and the pieces the effects are
// built from: noise, filters, reverb, fades, trims, wave files and external programs.

#include <QString>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

// Mono sample buffers and the few signal-processing pieces the sound effects are built from.
namespace Audio {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

struct Wave {
    std::vector<float> s;
    explicit Wave(double seconds = 0) : s(size_t(std::lround(seconds * Rate)), 0.0f) {}
    double Seconds() const { return double(s.size()) / Rate; }
    size_t At(double t) const { return size_t(std::max(0.0, t) * Rate); }
    // Mixes other in, starting at time t (the buffer grows as needed).
    void Mix(const Wave &other, double t, double gain = 1.0);
    void Scale(double gain);
    double Peak() const;
    double Rms() const;
    void Normalise(double peak);
};

// White noise from a fixed seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    double Next(); // -1 .. 1
private:
    uint32_t state_;
};

// RBJ biquad filters.
class Biquad {
public:
    static Biquad LowPass(double freq, double q = 0.7071);
    static Biquad HighPass(double freq, double q = 0.7071);
    static Biquad BandPass(double freq, double q); // 0 dB peak gain
    static Biquad Peak(double freq, double q, double gainDb);
    void Set(const Biquad &coefficients); // keeps the state, for swept filters
    double Process(double x);
    void Apply(Wave &w);

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A small room: four damped combs into two all-passes, mixed with the dry signal. The buffer
// is lengthened by tail seconds first so the reverberation can ring out.
void Reverb(Wave &w, double roomSeconds, double feedback, double damping, double wet, double tail);

// Raised-cosine fades at both ends.
void Fade(Wave &w, double in, double out);

// Removes leading and trailing near-silence (below the threshold, relative to the peak).
void Trim(Wave &w, double threshold = 0.003);

// Appends silence so that the file ends quietly (the player drops a sound's last ~100 ms).
void PadTail(Wave &w, double seconds);

bool WriteWav(const QString &path, const Wave &w);
bool ReadWav(const QString &path, Wave &w); // 16-bit PCM; resampled to Rate if needed

// Runs an external program; returns true when it exits with status 0.
bool Run(const QString &program, const QStringList &args);

} // namespace Audio
