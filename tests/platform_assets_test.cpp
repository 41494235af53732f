// Where the game reads its pictures and sounds: a program of the build tree reads the source
// tree's assets, an installed one only installed data.
#include "platform/Assets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class AssetFoldersTest : public QObject {
    Q_OBJECT
private slots:
    void folders_data();
    void folders();
};

namespace {
QString SourceAssets() { return QDir::cleanPath(QStringLiteral(TANGLERY_TEST_DATA "/../../assets")); }
QString BuildFolder() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/.."); }
} // namespace

void AssetFoldersTest::folders_data()
{
    // "@build" and "@prefix" stand for the build folder and a folder the game is installed to.
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("readsSource");
    QTest::newRow("game in its build folder") << "@build" << true;
    QTest::newRow("tests of the build") << "@build/tests" << true;
    QTest::newRow("installed") << "@prefix/bin" << false;
    QTest::newRow("installed into the build folder") << "@build/stage/usr/bin" << false;
    QTest::newRow("copied beside the source") << QString(TANGLERY_TEST_DATA "/../..") << false;
}

void AssetFoldersTest::folders()
{
    QFETCH(QString, program);
    QFETCH(bool, readsSource);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    program.replace("@build", BuildFolder()).replace("@prefix", prefix.path());
    const QStringList folders = AssetFolders(program);
    if (readsSource) {
        QCOMPARE(folders, QStringList{SourceAssets()});
    } else {
        QVERIFY(!folders.contains(SourceAssets()));
        QCOMPARE(folders.value(0), QDir::cleanPath(QDir(program).absolutePath() + "/../share/tanglery"));
        QCOMPARE(folders.size(), 2);
        QVERIFY(folders.value(1).endsWith("/share/tanglery"));
    }
}

QTEST_MAIN(AssetFoldersTest)
#include "platform_assets_test.moc"
