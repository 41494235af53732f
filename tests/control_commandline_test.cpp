// The command line: --help and --version answer and end the program with 0, anything else is
// refused in one line with 2, and none starts the game; the real program needs no display for it.
#include "control/CommandLine.h"
#include "engine/Product.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <vector>

// Two layers are tested. answers and unwritableOutputIsAFailure call HandleCommandLine in this
// process, with stdio files in place of the output streams; programNeedsNoDisplay starts the built
// program and looks at its real exit status and streams. A slot ending in _data fills the table
// for the slot of the same name without it, which then runs once per row.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void programNeedsNoDisplay_data();
    void programNeedsNoDisplay();
    void unwritableOutputIsAFailure();
};

namespace {

QByteArray ReadBack(std::FILE *file)
{
    // After writing, C allows reading from the same stream only once it has been flushed or
    // repositioned. The rewind also takes the position back from the end to the first byte,
    // without which nothing would be read. The caller still owns the file and closes it.
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, qsizetype(n));
    return bytes;
}

// The newline at the end makes the startsWith comparisons cover the whole first line, so a version
// with anything appended to it fails.
const QByteArray kVersionLine = QByteArray("tanglery ") + ProductVersion + "\n";

} // namespace

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code"); // -1: the game starts
    QTest::addColumn<QByteArray>("out");
    // err may occur anywhere in the complaint, so a row can give just the telling part, as "short
    // form" does, whereas out must be its beginning. An empty value in either column demands that
    // nothing was written there.
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("none: the game") << QStringList{} << -1 << QByteArray() << QByteArray();
    QTest::newRow("version") << QStringList{"--version"} << 0 << kVersionLine << QByteArray();
    QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("Usage: tanglery [--help | --version]\n")
                          << QByteArray();
    QTest::newRow("unknown") << QStringList{"--fullscreen"} << 2 << QByteArray()
                             << QByteArray(
                                    "tanglery: unknown argument '--fullscreen' (the game takes none; try "
                                    "'tanglery --help')\n");
    QTest::newRow("a maze file") << QStringList{"my.maz"} << 2 << QByteArray()
                                 << QByteArray("tanglery: unknown argument 'my.maz'");
    QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen"} << 2 << QByteArray()
                              << QByteArray("tanglery: unknown argument '-platform'");
    QTest::newRow("short form") << QStringList{"-h"} << 2 << QByteArray() << QByteArray("'-h'");
    // --version is accepted alone, yet here it must print nothing, and the complaint names the
    // second argument, not the first.
    QTest::newRow("one too many") << QStringList{"--version", "--help"} << 2 << QByteArray()
                                  << QByteArray("tanglery: unknown argument '--help'");
    QTest::newRow("empty") << QStringList{""} << 2 << QByteArray() << QByteArray("unknown argument ''");
    // A refused argument cannot send control sequences to the terminal.
    QTest::newRow("escape sequence") << QStringList{"\x1b[2J\x7f\xc3\xa9"} << 2 << QByteArray()
                                     << QByteArray("'\\x1B[2J\\x7F\\xC3\\xA9'");
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    // As in a real argv, element 0 is the program's name, so an empty row still gives a count of
    // 1.
    std::vector<QByteArray> bytes{"tanglery"};
    // One character can become several bytes: the é of the last row goes in as C3 A9, hence the
    // two escapes expected for it.
    for (const QString &a : arguments) bytes.push_back(a.toUtf8());
    // The pointers borrow from bytes, which is complete by now and outlives the call. No null
    // pointer closes the array, so it can be read only up to the count.
    std::vector<const char *> argv;
    for (const QByteArray &b : bytes) argv.push_back(b.constData());
    std::FILE *outFile = std::tmpfile(), *errFile = std::tmpfile();
    QVERIFY(outFile && errFile);
    const std::optional<int> done = HandleCommandLine(int(argv.size()), argv.data(), outFile, errFile);
    const QByteArray printed = ReadBack(outFile), complained = ReadBack(errFile);
    // Closed before the comparisons, because a failed one returns from the slot at once.
    std::fclose(outFile);
    std::fclose(errFile);
    QCOMPARE(done.value_or(-1), code);
    // Everything starts with an empty text, so startsWith alone would let unexpected output
    // through.
    if (out.isEmpty())
        QCOMPARE(printed, QByteArray());
    else
        QVERIFY2(printed.startsWith(out), printed.constData());
    if (err.isEmpty()) {
        QCOMPARE(complained, QByteArray());
    } else {
        QVERIFY2(complained.contains(err), complained.constData());
        QCOMPARE(complained.count('\n'), 1); // one line
        QVERIFY(complained.endsWith('\n'));
    }
}

void CommandLineTest::programNeedsNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("errStart");
    QTest::newRow("version") << QStringList{"--version"} << 0 << kVersionLine << QByteArray();
    QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("Usage: tanglery [--help | --version]\n")
                          << QByteArray();
    QTest::newRow("unknown") << QStringList{"--verbose"} << 2 << QByteArray()
                             << QByteArray("tanglery: unknown argument '--verbose'");
}

void CommandLineTest::programNeedsNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, errStart);
    // With no display at all Qt would print its platform error and abort: the answer comes first.
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a test run under "offscreen" would hand it down, and Qt could then
    // start without a display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    game.setProcessEnvironment(env);
    game.start(TANGLERY_PROGRAM, arguments);
    QVERIFY(game.waitForFinished(10000));
    // Had Qt aborted, this would be CrashExit; the exit code below means something only after a
    // normal exit.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), code);
    const QByteArray printed = game.readAllStandardOutput(), complained = game.readAllStandardError();
    if (out.isEmpty())
        QCOMPARE(printed, QByteArray());
    else
        QVERIFY2(printed.startsWith(out), printed.constData());
    if (errStart.isEmpty())
        QCOMPARE(complained, QByteArray());
    else
        QVERIFY2(complained.startsWith(errStart) && complained.count('\n') == 1, complained.constData());
}

void CommandLineTest::unwritableOutputIsAFailure()
{
    // "tanglery --version > /dev/full": the answer was not given, and the status says so.
    std::FILE *full = std::fopen("/dev/full", "w");
    if (!full) QSKIP("no /dev/full");
    std::FILE *errFile = std::tmpfile();
    const char *argv[] = {"tanglery", "--help"};
    // Stdio holds the short help text in its buffer, so the device's refusal shows only at a
    // flush. That must happen inside this call, as the fclose below comes too late to change the
    // status.
    const std::optional<int> done = HandleCommandLine(2, argv, full, errFile);
    std::fclose(full);
    QCOMPARE(done.value_or(-1), 1);
    QVERIFY(ReadBack(errFile).startsWith("tanglery: cannot write"));
    std::fclose(errFile);
}

QTEST_MAIN(CommandLineTest)
#include "control_commandline_test.moc"
