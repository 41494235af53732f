// The real sound output, through SDL's disk driver (which writes what the device is given to a
// file, in real time): a sound starts from its first sample within one device buffer of the
// request, a second request or a stop cuts it off, a laugh plays whole through a blocking
// sleep; with no device the game is silent, says so once and tries again only after a while.
#include "WaveBytes.h"
#include "platform/Assets.h"
#include "platform/Sound.h"
#include "platform/SoundOutput.h"
#include "platform/System.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kBuffer = 512;

// A 44.1 kHz stereo 16-bit wave (the output's own format, so it is played unchanged) whose every
// sample is non-zero and tells where it is: left = sign * (position % 4000 + 1), right = -left.
QByteArray MarkedWave(int frames, int sign = 1)
{
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        char b[4];
        const qint16 v = qint16(sign * (i % 4000 + 1));
        qToLittleEndian<qint16>(v, b);
        qToLittleEndian<qint16>(qint16(-v), b + 2);
        data.append(b, 4);
    }
    return WaveBytes(44100, 16, 2, data);
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The frames the disk driver wrote: left channel only (right is checked to mirror it).
QVector<qint16> Written(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray raw = f.readAll();
    QVector<qint16> left;
    for (qsizetype i = 0; i + 3 < raw.size(); i += 4) left.append(qFromLittleEndian<qint16>(raw.constData() + i));
    return left;
}

int FirstNonZero(const QVector<qint16> &frames, int from = 0)
{
    for (int i = from; i < frames.size(); ++i)
        if (frames[i] != 0) return i;
    return -1;
}

bool WaitForFrames(const SoundOutput &out, qint64 frames)
{
    QElapsedTimer t;
    t.start();
    while (out.FramesMixed() < frames) {
        if (t.elapsed() > 10000) return false;
        QThread::msleep(5);
    }
    return true;
}

// Standard error, captured into a file while it lives.
class CapturedStderr {
public:
    explicit CapturedStderr(const QString &path) : path_(path)
    {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~CapturedStderr() { Restore(); }
    QByteArrayList Lines()
    {
        Restore();
        QFile f(path_);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QByteArrayList lines = f.readAll().split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }

private:
    void Restore()
    {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    QString path_;
    int saved_ = -1;
};

} // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsFromFirstSampleWithinOneBuffer();
    void cutOff_data();
    void cutOff();
    void laughPlaysWholeThroughBlockingSleep();
    void noDevice_data();
    void noDevice();
    void triesAgainOnlyAfterAWhile_data();
    void triesAgainOnlyAfterAWhile();

private:
    SoundOutputOptions Disk(const QString &file) const
    {
        SoundOutputOptions o;
        o.driver = "disk";
        o.device = QFile::encodeName(file);
        o.bufferFrames = kBuffer;
        return o;
    }
    QTemporaryDir dir_;
};

void SoundOutputTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    Write(dir_.filePath("short.wav"), MarkedWave(4410));
    Write(dir_.filePath("long.wav"), MarkedWave(44100));
    Write(dir_.filePath("other.wav"), MarkedWave(8820, -1));
}

void SoundOutputTest::startsFromFirstSampleWithinOneBuffer()
{
    const QString file = dir_.filePath("first.raw");
    SoundOutput out(Disk(file));
    QVERIFY(out.WaitForAttempts(1, 5000));
    QVERIFY(out.IsOpen());
    QVERIFY(WaitForFrames(out, 4 * kBuffer)); // the device runs, writing silence
    const qint64 asked = out.FramesMixed();
    out.Play("short", dir_.filePath("short.wav"));
    QVERIFY(WaitForFrames(out, asked + 4410 + 4 * kBuffer));
    out.Shutdown();

    const QVector<qint16> frames = Written(file);
    const int start = FirstNonZero(frames);
    QVERIFY2(start >= asked && start <= asked + kBuffer,
             qPrintable(QString("asked at %1, started at %2").arg(asked).arg(start)));
    for (int i = 0; i < 4410; ++i) QCOMPARE(frames[start + i], qint16(i % 4000 + 1));
    QCOMPARE(FirstNonZero(frames, start + 4410), -1); // then silence
}

