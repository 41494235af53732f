// The game on a desktop: drawn at whole-number scales only (the pixel font and the pictures stay
// evenly formed at 1.25 and 1.5), named "tanglery" whatever its program file is called, and
// every fixed window and message box asking for no minimise or maximise button.
//
// A scale must be set before the application object exists, so the grabs at each scale and the
// program's identity are taken by this program run again as a child ("--child ...").
#include "MazeFormProbe.h"
#include "control/MazeTitleForm.h"
#include "control/ProgressForm.h"
#include "control/Startup.h"
#include "help/HelpSystem.h"
#include "help/TangleryHelp.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/DisplayScale.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

// The child: "--child grab FILE" saves the specification form as the screen shows it;
// "--child identity" prints the names Qt sees.
int RunChild(int argc, char **argv)
{
    // main calls this only with at least three arguments, so argv[2] exists.
    const QByteArray what = argv[2];
    // Qt is shown the program name alone and so does not see "--child" and what follows.
    // QApplication keeps a reference to this count, which therefore has to outlive it.
    int qtArgc = 1;
    if (what == "grab" && argc == 4) {
        // As the game starts: the scales made whole, the title window, then at its tick the
        // specification form.
        UseWholeDisplayScales();
        QApplication app(qtArgc, argv);
        TangleryProgram program;
        program.Start();
        // Firing the timer by hand replaces the wait for the title window's tick. The order of the
        // conditions matters, since the main form is looked for only after that tick. Status 3
        // means the start failed, 1 below that the picture could not be saved.
        if (!program.Title() || !program.Title()->Timer1.FireForTest() || !program.Main()) return 3;
        MazeForm &form = *program.Main();
        // grab() draws at the form's device pixel ratio, so at scale 2 the picture has twice the
        // form's width and height in pixels.
        const QImage image = form.grab().toImage();
        // DesktopTest::Grab reads the number after the space; change both together.
        std::printf("scale %g\n", form.devicePixelRatioF());
        form.StopAllTimers();
        MazeFormProbe::Timer1(form).SetEnabled(false);
        return image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    if (what == "identity") {
        PrepareDesktopIdentity();
        // The identity is set in two steps, one before the application object exists and one after
        // it; the lines printed below show what both leave behind.
        QApplication app(qtArgc, argv);
        UseDesktopIdentity();
        const auto line = [](const char *key, const QString &value) { std::printf("%s=%s\n", key, qPrintable(value)); };
        line("application", QCoreApplication::applicationName());
        line("organisation", QCoreApplication::organizationName());
        line("domain", QCoreApplication::organizationDomain());
        line("desktop", QGuiApplication::desktopFileName());
        line("instance", qEnvironmentVariable("RESOURCE_NAME"));
        line("config", QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        line("data", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        line("cache", QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
        // A QSettings made without arguments takes its file from the organisation and application
        // names, so they must be set by now.
        line("settings", QSettings().fileName());
        QStringList sizes;
        for (const QSize &size : QApplication::windowIcon().availableSizes()) sizes << QString::number(size.width());
        line("icon", sizes.join(','));
        return 0;
    }
    // An unknown word ends here, and so does "grab" with a missing or surplus file name.
    return 2;
}

struct ChildResult {
    // -1 stands for a child that did not start, did not finish in time or crashed, as opposed to
    // the statuses RunChild returns.
    int code = -1;
    QByteArray out;
    QByteArray err;
};

ChildResult RunAsChild(const QString &program, const QStringList &arguments, const QMap<QString, QString> &env)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These entries are added to the inherited environment or replace what it holds; a variable
    // cannot be taken out this way.
    for (auto it = env.begin(); it != env.end(); ++it) environment.insert(it.key(), it.value());
    child.setProcessEnvironment(environment);
    child.start(program, QStringList{"--child"} + arguments);
    ChildResult result;
    if (!child.waitForFinished(60000)) return result;
    // The exit code of a crashed process is not meaningful, so it is not passed on.
    result.code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.out = child.readAllStandardOutput();
    result.err = child.readAllStandardError();
    return result;
}

// The flags of a window that must show no minimise or maximise button.
void VerifyFixedWindow(QWidget *window, Qt::WindowType type, const char *name)
{
    // A failed QVERIFY2 returns from this helper only. The calling test goes on, so it must itself
    // guard a pointer that may be null.
    QVERIFY2(window, name);
    const Qt::WindowFlags flags = window->windowFlags();
    // The type is compared as a whole because the types share bits: Qt::Dialog contains the bit of
    // Qt::Window, so testFlag(Qt::Window) would accept a dialog as well.
    QVERIFY2((flags & Qt::WindowType_Mask) == type, name);
    QVERIFY2(flags.testFlag(Qt::CustomizeWindowHint), name); // only the buttons asked for
    QVERIFY2(flags.testFlag(Qt::WindowTitleHint) && flags.testFlag(Qt::WindowCloseButtonHint), name);
    QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint), name);
    QVERIFY2(!flags.testFlag(Qt::WindowFullscreenButtonHint), name);
    // Equal minimum, maximum and current sizes leave no room for resizing at the border either.
    QVERIFY2(window->minimumSize() == window->maximumSize() && window->minimumSize() == window->size(), name);
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private:
    // Holds the pictures, the screen descriptions and the copied program for all the slots, and is
    // deleted with the test object.
    QTemporaryDir work;
    // The reference pictures, taken when a row first needs them, so that rows with the same whole
    // scale share one child run.
    QMap<int, QImage> wholeGrabs; // by scale
    QImage Grab(const QMap<QString, QString> &env, double *scale);

private slots:
    void wholeScaleText_data();
    void wholeScaleText();
    void fractionalScalesDrawAtWholeScales_data();
    void fractionalScalesDrawAtWholeScales();
    void identityWhateverTheProgramIsCalled_data();
    void identityWhateverTheProgramIsCalled();
    void fixedWindowsAskForNoMinimiseOrMaximise();
    void messageBoxesAskForNoMinimiseOrMaximise();
};

// The rule in these rows: a positive number goes to the nearest whole number, halves upwards, and
// not below 1; text that is not a positive number comes back unchanged.
void DesktopTest::wholeScaleText_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("whole");
    QTest::newRow("1") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1") << QByteArray("1");
    QTest::newRow("1.25") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1.25") << QByteArray("1");
    QTest::newRow("1.5") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1.5") << QByteArray("2");
    QTest::newRow("1.75") << QByteArray("QT_SCALE_FACTOR") << QByteArray("1.75") << QByteArray("2");
    // A half has to go up here too: rounding halves to the even neighbour would give 2 for 2.5,
    // although it also gives 2 for 1.5.
    QTest::newRow("2.5") << QByteArray("QT_SCALE_FACTOR") << QByteArray("2.5") << QByteArray("3");
    // Plain rounding would make this 0, a scale at which nothing could be drawn.
    QTest::newRow("below 1") << QByteArray("QT_SCALE_FACTOR") << QByteArray("0.4") << QByteArray("1");
    QTest::newRow("blanks") << QByteArray("QT_SCALE_FACTOR") << QByteArray(" 1.5 ") << QByteArray("2");
    QTest::newRow("not a number") << QByteArray("QT_SCALE_FACTOR") << QByteArray("big") << QByteArray("big");
    QTest::newRow("negative") << QByteArray("QT_SCALE_FACTOR") << QByteArray("-2") << QByteArray("-2");
    QTest::newRow("empty") << QByteArray("QT_SCALE_FACTOR") << QByteArray("") << QByteArray("");
    QTest::newRow("screens by order") << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("1.25;1.5;2")
                                      << QByteArray("1;2;2");
    // The screen's name and the equals sign stay as given; only the number behind them is rounded.
    QTest::newRow("screens by name") << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("HDMI-1=1.5;DP-2=2.5")
                                     << QByteArray("HDMI-1=2;DP-2=3");
    // An unreadable entry is left alone and does not keep the next one from being rounded, 1.75 to
    // 2.
    QTest::newRow("screens, a bad entry")
        << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("eDP-1=x;1.75") << QByteArray("eDP-1=x;2");
}

