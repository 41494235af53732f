#pragma once

// SoundOutput, the game's real sound output: one SDL device kept open and fed by a single voice,
// with its output format and options.

#include "platform/Sound.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

// The format every sound is converted to once, ahead of its first play, and the device is
// opened with: 16-bit stereo at 44.1 kHz.
inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;
inline constexpr int kOutputFrameBytes = kOutputChannels * 2;

struct SoundOutputOptions {
    // The SDL audio driver ("disk", "dummy", ...); empty: SDL_AUDIODRIVER or SDL's own choice.
    QByteArray driver;
    // The device; empty: the default one (the disk driver writes to the file named here).
    QByteArray device;
    // Frames per device buffer: 512 frames are 11.6 ms.
    int bufferFrames = 512;
    // A device that could not be opened, or was lost, is tried again when a sound is asked
    // for, but not sooner than this after the last try.
    int retryMs = 3000;
    // Milliseconds on a steady clock (tests give a clock of their own).
    std::function<qint64()> clock;
    // Where the one line about a missing device goes (default: standard error).
    std::function<void(const QByteArray &line)> report;
};

// The game's sound output: one SDL audio device kept open for the life of the game, fed by a
// single voice from SDL's own audio thread, so that a blocking pause of the interface thread
// does not stop a sound. Playing swaps the voice at once; stopping empties it. Every file is
// converted once into the output format on its first play (or preload) and kept.
// The device is opened, checked and opened again on a thread of the output's own: the
// interface thread never waits on the sound system. Without a device the game is silent, with
// one line on standard error for the whole life of the output.
class SoundOutput : public SoundSink {
public:
    explicit SoundOutput(SoundOutputOptions options = {});
    ~SoundOutput() override;

    void Play(const QString &name, const QString &path) override;
    void StopAll() override;
    void Preload(const QString &path) override;
    // Closes the device; the output plays nothing afterwards.
    void Shutdown();

    // For tests: whether the device is open, how many times it was tried, how many frames
    // the device has been given (silence included), and a wait for a try to end.
    bool IsOpen() const;
    int Attempts() const;
    qint64 FramesMixed() const;
    bool WaitForAttempts(int attempts, int timeoutMs) const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    std::unique_ptr<QObject> quitContext_; // shuts the output down when the application quits
};
