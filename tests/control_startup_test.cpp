// Start-up through the title window's tick, the refusal of a display without a palette, and the
// exit question.

#include "MazeFormProbe.h"
#include "control/MazeTitleForm.h"
#include "control/Startup.h"
#include "platform/Assets.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/System.h"
#include "views/apple/AppleForm.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include <QtTest>
#include <bit>
#include <cstdio>
#include <unistd.h>

// Drives the game's start and end through its real windows, without waiting for timers or for a
// person at a message box. A responder installed before each run records the message boxes asked
// for and replies with the answer the test has chosen, so each test counts and reads the recorded
// requests afterwards. The program tests start TangleryProgram, fire the title window's timer by
// hand and then look at the main window; others build a MazeForm alone and call Form_Load
// themselves. The data test checks CheckGameData against temporary folders and what it writes on
// standard error.
class StartupTest : public QObject {
    Q_OBJECT
private:
    // Requests in the order they were made. Emptied before each data row too, so a size of 1 means
    // one box in this row.
    QList<MsgBoxRequest> boxes;
    // Read when a box is asked for, not when the responder is installed. init leaves it alone, so
    // a test that depends on the reply sets it before the call that asks.
    MsgBoxResult answer = MsgBoxResult::Ok;

private slots:
    void init()
    {
        boxes.clear();
        SetMsgBoxResponderForTest([this](const MsgBoxRequest &r) {
            boxes.append(r);
            return answer;
        });
        SetSystemPaletteSizeForTest(-1);
    }
    void cleanup()
    {
        // Replaces the lambda that captured this, so no box asked for later calls back into the
        // test object.
        SetMsgBoxResponderForTest({});
        SetSystemPaletteSizeForTest(-1);
    }

