// The sound layer: named effects through a recording sink, cut-offs, suppression, and files
// that are missing or damaged; the real output must never block, sound device or not.
#include "WaveBytes.h"
#include "platform/Assets.h"
#include "platform/Sound.h"
#include "platform/System.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray Wave(int sampleRate, int bits, int channels, int frames)
{
    return WaveBytes(sampleRate, bits, channels, QByteArray(frames * channels * bits / 8, '\0'));
}

// QVERIFY returns from this helper only, so after a failed open the caller runs on with the
// failure recorded. The file is closed when f goes out of scope, before a test reads it.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Recording sinks let tests compare exact lists of requests without a device; the last two slots
// use a default SoundPlayer and depend on real time.
class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsPlaysAndStops();
    void suppressedDropsRequests();
    void headers_data();
    void headers();
    void badFilesPlayNothingButCutOff();
    void gameAssetsAreWholeWaves();
    void realOutputNeverBlocks();
    void laughPlaysWholeThroughBlockingSleep();

private:
    // Filled once by initTestCase and only read afterwards; the folder goes away with the test
    // object.
    QTemporaryDir dir_;
};

void SoundTest::initTestCase()
{
    QVERIFY(dir_.isValid());
    Write(dir_.filePath("good.wav"), Wave(22050, 16, 1, 22050 / 5));
    QByteArray truncated = Wave(22050, 16, 1, 22050);
    // The header still promises 44100 data bytes while 43100 are left, so only a check against the
    // real file size can tell.
    truncated.chop(1000);
    Write(dir_.filePath("truncated.wav"), truncated);
    Write(dir_.filePath("headeronly.wav"), Wave(22050, 16, 1, 0));
    Write(dir_.filePath("garbage.wav"), QByteArray("this is not a wave file at all, honestly"));
    Write(dir_.filePath("empty.wav"), QByteArray());
}

void SoundTest::recordsPlaysAndStops()
{
    // The player takes ownership of the sink, so this raw pointer is valid only while the player
    // lives.
    auto *sink = new RecordingSoundSink;
    SoundPlayer player{std::unique_ptr<SoundSink>(sink)};
    player.SetFolderForTest(dir_.path());
    QVERIFY(player.Play("good"));
    QVERIFY(player.Play("good"));
    player.StopAll();
    QVERIFY(!player.Play("")); // the empty name stops all sound
    QCOMPARE(sink->events, (QStringList{"play good", "play good", "stop", "stop"}));
}

void SoundTest::suppressedDropsRequests()
{
    RecordingSoundSink &sink = UseRecordingSoundForTest();
    GameSound().SetSuppressed(true);
    QVERIFY(!GameSound().Play("gulp"));
    QVERIFY(sink.events.isEmpty());
    // Suppression is state of the shared player and must be lifted before requests get through
    // again. The dropped gulp is not played late.
    GameSound().SetSuppressed(false);
    QVERIFY(GameSound().Play("silence"));
    QVERIFY(GameSound().Play("gulp")); // replaces the silence
    QCOMPARE(sink.events, (QStringList{"play silence", "play gulp"}));
}

void SoundTest::headers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("ms");
    QTest::newRow("good") << "good" << true << 200;
    QTest::newRow("truncated data") << "truncated" << false << 0;
    QTest::newRow("header only") << "headeronly" << false << 0;
    QTest::newRow("garbage") << "garbage" << false << 0;
    QTest::newRow("empty") << "empty" << false << 0;
    QTest::newRow("missing") << "missing" << false << 0;
}

void SoundTest::headers()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QFETCH(int, ms);
    const WaveInfo info = ReadWaveHeader(dir_.filePath(name + ".wav"));
    QCOMPARE(info.valid, valid);
    if (valid) QCOMPARE(info.DurationMs(), ms);
}

void SoundTest::badFilesPlayNothingButCutOff()
{
    auto *sink = new RecordingSoundSink;
    SoundPlayer player{std::unique_ptr<SoundSink>(sink)};
    player.SetFolderForTest(dir_.path());
    // A failed Play still sends one stop, so a bad name silences what was playing: four names,
    // four stops, no play.
    for (const char *name : {"missing", "garbage", "headeronly", "truncated"}) QVERIFY(!player.Play(name));
    QCOMPARE(sink->events, (QStringList{"stop", "stop", "stop", "stop"}));
}

