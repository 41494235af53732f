// The File menu's maze files: the four dialogs, loading in the suspended and the refreshed
// state, saving, the error box, and that a damaged file or a failed save changes nothing.

#include "MazeFormProbe.h"
#include "child_process.h"
#include "control/MazeFiles.h"
#include "mazefile_samples.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// What of the game a failed load or save must leave as it was.
struct Snapshot {
    // A copy of the whole vector, so a load that changes even one cell shows up in the comparison.
    std::vector<std::int32_t> cells;
    // Take fills these by position, and most are plain ints, so two members swapped here would
    // still compile. Keep the order the same in both places.
    int length, width, depth, count, view, checks, state, entrance, player, markerLeft;
    float elapsed, excess;
    // Compares every member, so a field added above takes part at once. The floats are compared
    // exactly, which is right for values that must not have been touched.
    bool operator==(const Snapshot &) const = default;
};

Snapshot Take(MazeForm &f)
{
    const MazeModel &m = f.State.Maze;
    return {m.Cells,
            m.MazeLength,
            m.MazeWidth,
            m.MazeDepth,
            m.CellCount,
            f.SelectedViewpoint(),
            MazeFormProbe::CheckValue(f.Spec.Check1) + 2 * MazeFormProbe::CheckValue(f.Spec.Check2) +
                4 * MazeFormProbe::CheckValue(f.Spec.Check3) + 8 * MazeFormProbe::CheckValue(f.Spec.Check4),
            m.MazeState,
            m.EntranceCell,
            m.PlayerCell,
            MazeFormProbe::Marker(f)->Left(),
            f.State.Run.ElapsedSeconds,
            f.State.Run.ExcessMoves};
}

} // namespace

class MazeFilesTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<MazeForm> form;
    QTemporaryDir dir;
    std::vector<MsgBoxRequest> boxes;
    std::vector<FileDialogSpec> dialogs;
    // Handed out by the file dialog responder whenever a dialog opens, so it has to be set before
    // the handler is called. init does not reset it, and a test must not rely on what an earlier
    // one left here.
    FileDialogResult answer;

    // Replaces any file of that name and returns its full path, or an empty path if it cannot be
    // opened. The file is closed on return, so a handler called next reads the complete text.
    QString WriteFile(const QString &name, const std::string &text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        f.write(text.data(), qint64(text.size()));
        return path;
    }
    void Choose(const QString &path) { answer = {true, path, 0}; }
    void Cancel() { answer = {false, {}, CancelError}; }

    // Loads a file in its suspended state through the menu handler.
    void LoadSuspended(const std::string &text)
    {
        // Each call reuses the same name, which suspendedLoad later expects to be offered by the
        // Save dialog.
        Choose(WriteFile(QStringLiteral("load.maz"), text));
        form->LoadSuspended_Click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Replies Ok at once, so an error box never waits for a user and the test can read its
        // title and text afterwards.
        SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
            boxes.push_back(r);
            return MsgBoxResult::Ok;
        });
        SetFileDialogResponderForTest([this](const FileDialogSpec &spec) {
            dialogs.push_back(spec);
            return answer;
        });
        SetBeepRecorderForTest([] {});
    }
    void cleanupTestCase()
    {
        // The functions set in initTestCase hold this, so they are replaced before the test object
        // goes away.
        SetMsgBoxResponderForTest({});
        SetFileDialogResponderForTest({});
        SetBeepRecorderForTest({});
    }
    void init()
    {
        form = std::make_unique<MazeForm>();
        form->Form_Load();
        // A wall clock that stands still: the clock adds no seconds of its own.
        form->State.Run.TimeOfDay = [] { return 1000; };
        // Cleared after Form_Load, so a test counts only the boxes and dialogs it causes itself.
        boxes.clear();
        dialogs.clear();
    }
    void cleanup() { form.reset(); }

    void dialogsAsDesigned()
    {
        // One cancel answers all four dialogs, so only the way they were asked for is under test.
        Cancel();
        form->LoadSuspended_Click();
        form->LoadRefreshed_Click();
        form->Save_Click();
        form->SaveAs_Click();
        QCOMPARE(int(dialogs.size()), 4);
        // Compared exactly, so the two blanks at the end of the third title are part of what is
        // expected.
        const QString titles[] = {"Load Maze In Suspended State", "Load Maze In Refreshed State", "Save Maze  ",
                                  "Save Maze As..."};
        // In the order of the calls above. The two load dialogs share one value, while Save and
        // Save As each have their own.
        const unsigned flags[] = {0x20080C, 0x20080C, 0x20180C, 0x20280E};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(dialogs[i].title, titles[i]);
            QCOMPARE(dialogs[i].flags, flags[i]);
            QCOMPARE(dialogs[i].filter, QStringLiteral("Tanglery Maze   (.maz)|*.maz"));
            QCOMPARE(dialogs[i].defaultExt, QStringLiteral("maz"));
            QCOMPARE(dialogs[i].initialDir, QDir::current().absoluteFilePath(QStringLiteral("Tanglery")));
            // A fresh form has no name to suggest; suspendedLoad covers the name offered after a
            // load.
            QVERIFY(dialogs[i].fileName.isEmpty());
        }
        QCOMPARE(dialogs[0].mode, FileDialogMode::Open);
        QCOMPARE(dialogs[2].mode, FileDialogMode::Save);
        // A cancel shows nothing.
        QVERIFY(boxes.empty());
    }

    void suspendedLoad()
    {
        LoadSuspended(GoldenText);
        QVERIFY2(boxes.empty(), boxes.empty() ? "" : qPrintable(boxes[0].text));
        const MazeModel &m = form->State.Maze;
        QCOMPARE(int(m.MazeLength), 3);
        QCOMPARE(m.CellCount, 9);
        QCOMPARE(m.Cells, GoldenRecord().Cells);
        QVERIFY(form->Spec.Option1->isChecked());
        // Trail Marking and Hazard ticked, exactly those.
        QCOMPARE(MazeFormProbe::CheckValue(form->Spec.Check1), 1);
        QCOMPARE(MazeFormProbe::CheckValue(form->Spec.Check2), 0);
        QCOMPARE(MazeFormProbe::CheckValue(form->Spec.Check3), 1);
        QCOMPARE(MazeFormProbe::CheckValue(form->Spec.Check4), 0);
        QCOMPARE(form->State.Run.ExcessMoves, 0.5f);
        QCOMPARE(int(m.LoadedPastExit), 0);
        QCOMPARE(int(m.Entered), -1);
        QVERIFY(form->Menus.Save->isEnabled());
        QVERIFY(form->State.MazeFileName.isEmpty());
        QCOMPARE(form->State.SaveDialogFileName, dir.filePath(QStringLiteral("load.maz")));
        QCOMPARE(form->State.Mode, std::int16_t(NavigationMode));

        // "Save" then offers the loaded file's name.
        Cancel();
        form->Save_Click();
        QCOMPARE(dialogs.back().fileName, dir.filePath(QStringLiteral("load.maz")));
    }

    void loadPastTheExit()
    {
        MazeFileRecord r = GoldenRecord();
        // Changes the record so that the player has left the maze. It is then written out as text
        // and loaded, so the flag has to be worked out from the file.
        LeaveThroughExit(r);
        LoadSuspended(WriteMazeFileText(r));
        QVERIFY(boxes.empty());
        QCOMPARE(int(form->State.Maze.LoadedPastExit), 1);
    }

    void refreshedLoad()
    {
        Choose(WriteFile(QStringLiteral("refresh.maz"), GoldenText));
        form->LoadRefreshed_Click();
        QVERIFY(boxes.empty());
        const MazeModel &m = form->State.Maze;
        // The cells in use are numbered from 1. The mask keeps only the openings, so any other bit
        // the file holds for a cell must be gone after a refreshed load.
        for (int k = 1; k <= 9; ++k) QCOMPARE(m.Cells[k], GoldenRecord().Cells[k] & OpeningsMask);
        QCOMPARE(form->State.Run.ElapsedSeconds, 0.0f);
        QCOMPARE(int(m.Entered), 0);
    }

    // A run saved between leaving the maze (or walking into the hazard) and its result box gets
    // that box after a suspended load, once, in every view; meanwhile no conversion can stop it,
    // and after the catch no key is taken.
    void endOfRunAfterALoad_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        const QString scored = QStringLiteral("        THIS IS HOW YOU DID:");
        QTest::newRow("ice flow, the man on the right bank") << 0 << scored;
        QTest::newRow("overhead, the marker beyond the exit") << 1 << scored;
        QTest::newRow("walkthrough, stepped out through the exit") << 2 << scored;
        QTest::newRow("overhead, walked into the Circletaur") << 3 << QStringLiteral("        BETTER LUCK NEXT TIME!");
    }
    void endOfRunAfterALoad()
    {
        QFETCH(int, which);
        QFETCH(QString, title);
        MazeFileRecord r = GoldenRecord();
        r.LoadedCheck3 = 0;
        switch (which) {
        case 0: IceFlowOnTheBank(r); break;
        case 1: LeaveThroughExit(r); break;
        case 2:
            AsWalkThruRun(r);
            r.FacingRing = {0, 1, 2, 3, 4};
            r.FacingStep = r.LastFacingStep = 1;
            LeaveThroughExit(r);
            break;
        case 3:
            r.LoadedCheck3 = 1;
            r.HazardCell = r.PlayerCell;
            r.HazardRow = std::int16_t(CellRow(r.PlayerCell, 3, 3));
            PlaceOverheadSprites(r);
            r.InputEnabled = false;
            break;
        }
        r.LoadedMazeExitEnabled = true;
        LoadSuspended(WriteMazeFileText(r));
        QVERIFY2(boxes.empty(), boxes.empty() ? "" : qPrintable(boxes[0].text));
        QVERIFY(MazeFormProbe::MazeExit(*form).Enabled());
        QVERIFY(!form->Menus.Convert->isEnabled());
        QVERIFY(!MazeFormProbe::HazardTimer(*form).Enabled());
        QVERIFY(!form->State.Run.Timer2Enabled);
        if (which == 3) {
            QCOMPARE(int(form->State.Maze.InputEnabled), 0);
            form->Picture1_KeyUp(38, 0);
            QCOMPARE(form->State.Maze.PlayerCell, r.PlayerCell);
        }
        MazeFormProbe::MazeExit(*form).FireForTest();
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].title, title);
        QVERIFY(!MazeFormProbe::MazeExit(*form).Enabled());
        QVERIFY(form->Menus.Convert->isEnabled());
        QCOMPARE(int(form->State.Maze.Caught), which == 3 ? -1 : 0);
        // The finished run saves.
        MazeFileError err;
        QVERIFY2(ValidateMazeFile(CaptureMazeFile(*form), err), err.Description.c_str());
    }

    // An ice-flow run saved in the moment between the man finding himself on the melting spot
    // and his going through the ice (the sinking is not in the file): after a suspended load he
    // goes through, and the run ends with its box.
    void manAboutToSinkGoesThrough()
    {
        MazeFileRecord r = GoldenRecord();
        IceFlowAboutToSink(r);
        LoadSuspended(WriteMazeFileText(r));
        QVERIFY2(boxes.empty(), boxes.empty() ? "" : qPrintable(boxes[0].text));
        GameTimer *sinking = MazeFormProbe::TimerNamed(*form, QStringLiteral("ManSinking"));
        QVERIFY(sinking && sinking->Enabled());
        for (int frame = 0; frame < 9 && sinking->Enabled(); ++frame) sinking->FireForTest();
        QCOMPARE(int(form->State.Maze.Caught), -1);
        QVERIFY(MazeFormProbe::MazeExit(*form).Enabled());
        MazeFormProbe::MazeExit(*form).FireForTest();
        QCOMPARE(int(boxes.size()), 1);
        QVERIFY2(boxes[0].text.contains(QStringLiteral("fallen through the ice")), qPrintable(boxes[0].text));
    }

    // The result figures of a scored run go with it: a refresh, a new maze with the same
    // specifications, a refreshed load and a conversion in its refreshed state start the next
    // run without them, and every later save holds a rating of 0.
    void resultsGoWithTheRun_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("refresh") << 0;
        QTest::newRow("with same specifications") << 1;
        QTest::newRow("refreshed load") << 2;
        QTest::newRow("conversion in refreshed state") << 3;
    }
    void resultsGoWithTheRun()
    {
        QFETCH(int, which);
        MazeFileRecord r = GoldenRecord();
        ScoredAtTheExit(r);
        const std::string text = WriteMazeFileText(r);
        LoadSuspended(text);
        QVERIFY2(boxes.empty(), boxes.empty() ? "" : qPrintable(boxes[0].text));
        QCOMPARE(form->State.Result.StandardizedRating, 12.25f);
        form->State.Result.RatingText = "12.25";
        switch (which) {
        case 0: form->Nav.Refreshen_Click(); break;
        case 1: form->Nav.Same_Click(); break;
        case 2:
            Choose(WriteFile(QStringLiteral("scored.maz"), text));
            form->LoadRefreshed_Click();
            break;
        case 3: form->Nav.RefreshedSide_Click(); break;
        }
        QVERIFY(boxes.empty());
        QCOMPARE(int(form->State.Maze.Exited), 0);
        QCOMPARE(form->State.Result.StandardizedRating, 0.0f);
        QVERIFY(form->State.Result.RatingText.empty());
        MazeFileError err;
        QVERIFY2(ValidateMazeFile(CaptureMazeFile(*form), err), err.Description.c_str());
    }

    // Every damaged file: the error box, and the game exactly as it was.
    void damagedFilesChangeNothing()
    {
        const std::vector<Sample> good = GoodSamples();
        // Loads a sound maze first, so that there is a state a damaged file could spoil.
        LoadSuspended(WriteMazeFileText(good[1].Record));
        QVERIFY(boxes.empty());
        const Snapshot before = Take(*form);
        for (const BadSample &b : BadSamples()) {
            boxes.clear();
            LoadSuspended(b.Text);
            // Exactly one box for each file: none would mean that the damage went unnoticed, two
            // that it was reported twice.
            QVERIFY2(boxes.size() == 1, b.Name.c_str());
            QCOMPARE(boxes[0].title, QStringLiteral("Error"));
            // The number gets a leading blank of its own, so 53 appears as "Error #  53" with two
            // blanks. The text after the carriage return is left open, since it varies with the
            // damage.
            const QString head = QStringLiteral("Error # ") + QString::number(b.Number).prepend(' ') +
                                 QStringLiteral(" was generated by Tanglery") + QChar(13);
            QVERIFY2(boxes[0].text.startsWith(head), qPrintable(boxes[0].text));
            QVERIFY2(Take(*form) == before, b.Name.c_str());
            // The game goes on: the menus are back.
            QVERIFY(form->Menus.File->isEnabled());
        }
    }

    void missingFile()
    {
        // The name is never written by any test, so the load has to fail at finding the file.
        Choose(dir.filePath(QStringLiteral("none.maz")));
        form->LoadRefreshed_Click();
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Error #  53 was generated by Tanglery\rFile not found"));
    }

    void cancelResumesTheClock()
    {
        LoadSuspended(GoldenText);
        QVERIFY(boxes.empty());
        // Sets the flags to a run in progress, entered and neither exited nor caught, in which the
        // clock is expected to run again after a cancel.
        form->State.Maze.Entered = -1;
        form->State.Maze.Exited = 0;
        form->State.Maze.Caught = 0;
        Cancel();
        // All four handlers have the same signature, so pointers to them let one loop hold them to
        // the same rule.
        for (auto handler : {&MazeForm::Save_Click, &MazeForm::SaveAs_Click, &MazeForm::LoadSuspended_Click,
                             &MazeForm::LoadRefreshed_Click}) {
            // Switched on before each handler, so that one handler's result does not decide where
            // the next begins.
            SetTimer2Enabled(form->State.Run, true);
            (form.get()->*handler)();
            QVERIFY(boxes.empty());
            QVERIFY(form->State.Run.Timer2Enabled);
            QVERIFY(form->Menus.File->isEnabled());
        }
    }

    void saveWritesAndResets()
    {
        // The file must exist beforehand, because Save refuses to create one, as
        // saveOnlyOverAnExistingFile shows. Its old content is no maze, so reading it back below
        // succeeds only if it was replaced.
        const QString path = WriteFile(QStringLiteral("save.maz"), "old");
        LoadSuspended(GoldenText);
        form->State.Run.ElapsedSeconds = 10.0f;
        Choose(path);
        form->Save_Click();
        QVERIFY2(boxes.empty(), boxes.empty() ? "" : qPrintable(boxes[0].text));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        MazeFileRecord back;
        MazeFileError err;
        QVERIFY2(ReadMazeFileText(bytes.toStdString(), back, err), err.Description.c_str());
        // The save takes three seconds off: 10 set above becomes 7, both in the written file and
        // in the form's own clock two lines below.
        QCOMPARE(back.ElapsedSeconds, 7.0f);
        QCOMPARE(back.Cells, GoldenRecord().Cells);
        QCOMPARE(form->State.Run.ElapsedSeconds, 7.0f);
        // After a successful save the run is over and the form is back in its specification mode.
        // A failed save must leave the mode alone.
        QCOMPARE(form->State.Maze.MazeState, std::int16_t(NewMaze));
        QCOMPARE(form->State.Mode, std::int16_t(SpecificationMode));
    }

    void saveOnlyOverAnExistingFile()
    {
        LoadSuspended(GoldenText);
        Choose(dir.filePath(QStringLiteral("new.maz")));
        form->Save_Click();
        QCOMPARE(int(boxes.size()), 1);
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("Error #  53 ")));
        // The refusal must not leave an empty or partial file behind.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("new.maz"))));
    }

    void saveAsCreates()
    {
        LoadSuspended(GoldenText);
        const QString path = dir.filePath(QStringLiteral("created.maz"));
        // Removes any earlier file of this name, so that the one found at the end was made by Save
        // As.
        QFile::remove(path);
        Choose(path);
        form->SaveAs_Click();
        QVERIFY(boxes.empty());
        QVERIFY(QFile::exists(path));
    }

    // A failed save leaves the previous file whole and takes no seconds off the clock.
    void failedSaveKeepsFileAndClock()
    {
        // The old content is known exactly, so the comparison below can prove that not one byte
        // changed.
        const QString path = WriteFile(QStringLiteral("keep.maz"), GoldenText);
        LoadSuspended(GoldenText);
        form->State.Run.ElapsedSeconds = 10.0f;
        // A state that could not be loaded again is not written.
        form->State.Maze.EntranceCell = 5;
        Choose(path);
        form->Save_Click();
        QCOMPARE(int(boxes.size()), 1);
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("Error #  31000 ")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(GoldenText));
        QCOMPARE(form->State.Run.ElapsedSeconds, 10.0f);
        // The counterpart of saveWritesAndResets: the run stays in navigation mode, so the player
        // can go on and try again.
        QCOMPARE(form->State.Mode, std::int16_t(NavigationMode));

        // A folder that does not exist.
        boxes.clear();
        // Replaces the entrance that was refused above, so that this time the folder is what the
        // save fails on.
        form->State.Maze.EntranceCell = 4;
        Choose(dir.filePath(QStringLiteral("no/such/folder/x.maz")));
        form->SaveAs_Click();
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Error #  76 was generated by Tanglery\rPath not found"));
        QCOMPARE(form->State.Run.ElapsedSeconds, 10.0f);
    }

    // A save that cannot write every byte (a file-size limit, a read-only file or folder): the
    // error box with the system's reason, the old file byte for byte, no temporary file, and the
    // run goes on with its clock. Each case runs failedWriteInChild in a child process, where
    // the limit can be lowered and the tests can run as an ordinary user.
    void failedWriteKeepsTheRunGoing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file-size limit") << "sizelimit";
        QTest::newRow("read-only file") << "readonlyfile";
        QTest::newRow("read-only folder") << "readonlyfolder";
    }
    void failedWriteKeepsTheRunGoing()
    {
        QFETCH(QString, kind);
        // The child as an ordinary user must reach the folder, wherever the checkout lies.
        const SharedTempDir shared;
        if (!shared.IsValid()) QSKIP(shared.Reason().c_str());
        const QString folder = QString::fromStdString(shared.Path());
        const QString path = QString::fromStdString(shared.FilePath("old.maz"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(GoldenText);
        old.close();
        QVERIFY(old.setPermissions(kind == "readonlyfile" ? QFileDevice::Permissions(0x4444)
                                                          : QFileDevice::Permissions(0x6666)));
        if (kind == "readonlyfolder") QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x5555)));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TANGLERY_CHILD_CASE"), kind);
        env.insert(QStringLiteral("TANGLERY_CHILD_FILE"), path);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("failedWriteInChild")});
        QVERIFY(child.waitForFinished(60000));
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : MazeFilesTest::failedWriteInChild()"), output.constData());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray(GoldenText));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"old.maz"}));
    }
    void failedWriteInChild()
    {
        const QString kind = qEnvironmentVariable("TANGLERY_CHILD_CASE");
        if (kind.isEmpty()) QSKIP("run in a child process by failedWriteKeepsTheRunGoing");
        const QString path = qEnvironmentVariable("TANGLERY_CHILD_FILE");
        LoadSuspended(GoldenText);
        QVERIFY(boxes.empty());
        form->State.Run.ElapsedSeconds = 10.0f;
        const std::int16_t state = form->State.Maze.MazeState;
        const std::vector<std::int32_t> cells = form->State.Maze.Cells;
        if (kind == "sizelimit") {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64, 64};
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        } else {
            // The folder this child made for the loaded file, removed while it still may: an
            // ordinary user could not, and it would stay behind in the temporary folder.
            QVERIFY(dir.remove());
            const std::string dropped = BecomeOrdinaryUser();
            QVERIFY2(dropped.empty(), dropped.c_str());
        }
        Choose(path);
        form->Save_Click();
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes[0].text, kind == "sizelimit"
                                    ? QStringLiteral("Error #  61 was generated by Tanglery\rDisk full")
                                    : QStringLiteral("Error #  70 was generated by Tanglery\rPermission denied"));
        // The run goes on where it was, its clock running again and not a second taken off.
        QCOMPARE(form->State.Mode, std::int16_t(NavigationMode));
        QCOMPARE(form->State.Maze.MazeState, state);
        QCOMPARE(form->State.Maze.Cells, cells);
        QCOMPARE(form->State.Run.ElapsedSeconds, 10.0f);
        QVERIFY(form->State.Run.Timer2Enabled);
        QVERIFY(form->Menus.File->isEnabled());
    }

    // Tests the text by itself and the one error that shows no box: a cancel passes through
    // ShowFileError silently, which is why cancelled dialogs leave boxes empty.
    void errorText()
    {
        MazeFileError e = MakeFileError(FileErrorNotFound);
        QCOMPARE(FileErrorText(e), QStringLiteral("Error #  53 was generated by Tanglery\rFile not found"));
        boxes.clear();
        ShowFileError(*form, MakeFileError(CancelError));
        QVERIFY(boxes.empty());
    }
};

// Starts a full application with a GUI, which the form's widgets need.
QTEST_MAIN(MazeFilesTest)
#include "control_mazefiles_test.moc"
