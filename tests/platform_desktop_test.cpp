// The game's identity on the desktop: its desktop entry's name and its window icon, and the
// entry itself naming the same program, icon and window class.
#include "platform/Desktop.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QWidget>
#include <QtTest>

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void windowsCarryTheIcon();
    void desktopEntryMatches_data();
    void desktopEntryMatches();
    void ciRunsTheReadmeTestCommand();
};

void DesktopTest::windowsCarryTheIcon()
{
    UseDesktopIdentity();
    QCOMPARE(QGuiApplication::desktopFileName(), QString("tanglery"));
    QWidget window;
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : IconSizes) QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    // The small one is drawn for its size, not shrunk from a big one; its corners are clear.
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(qAlpha(small.pixel(0, 0)), 0);
    QCOMPARE(small,
             QImage(QString("%1/../../assets/icon-16.png").arg(TANGLERY_TEST_DATA)).convertToFormat(small.format()));
}

void DesktopTest::desktopEntryMatches_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("type") << "Type"
                          << "Application";
    QTest::newRow("program") << "Exec"
                             << "tanglery";
    QTest::newRow("icon") << "Icon"
                          << "tanglery";
    // X11 docks match a window by its class, which Qt takes from the program's name.
    QTest::newRow("window class") << "StartupWMClass"
                                  << "tanglery";
    QTest::newRow("categories") << "Categories"
                                << "Game;LogicGame;";
}

void DesktopTest::desktopEntryMatches()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    UseDesktopIdentity();
    QFile file(QString("%1/../../tools/%2.desktop").arg(TANGLERY_TEST_DATA, QGuiApplication::desktopFileName()));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QCOMPARE(lines.value(0), QString("[Desktop Entry]"));
    QStringList found;
    for (const QString &line : lines)
        if (line.startsWith(key + '=')) found << line.mid(key.size() + 1);
    QCOMPARE(found, QStringList{value});
}

void DesktopTest::ciRunsTheReadmeTestCommand()
{
    // The README opens with two commands, play and test, one line each; CI runs the test one.
    QFile readme(TANGLERY_TEST_DATA "/../../README.md"), ci(TANGLERY_TEST_DATA "/../../.ci/run");
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text) && ci.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split('\n');
    const qsizetype block = lines.indexOf("```sh");
    QVERIFY(block >= 0 && lines.value(block + 3) == "```");
    const QString play = lines.value(block + 1), test = lines.value(block + 2);
    QVERIFY(play.startsWith("./tools/setup.sh && ") && play.endsWith("./build/tanglery"));
    QVERIFY(test.startsWith("./tools/setup.sh --tests && ctest "));
    QStringList commands = QString::fromUtf8(ci.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(commands.value(commands.size() - 1), test);
}

QTEST_MAIN(DesktopTest)
#include "platform_desktop_test.moc"