    void titleTickLoadsTheSpecificationForm()
    {
        TangleryProgram program;
        int ends = 0;
        program.OnEnd = [&] { ++ends; };
        program.Start();
        MazeTitleForm *title = program.Title();
        QVERIFY(title);
        QVERIFY(title->isVisible());
        QCOMPARE(title->ClientArea()->size(), QSize(485, 269));
        // The four seconds are only read, never waited for: FireForTest below makes the tick
        // happen at once.
        QVERIFY(title->Timer1.Running());
        QCOMPARE(title->Timer1.Interval(), 4000);
        QVERIFY(!program.Main());

        // Every window of the game, menus and message boxes too, takes the game's own font.
        QCOMPARE(QApplication::font().family(), GameFont(QStringLiteral("MS Sans Serif"), 8.25, false).family());

        // The load has finished when this returns, so the main window can be checked straight
        // away. The title pointer must not be used from here on.
        QVERIFY(title->Timer1.FireForTest());
        QVERIFY(!program.Title()); // unloaded by the main window's load
        MazeForm *f = program.Main();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(boxes.isEmpty());
        QCOMPARE(ends, 0);

        QCOMPARE(f->Caption(), QStringLiteral("Tanglery Maze Specifications"));
        QCOMPARE(f->WidthTwips(), 5265);
        QCOMPARE(f->HeightTwips(), 5230);
        QVERIFY(f->Spec.Option1->isChecked());
        QVERIFY(f->Spec.Check1->isChecked() && f->Spec.Check4->isChecked());
        QVERIFY(!f->Spec.Check2->isChecked() && !f->Spec.Check3->isChecked());
        for (QCheckBox *c : {f->Spec.Check1, f->Spec.Check2, f->Spec.Check3, f->Spec.Check4}) QVERIFY(c->isEnabled());
        for (DimensionBox *b : {f->Spec.Text1, f->Spec.Text2, f->Spec.Text3}) {
            QVERIFY(b->isEnabled());
            QCOMPARE(b->Text(), QString());
        }
        // focusWidget of the window names the child that would have the keys, so this holds even
        // when the window is not the active one.
        QCOMPARE(f->focusWidget(), static_cast<QWidget *>(f->Spec.Text1));
        QCOMPARE(f->Spec.Label4->text(), QStringLiteral("(3 to 50 Cells)"));
        QCOMPARE(f->Spec.Label5->text(), QStringLiteral("(3 to 35 Cells)"));
        QCOMPARE(f->Spec.Label6->text(), QStringLiteral("(1 to 10 Levels)"));
        QVERIFY(!f->Menus.SaveMaze->isEnabled());
        QVERIFY(!f->Menus.Generate->isEnabled());
        QVERIFY(!f->Menus.Convert->isEnabled());
        for (QAction *a : {f->Menus.File, f->Menus.LoadMaze, f->Menus.LoadSuspended, f->Menus.LoadRefreshed,
                           f->Menus.Exit, f->Menus.Help})
            QVERIFY(a->isEnabled());
        QVERIFY(f->Spec.Shape1->isVisible());
        QVERIFY(!MazeFormProbe::Picture1(*f)->isVisible());
        QVERIFY(!MazeFormProbe::Marker(*f)->Visible() && !MazeFormProbe::Predator(*f)->Visible());

        // Timers: the start check runs, the clock (running in the design) was stopped.
        QVERIFY(MazeFormProbe::Timer1(*f).Running());
        QCOMPARE(MazeFormProbe::Timer1(*f).Interval(), 500);
        QVERIFY(!MazeFormProbe::Timer2(*f).Enabled());
        QVERIFY(!f->State.Run.Timer2Enabled);
        for (GameTimer *t : {MazeFormProbe::TimerNamed(*f, QStringLiteral("Buzz")), &MazeFormProbe::HazardTimer(*f),
                             &MazeFormProbe::MazeExit(*f), MazeFormProbe::TimerNamed(*f, QStringLiteral("Walk")),
                             MazeFormProbe::TimerNamed(*f, QStringLiteral("Wolf1Running"))})
            QVERIFY(!t->Enabled());

        // The values of the load.
        const QImage light(AssetPath(QStringLiteral("LightHole.png")));
        const QImage dark(AssetPath(QStringLiteral("DarkHole.png")));
        QVERIFY(!light.isNull() && !dark.isNull());
        // The expected colours are read from the same pictures at pixel (5, 5), so repainted
        // pictures need no new numbers here as long as those two pixels still differ.
        QCOMPARE(f->State.LightHoleColor, RgbToBgr(light.pixel(5, 5)));
        QCOMPARE(f->State.DarkHoleColor, RgbToBgr(dark.pixel(5, 5)));
        QVERIFY(f->State.LightHoleColor != f->State.DarkHoleColor);
        QCOMPARE(f->State.UpDownColor, GameColor(0x00D71EA9));
        QCOMPARE(f->State.PaletteDisplay, std::int16_t(-1));
        // QCOMPARE takes nearly equal floats as equal. Comparing the bits pins the exact value,
        // while the next line is content with the near match.
        QCOMPARE(std::bit_cast<std::uint32_t>(f->State.WalkThruSecondsPerMove), std::uint32_t(0x3F8BA2F0));
        QCOMPARE(f->State.IceFlowSecondsPerMove, 0.6f);
        QCOMPARE(f->State.Maze.MazeState, std::int16_t(NewMaze));
        QCOMPARE(f->State.Mode, std::int16_t(SpecificationMode));

        // Centred on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // 351 pixels is the 5265 twips checked above at 15 twips to the pixel. On a screen 1920
        // wide the left edge is (1920 - 351) / 2 = 784; the one pixel of slack allows for
        // rounding.
        QVERIFY(qAbs(f->x() - (screen.width() - 351) / 2) <= 1);
    }

