// A game that was killed leaves its level-image folder behind; the next game removes it, and
// only it: never a running game's folder, nor anything it cannot prove was a game's folder.
#include "platform/LevelImageFolders.h"
#include "platform/LevelImageStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class StaleFoldersTest : public QObject {
    Q_OBJECT
private slots:
    void removesOnlyProvablyStaleFolders_data();
    void removesOnlyProvablyStaleFolders();
    void storeMarksItsFolder();
};

namespace {

void Touch(const QString &path, const QByteArray &bytes = "BM")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Whether the process has ended and waits for its parent to collect it (read without running
// the event loop, so that QProcess does not collect it meanwhile).
bool ZombieState(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.readAll();
    const qsizetype end = text.lastIndexOf(')');
    return end > 0 && text.mid(end + 2, 1) == "Z";
}

} // namespace

void StaleFoldersTest::removesOnlyProvablyStaleFolders_data()
{
    QTest::addColumn<QString>("name");
    // whose mark: "killed" (a process that ran and was killed), "zombie" (killed, and its parent
    // has not collected it yet), "reused" (this process's number
    // with another start time: the number was given again), "earlier boot", "this game",
    // "running" (another process that runs), "none", "garbled"
    QTest::addColumn<QString>("mark");
    // what else lies there: "", "dialog state" (the file dialog's QtProject.conf), "foreign
    // file", "subfolder", "link to a file"
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("asLink"); // the folder is a link to a folder elsewhere
    QTest::addColumn<bool>("removed");
    QTest::newRow("killed game") << "tanglery-a1B2c3"
                                 << "killed"
                                 << "" << false << true;
    QTest::newRow("killed, not yet collected") << "tanglery-zombie"
                                               << "zombie"
                                               << "" << false << true;
    QTest::newRow("number given again") << "tanglery-Zz09Qq"
                                        << "reused"
                                        << "" << false << true;
    QTest::newRow("earlier boot") << "tanglery-bootXX"
                                  << "earlier boot"
                                  << "" << false << true;
    QTest::newRow("this game") << "tanglery-selfAA"
                               << "this game"
                               << "" << false << false;
    QTest::newRow("running game") << "tanglery-liveAA"
                                  << "running"
                                  << "" << false << false;
    QTest::newRow("no mark") << "tanglery-nomark"
                             << "none"
                             << "" << false << false;
    QTest::newRow("garbled mark") << "tanglery-garble"
                                  << "garbled"
                                  << "" << false << false;
    QTest::newRow("killed, with the dialog's state") << "tanglery-dialog"
                                                     << "killed"
                                                     << "dialog state" << false << true;
    QTest::newRow("foreign file") << "tanglery-foreig"
                                  << "killed"
                                  << "foreign file" << false << false;
    QTest::newRow("subfolder") << "tanglery-subdir"
                               << "killed"
                               << "subfolder" << false << false;
    QTest::newRow("link inside") << "tanglery-linkin"
                                 << "killed"
                                 << "link to a file" << false << false;
    QTest::newRow("folder is a link") << "tanglery-linkAA"
                                      << "killed"
                                      << "" << true << false;
    QTest::newRow("name too long") << "tanglery-a1B2c3d"
                                   << "killed"
                                   << "" << false << false;
    QTest::newRow("other prefix") << "tanglerx-a1B2c3"
                                  << "killed"
                                  << "" << false << false;
}

void StaleFoldersTest::removesOnlyProvablyStaleFolders()
{
    QFETCH(QString, name);
    QFETCH(QString, mark);
    QFETCH(QString, extra);
    QFETCH(bool, asLink);
    QFETCH(bool, removed);
    QTemporaryDir temp, elsewhere;
    QVERIFY(temp.isValid() && elsewhere.isValid());
    const QString folder = temp.filePath(name);
    const QString real = asLink ? elsewhere.filePath("target") : folder;
    QVERIFY(QDir().mkpath(real));
    if (asLink) QVERIFY(QFile::link(real, folder));

    QProcess child;
    ProcessMark owner = ThisProcess();
    QVERIFY(owner.startTicks > 0 && !owner.bootId.isEmpty());
    if (mark == "killed" || mark == "zombie" || mark == "running") {
        child.start("sleep", {"30"});
        QVERIFY(child.waitForStarted());
        owner = MarkOfProcess(child.processId());
        QVERIFY(owner.startTicks > 0);
        if (mark == "killed") {
            child.kill();
            QVERIFY(child.waitForFinished());
        } else if (mark == "zombie") {
            const qint64 pid = child.processId();
            ::kill(pid_t(pid), SIGKILL);
            for (int i = 0; i < 500 && !ZombieState(pid); ++i) QThread::msleep(10);
            QVERIFY(ZombieState(pid));
        }
    } else if (mark == "reused") {
        owner.startTicks += 1;
    } else if (mark == "earlier boot") {
        owner.bootId = "00000000-0000-0000-0000-000000000000";
    }
    if (mark == "garbled")
        Touch(real + "/.tanglery-process", "Tanglery level images\npid 12x\n");
    else if (mark != "none")
        QVERIFY(MarkLevelImageFolder(real, owner));
    for (const QString image : {"mzt 0.bmp", "mzt 1.bmp", "mzt 12.bmp"}) Touch(real + "/" + image);
    if (extra == "dialog state") Touch(real + "/QtProject.conf", "[FileDialog]\n");
    if (extra == "foreign file") Touch(real + "/notes.txt", "keep me");
    if (extra == "subfolder") QVERIFY(QDir(real).mkdir("mzt 2.bmp"));
    const QString outside = elsewhere.filePath("precious.txt");
    Touch(outside, "keep me");
    if (extra == "link to a file") QVERIFY(QFile::link(outside, real + "/mzt 3.bmp"));

    QCOMPARE(RemoveStaleLevelImageFolders(temp.path()), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(folder), !removed);
    QVERIFY(QFileInfo::exists(outside));
    if (!removed) {
        QVERIFY(QFileInfo::exists(real + "/mzt 0.bmp"));
        if (extra == "foreign file") QVERIFY(QFileInfo::exists(real + "/notes.txt"));
    }
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
    }
}

void StaleFoldersTest::storeMarksItsFolder()
{
    // The store's folder has our name form and this game's mark, so a later game leaves it
    // alone while this one runs.
    LevelImageStore store;
    const QString folder = store.Folder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFileInfo(folder).fileName().startsWith("tanglery-"));
    QCOMPARE(QFileInfo(folder).fileName().size(), 15);
    QVERIFY(QFileInfo::exists(folder + "/.tanglery-process"));
    QVERIFY(store.Save(0, QImage(4, 4, QImage::Format_RGB32)));
    QCOMPARE(RemoveStaleLevelImageFolders(QFileInfo(folder).path()), 0);
    QVERIFY(store.Exists(0));
}

QTEST_MAIN(StaleFoldersTest)
#include "platform_stalefolders_test.moc"
