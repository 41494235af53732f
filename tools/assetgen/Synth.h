#pragma once

// The asset generator's instruments: smooth curves, additive tones, brass notes, bells, barks,
// howls and bubbles.

#include "Wave.h"

#include <functional>
#include <utility>
#include <vector>

// Instruments and voices for the sound effects.
namespace Synth {

using Curve = std::function<double(double)>;

// A smooth curve through (time, value) points (cosine easing between them).
Curve Points(std::vector<std::pair<double, double>> points);

// Additive tone: frequency and amplitude curves of time; partial k (1-based) gets weight(k, t).
Audio::Wave Additive(double seconds, const Curve &freq, const Curve &amp,
                     const std::function<double(int, double)> &weight, int maxPartials = 60);

// One brass note of the given length (the release rings on for 80 ms).
Audio::Wave Brass(double freq, double seconds, double level);

// A struck bell: inharmonic partials that die away, higher ones faster.
Audio::Wave Bell(double freq, double seconds);

// A dog's bark: a harsh voiced burst through swept mouth resonances.
struct BarkShape {
    double seconds = 0.16;
    double f0Start = 260, f0Peak = 420, f0End = 230;
    double formant1 = 800, formant2 = 1600;
    double roughness = 0.3; // noise and sub-harmonic growl
    uint32_t seed = 1;
};
Audio::Wave Bark(const BarkShape &shape);

// A wolf's howl along a pitch contour.
Audio::Wave Howl(double seconds, const Curve &pitch, uint32_t seed);

// A bubble or gulp: a sine gliding from f0 to f1 with a fast decay.
Audio::Wave Bubble(double f0, double f1, double seconds, double decay);

} // namespace Synth
