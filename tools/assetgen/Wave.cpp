// The sound buffers' mixing and levels, noise, the biquad filters, the reverb, fades and trims,
// 16-bit wave files, and running an external program.
#include "Wave.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Audio {

// Adds the other wave on top of what is already there, starting at time t. The buffer grows only
// if the other wave runs past its end, and nothing is clipped, so levels may exceed 1 until they
// are scaled.
void Wave::Mix(const Wave &other, double t, double gain)
{
    const size_t start = At(t);
    if (s.size() < start + other.s.size()) s.resize(start + other.s.size(), 0.0f);
    for (size_t i = 0; i < other.s.size(); ++i) s[start + i] += float(other.s[i] * gain);
}

void Wave::Scale(double gain)
{
    for (float &v : s) v = float(v * gain);
}

double Wave::Peak() const
{
    double p = 0;
    for (float v : s) p = std::max(p, double(std::fabs(v)));
    return p;
}

double Wave::Rms() const
{
    if (s.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return std::sqrt(sum / double(s.size()));
}

// A silent or empty wave has a peak of 0 and is left as it is, which avoids dividing by zero.
void Wave::Normalise(double peak)
{
    const double p = Peak();
    if (p > 0) Scale(peak / p);
}

// A xorshift generator: the same seed repeats the same sequence, so the order of calls matters to
// callers. A state of 0 would map to itself, so the state must be nonzero.
double Noise::Next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ / 4294967295.0) * 2.0 - 1.0;
}

namespace {
// Terms shared by the four filter designs. The frequency is held below half the sample rate, where
// the formulas stop being valid, and q must not be zero.
struct Rbj {
    double w0, cw, sw, alpha;
    Rbj(double f, double q)
        : w0(2 * Pi * std::min(f, Rate * 0.49) / Rate), cw(std::cos(w0)), sw(std::sin(w0)), alpha(sw / (2 * q))
    {}
};
} // namespace

// Every coefficient is divided by a0, so Process needs no division. The numerator is scaled so
// that a constant signal passes with a gain of 1.
Biquad Biquad::LowPass(double f, double q)
{
    Rbj r(f, q);
    Biquad b;
    const double a0 = 1 + r.alpha;
    b.b0 = (1 - r.cw) / 2 / a0;
    b.b1 = (1 - r.cw) / a0;
    b.b2 = b.b0;
    b.a1 = -2 * r.cw / a0;
    b.a2 = (1 - r.alpha) / a0;
    return b;
}

Biquad Biquad::HighPass(double f, double q)
{
    Rbj r(f, q);
    Biquad b;
    const double a0 = 1 + r.alpha;
    b.b0 = (1 + r.cw) / 2 / a0;
    b.b1 = -(1 + r.cw) / a0;
    b.b2 = b.b0;
    b.a1 = -2 * r.cw / a0;
    b.a2 = (1 - r.alpha) / a0;
    return b;
}

// The outer coefficients cancel, so a constant signal is blocked; the gain at the centre frequency
// is 1 whatever q is.
Biquad Biquad::BandPass(double f, double q)
{
    Rbj r(f, q);
    Biquad b;
    const double a0 = 1 + r.alpha;
    b.b0 = r.alpha / a0;
    b.b1 = 0;
    b.b2 = -r.alpha / a0;
    b.a1 = -2 * r.cw / a0;
    b.a2 = (1 - r.alpha) / a0;
    return b;
}

Biquad Biquad::Peak(double f, double q, double gainDb)
{
    Rbj r(f, q);
    // Dividing by 40 rather than 20 gives the square root of the gain, as A acts once in the
    // numerator and once in the denominator. For +6 dB, A is about 1.41 and the centre gain about
    // 2.
    const double A = std::pow(10.0, gainDb / 40);
    Biquad b;
    const double a0 = 1 + r.alpha / A;
    b.b0 = (1 + r.alpha * A) / a0;
    b.b1 = -2 * r.cw / a0;
    b.b2 = (1 - r.alpha * A) / a0;
    b.a1 = -2 * r.cw / a0;
    b.a2 = (1 - r.alpha / A) / a0;
    return b;
}

