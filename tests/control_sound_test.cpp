// The sound family against the recording sink: what each procedure plays, the laugh's pause,
// the buzz restart of the treasure sound, and silence while the main window is hidden.

#include "MazeFormProbe.h"
#include "WaveBytes.h"
#include "platform/Sound.h"
#include "platform/System.h"

#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A short, valid PCM wave file.
void WriteWave(const QString &path)
{
    // The 800 data bytes all hold 128, the midpoint of unsigned 8-bit PCM, so the wave has a
    // normal header but is silent.
    const QByteArray file = WaveBytes(8000, 8, 1, QByteArray(800, char(128)));
    QFile f(path);
    // On failure QVERIFY returns from this helper only; the caller's loop goes on, but the failure
    // is still counted against the running test function.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
}

} // namespace

// Each test builds its own form, calls the sound procedures through the probe and compares the
// exact event list in the shared sink. The sink and the wave folder are installed once for the
// whole run, so init() empties the list before each test or data row.
class SoundTest : public QObject {
    Q_OBJECT
private:
    // Must live as long as the tests run: the sound object is given this path, and the directory
    // is deleted with the member.
    QTemporaryDir folder;
    // Not owned. It points at the object returned by UseRecordingSoundForTest() and is valid from
    // initTestCase on, before the first init() uses it.
    RecordingSoundSink *sink = nullptr;
    QStringList sleeps;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // A name outside this list has no file in the folder; missingFileIsSilentAndCutsOff
        // depends on that.
        for (const char *name : {"oh", "dog1", "dog2", "bark1", "bark2", "gulp", "steps", "silence", "fanfare", "get",
                                 "laugh", "buzz", "splash", "swoop"})
            WriteWave(folder.filePath(QString::fromLatin1(name) + ".wav"));
        sink = &UseRecordingSoundForTest();
        GameSound().SetFolderForTest(folder.path());
        // Sleeps go into the same list as the sounds, so a comparison also proves their order.
        // Nothing really waits.
        SetSleepRecorderForTest([this](int ms) { sink->events.append(QStringLiteral("sleep %1").arg(ms)); });
    }
    // The recorder captured this, so it is removed before the test object goes away.
    void cleanupTestCase() { SetSleepRecorderForTest({}); }
    void init() { sink->events.clear(); }

    void family_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("oh") << "PlayOh" << QStringList{"play oh"};
        QTest::newRow("dog1") << "PlayDog1" << QStringList{"play dog1"};
        QTest::newRow("bark1") << "PlayBark1" << QStringList{"play bark1"};
        QTest::newRow("dog2") << "PlayDog2" << QStringList{"play dog2"};
        QTest::newRow("bark2") << "PlayBark2" << QStringList{"play bark2"};
        QTest::newRow("gulp") << "PlayGulp" << QStringList{"play gulp"};
        QTest::newRow("steps") << "PlaySteps" << QStringList{"play steps"};
        QTest::newRow("silence") << "PlaySilence" << QStringList{"play silence"};
        QTest::newRow("fanfare") << "Fanfare" << QStringList{"play fanfare"};
        QTest::newRow("get") << "PlayGet" << QStringList{"play get"};
        // The order matters: were the pause to come before the sound, the list would read "sleep
        // 1000", "play laugh" and the row would fail.
        QTest::newRow("laugh sleeps after it starts") << "PlayLaugh" << QStringList{"play laugh", "sleep 1000"};
        QTest::newRow("stop") << "StopSound" << QStringList{"stop"};
    }

    void family()
    {
        QFETCH(QString, procedure);
        QFETCH(QStringList, events);
        MazeForm f;
        f.Form_Load();
        // Drops whatever loading the form recorded, leaving only the procedure's own events.
        sink->events.clear();
        // The keys must match the procedure column exactly. value() gives a null member pointer
        // for an unknown name, and calling through that is undefined.
        const QHash<QString, void (GameSounds::*)()> procedures = {
            {"PlayOh", &GameSounds::PlayOh},       {"PlayDog1", &GameSounds::PlayDog1},
            {"PlayBark1", &GameSounds::PlayBark1}, {"PlayDog2", &GameSounds::PlayDog2},
            {"PlayBark2", &GameSounds::PlayBark2}, {"PlayGulp", &GameSounds::PlayGulp},
            {"PlaySteps", &GameSounds::PlaySteps}, {"PlaySilence", &GameSounds::PlaySilence},
            {"Fanfare", &GameSounds::Fanfare},     {"PlayGet", &GameSounds::PlayGet},
            {"PlayLaugh", &GameSounds::PlayLaugh}, {"StopSound", &GameSounds::StopSound}};
        (MazeFormProbe::Sounds(f).*procedures.value(procedure))();
        // The name check that follows cuts the five characters of "play " from the first event, so
        // "play laugh" leaves "laugh".
        QCOMPARE(sink->events, events);
        // The name stays set after playing (StopSound names nothing).
        if (procedure != "StopSound") QCOMPARE(f.State.SoundName, events.first().mid(5));
        // Hidden, the window plays nothing; the request is not kept for later.
        f.hide();
        sink->events.clear();
        (MazeFormProbe::Sounds(f).*procedures.value(procedure))();
        // Only the play events vanish while hidden: PlayLaugh still leaves "sleep 1000", StopSound
        // still leaves "stop", and PlayOh leaves an empty list.
        QStringList hidden;
        for (const QString &e : events)
            if (!e.startsWith("play ")) hidden.append(e);
        QCOMPARE(sink->events, hidden);
        sink->events.clear();
        f.show();
        QVERIFY(sink->events.isEmpty());
    }

    void directPlayAndReplacement()
    {
        MazeForm f;
        f.Form_Load();
        sink->events.clear();
        // Sets the name by hand, since PlaySoundFile takes no argument and reads it from the
        // form's state.
        f.State.SoundName = "splash";
        MazeFormProbe::Sounds(f).PlaySoundFile();
        MazeFormProbe::Sounds(f).PlaySilence();
        MazeFormProbe::Sounds(f).PlayGulp();
        // A new sound follows the old one directly, with no "stop" between them.
        QCOMPARE(sink->events, (QStringList{"play splash", "play silence", "play gulp"}));
    }

    void missingFileIsSilentAndCutsOff()
    {
        MazeForm f;
        f.Form_Load();
        sink->events.clear();
        f.State.SoundName = "nosuchsound";
        MazeFormProbe::Sounds(f).PlaySoundFile();
        // A name without a file still reaches the sink as one "stop", so a sound already playing
        // would be ended.
        QCOMPARE(sink->events, QStringList{"stop"});
    }

    void getRestartsTheBuzzOnlyInTheAppleView_data()
    {
        QTest::addColumn<int>("viewpoint");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<int>("caught");
        QTest::addColumn<bool>("restarted");
        // The only row that restarts the timer; the rows below it change the caught flag, the mode
        // or the viewpoint.
        QTest::newRow("apple navigation") << 2 << true << 0 << true;
        QTest::newRow("apple, caught") << 2 << true << -1 << false;
        QTest::newRow("apple on the specification form") << 2 << false << 0 << false;
        QTest::newRow("overhead") << 1 << true << 0 << false;
        QTest::newRow("ice flow") << 4 << true << 0 << false;
    }

    void getRestartsTheBuzzOnlyInTheAppleView()
    {
        QFETCH(int, viewpoint);
        QFETCH(bool, navigation);
        QFETCH(int, caught);
        QFETCH(bool, restarted);
        MazeForm f;
        f.Form_Load();
        (viewpoint == 2 ? f.Spec.Option2 : viewpoint == 4 ? f.Spec.Option4 : f.Spec.Option1)->setChecked(true);
        f.State.Mode = navigation ? NavigationMode : SpecificationMode;
        f.State.Maze.Caught = std::int16_t(caught);
        // Starts from an interval other than 500, so a restart shows as 8500 becoming 500 and an
        // untouched timer keeps 8500.
        MazeFormProbe::TimerNamed(f, QStringLiteral("Buzz"))->SetInterval(8500);
        sink->events.clear();
        MazeFormProbe::Sounds(f).PlayGet();
        QCOMPARE(sink->events, QStringList{"play get"});
        // The rows without a restart expect the timer to be off, so they also rely on it being off
        // after loading.
        QCOMPARE(MazeFormProbe::TimerNamed(f, QStringLiteral("Buzz"))->Enabled(), restarted);
        QCOMPARE(MazeFormProbe::TimerNamed(f, QStringLiteral("Buzz"))->Interval(), restarted ? 500 : 8500);
    }
};

QTEST_MAIN(SoundTest)
#include "control_sound_test.moc"