void DesktopTest::wholeScaleText()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, whole);
    QCOMPARE(variable == "QT_SCALE_FACTOR" ? WholeScale(given) : WholeScreenScales(given), whole);
}

QImage DesktopTest::Grab(const QMap<QString, QString> &env, double *scale)
{
    // Numbers the files, so that a later grab does not overwrite an earlier one.
    static int grabs = 0;
    const QString file = work.filePath(QString("grab-%1.png").arg(++grabs));
    const ChildResult r = RunAsChild(QCoreApplication::applicationFilePath(), {"grab", file}, env);
    // On failure the caller gets a null image and its scale is left untouched, so it should check
    // the image or start from a scale that cannot match.
    if (r.code != 0) {
        qWarning("child: %s", r.err.constData());
        return {};
    }
    // For example "scale 2" and its newline: the part after the first space, trimmed, gives 2.
    if (scale) *scale = QString::fromLatin1(r.out).section(' ', 1).trimmed().toDouble();
    // One common pixel format, so that comparing two grabs is about their colours and not about
    // how the files were stored.
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

void DesktopTest::fractionalScalesDrawAtWholeScales_data()
{
    // How a scale reaches Qt: QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, or the screen's dots per
    // inch (Xft.dpi on X11; the offscreen screen's logicalDpi here); "policy" is
    // QT_SCALE_FACTOR_ROUNDING_POLICY.
    QTest::addColumn<QString>("variable");
    // For "dpi", which is no environment variable but a mark for the test below, this is the
    // screen's dots per inch; otherwise it is the variable's text.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("policy");
    QTest::addColumn<int>("whole");
    QTest::newRow("QT_SCALE_FACTOR 1.25") << "QT_SCALE_FACTOR"
                                          << "1.25"
                                          << "" << 1;
    QTest::newRow("QT_SCALE_FACTOR 1.5") << "QT_SCALE_FACTOR"
                                         << "1.5"
                                         << "" << 2;
    QTest::newRow("QT_SCALE_FACTOR 1.75") << "QT_SCALE_FACTOR"
                                          << "1.75"
                                          << "" << 2;
    QTest::newRow("QT_SCALE_FACTOR 2.5") << "QT_SCALE_FACTOR"
                                         << "2.5"
                                         << "" << 3;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS 1.25") << "QT_SCREEN_SCALE_FACTORS"
                                                  << "1.25"
                                                  << "" << 1;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS 1.5") << "QT_SCREEN_SCALE_FACTORS"
                                                 << "1.5"
                                                 << "" << 2;
    // With a base of 96 dots per inch, 120 is a scale of 120 / 96 = 1.25, which goes down to 1.
    QTest::newRow("120 dpi") << "dpi"
                             << "120"
                             << "" << 1;
    // 144 / 96 = 1.5, which goes up to 2.
    QTest::newRow("144 dpi") << "dpi"
                             << "144"
                             << "" << 2;
    // PassThrough asks Qt to keep 1.5 as it is; the form must still come out at 2.
    QTest::newRow("144 dpi, pass-through asked") << "dpi"
                                                 << "144"
                                                 << "PassThrough" << 2;
}

void DesktopTest::fractionalScalesDrawAtWholeScales()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, policy);
    QFETCH(int, whole);
    QVERIFY(work.isValid());
    // Made on demand, not in a slot of its own, so a single row can also be run alone.
    if (!wholeGrabs.contains(whole)) {
        double scale = 0;
        wholeGrabs[whole] = Grab({{"QT_SCALE_FACTOR", QString::number(whole)}}, &scale);
        // The reference has to be at the scale it stands for, or the comparison at the end would
        // prove nothing.
        QCOMPARE(scale, double(whole));
        QVERIFY(!wholeGrabs[whole].isNull());
    }
    QMap<QString, QString> env;
    if (variable == "dpi") {
        const QString config = work.filePath("screen-" + value + ".json");
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1200,
                                  "logicalDpi": %1, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(value)
                       .toUtf8());
        // Closing writes out what is still buffered; the child would otherwise find an empty or
        // partial description.
        file.close();
        env["QT_QPA_PLATFORM"] = "offscreen:configfile=" + config;
    } else {
        env[variable] = value;
    }
    if (!policy.isEmpty()) env["QT_SCALE_FACTOR_ROUNDING_POLICY"] = policy;
    double scale = 0;
    const QImage grab = Grab(env, &scale);
    QVERIFY(!grab.isNull());
    // Checked before the pixels, so that a wrong scale is reported as such and not merely as a
    // different picture.
    QCOMPARE(scale, double(whole));
    // Pixel for pixel the form at the whole scale: every glyph of every caption (menu bar,
    // frames, option buttons, check boxes, range labels) and every line keeps its shape.
    QCOMPARE(grab.size(), wholeGrabs[whole].size());
    QVERIFY(grab == wholeGrabs[whole]);
}

