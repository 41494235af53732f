// The game's fourteen sounds: the voices spoken by espeak-ng and shaped with sox, the effects
// synthesised here, each levelled, ended in silence, checked and written.
#include "Sounds.h"
#include "Synth.h"
#include "Wave.h"

#include <QTemporaryDir>
#include <cstdio>

using namespace Audio;
using namespace Synth;

namespace {

constexpr double TailSilence = 0.2; // the player drops the last ~100 ms of a sound

// Trims, levels and closes a sound: a short fade and then true silence at the end.
void Finish(Wave &w, double peak)
{
    Trim(w, 0.002);
    Fade(w, 0.002, 0.012);
    w.Normalise(peak);
    PadTail(w, TailSilence);
}

// ---- voices (espeak-ng, shaped with sox) ----

bool Speak(const QString &text, const QStringList &espeakArgs, const QStringList &soxEffects, Wave &out)
{
    QTemporaryDir tmp;
    if (!tmp.isValid()) return false;
    const QString raw = tmp.filePath("raw.wav"), shaped = tmp.filePath("shaped.wav");
    if (!Run("espeak-ng", QStringList(espeakArgs) << "-w" << raw << text)) return false;
    QStringList args{"-D", raw, "-b", "16", "-c", "1", shaped}; // no dither: the same file every run
    args << soxEffects << "rate" << QString::number(Rate);
    if (!Run("sox", args)) return false;
    if (!ReadWav(shaped, out)) return false;
    Trim(out, 0.01);
    return !out.s.empty();
}

Wave Laugh()
{
    // A mocking "ha-ha-ha-ha-haa": quick syllables, each a step lower, the last one drawn out.
    struct Syllable {
        const char *text;
        int pitch, speed;
        const char *tempo;
        double gap;
    };
    const Syllable laugh[] = {{"Hah", 90, 260, "1.4", 0.03},
                              {"hah", 80, 260, "1.4", 0.03},
                              {"hah", 70, 260, "1.4", 0.03},
                              {"hah", 60, 260, "1.35", 0.035},
                              {"haah", 48, 200, "1.1", 0}};
    Wave w;
    double at = 0;
    for (const Syllable &s : laugh) {
        Wave syl;
        if (!Speak(s.text,
                   {"-v", "en-us+m3", "-p", QString::number(s.pitch), "-s", QString::number(s.speed), "-a", "150"},
                   {"highpass", "90", "treble", "+3", "tempo", "-s", s.tempo}, syl))
            return Wave();
        Fade(syl, 0.004, 0.02);
        w.Mix(syl, at);
        at += syl.Seconds() + s.gap;
    }
    Reverb(w, 0.032, 0.5, 0.35, 0.22, 0.25);
    return w;
}

Wave Oh()
{
    Wave w;
    if (!Speak("<speak><prosody rate=\"120%\" pitch=\"+15%\">Oh!</prosody></speak>", {"-m", "-v", "en-gb+m1"},
               {"highpass", "80", "reverb", "12", "30", "25"}, w))
        return Wave();
    return w;
}

// ---- synthesised effects ----

Wave Fanfare()
{
    // "Ta-ta-ta taaa, ta-ta-ta TAAAA": a trumpet call over a held chord.
    const double G4 = 392.0, C5 = 523.25, E5 = 659.26, G5 = 783.99, C4 = 261.63, E4 = 329.63;
    struct Note {
        double at, freq, len, level;
    };
    const Note lead[] = {{0.00, G4, 0.11, 0.8},  {0.13, G4, 0.11, 0.8},  {0.26, G4, 0.11, 0.85}, {0.39, C5, 0.42, 1.0},
                         {0.86, E5, 0.11, 0.85}, {0.99, E5, 0.11, 0.85}, {1.12, E5, 0.11, 0.9},  {1.25, G5, 1.05, 1.0}};
    Wave w;
    for (const Note &n : lead) w.Mix(Brass(n.freq, n.len, n.level), n.at, 0.55);
    // The second and third trumpets join on the long notes.
    w.Mix(Brass(E4, 0.42, 0.8), 0.39, 0.35);
    w.Mix(Brass(C5, 1.05, 0.8), 1.25, 0.35);
    w.Mix(Brass(E5, 1.05, 0.7), 1.25, 0.30);
    w.Mix(Brass(C4, 1.05, 0.8), 1.25, 0.30);
    Reverb(w, 0.034, 0.62, 0.35, 0.28, 0.7);
    return w;
}

Wave Get()
{
    // A bright rising arpeggio of bells: something valuable picked up.
    const double notes[] = {987.77, 1318.51, 1661.22, 1975.53};
    Wave w;
    for (int i = 0; i < 4; ++i) w.Mix(Bell(notes[i], i == 3 ? 0.7 : 0.45), 0.065 * i, i == 3 ? 0.8 : 0.6);
    Reverb(w, 0.028, 0.5, 0.3, 0.22, 0.3);
    return w;
}

Wave Swoop()
{
    // A whistle sweeping up through a rush of air.
    const double len = 0.46;
    Noise noise(77);
    Biquad band;
    Wave w(len);
    double phase = 0;
    for (size_t i = 0; i < w.s.size(); ++i) {
        const double t = double(i) / Rate, x = t / len;
        const double f = 320 * std::pow(1700.0 / 320.0, std::pow(x, 0.8));
        phase += 2 * Pi * f / Rate;
        band.Set(Biquad::BandPass(f * 1.5, 2.5));
        const double env = std::pow(std::sin(Pi * x), 1.4);
        w.s[i] = float(env * (0.55 * std::sin(phase) + 0.15 * std::sin(2 * phase) + 1.6 * band.Process(noise.Next())));
    }
    Reverb(w, 0.03, 0.45, 0.3, 0.2, 0.2);
    return w;
}

Wave Footstep(uint32_t seed, double level)
{
    Noise noise(seed);
    Wave heel(0.12), toe(0.08);
    Biquad lp = Biquad::LowPass(900), lp2 = Biquad::LowPass(2600), bp = Biquad::BandPass(1900, 1.1);
    for (size_t i = 0; i < heel.s.size(); ++i) {
        const double t = double(i) / Rate;
        heel.s[i] = float(std::exp(-t / 0.016) * (1.3 * lp.Process(noise.Next()) + 0.25 * lp2.Process(noise.Next())) +
                          0.7 * std::exp(-t / 0.028) * std::sin(2 * Pi * 105 * t * (1 - 0.3 * t)));
    }
    for (size_t i = 0; i < toe.s.size(); ++i) {
        const double t = double(i) / Rate;
        toe.s[i] = float(std::exp(-t / 0.011) * (1.2 * bp.Process(noise.Next())) +
                         0.35 * std::exp(-t / 0.02) * std::sin(2 * Pi * 140 * t));
    }
    Fade(heel, 0, 0.02);
    Fade(toe, 0, 0.02);
    Wave w;
    w.Mix(heel, 0, level);
    w.Mix(toe, 0.05, level * 0.55);
    return w;
}

Wave Steps()
{
    // Two footfalls on a stone floor, heel then toe, in a walled passage.
    Wave w;
    w.Mix(Footstep(11, 1.0), 0.0);
    w.Mix(Footstep(29, 0.85), 0.31);
    Reverb(w, 0.026, 0.55, 0.25, 0.35, 0.22);
    return w;
}

Wave Gulp()
{
    // A wet click and two swallowing glugs, the second lower.
    Noise noise(5);
    Biquad lp = Biquad::LowPass(1500);
    Wave click(0.012);
    for (size_t i = 0; i < click.s.size(); ++i)
        click.s[i] = float(std::exp(-double(i) / Rate / 0.003) * lp.Process(noise.Next()) * 2);
    Wave w;
    w.Mix(click, 0.0, 0.5);
    w.Mix(Bubble(420, 140, 0.17, 0.06), 0.008, 1.0);
    w.Mix(Bubble(300, 95, 0.22, 0.075), 0.15, 0.85);
    Biquad warm = Biquad::LowPass(1800);
    warm.Apply(w);
    Reverb(w, 0.018, 0.35, 0.4, 0.15, 0.12);
    return w;
}

Wave Splash()
{
    // Something heavy through thin ice: a thump, a burst of water, falling drops and bubbles.
    const double len = 1.5;
    Noise noise(123);
    Wave w(len);
    Biquad body, low = Biquad::LowPass(400);
    for (size_t i = 0; i < w.s.size(); ++i) {
        const double t = double(i) / Rate;
        body.Set(Biquad::LowPass(800 + 5200 * std::exp(-t / 0.18), 0.9));
        const double rush = std::min(1.0, t / 0.008) * std::exp(-t / 0.22);
        const double thump = std::exp(-t / 0.07) * std::sin(2 * Pi * 62 * t);
        w.s[i] = float(1.1 * rush * body.Process(noise.Next()) + 0.9 * rush * low.Process(noise.Next()) + 0.8 * thump);
    }
    // Drops falling back: short rising plinks, thinning out.
    Noise scatter(321);
    for (int d = 0; d < 34; ++d) {
        const double u = 0.5 + 0.5 * scatter.Next();
        const double at = 0.08 + 1.0 * u * u;
        const double f = 700 + 900 * (0.5 + 0.5 * scatter.Next());
        w.Mix(Bubble(f, f * 1.9, 0.035, 0.012), at, 0.35 * (1.1 - u));
    }
    // Bubbles rising from below.
    for (int b = 0; b < 9; ++b) {
        const double at = 0.45 + 0.08 * b + 0.03 * scatter.Next();
        const double f = 240 + 160 * (0.5 + 0.5 * scatter.Next());
        w.Mix(Bubble(f, f * 1.6, 0.06, 0.025), at, 0.3 * (1 - b / 12.0));
    }
    Reverb(w, 0.04, 0.5, 0.4, 0.25, 0.35);
    return w;
}

Wave Buzz()
{
    // A fly circling about: a buzzing wing tone that swells as it passes close and drifts in
    // pitch with its speed. It fades in and out, so it can be replayed again and again.
    const double len = 4.2;
    Noise noise(9);
    Biquad slow = Biquad::LowPass(6), slow2 = Biquad::LowPass(2);
    std::vector<double> w1(size_t(len * Rate) + 1), w2(w1.size());
    for (size_t i = 0; i < w1.size(); ++i) {
        w1[i] = slow.Process(noise.Next());
        w2[i] = slow2.Process(noise.Next());
    }
    auto near = [](double t) { // closeness of the fly, 0 .. 1
        const double a = 0.5 + 0.5 * std::sin(2 * Pi * 0.55 * t - 0.8);
        const double b = 0.5 + 0.5 * std::sin(2 * Pi * 1.3 * t + 1.9);
        return 0.25 + 0.55 * a * a + 0.2 * b;
    };
    auto freq = [&](double t) {
        const double doppler = 0.035 * std::cos(2 * Pi * 0.55 * t - 0.8);
        return 205 * (1 + doppler + 6 * w2[size_t(t * Rate)] + 2 * w1[size_t(t * Rate)]);
    };
    auto amp = [&](double t) { return near(t) * (1 + 0.25 * std::sin(2 * Pi * 23 * t)); };
    auto weight = [](int k, double) { return (k % 2 ? 1.0 : 0.75) / std::pow(double(k), 0.75); };
    Wave w = Additive(len, freq, amp, weight, 50);
    Biquad body = Biquad::Peak(650, 1.2, 6), hiss = Biquad::Peak(2400, 1.5, 5), top = Biquad::LowPass(5000);
    body.Apply(w);
    hiss.Apply(w);
    top.Apply(w);
    Fade(w, 0.35, 0.6);
    return w;
}

Wave Howl1()
{
    Wave w = Howl(2.3, Points({{0, 330}, {0.38, 560}, {0.65, 625}, {1.5, 600}, {1.95, 540}, {2.3, 400}}), 41);
    Reverb(w, 0.05, 0.55, 0.5, 0.3, 0.5); // over the open ice at night
    return w;
}

Wave Howl2()
{
    Wave w = Howl(1.9, Points({{0, 390}, {0.3, 650}, {0.55, 700}, {1.2, 680}, {1.6, 610}, {1.9, 470}}), 43);
    Reverb(w, 0.05, 0.55, 0.5, 0.3, 0.5);
    return w;
}

Wave Bark1()
{
    // "Woof-woof": two deep barks.
    BarkShape a;
    a.seconds = 0.15;
    a.f0Start = 240;
    a.f0Peak = 400;
    a.f0End = 210;
    a.formant1 = 760;
    a.formant2 = 1450;
    a.roughness = 0.35;
    a.seed = 3;
    BarkShape b = a;
    b.f0Peak = 370;
    b.seed = 8;
    Wave w;
    w.Mix(Bark(a), 0.0);
    w.Mix(Bark(b), 0.2, 0.85);
    Reverb(w, 0.04, 0.45, 0.45, 0.22, 0.25);
    return w;
}

Wave Bark2()
{
    // "Arf!": one sharp, higher bark with a yap after it.
    BarkShape a;
    a.seconds = 0.17;
    a.f0Start = 330;
    a.f0Peak = 560;
    a.f0End = 300;
    a.formant1 = 900;
    a.formant2 = 1750;
    a.roughness = 0.3;
    a.seed = 17;
    BarkShape b = a;
    b.seconds = 0.11;
    b.f0Peak = 620;
    b.seed = 19;
    Wave w;
    w.Mix(Bark(a), 0.0);
    w.Mix(Bark(b), 0.2, 0.6);
    Reverb(w, 0.04, 0.45, 0.45, 0.22, 0.25);
    return w;
}

struct Effect {
    const char *name;
    Wave (*make)();
    double peak;
    const char *what;
};

} // namespace