    void noPaletteRefusesToRun()
    {
        // Set before the tick, which is when the refusal comes. The same path with -1 loads the
        // main window and shows no box.
        SetSystemPaletteSizeForTest(0);
        TangleryProgram program;
        int ends = 0;
        program.OnEnd = [&] { ++ends; };
        program.Start();
        MazeTitleForm *title = program.Title();
        QVERIFY(title->Timer1.FireForTest());
        QCOMPARE(boxes.size(), 1);
        const MsgBoxRequest &box = boxes.first();
        QCOMPARE(box.buttons, MsgBoxButtons::OkOnly);
        QCOMPARE(box.title, QString(20, ' ') + "Unable To Run Tanglery!");
        // Lines are parted by a carriage return alone. With a line feed as well, the split below
        // would leave it at the head of the next line.
        QVERIFY(!box.text.contains(QChar(10)));
        const QStringList lines = box.text.split(QChar(13));
        // The leading spaces belong to the text and are compared with it.
        const QStringList expected = {
            QString(45, ' ') + "Sorry!",
            "",
            QString(10, ' ') + "Tanglery will only run in 256 Color palette mode!",
            "",
            "To run in 256 Color palette mode:",
            "   (1) Click the Start button on the System taskbar.",
            "   (2) Click the Settings option on the Start menu.",
            "   (3) Click the Control Panel option on the Settings menu.",
            "   (4) Double click the Display icon on the Control Panel display.",
            "   (5) Click the Settings tab on the Properties Display form.",
            "   (6) Find the Color Palette box on the Settings tab.",
            "   (7) Click the Down Arrow button in the Color Palette box to",
            "           display the list of color palette mode options.",
            "   (8) Click on the 256 Color list item.",
            "   (9) Click on the OK button or Apply button.",
            " (10) Click the Yes button on the System Settings Change box.",
        };
        // Five lines before the steps, ten steps, and one more because step 7 runs over two lines.
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines, expected);
        QCOMPARE(ends, 1);
        QVERIFY(program.Ended());
        QVERIFY(!program.Main()); // nothing else is loaded
        // The title timer does not tick again.
        QVERIFY(!title->Timer1.Enabled());
        // The title window is still there to ask, because only the main window's load unloads it.
        // FireForTest returns false for a stopped timer and runs nothing, so the box count stays
        // at 1.
        QVERIFY(!title->Timer1.FireForTest());
        QCOMPARE(boxes.size(), 1);
    }

    // Both answers on both forms: the question is the same, but the box takes its title from the
    // form's caption at that moment.
    void exitQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("navigation");
        QTest::newRow("No on the specification form") << false << false;
        QTest::newRow("Yes on the specification form") << true << false;
        QTest::newRow("No in navigation") << false << true;
        QTest::newRow("Yes in navigation") << true << true;
    }

    void exitQuestion()
    {
        QFETCH(bool, yes);
        QFETCH(bool, navigation);
        TangleryProgram program;
        int ends = 0;
        program.OnEnd = [&] { ++ends; };
        program.Start();
        QVERIFY(program.Title()->Timer1.FireForTest());
        MazeForm *f = program.Main();
        if (navigation) {
            f->State.Maze.MazeLength = 5;
            f->State.Maze.MazeWidth = 5;
            f->State.Maze.MazeDepth = 1;
            // Timer1 is running after the load. Stopped here, it cannot tick in the middle of a
            // navigation that was set up by hand.
            MazeFormProbe::Timer1(*f).SetEnabled(false);
            f->Nav.StartNavigation();
        }
        // Kept from before the question, to check both the title of the box and, after No, that
        // the caption has not changed.
        const QString caption = f->Caption();
        // Must come before Exit_Click, since the responder replies within that call.
        answer = yes ? MsgBoxResult::Yes : MsgBoxResult::No;
        f->Exit_Click();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Do you really want to exit Tanglery?"));
        QCOMPARE(boxes[0].buttons, MsgBoxButtons::YesNoQuestion);
        QCOMPARE(boxes[0].title, caption);
        QCOMPARE(caption, navigation ? QStringLiteral("Tanglery Maze Navigation")
                                     : QStringLiteral("Tanglery Maze Specifications"));
        // No leaves everything as it was: the window stays, the program has not ended and the
        // apple view keeps its pictures.
        if (!yes) {
            QVERIFY(f->isVisible());
            QCOMPARE(ends, 0);
            QVERIFY(!MazeFormProbe::ProgramEnded(*f));
            QCOMPARE(f->Caption(), caption);
            QVERIFY(f->Views.Get(AppleView).PicturesLoaded());
            return;
        }
        // Yes ends the program exactly once. The main window is hidden but not destroyed, so its
        // views and timers can still be examined through f.
        QCOMPARE(ends, 1);
        QVERIFY(MazeFormProbe::ProgramEnded(*f));
        QVERIFY(!f->isVisible());
        QVERIFY(!f->Views.Get(AppleView).PicturesLoaded() && !f->Views.Get(IceFlowView).PicturesLoaded() &&
                !f->Views.Get(WalkThruView).PicturesLoaded());
        QVERIFY(f->Spec.Option1->isChecked());
        for (GameTimer *t : {&MazeFormProbe::Timer1(*f), &MazeFormProbe::Timer2(*f),
                             MazeFormProbe::TimerNamed(*f, QStringLiteral("Buzz")), &MazeFormProbe::HazardTimer(*f),
                             MazeFormProbe::TimerNamed(*f, QStringLiteral("Walk")), &MazeFormProbe::MazeExit(*f)})
            QVERIFY(!t->Enabled());
        // The window's close box after the end asks nothing more.
        f->close();
        QCOMPARE(boxes.size(), 1);
    }

    void closeBoxAsksTheSameQuestion()
    {
        TangleryProgram program;
        program.Start();
        QVERIFY(program.Title()->Timer1.FireForTest());
        MazeForm *f = program.Main();
        answer = MsgBoxResult::No;
        // close() returns false when the window refuses to close, which is what No must bring
        // about.
        QVERIFY(!f->close());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Tanglery Maze Specifications"));
        QVERIFY(f->isVisible());
    }

    void noBringsTheAppleBuzzBack_data()
    {
        QTest::addColumn<int>("viewpoint");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<bool>("buzzOn");
        QTest::addColumn<int>("interval"); // the buzz's interval afterwards
        // The interval goes back to 500 only when the apple view is selected, the mode is
        // navigation and the buzz is on. Each row below drops one of the three and keeps 8500.
        QTest::newRow("apple view with buzz") << 2 << true << true << 500;
        QTest::newRow("apple view without buzz") << 2 << true << false << 8500;
        QTest::newRow("apple selected on the specification form") << 2 << false << true << 8500;
        QTest::newRow("overhead view") << 1 << true << true << 8500;
    }

    void noBringsTheAppleBuzzBack()
    {
        QFETCH(int, viewpoint);
        QFETCH(bool, navigation);
        QFETCH(bool, buzzOn);
        QFETCH(int, interval);
        MazeForm f;
        // No TangleryProgram here, so the load that the title's tick would set off is called
        // directly.
        f.Form_Load();
        (viewpoint == 2 ? f.Spec.Option2 : f.Spec.Option1)->setChecked(true);
        f.State.Mode = navigation ? NavigationMode : SpecificationMode;
        // A value other than 500, so that a reset can be told from an interval nobody touched.
        MazeFormProbe::TimerNamed(f, QStringLiteral("Buzz"))->SetInterval(8500);
        MazeFormProbe::TimerNamed(f, QStringLiteral("Buzz"))->SetEnabled(buzzOn);
        answer = MsgBoxResult::No;
        // False means the form stays loaded.
        QVERIFY(!f.Form_QueryUnload());
        QCOMPARE(MazeFormProbe::TimerNamed(f, QStringLiteral("Buzz"))->Interval(), interval);
        // Only the interval may change: a buzz that was off must not be switched on by answering
        // No.
        QCOMPARE(MazeFormProbe::TimerNamed(f, QStringLiteral("Buzz"))->Enabled(), buzzOn);
    }
    void missingDataSaysWhereItLooked_data()
    {
        // The data folders: "none" (two folders that do not exist), "all", "all but" the files
        // named, "split" (the pictures in the first, the sounds in the second).
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("said"); // %1: the number of the game's pictures and sounds
        QTest::newRow("no data folder") << "none" << QStringList() << false << "its pictures and sounds are missing";
        QTest::newRow("all there") << "all" << QStringList() << true << "";
        QTest::newRow("one picture missing")
            << "all but" << QStringList{"title.png"} << false << "one of its pictures and sounds is missing: title.png";
        // laugh.wav is named first although the row lists title.png first. CheckGameData never
        // sees the row, only the folders, so the order is its own.
        QTest::newRow("two missing") << "all but" << QStringList{"title.png", "laugh.wav"} << false
                                     << "2 of its %1 pictures and sounds are missing, the first laugh.wav";
        QTest::newRow("over two folders") << "split" << QStringList() << true << "";
    }
    void missingDataSaysWhereItLooked()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, left);
        QFETCH(bool, starts);
        QFETCH(QString, said);
        // A misspelt name would leave no file out, and the row would then test a complete folder.
        for (const QString &name : left) QVERIFY(AssetNames().contains(name));
        // Only the row with a place marker is filled in, because arg() on a text without one
        // prints a warning.
        if (said.contains("%1")) said = said.arg(AssetNames().size());
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Neither folder exists until mkpath below makes it, which is all the "none" rows need.
        // The temporary root takes everything away at the end.
        const QStringList folders{root.filePath("prefix/share/tanglery"), root.filePath("usr/share/tanglery")};
        // The links below assume that all the assets lie in the same folder as title.png.
        const QString source = QFileInfo(AssetPath("title.png")).absolutePath();
        if (data != "none") {
            for (const QString &folder : folders) QVERIFY(QDir().mkpath(folder));
            for (const QString &name : AssetNames()) {
                if (left.contains(name)) continue;
                // The second folder gets files only in the "split" row, and only the sounds: there
                // title.png goes to the first and laugh.wav to the second. In the other rows it
                // exists but stays empty.
                const QString &folder = data == "split" && name.endsWith(".wav") ? folders[1] : folders[0];
                QVERIFY(QFile::link(source + "/" + name, folder + "/" + name));
            }
        }
        // What the game writes on standard error goes to a file meanwhile.
        QTemporaryFile errors;
        // The file has no descriptor to hand to dup2 until it is open.
        QVERIFY(errors.open());
        // Sends out what is already buffered, so that it does not land in the file.
        std::fflush(stderr);
        // Keeps a way back to the real standard error. A failing QVERIFY returns from the
        // function, so no check may stand between here and the restoring dup2; the result is held
        // in ok and compared afterwards.
        const int keep = ::dup(2);
        ::dup2(errors.handle(), 2);
        const bool ok = CheckGameData(folders);
        // Must come before descriptor 2 is restored, or buffered text would miss the file.
        std::fflush(stderr);
        ::dup2(keep, 2);
        ::close(keep);
        // Descriptor 2 shared its file position with this file, so the position now stands after
        // the text written.
        errors.seek(0);
        const QString written = QString::fromUtf8(errors.readAll());

        QCOMPARE(ok, starts);
        if (starts) {
            QVERIFY(boxes.isEmpty());
            QCOMPARE(written, QString());
            return;
        }
        QCOMPARE(boxes.size(), 1);
        const MsgBoxRequest &box = boxes.first();
        QCOMPARE(box.title, QString("Tanglery"));
        QCOMPARE(box.buttons, MsgBoxButtons::OkOnly);
        // Compared whole, so the message is a single line. With title.png missing, the part before
        // the folders reads "tanglery: cannot start: one of its pictures and sounds is missing:
        // title.png; it looked in ".
        QCOMPARE(written, "tanglery: cannot start: " + said + "; it looked in " + folders.join(", ") + "\n");
        // The text as asked for breaks its lines with carriage returns; shownText, checked below,
        // has line feeds, with each folder on a line of its own behind six spaces.
        QVERIFY2(box.text.startsWith("Tanglery cannot start: " + said + ".\r"), qPrintable(box.text));
        for (const QString &folder : folders)
            QVERIFY2(box.shownText.contains("\n      " + folder + "\n"), qPrintable(folder));
    }
    void markerClickGivesTheKeysBackToTheCanvas()
    {
        MazeForm f;
        f.Form_Load();
        f.activateWindow();
        // Fails here, and not at the focus check, if the window never becomes active.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.State.Maze.MazeLength = 5;
        f.State.Maze.MazeWidth = 5;
        f.State.Maze.MazeDepth = 1;
        MazeFormProbe::Timer1(f).SetEnabled(false);
        f.Nav.StartNavigation();
        MazeFormProbe::Marker(f)->SetVisible(true);
        // A disabled widget does not react to mouse clicks.
        MazeFormProbe::Marker(f)->SetEnabled(true);
        MazeFormProbe::Marker(f)->raise();
        f.Spec.Text1->setEnabled(true);
        // The focus is first put somewhere else, so the last check passes only if the click itself
        // moves it. A disabled box could not take the focus, hence the line above.
        f.Spec.Text1->setFocus();
        QTest::mouseClick(MazeFormProbe::Marker(f), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(f.focusWidget(), static_cast<QWidget *>(MazeFormProbe::Picture1(f)));
    }
};

// Creates the QApplication that the windows need. The moc file is included because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(StartupTest)
#include "control_startup_test.moc"