void SoundTest::gameAssetsAreWholeWaves()
{
    const QStringList names{"oh",      "dog1",    "dog2", "bark1", "bark2", "gulp",   "steps",
                            "silence", "fanfare", "get",  "laugh", "buzz",  "splash", "swoop"};
    for (const QString &name : names) {
        const WaveInfo info = ReadWaveHeader(AssetPath(name + ".wav"));
        QVERIFY2(info.valid, qPrintable(name));
        QVERIFY2(info.DurationMs() > 0, qPrintable(name));
    }
}

void SoundTest::realOutputNeverBlocks()
{
    // Whether or not a sound server is reachable here, nothing may wait on it.
    QElapsedTimer clock;
    clock.start();
    {
        // The inner block puts the player's destructor inside the measured time, so a hang at
        // shutdown counts too.
        SoundPlayer player;
        player.SetFolderForTest(dir_.path());
        player.Preload({"good", "garbage", "missing"});
        QVERIFY(player.Play("good"));
        player.Play("good");
        player.Play("garbage");
        QTest::qWait(50);
        player.StopAll();
    }
    QVERIFY(clock.elapsed() < 4000);
}

// Optional: with a PulseAudio server whose default sink is module-pipe-sink (with
// use_system_clock_for_timing=yes, so it plays in real time) writing 16-bit
// stereo 44.1 kHz into the FIFO named by TANGLERY_CAPTURE_FIFO, checks that a laugh followed by
// the one-second blocking sleep of the interface thread comes out whole.
void SoundTest::laughPlaysWholeThroughBlockingSleep()
{
    const QByteArray fifo = qgetenv("TANGLERY_CAPTURE_FIFO");
    if (fifo.isEmpty()) QSKIP("no capture FIFO (TANGLERY_CAPTURE_FIFO) given");
    // The sounding part of the laugh: up to its last non-zero sample.
    QFile wav(AssetPath("laugh.wav"));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const WaveInfo info = ReadWaveHeader(wav.fileName());
    QVERIFY(info.valid && info.bitsPerSample == 16);
    const QByteArray all = wav.readAll();
    // Taking the bytes from the right relies on the data chunk being the last thing in the file.
    const QByteArray pcm = all.right(info.dataBytes);
    qint64 lastLoud = 0;
    for (qint64 i = 0; i + 1 < pcm.size(); i += 2)
        if (std::abs(qFromLittleEndian<qint16>(pcm.constData() + i)) > 64) lastLoud = i;
    // From byte offset to samples, frames and then milliseconds: offset 44100 in a mono file at
    // 22050 Hz is sample 22050, so 1000 ms.
    const double soundingMs = lastLoud / 2.0 / info.channels * 1000.0 / info.sampleRate;

    std::atomic<bool> done{false}, armed{false};
    std::atomic<qint64> first{-1}, last{-1};
    std::thread reader([&] {
        // Without O_NONBLOCK the open would wait for a writer and a read for data, and the thread
        // might never see done. An empty FIFO just means a short sleep and another try.
        const int fd = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return;
        qint64 frame = 0;
        char buf[4096];
        while (!done) {
            const qint64 n = ::read(fd, buf, sizeof buf);
            if (n <= 0) {
                QThread::msleep(2);
                continue;
            }
            if (!armed) continue; // what was queued before the laugh
            // A stereo frame is 4 bytes, and only its first channel is tested, against the same
            // threshold of 64 as the file above, so both lengths are comparable.
            for (qint64 i = 0; i + 3 < n; i += 4, ++frame) {
                if (std::abs(qFromLittleEndian<qint16>(buf + i)) > 64) {
                    if (first < 0) first = frame;
                    last = frame;
                }
            }
        }
        ::close(fd);
    });
    {
        SoundPlayer player;
        QTest::qWait(600); // let the output open and the FIFO drain
        armed = true;
        QVERIFY(player.Play("laugh"));
        Sleep(1000); // the interface thread blocks, as after every laugh
        // Waits out the rest of the laugh plus 800 ms for output delay: 1500 ms of sound gives 500
        // + 800. A laugh shorter than the sleep gives 0 + 800, never a negative wait.
        QTest::qWait(qMax(0, int(soundingMs) - 1000) + 800);
        done = true;
    }
    reader.join();
    QVERIFY2(first >= 0, "nothing was heard");
    const double heardMs = (last - first) * 1000.0 / 44100.0;
    qInfo() << "laugh sounding" << soundingMs << "ms, heard" << heardMs << "ms";
    // The heard time starts at the first loud frame but soundingMs at the start of the file, so a
    // quiet lead-in also uses up part of the 60 ms allowance.
    QVERIFY(heardMs > soundingMs - 60);
}

QTEST_MAIN(SoundTest)
#include "platform_sound_test.moc"
