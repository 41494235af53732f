// SoundOutput: the voice mixed on SDL's audio thread, each file converted once to the output
// format, and the device opened and retried on the output's own thread with ALSA kept quiet.
#include "platform/SoundOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <mutex>

struct SoundOutput::Shared {
    SoundOutputOptions options;

    // The voice: set by the interface thread, played by SDL's audio thread.
    std::mutex voiceLock;
    const QByteArray *voice = nullptr;
    qsizetype position = 0;
    qint64 requestedAt = 0;
    qint64 framesMixed = 0;

    // Every file converted so far, by path (the interface thread's alone; never dropped while
    // the device may still read a voice from it).
    QHash<QString, std::shared_ptr<const QByteArray>> clips;

    // The output's own thread: woken for each request, told to quit.
    mutable std::mutex controlLock;
    mutable std::condition_variable control;
    bool wake = false;
    bool quit = false;
    bool done = false;
    int attempts = 0;
    std::atomic<bool> open{false};
    bool reported = false;

    qint64 Now() const { return options.clock(); }
};

namespace {

using Shared = SoundOutput::Shared;

// SDL's audio set-up is global: one thread at a time opens or closes a device.
std::mutex sdlLock;

// A request older than this when a device comes back is not played late.
constexpr qint64 kStaleRequestMs = 250;

extern "C" void IgnoreAlsaMessage(const char *, int, const char *, int, const char *, ...) {}

// ALSA writes several lines to standard error each time it finds no sound card; the game says
// so itself, once.
void QuietAlsa()
{
    static void *library = [] {
        void *handle = dlopen("libasound.so.2", RTLD_LAZY);
        if (!handle) return handle;
        using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
        auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(handle, "snd_lib_error_set_handler"));
        if (setHandler) setHandler(IgnoreAlsaMessage);
        return handle; // kept loaded, so that the handler stays
    }();
    (void)library;
}

void Mix(void *user, Uint8 *stream, int length)
{
    auto *s = static_cast<Shared *>(user);
    int copied = 0;
    std::lock_guard lock(s->voiceLock);
    if (s->voice) {
        copied = int(std::min<qsizetype>(length, s->voice->size() - s->position));
        std::memcpy(stream, s->voice->constData() + s->position, size_t(copied));
        s->position += copied;
        if (s->position >= s->voice->size()) s->voice = nullptr;
    }
    std::memset(stream + copied, 0, size_t(length - copied));
    s->framesMixed += length / kOutputFrameBytes;
}

// The samples of a checked wave file in the output format; empty if they cannot be read.
QByteArray Convert(const QString &path, const WaveInfo &info)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(info.dataOffset)) return {};
    QByteArray samples = file.read(info.dataBytes);
    const int frameBytes = info.channels * info.bitsPerSample / 8;
    if (samples.size() != info.dataBytes || frameBytes <= 0) return {};
    samples.truncate(samples.size() - samples.size() % frameBytes);
    if (samples.isEmpty()) return {};
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, info.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB, Uint8(info.channels),
                                         info.sampleRate, AUDIO_S16SYS, kOutputChannels, kOutputRate);
    if (needed < 0) return {};
    if (needed > 0) {
        if (qint64(samples.size()) * cvt.len_mult > INT_MAX) return {};
        const int length = int(samples.size());
        samples.resize(qsizetype(length) * cvt.len_mult);
        cvt.len = length;
        cvt.buf = reinterpret_cast<Uint8 *>(samples.data());
        if (SDL_ConvertAudio(&cvt) != 0) return {};
        samples.truncate(cvt.len_cvt);
    }
    samples.truncate(samples.size() - samples.size() % kOutputFrameBytes);
    samples.squeeze();
    return samples;
}

// The output's own thread: opens the device at once, then, on each request, checks that it is
// still there and tries again when it is not (not sooner than the retry time after a try).
class Device {
public:
    explicit Device(Shared &s) : s_(s) {}

    void Check()
    {
        std::lock_guard sdl(sdlLock);
        if (device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
            Report("the sound device was lost");
            Close();
        }
        if (!device_ && (!tried_ || s_.Now() - lastTry_ >= s_.options.retryMs)) Open();
    }