int MakeSounds(const QDir &dir)
{
    const Effect effects[] = {
        {"oh", Oh, 0.85, "the man's \"Oh!\""},         {"dog1", Howl1, 0.8, "wolf 1 howls"},
        {"dog2", Howl2, 0.8, "wolf 2 howls"},          {"bark1", Bark1, 0.85, "wolf 1 barks twice"},
        {"bark2", Bark2, 0.85, "wolf 2 barks"},        {"gulp", Gulp, 0.85, "swallowed"},
        {"steps", Steps, 0.8, "two footsteps"},        {"silence", nullptr, 0.0, "nothing, to stop other sounds"},
        {"fanfare", Fanfare, 0.85, "trumpet fanfare"}, {"get", Get, 0.8, "pick-up chime"},
        {"laugh", Laugh, 0.85, "mocking laugh"},       {"buzz", Buzz, 0.55, "a fly buzzing about"},
        {"splash", Splash, 0.85, "through the ice"},   {"swoop", Swoop, 0.75, "rising swoop"},
    };
    int failures = 0;
    for (const Effect &e : effects) {
        Wave w;
        if (e.make) {
            w = e.make();
            if (w.s.empty()) {
                std::fprintf(stderr, "assetgen: FAILED: no sound for %s\n", e.name);
                ++failures;
                continue;
            }
            Finish(w, e.peak);
        } else {
            w = Wave(0.25);
        }
        // The last 150 ms must be silent, and only "silence" may be silent throughout.
        double tail = 0;
        for (size_t i = w.s.size() - size_t(0.15 * Rate); i < w.s.size(); ++i)
            tail = std::max(tail, double(std::fabs(w.s[i])));
        if (tail > 0.0005 || (e.make && w.Peak() < 0.1)) {
            std::fprintf(stderr, "assetgen: FAILED: level checks of %s\n", e.name);
            ++failures;
        }
        const QString path = dir.filePath(QString(e.name) + ".wav");
        if (!WriteWav(path, w)) {
            std::fprintf(stderr, "assetgen: FAILED: write %s\n", qPrintable(path));
            ++failures;
        }
        std::printf("%-8s %5.2f s  peak %.2f  rms %.3f  %s\n", e.name, w.Seconds(), w.Peak(), w.Rms(), e.what);
    }
    return failures;
}
