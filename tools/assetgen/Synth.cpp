// The instruments of the sound effects: curves, additive tones, brass, the bell, the bark, the
// howl and the bubble.
#include "Synth.h"

#include <algorithm>

using namespace Audio;

namespace Synth {

// The points must be non-empty and in ascending time order. Before the first and after the last
// the curve holds the end value. The returned function keeps its own copy of the list, so it may
// outlive the caller's.
Curve Points(std::vector<std::pair<double, double>> points)
{
    return [points](double t) {
        if (t <= points.front().first) return points.front().second;
        for (size_t i = 1; i < points.size(); ++i)
            if (t <= points[i].first) {
                const auto [t0, v0] = points[i - 1];
                const auto [t1, v1] = points[i];
                // With {0, 100} and {1, 200}, t = 0.25 gives x = 0.25 and an eased 0.146, so the
                // result is about 114.6. Two points at the same time never divide by zero here,
                // because the earlier one has already matched.
                const double x = (t - t0) / (t1 - t0);
                return v0 + (v1 - v0) * (0.5 - 0.5 * std::cos(Pi * x));
            }
        return points.back().second;
    };
}

Wave Additive(double seconds, const Curve &freq, const Curve &amp, const std::function<double(int, double)> &weight,
              int maxPartials)
{
    Wave w(seconds);
    double phase = 0;
    for (size_t i = 0; i < w.s.size(); ++i) {
        const double t = double(i) / Rate, f = freq(t), a = amp(t);
        // Summing the phase step by step, rather than using f * t, keeps the wave continuous while
        // the frequency changes.
        phase += 2 * Pi * f / Rate;
        // Only whole turns are removed, so sin(k * phase) is unchanged for each integer k while
        // the phase stays small enough to be precise.
        if (phase > 2 * Pi * 1024) phase -= 2 * Pi * 1024;
        // The skip comes after the phase update, so a tone that swells again resumes where its
        // pitch curve has taken it.
        if (a <= 0) continue;
        double v = 0;
        // Partials stop at 0.45 of the sample rate, below the half where they would fold back as
        // false tones.
        for (int k = 1; k <= maxPartials && k * f < Rate * 0.45; ++k) v += weight(k, t) * std::sin(k * phase);
        w.s[i] = float(v * a);
    }
    return w;
}

Wave Brass(double freq, double seconds, double level)
{
    const double release = 0.08, total = seconds + release;
    // The envelope overshoots to 1.15 at 30 ms, settles to 0.9 at 90 ms and sinks to 0.8 by 1.59
    // s. Past the note's length the release multiplies it down to zero.
    auto env = [=](double t) {
        double e;
        if (t < 0.03)
            e = 1.15 * std::sin(0.5 * Pi * t / 0.03);
        else if (t < 0.09)
            e = 1.15 - 0.25 * (t - 0.03) / 0.06;
        else
            e = 0.9 - 0.1 * std::min(1.0, (t - 0.09) / 1.5);
        if (t > seconds) e *= std::max(0.0, 1 - (t - seconds) / release);
        return e;
    };
    // The note starts 3% flat and slides up within a few hundredths of a second; vibrato begins at
    // 0.22 s and reaches its full 0.5% at 0.52 s.
    auto pitch = [=](double t) {
        const double scoop = 1 - 0.03 * std::exp(-t / 0.018);
        const double depth = 0.005 * std::clamp((t - 0.22) / 0.3, 0.0, 1.0);
        return freq * scoop * (1 + depth * std::sin(2 * Pi * 5.6 * t));
    };
    // Louder is brighter: the partials fall off less steeply while the note is strong.
    auto weight = [=](int k, double t) {
        // At an envelope of 1 or more b is 0.16 and partial 2 weighs about 0.60; near silence b is
        // 0.71 and it weighs about 0.35.
        const double b = 0.16 + 0.55 * std::max(0.0, 1.0 - env(t));
        return std::exp(-b * (k - 1)) / std::sqrt(double(k));
    };
    Wave w = Additive(
        total, pitch, [=](double t) { return level * env(t); }, weight, 40);
    Biquad lp = Biquad::LowPass(5200);
    lp.Apply(w);
    return w;
}

Wave Bell(double freq, double seconds)
{
    static const double ratio[] = {1.0, 2.0, 3.01, 4.17, 5.43, 6.8};
    static const double gain[] = {1.0, 0.38, 0.16, 0.09, 0.05, 0.03};
    Wave w(seconds);
    for (int p = 0; p < 6; ++p) {
        const double f = freq * ratio[p];
        if (f > Rate * 0.45) continue;
        // The decay time shrinks with the ratio: the partial at 2.0 has about 0.18 s against 0.32
        // s for the fundamental.
        const double tau = 0.32 / std::pow(ratio[p], 0.8);
        for (size_t i = 0; i < w.s.size(); ++i) {
            const double t = double(i) / Rate;
            // The 2 ms ramp avoids a click at the strike.
            const double a = gain[p] * std::exp(-t / tau) * std::min(1.0, t / 0.002);
            w.s[i] += float(a * std::sin(2 * Pi * f * t));
        }
    }
    Fade(w, 0, std::min(0.05, seconds / 4));
    return w;
}

Wave Bark(const BarkShape &b)
{
    Noise noise(b.seed);
    Wave w(b.seconds);
    const double peakAt = b.seconds * 0.28;
    Biquad r1, r2, r3, jitterLp = Biquad::LowPass(40);
    Biquad aspiration = Biquad::BandPass(2200, 0.8);
    double phase = 0;
    for (size_t i = 0; i < w.s.size(); ++i) {
        const double t = double(i) / Rate, x = t / b.seconds;
        // Pitch climbs along a quarter sine to its peak at 28% of the length, then falls to f0End;
        // both branches give f0Peak where they meet.
        double f0 = t < peakAt
                        ? b.f0Start + (b.f0Peak - b.f0Start) * std::sin(0.5 * Pi * t / peakAt)
                        : b.f0End + (b.f0Peak - b.f0End) * std::pow(1 - (t - peakAt) / (b.seconds - peakAt), 1.5);
        f0 *= 1 + 0.06 * b.roughness * jitterLp.Process(noise.Next()) * 8;
        phase += 2 * Pi * f0 / Rate;
        // The number of turns removed must be even, because the growl below uses half the phase:
        // 1024 turns become 512 whole ones there.
        if (phase > 2 * Pi * 1024) phase -= 2 * Pi * 1024;
        double src = 0;
        for (int k = 1; k * f0 < Rate * 0.45 && k < 40; ++k) src += std::sin(k * phase) / std::pow(k, 0.85);
        src += b.roughness * 0.8 * std::sin(0.5 * phase); // growl
        src = src * (1 - 0.5 * b.roughness) + aspiration.Process(noise.Next()) * 3.0 * b.roughness;
        // The mouth opens from a closed "w" to the bark's vowel and closes again.
        const double open = std::sin(Pi * std::min(1.0, x * 1.6 + 0.1));
        // At the start open is about 0.31, which puts the default first formant near 489 Hz; it
        // reaches 800 Hz a quarter of the way through.
        const double f1 = 350 + (b.formant1 - 350) * open, f2 = 900 + (b.formant2 - 900) * open;
        // Set replaces the coefficients but keeps the filter's history, so the resonances can move
        // at each sample without restarting.
        r1.Set(Biquad::BandPass(f1, 4.5));
        r2.Set(Biquad::BandPass(f2, 6));
        r3.Set(Biquad::BandPass(2900, 7));
        const double v = r1.Process(src) + 0.7 * r2.Process(src) + 0.3 * r3.Process(src);
        const double env = t < 0.006 ? t / 0.006 : std::pow(std::max(0.0, 1 - (t - 0.006) / (b.seconds - 0.006)), 1.3);
        w.s[i] = float(v * env * (0.6 + 0.4 * open));
    }
    return w;
}

Wave Howl(double seconds, const Curve &pitch, uint32_t seed)
{
    Noise noise(seed);
    Biquad drift = Biquad::LowPass(3);
    // The drift is computed in advance because the filter must run in sample order, while the
    // pitch curve looks values up by time. The extra entry leaves room for rounding at the end.
    std::vector<double> wobble(size_t(seconds * Rate) + 1);
    for (double &v : wobble) v = drift.Process(noise.Next());
    auto freq = [&](double t) {
        const double depth = 0.013 * std::clamp((t - 0.3) / 0.5, 0.0, 1.0);
        return pitch(t) * (1 + depth * std::sin(2 * Pi * 5.2 * t) + 0.6 * wobble[size_t(t * Rate)]);
    };
    auto amp = [=](double t) {
        const double in = std::sin(0.5 * Pi * std::min(1.0, t / 0.28));
        const double out = std::sin(0.5 * Pi * std::clamp((seconds - t) / 0.55, 0.0, 1.0));
        return in * out * (1 + 0.08 * std::sin(2 * Pi * 3.1 * t));
    };
    // "oo" opening to "ah" and closing again: the upper partials swell in the middle.
    auto weight = [=](int k, double t) {
        const double open = std::sin(Pi * std::clamp(t / seconds, 0.0, 1.0));
        static const double base[] = {1.0, 0.30, 0.10, 0.05, 0.025};
        // The table has five entries, matching the partial limit passed to Additive; the test on k
        // guards the lookup if that limit grows.
        return k <= 5 ? base[k - 1] * (k == 1 ? 1.0 : 0.5 + open) : 0.0;
    };
    Wave w = Additive(seconds, freq, amp, weight, 5);
    Noise breath(seed * 7 + 3);
    Biquad band = Biquad::BandPass(1200, 1.2);
    // Breath noise is scaled by the same amp curve, so it fades in and out with the voice.
    for (size_t i = 0; i < w.s.size(); ++i) w.s[i] += float(0.03 * amp(double(i) / Rate) * band.Process(breath.Next()));
    return w;
}

Wave Bubble(double f0, double f1, double seconds, double decay)
{
    Wave w(seconds);
    double phase = 0;
    for (size_t i = 0; i < w.s.size(); ++i) {
        const double t = double(i) / Rate;
        // The glide is geometric, even to the ear: from 200 to 800 Hz it passes 400 at the halfway
        // point, not 500. Both frequencies must be positive.
        const double f = f0 * std::pow(f1 / f0, t / seconds);
        phase += 2 * Pi * f / Rate;
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / decay);
        w.s[i] = float(env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
    Fade(w, 0, std::min(0.02, seconds / 3));
    return w;
}

} // namespace Synth