void DesktopTest::identityWhateverTheProgramIsCalled_data()
{
    QTest::addColumn<QString>("userInstance"); // RESOURCE_NAME as the user set it, or none
    QTest::addColumn<QString>("instance");
    // Without a RESOURCE_NAME of the user's the program supplies its own; in the next row the
    // user's must survive.
    QTest::newRow("as installed") << ""
                                  << "tanglery";
    QTest::newRow("the user's own instance name") << "mine"
                                                  << "mine";
}

void DesktopTest::identityWhateverTheProgramIsCalled()
{
    QFETCH(QString, userInstance);
    QFETCH(QString, instance);
    // A copy of the program named "stripped", alone in a folder with no data beside it.
    QVERIFY(work.isValid());
    const QString copy = work.filePath("bin/stripped");
    QVERIFY(QDir().mkpath(work.filePath("bin")));
    // The second row uses the copy made by the first.
    if (!QFileInfo::exists(copy)) {
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // RunAsChild would not do here, since it can start neither without an inherited RESOURCE_NAME
    // nor with one variable surely absent.
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whoever runs the tests may have this set, and the first row would then see that value in
    // place of the program's own.
    environment.remove("RESOURCE_NAME");
    if (!userInstance.isEmpty()) environment.insert("RESOURCE_NAME", userInstance);
    probe.setProcessEnvironment(environment);
    probe.start(copy, {"--child", "identity"});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    QMap<QString, QString> seen;
    // Split at the first equals sign only: "config=/a=b" gives the key "config" and the value
    // "/a=b".
    for (const QString &line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        seen[line.section('=', 0, 0)] = line.section('=', 1);
    QCOMPARE(seen["application"], QString("tanglery")); // X11's window class, Qt's folders
    QCOMPARE(seen["organisation"], QString("tanglery"));
    QCOMPARE(seen["domain"], QString("example.org"));
    QCOMPARE(seen["desktop"], QString("tanglery")); // matched to tanglery.desktop
    QCOMPARE(seen["instance"], instance);           // X11's instance name
    // The name comes twice because Qt puts the organisation's folder first and the application's
    // inside it.
    for (const char *key : {"config", "data", "cache"})
        QVERIFY2(seen[key].endsWith("/tanglery/tanglery"), qPrintable(seen[key]));
    QVERIFY2(seen["settings"].endsWith("/tanglery/tanglery.conf"), qPrintable(seen["settings"]));
    // The file name must not leak into any of the values, including those compared one by one
    // above.
    for (const QString &value : seen) QVERIFY2(!value.contains("stripped"), qPrintable(value));
    // The window icon is built in: the copy has no data folder and still has it at every size.
    QCOMPARE(seen["icon"], QString("16,32,48,64,128,256"));
}

void DesktopTest::fixedWindowsAskForNoMinimiseOrMaximise()
{
    MazeForm form;
    form.SetHelp(MakeHelp(form));
    form.Form_Load();
    // Stopped so that it cannot fire into the checks that follow.
    MazeFormProbe::Timer1(form).SetEnabled(false);
    VerifyFixedWindow(&form, Qt::Window, "specification form");

    form.State.Maze.MazeLength = 5;
    form.State.Maze.MazeWidth = 5;
    form.State.Maze.MazeDepth = 1;
    form.State.Maze.MazeState = NewMaze;
    // The same form object now serves as the navigation window, so its flags and size are checked
    // a second time after the change.
    form.Nav.StartNavigation();
    VerifyFixedWindow(&form, Qt::Window, "navigation window");

    // Although it has the form as its parent, it must be a window of its own and not a child
    // widget inside the form.
    ProgressForm progress(form.State.Maze, &form);
    VerifyFixedWindow(&progress, Qt::Window, "progress window");

    form.HelpTanglery_Click();
    TangleryHelp *help = nullptr;
    // The click handler hands back no pointer, so the help window is looked for among the
    // application's top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<TangleryHelp *>(w)) help = h;
    VerifyFixedWindow(help, Qt::Window, "contextual-help window");
    // A missing window has already been recorded as a failure by the helper, which returned only
    // from itself.
    if (help) {
        help->Timer1.SetEnabled(false);
        help->close();
    }
    form.StopAllTimers();

    // The title window has no border at all.
    MazeTitleForm title;
    QVERIFY(title.windowFlags().testFlag(Qt::FramelessWindowHint));
}

void DesktopTest::messageBoxesAskForNoMinimiseOrMaximise()
{
    // The game's boxes, and the file dialog's own box for a missing file.
    int checked = 0;
    // Queued before MsgBox is called, because that call blocks until the box is closed; the lambda
    // runs from the box's own event loop.
    QTimer::singleShot(0, [&] {
        VerifyFixedWindow(QApplication::activeModalWidget(), Qt::Dialog, "message box");
        ++checked;
        // Without this the box would stay open and the test would hang.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) box->accept();
    });
    MsgBox(nullptr, "Error # 53 was generated by Tanglery\rFile not found", MsgBoxButtons::OkOnly, "Error");

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Three timers are nested here: the first runs once the file dialog is open, the second once
    // the dialog has put up its own box, and the third after that box has been closed.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Inside the dialog's box: check it and close it, then cancel the dialog.
        QTimer::singleShot(0, [&, dialog] {
            QWidget *box = QApplication::activeModalWidget();
            // If the dialog had put up no box, it would itself still be the active modal widget.
            QVERIFY(box != dialog);
            VerifyFixedWindow(box, Qt::Dialog, "file dialog's box");
            ++checked;
            if (auto *b = qobject_cast<QMessageBox *>(box)) b->accept();
            // Queued, not called directly, so that the box's event loop can end before the dialog
            // beneath it is closed.
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        });
        // The folder is new and empty, so the file is certain to be missing.
        dialog->selectFile(folder.filePath("missing.maz"));
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's version. It blocks while the box is open, which is why the timer above
        // must be queued first.
        static_cast<QDialog *>(dialog)->accept(); // the file dialog takes the name it was given
    });
    FileDialogSpec spec;
    spec.mode = FileDialogMode::Save;
    spec.title = "Save Maze  ";
    spec.filter = "Tanglery Maze   (.maz)|*.maz";
    spec.initialDir = folder.path();
    spec.flags = 0x20180C; // "Save" writes only over an existing file
    QCOMPARE(ShowFileDialog(nullptr, spec).error, CancelError);
    // Shows that both boxes were reached: a failed check inside a lambda leaves only that lambda.
    QCOMPARE(checked, 2);
}

int main(int argc, char **argv)
{
    // Decided before any QApplication is made, since the child has to set its scales or identity
    // first. QTEST_MAIN would create the application too early, hence this hand-written main.
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) return RunChild(argc, argv);
    QApplication app(argc, argv);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "control_desktop_test.moc"