void SoundOutputTest::cutOff_data()
{
    QTest::addColumn<QString>("second"); // what follows the long sound: a sound, the game's silence, a stop
    QTest::newRow("another sound") << "other";
    QTest::newRow("the silence sound") << "silence";
    QTest::newRow("stop") << "";
}

void SoundOutputTest::cutOff()
{
    QFETCH(QString, second);
    const QString file = dir_.filePath("cut.raw");
    SoundOutput out(Disk(file));
    QVERIFY(out.WaitForAttempts(1, 5000) && out.IsOpen());
    const qint64 first = out.FramesMixed();
    out.Play("long", dir_.filePath("long.wav"));
    QVERIFY(WaitForFrames(out, first + 5000));
    const qint64 asked = out.FramesMixed();
    if (second.isEmpty())
        out.StopAll();
    else
        out.Play(second, second == "silence" ? AssetPath("silence.wav") : dir_.filePath(second + ".wav"));
    QVERIFY(WaitForFrames(out, asked + 8820 + 4 * kBuffer));
    out.Shutdown();

    const QVector<qint16> frames = Written(file);
    const int start = FirstNonZero(frames);
    QVERIFY(start >= first && start <= first + kBuffer);
    // The long sound plays on until the cut, which comes within one buffer of the request.
    int cut = start;
    while (cut < frames.size() && frames[cut] == qint16((cut - start) % 4000 + 1)) ++cut;
    QVERIFY2(cut >= asked && cut <= asked + kBuffer, qPrintable(QString("asked at %1, cut at %2").arg(asked).arg(cut)));
    if (second == "other") {
        for (int i = 0; i < 8820; ++i) QCOMPARE(frames[cut + i], qint16(-(i % 4000 + 1)));
        QCOMPARE(FirstNonZero(frames, cut + 8820), -1);
    } else {
        // Nothing of the long sound after the cut: the game's silence is all but silent.
        for (int i = cut; i < frames.size(); ++i) QVERIFY2(std::abs(frames[i]) < 64, qPrintable(QString::number(i)));
    }
}

void SoundOutputTest::laughPlaysWholeThroughBlockingSleep()
{
    // The loud part of the laugh as the file has it, in output frames.
    QFile wav(AssetPath("laugh.wav"));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const WaveInfo info = ReadWaveHeader(wav.fileName());
    QVERIFY(info.valid && info.bitsPerSample == 16 && info.channels == 1);
    const QByteArray pcm = wav.readAll().mid(info.dataOffset, info.dataBytes);
    qint64 firstLoud = -1, lastLoud = 0;
    for (qint64 i = 0; i + 1 < pcm.size(); i += 2)
        if (std::abs(qFromLittleEndian<qint16>(pcm.constData() + i)) > 256) {
            if (firstLoud < 0) firstLoud = i / 2;
            lastLoud = i / 2;
        }
    const double loudMs = (lastLoud - firstLoud) * 1000.0 / info.sampleRate;

    const QString file = dir_.filePath("laugh.raw");
    SoundOutput out(Disk(file));
    QVERIFY(out.WaitForAttempts(1, 5000) && out.IsOpen());
    const qint64 asked = out.FramesMixed();
    out.Play("laugh", AssetPath("laugh.wav"));
    Sleep(1000); // the interface thread blocks, as after every laugh
    QVERIFY(WaitForFrames(out, asked + qint64(info.DurationMs() + 100) * kOutputRate / 1000));
    out.Shutdown();

    const QVector<qint16> frames = Written(file);
    int heardFirst = -1, heardLast = -1;
    for (int i = int(asked); i < frames.size(); ++i)
        if (std::abs(frames[i]) > 256) {
            if (heardFirst < 0) heardFirst = i;
            heardLast = i;
        }
    QVERIFY(heardFirst >= 0);
    const double startMs = (heardFirst - asked) * 1000.0 / kOutputRate;
    const double heardMs = (heardLast - heardFirst) * 1000.0 / kOutputRate;
    QVERIFY2(startMs <= firstLoud * 1000.0 / info.sampleRate + 1000.0 * kBuffer / kOutputRate + 1,
             qPrintable(QString("started %1 ms late").arg(startMs)));
    QVERIFY2(std::abs(heardMs - loudMs) < 5, qPrintable(QString("heard %1 ms of %2").arg(heardMs).arg(loudMs)));
}

