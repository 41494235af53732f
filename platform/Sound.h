#pragma once

// The sound layer: the sinks sounds go to, the wave header check, SoundPlayer, which plays the
// game's named wave files, and the game's player.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>

// Where sounds go: the real output (SoundOutput) or, in tests, a recorder.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    // Plays the checked wave file at path, cutting off any sound still playing.
    virtual void Play(const QString &name, const QString &path) = 0;
    // Silences everything.
    virtual void StopAll() = 0;
    // Loads a checked file ahead of its first play (optional).
    virtual void Preload(const QString &path) { (void)path; }
};

// Records every request: "play <name>" and "stop".
class RecordingSoundSink : public SoundSink {
public:
    void Play(const QString &name, const QString &) override { events.append("play " + name); }
    void StopAll() override { events.append("stop"); }
    QStringList events;
};

// What a wave file's header says (the file is checked before it is played).
struct WaveInfo {
    bool valid = false;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataOffset = 0; // where the samples begin in the file
    qint64 dataBytes = 0;
    int DurationMs() const;
};
WaveInfo ReadWaveHeader(const QString &path);

// Plays the game's named wave files (AssetPath(name + ".wav")) asynchronously: playing one cuts
// off the one before; an empty name stops all sound. Nothing plays while suppressed (the game
// suppresses sound while its main window is hidden); a request then is dropped, not queued. A
// missing or damaged file plays nothing (it still cuts off the sound before). With no sound
// device the game runs silently: nothing here waits for the sound system.
class SoundPlayer {
public:
    // With no sink given, sounds go to the default output (SoundOutput).
    explicit SoundPlayer(std::unique_ptr<SoundSink> sink = nullptr);
    ~SoundPlayer();

    // Returns whether the sound was handed to the output.
    bool Play(const QString &name);
    void StopAll();
    // Loads the named files ahead of their first play, so the first one starts at once.
    void Preload(const QStringList &names);
    void SetSuppressed(bool suppressed) { suppressed_ = suppressed; }
    bool Suppressed() const { return suppressed_; }

    SoundSink &Sink() { return *sink_; }
    // Where a name's file is looked up (tests point it at a folder of their own; empty: assets).
    void SetFolderForTest(const QString &folder) { folder_ = folder; }
    QString PathOf(const QString &name) const;
    // Writes the wall-clock time of every request and its name ("stop" for a stop), one a line,
    // to the file at path, so that a recording of the output can be lined up with the requests.
    void LogRequestsTo(const QString &path);

private:
    void Log(const char *name);

    std::unique_ptr<SoundSink> sink_;
    QString folder_;
    bool suppressed_ = false;
    std::FILE *log_ = nullptr;
};

// The game's player (created on first use with the default output; with TANGLERY_SOUND_LOG set
// in the environment, it logs its requests to the file named there).
SoundPlayer &GameSound();
// Test seam: replace the game's player's output (e.g. with a RecordingSoundSink); returns it.
RecordingSoundSink &UseRecordingSoundForTest();
