// The sound layer: the wave header check, SoundPlayer's play, stop, preload and request log,
// and the game's player with its recording seam for tests.
#include "platform/Sound.h"

#include "platform/Assets.h"

#include "platform/SoundOutput.h"

#include <QFile>
#include <QtEndian>

#include <chrono>

// Turns a sound name into a wave file, checks the file's header and hands it to a sink that does
// the playing. A play request passes the suppression test, the empty-name test, the log and then
// ReadWaveHeader; a file rejected there never reaches the sink. The game shares one player, made
// by the first GameSound call or put in place by the test hook.
int WaveInfo::DurationMs() const
{
    // 22050 Hz, mono, 16 bits makes 44100 bytes a second, so 66150 data bytes last 1500 ms.
    const qint64 bytesPerSecond = qint64(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? int(dataBytes * 1000 / bytesPerSecond) : 0;
}

// valid is set only after a data chunk passes every test. Format fields may be filled even on
// failure, so callers must look at valid first.
WaveInfo ReadWaveHeader(const QString &path)
{
    WaveInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return info;
    const qint64 size = file.size();
    char riff[12];
    if (file.read(riff, 12) != 12) return info;
    if (memcmp(riff, "RIFF", 4) != 0 || memcmp(riff + 8, "WAVE", 4) != 0) return info;
    bool haveFormat = false;
    int formatTag = 0;
    // Walk the chunks: a PCM "fmt " chunk, then a "data" chunk that the file really holds.
    for (int chunks = 0; chunks < 64; ++chunks) {
        char head[8];
        if (file.read(head, 8) != 8) return info;
        const quint32 length = qFromLittleEndian<quint32>(head + 4);
        const qint64 start = file.pos();
        if (memcmp(head, "fmt ", 4) == 0) {
            if (length < 16) return info;
            char fmt[16];
            if (file.read(fmt, 16) != 16) return info;
            formatTag = qFromLittleEndian<quint16>(fmt);
            info.channels = qFromLittleEndian<quint16>(fmt + 2);
            info.sampleRate = int(qFromLittleEndian<quint32>(fmt + 4));
            info.bitsPerSample = qFromLittleEndian<quint16>(fmt + 14);
            haveFormat = true;
        } else if (memcmp(head, "data", 4) == 0) {
            if (!haveFormat || formatTag != 1) return info;
            if (info.channels < 1 || info.channels > 2 || info.sampleRate < 1000 || info.sampleRate > 192000 ||
                (info.bitsPerSample != 8 && info.bitsPerSample != 16))
                return info;
            // The 64-bit sum keeps a huge length from wrapping past the size test.
            if (length == 0 || start + qint64(length) > size) return info;
            info.dataOffset = start;
            info.dataBytes = length;
            info.valid = true;
            return info;
        }
        // Counts from the chunk's start because the format branch has already read 16 bytes.
        // Chunks are padded to even length: 5 bytes at 44 lead to 50.
        if (!file.seek(start + length + (length & 1))) return info;
    }
    return info;
}

namespace {

SoundPlayer *gameSound = nullptr;

} // namespace

SoundPlayer::SoundPlayer(std::unique_ptr<SoundSink> sink) : sink_(std::move(sink))
{
    if (!sink_) sink_ = std::make_unique<SoundOutput>();
}

SoundPlayer::~SoundPlayer()
{
    if (log_) std::fclose(log_);
}

void SoundPlayer::LogRequestsTo(const QString &path)
{
    if (log_) std::fclose(log_);
    // If the file cannot be opened, log_ is null and Log does nothing.
    log_ = std::fopen(QFile::encodeName(path).constData(), "a");
}

void SoundPlayer::Log(const char *name)
{
    if (!log_) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(log_, "%.6f %s\n", std::chrono::duration<double>(now).count(), name);
    std::fflush(log_);
}

QString SoundPlayer::PathOf(const QString &name) const
{
    const QString file = name + QStringLiteral(".wav");
    return folder_.isEmpty() ? AssetPath(file) : folder_ + QLatin1Char('/') + file;
}

bool SoundPlayer::Play(const QString &name)
{
    if (suppressed_) return false; // dropped, not queued
    if (name.isEmpty()) {
        StopAll();
        return false;
    }
    // Logged before the file is checked, so names that cannot play appear too, while suppressed
    // requests leave no line.
    if (log_) Log(name.toUtf8().constData());
    const QString path = PathOf(name);
    if (!ReadWaveHeader(path).valid) {
        // A file that cannot play still cuts off the sound before it.
        sink_->StopAll();
        return false;
    }
    sink_->Play(name, path);
    return true;
}

// Works while suppressed as well. The cut-off inside Play goes straight to the sink and so logs no
// "stop".
void SoundPlayer::StopAll()
{
    Log("stop");
    sink_->StopAll();
}

void SoundPlayer::Preload(const QStringList &names)
{
    for (const QString &name : names) {
        const QString path = PathOf(name);
        if (ReadWaveHeader(path).valid) sink_->Preload(path);
    }
}

SoundPlayer &GameSound()
{
    // Never destroyed: its output is shut down when the application quits.
    if (!gameSound) {
        gameSound = new SoundPlayer();
        if (const QString log = qEnvironmentVariable("TANGLERY_SOUND_LOG"); !log.isEmpty())
            gameSound->LogRequestsTo(log);
    }
    return *gameSound;
}

// The player owns the returned sink, so the next call, which deletes that player, ends the
// reference.
RecordingSoundSink &UseRecordingSoundForTest()
{
    auto sink = std::make_unique<RecordingSoundSink>();
    // Taken before the move; the sink itself stays at the same address.
    RecordingSoundSink &ref = *sink;
    if (gameSound) {
        const bool suppressed = gameSound->Suppressed();
        delete gameSound;
        gameSound = new SoundPlayer(std::move(sink));
        gameSound->SetSuppressed(suppressed);
    } else {
        gameSound = new SoundPlayer(std::move(sink));
    }
    return ref;
}