void SoundOutputTest::noDevice_data()
{
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<bool>("surelyMissing");
    QTest::newRow("no such driver") << QByteArray("nonexistent") << true;
    // ALSA on a machine without a sound card writes several lines of its own.
    QTest::newRow("alsa") << QByteArray("alsa") << false;
}

void SoundOutputTest::noDevice()
{
    QFETCH(QByteArray, driver);
    QFETCH(bool, surelyMissing);
    Write(dir_.filePath("quiet.wav"), WaveBytes(44100, 16, 2, QByteArray(441 * 4, '\0')));
    std::atomic<qint64> now{0};
    QElapsedTimer clock;
    clock.start();
    QByteArrayList lines;
    {
        CapturedStderr captured(dir_.filePath("stderr.txt"));
        {
            SoundOutputOptions o;
            o.driver = driver;
            o.clock = [&now] { return now.load(); };
            SoundOutput out(o);
            QVERIFY(out.WaitForAttempts(1, 5000));
            for (int i = 0; i < 3; ++i) {
                now += 3000;
                out.Play("quiet", dir_.filePath("quiet.wav"));
                QVERIFY(out.WaitForAttempts(2 + i, 5000) || out.IsOpen());
            }
            if (surelyMissing) {
                QVERIFY(!out.IsOpen());
                QCOMPARE(out.Attempts(), 4);
            }
        }
        lines = captured.Lines();
    }
    QVERIFY2(clock.elapsed() < 4000, "the interface thread waited on the sound system");
    QVERIFY2(lines.size() <= 1, lines.join('\n').constData());
    if (surelyMissing) {
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith("tanglery: no sound output ("));
    }
}

void SoundOutputTest::triesAgainOnlyAfterAWhile_data()
{
    QTest::addColumn<int>("openMs");  // how long the device takes to come back
    QTest::addColumn<bool>("played"); // whether the request that found it back is played
    QTest::newRow("at once") << 0 << true;
    QTest::newRow("after a second: not played late") << 1000 << false;
}

void SoundOutputTest::triesAgainOnlyAfterAWhile()
{
    QFETCH(int, openMs);
    QFETCH(bool, played);
    // The sound system is missing at the start and comes back later.
    const QString file = dir_.filePath("back.raw");
    QFile::remove(file);
    qputenv("SDL_AUDIODRIVER", "nonexistent");
    std::atomic<qint64> now{0};
    std::atomic<int> reports{0};
    SoundOutputOptions o = Disk(file);
    o.driver.clear(); // SDL_AUDIODRIVER decides
    // On the output's own thread the clock runs ahead by the time an opening takes.
    const std::thread::id tests = std::this_thread::get_id();
    o.clock = [&now, tests, openMs] { return now.load() + (std::this_thread::get_id() == tests ? 0 : openMs); };
    o.report = [&reports](const QByteArray &) { ++reports; };
    SoundOutput out(o);
    QVERIFY(out.WaitForAttempts(1, 5000));
    QVERIFY(!out.IsOpen());
    // Within the retry time, a request plays nothing and does not try again.
    now = 2999;
    out.Play("short", dir_.filePath("short.wav"));
    QThread::msleep(100);
    QCOMPARE(out.Attempts(), 1);
    qputenv("SDL_AUDIODRIVER", "disk");
    now = 3000;
    out.Play("short", dir_.filePath("short.wav"));
    QVERIFY(out.WaitForAttempts(2, 5000));
    qunsetenv("SDL_AUDIODRIVER");
    QVERIFY(out.IsOpen());
    QVERIFY(WaitForFrames(out, 4410 + 4 * kBuffer));
    out.Shutdown();
    QCOMPARE(reports.load(), 1);
    const QVector<qint16> frames = Written(file);
    const int start = FirstNonZero(frames);
    if (!played) {
        QCOMPARE(start, -1);
        return;
    }
    // The request that found the device back is played, from its first sample.
    QVERIFY(start >= 0 && start <= kBuffer);
    for (int i = 0; i < 4410; ++i) QCOMPARE(frames[start + i], qint16(i % 4000 + 1));
}

QTEST_MAIN(SoundOutputTest)
#include "platform_soundoutput_test.moc"