// The past inputs and outputs stay untouched, so a running filter can be retuned without a break.
void Biquad::Set(const Biquad &c)
{
    b0 = c.b0;
    b1 = c.b1;
    b2 = c.b2;
    a1 = c.a1;
    a2 = c.a2;
}

double Biquad::Process(double x)
{
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values must be moved first, or x1 and y1 would be overwritten before they are
    // saved.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

// Filtering starts from whatever history the filter holds, so reusing one on a second wave carries
// over the end of the first.
void Biquad::Apply(Wave &w)
{
    for (float &v : w.s) v = float(Process(v));
}

void Reverb(Wave &w, double room, double feedback, double damping, double wet, double tail)
{
    // The wave is lengthened first so that the echoes have silence to ring out in.
    w.s.resize(w.s.size() + size_t(tail * Rate), 0.0f);
    // The four delays have unequal lengths so that their repeats do not pile up on the same
    // instants.
    const double combTimes[4] = {room * 1.0, room * 1.137, room * 1.279, room * 1.371};
    const double allTimes[2] = {0.0050, 0.0017};
    std::vector<float> out(w.s.size(), 0.0f);
    for (double ct : combTimes) {
        const size_t d = std::max<size_t>(1, size_t(ct * Rate));
        std::vector<float> buf(d, 0.0f);
        size_t pos = 0;
        double lp = 0;
        for (size_t i = 0; i < w.s.size(); ++i) {
            const double y = buf[pos];
            // This low-pass sits inside the feedback loop, so high frequencies lose more on each
            // pass. Feedback must stay below 1 for the echoes to die away.
            lp = y * (1 - damping) + lp * damping;
            buf[pos] = float(w.s[i] + lp * feedback);
            pos = (pos + 1) % d;
            out[i] += float(y * 0.25);
        }
    }
    // Two much shorter delays in series thicken the separate echoes, each working on the output of
    // the one before.
    for (double at : allTimes) {
        const size_t d = std::max<size_t>(1, size_t(at * Rate));
        std::vector<float> buf(d, 0.0f);
        size_t pos = 0;
        for (float &v : out) {
            const double b = buf[pos];
            const double y = -v * 0.5 + b;
            buf[pos] = float(v + b * 0.5);
            pos = (pos + 1) % d;
            v = float(y);
        }
    }
    // The dry sound drops by half the wet share: a wet of 0.4 keeps 0.8 of it and adds 0.4 of the
    // echoes.
    for (size_t i = 0; i < w.s.size(); ++i) w.s[i] = float(w.s[i] * (1 - wet * 0.5) + out[i] * wet);
}

void Fade(Wave &w, double in, double out)
{
    // Fades longer than the wave are cut to its length. A length of zero skips its loop, so the
    // division by ni or no never sees zero.
    const size_t n = w.s.size(), ni = std::min(n, size_t(in * Rate)), no = std::min(n, size_t(out * Rate));
    for (size_t i = 0; i < ni; ++i) w.s[i] *= float(0.5 - 0.5 * std::cos(Pi * double(i) / double(ni)));
    for (size_t i = 0; i < no; ++i) w.s[n - 1 - i] *= float(0.5 - 0.5 * std::cos(Pi * double(i) / double(no)));
}

void Trim(Wave &w, double threshold)
{
    // The threshold is relative to the peak: 0.01 on a wave peaking at 0.5 trims samples up to
    // 0.005. A silent wave ends up empty, as the comparison includes equality.
    const double limit = w.Peak() * threshold;
    size_t a = 0, b = w.s.size();
    while (a < b && std::fabs(w.s[a]) <= limit) ++a;
    while (b > a && std::fabs(w.s[b - 1]) <= limit) --b;
    w.s = std::vector<float>(w.s.begin() + long(a), w.s.begin() + long(b));
}

void PadTail(Wave &w, double seconds) { w.s.resize(w.s.size() + size_t(seconds * Rate), 0.0f); }

namespace {
// Low byte first, as WAV files require: 0x1234 is stored as 34 12.
void Put16(QByteArray &b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
void Put32(QByteArray &b, uint32_t v)
{
    Put16(b, uint16_t(v & 0xFFFF));
    Put16(b, uint16_t(v >> 16));
}
// Copying bytes avoids an unaligned read. The value takes the host's byte order, which matches the
// file on little-endian machines, and the caller must ensure that four bytes remain.
uint32_t Get32(const QByteArray &b, int at)
{
    uint32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}
uint16_t Get16(const QByteArray &b, int at)
{
    uint16_t v;
    std::memcpy(&v, b.constData() + at, 2);
    return v;
}
} // namespace

bool WriteWav(const QString &path, const Wave &w)
{
    QByteArray data;
    data.reserve(int(w.s.size() * 2));
    for (float v : w.s) {
        // Clamping comes before the conversion so that loud samples flatten instead of wrapping
        // round: 1.5 becomes 32767 and -1 becomes -32767.
        const double c = std::clamp(double(v), -1.0, 1.0);
        Put16(data, uint16_t(int16_t(std::lround(c * 32767))));
    }
    QByteArray out("RIFF");
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header, plus the samples.
    Put32(out, uint32_t(36 + data.size()));
    out.append("WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, Rate);
    Put32(out, Rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.append("data");
    Put32(out, uint32_t(data.size()));
    out.append(data);
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(out) == out.size();
}

bool ReadWav(const QString &path, Wave &w)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return false;
    int at = 12, channels = 1, bits = 16;
    uint32_t rate = Rate;
    // Walks the chunks until the samples turn up, passing over unknown ones. The format chunk has
    // to come before the data; otherwise the defaults above apply.
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        uint32_t len = Get32(b, at + 4);
        if (id == "data" && len > uint32_t(b.size() - at - 8)) len = uint32_t(b.size() - at - 8); // streamed
        if (id == "fmt ") {
            // Offsets count from the chunk's 8-byte header, so the channel count lies 2 bytes into
            // the body, after the format tag.
            channels = Get16(b, at + 10);
            rate = Get32(b, at + 12);
            bits = Get16(b, at + 22);
        } else if (id == "data") {
            if (bits != 16 || channels < 1) return false;
            const int frames = int(len / uint32_t(2 * channels));
            std::vector<float> in(static_cast<size_t>(frames));
            for (int i = 0; i < frames; ++i) {
                double sum = 0;
                // Channels are averaged to mono, so the sum cannot leave the 16-bit range.
                for (int c = 0; c < channels; ++c) sum += int16_t(Get16(b, at + 8 + (i * channels + c) * 2));
                in[size_t(i)] = float(sum / channels / 32768.0);
            }
            // Resamples by linear interpolation: a file at twice Rate has a ratio of 2, so half as
            // many samples come out. Past the last frame the lookup repeats that frame.
            const double ratio = double(rate) / Rate;
            w.s.assign(size_t(frames / ratio), 0.0f);
            for (size_t i = 0; i < w.s.size(); ++i) {
                const double p = double(i) * ratio;
                const size_t k = size_t(p);
                const double fr = p - double(k);
                const float a = in[std::min(k, in.size() - 1)], c = in[std::min(k + 1, in.size() - 1)];
                w.s[i] = float(a + (c - a) * fr);
            }
            return true;
        }
        // Chunks are padded to an even length: one of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + int(len) + int(len & 1);
    }
    return false;
}

// Arguments go to the program as a list without a shell, so paths with spaces need no quoting. The
// call blocks while the program runs, for up to two minutes.
bool Run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        std::fprintf(stderr, "assetgen: cannot start %s\n", qPrintable(program));
        return false;
    }
    p.waitForFinished(120000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "assetgen: %s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
        return false;
    }
    return true;
}

} // namespace Audio