    void Shut()
    {
        std::lock_guard sdl(sdlLock);
        Close();
    }

private:
    void Open()
    {
        tried_ = true;
        lastTry_ = s_.Now();
        QuietAlsa();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // the game handles its own signals
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tanglery");
        if (s_.options.driver.isEmpty())
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        else
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, s_.options.driver.constData(), SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Report(SDL_GetError());
        } else {
            subsystem_ = true;
            SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
            SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
            SDL_AudioSpec want{};
            want.freq = kOutputRate;
            want.format = AUDIO_S16SYS;
            want.channels = kOutputChannels;
            want.samples = Uint16(s_.options.bufferFrames);
            want.callback = Mix;
            want.userdata = &s_;
            SDL_AudioSpec have{};
            const QByteArray &name = s_.options.device;
            device_ = SDL_OpenAudioDevice(name.isEmpty() ? nullptr : name.constData(), 0, &want, &have, 0);
            if (!device_) {
                Report(SDL_GetError());
                Close();
            } else {
                {
                    // What was asked for while there was no device is not played late.
                    std::lock_guard lock(s_.voiceLock);
                    if (s_.voice && s_.Now() - s_.requestedAt > kStaleRequestMs) s_.voice = nullptr;
                }
                SDL_PauseAudioDevice(device_, 0);
                s_.open = true;
            }
        }
        std::lock_guard lock(s_.controlLock);
        ++s_.attempts;
        s_.control.notify_all();
    }

    void Close()
    {
        if (device_) SDL_CloseAudioDevice(device_);
        device_ = 0;
        s_.open = false;
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }

    void Report(const char *why)
    {
        if (s_.reported) return;
        s_.reported = true;
        QByteArray line =
            "tanglery: no sound output (" + QByteArray(why).replace('\n', ' ') + "); the game plays silently";
        s_.options.report(line);
    }

    Shared &s_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    bool tried_ = false;
    qint64 lastTry_ = 0;
};

void Run(std::shared_ptr<Shared> s)
{
    Device device(*s);
    std::unique_lock lock(s->controlLock);
    s->wake = true; // the first try comes at once
    for (;;) {
        s->control.wait(lock, [&] { return s->wake || s->quit; });
        if (s->quit) break;
        s->wake = false;
        lock.unlock();
        device.Check();
        lock.lock();
    }
    lock.unlock();
    device.Shut();
    lock.lock();
    s->done = true;
    s->control.notify_all();
}

} // namespace

SoundOutput::SoundOutput(SoundOutputOptions options) : shared_(std::make_shared<Shared>())
{
    if (!options.clock) {
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        options.clock = [clock] { return clock->elapsed(); };
    }
    if (!options.report)
        options.report = [](const QByteArray &line) { std::fprintf(stderr, "%s\n", line.constData()); };
    options.bufferFrames = std::clamp(options.bufferFrames, 64, 8192);
    shared_->options = std::move(options);
    // SDL picks its converters on the first conversion; do that here, before its own threads run.
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, AUDIO_U8, 1, 22050, AUDIO_S16SYS, kOutputChannels, kOutputRate);
    worker_ = std::thread(Run, shared_);
    if (QCoreApplication *app = QCoreApplication::instance()) {
        quitContext_ = std::make_unique<QObject>();
        QObject::connect(app, &QCoreApplication::aboutToQuit, quitContext_.get(), [this] { Shutdown(); });
    }
}

SoundOutput::~SoundOutput()
{
    quitContext_.reset();
    Shutdown();
}

void SoundOutput::Play(const QString &, const QString &path)
{
    Shared &s = *shared_;
    const QByteArray *clip = nullptr;
    if (auto found = s.clips.constFind(path); found != s.clips.cend()) {
        clip = found->get();
    } else {
        Preload(path);
        if (auto made = s.clips.constFind(path); made != s.clips.cend()) clip = made->get();
    }
    {
        std::lock_guard lock(s.voiceLock);
        s.voice = clip;
        s.position = 0;
        s.requestedAt = s.Now();
    }
    std::lock_guard lock(s.controlLock);
    s.wake = true;
    s.control.notify_one();
}

void SoundOutput::StopAll()
{
    std::lock_guard lock(shared_->voiceLock);
    shared_->voice = nullptr;
}

void SoundOutput::Preload(const QString &path)
{
    if (shared_->clips.contains(path)) return;
    const WaveInfo info = ReadWaveHeader(path);
    if (!info.valid) return;
    QByteArray samples = Convert(path, info);
    if (!samples.isEmpty()) shared_->clips.insert(path, std::make_shared<const QByteArray>(std::move(samples)));
}

void SoundOutput::Shutdown()
{
    if (!worker_.joinable()) return;
    StopAll();
    std::unique_lock lock(shared_->controlLock);
    shared_->quit = true;
    shared_->control.notify_all();
    // A sound system that hangs does not hold up the end of the game.
    const bool done = shared_->control.wait_for(lock, std::chrono::seconds(1), [this] { return shared_->done; });
    lock.unlock();
    if (done)
        worker_.join();
    else
        worker_.detach();
}

bool SoundOutput::IsOpen() const { return shared_->open; }

int SoundOutput::Attempts() const
{
    std::lock_guard lock(shared_->controlLock);
    return shared_->attempts;
}

qint64 SoundOutput::FramesMixed() const
{
    std::lock_guard lock(shared_->voiceLock);
    return shared_->framesMixed;
}

bool SoundOutput::WaitForAttempts(int attempts, int timeoutMs) const
{
    std::unique_lock lock(shared_->controlLock);
    return shared_->control.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return shared_->attempts >= attempts; });
}
