// Level images: "mzt n.bmp" in a private folder of the process, lossless, and nothing of the
// user's touched.
#include "platform/LevelImageStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// Runs the level image store against real files: images are saved, checked both as raw bytes and
// through Load, and then the folder is disturbed from outside by deleting it or planting links in
// it. Every test that needs a store makes its own, so no test depends on what another one wrote.
// Destroying the store is part of what is tested, which is why several tests put it in an inner
// block and look at the disk afterwards. One test changes the working directory of the whole
// process and has to put it back.
class LevelImagesTest : public QObject {
    Q_OBJECT
private slots:
    void fileNames_data();
    void fileNames();
    void roundTripIsLosslessAnd24Bit();
    void rewrittenFileHoldsOnlyTheNewImage();
    void folderIsPrivateAndGoesAway();
    void deletesOnlyItsOwnFiles();
    void failedWriteIsNotFatal();
    void plantedLinkIsNotFollowed_data();
    void plantedLinkIsNotFollowed();
};

void LevelImagesTest::fileNames_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("name");
    QTest::newRow("level 0") << 0 << "mzt 0.bmp";
    QTest::newRow("cross-section 12") << 12 << "mzt 12.bmp";
    QTest::newRow("34") << 34 << "mzt 34.bmp";
}

void LevelImagesTest::fileNames()
{
    QFETCH(int, n);
    QFETCH(QString, name);
    QCOMPARE(LevelImageStore::FileName(n), name);
}

void LevelImagesTest::roundTripIsLosslessAnd24Bit()
{
    LevelImageStore store;
    // A row of 37 pixels takes 111 bytes and is padded to 112, so a reader or writer that ignores
    // the padding skews the picture.
    QImage image(37, 21, QImage::Format_RGB32); // an odd width: BMP rows are padded
    // The fixed seed gives the same pixels in every run, so a failure can be repeated.
    QRandomGenerator rng(5);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xFF000000u | (rng.generate() & 0xFFFFFF));
    QVERIFY(store.Save(3, image));
    QVERIFY(store.Exists(3));
    QCOMPARE(QFileInfo(store.PathOf(3)).fileName(), QString("mzt 3.bmp"));
    QFile file(store.PathOf(3));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Thirty bytes reach just past the bit count, a little-endian 16-bit field at offset 28 of a
    // BMP file.
    const QByteArray head = file.read(30);
    QCOMPARE(head.left(2), QByteArray("BM"));
    QCOMPARE(int(uchar(head[28])), 24);
    const QImage back = store.Load(3);
    // QImage equality also depends on the format; comparing it first gives a clearer failure.
    QCOMPARE(back.format(), QImage::Format_RGB32);
    QCOMPARE(back, image);
    QVERIFY(store.Load(4).isNull()); // never written
}

void LevelImagesTest::rewrittenFileHoldsOnlyTheNewImage()
{
    LevelImageStore store;
    // As a 24-bit BMP this takes 54 + 30 * 120 = 3654 bytes against 102 for the small one, so a
    // file that was not cut shows at once in its size.
    QImage big(40, 30, QImage::Format_RGB32);
    big.fill(Qt::red);
    QImage small(5, 3, QImage::Format_RGB32);
    QRandomGenerator rng(7);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) small.setPixel(x, y, 0xFF000000u | (rng.generate() & 0xFFFFFF));
    QVERIFY(store.Save(2, big));
    QVERIFY(store.Save(2, small));
    QCOMPARE(QFileInfo(store.PathOf(2)).size(), qint64(54 + 3 * 16)); // rows of 15 bytes padded to 16
    QCOMPARE(store.Load(2), small);
}

void LevelImagesTest::folderIsPrivateAndGoesAway()
{
    // Declared outside the block, because the path is still needed when the store is gone.
    QString folder;
    {
        LevelImageStore store;
        folder = store.Folder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(!folder.startsWith(QDir::currentPath() + "/mzt"));
        const QFile::Permissions p = QFileInfo(folder).permissions();
        // Without the execute bit the owner could not open files inside the folder.
        QVERIFY(p & QFile::ExeOwner);
        QVERIFY(!(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // With a file inside, removing the folder has to take its contents along.
        QVERIFY(store.Save(0, image));
    }
    QVERIFY(!QFileInfo::exists(folder)); // removed with the store, as at exit
}

void LevelImagesTest::deletesOnlyItsOwnFiles()
{
    QTemporaryDir user;
    // The working directory belongs to the process and the other tests share it.
    const QString keep = QDir::currentPath();
    QVERIFY(QDir::setCurrent(user.path()));
    // The first decoy only resembles a level image; the second has exactly the name of level 0.
    // Deleting by pattern would take both, and using relative names would overwrite the second.
    for (const char *name : {"mzt holiday.bmp", "mzt 0.bmp"}) {
        QFile decoy(name);
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.write("mine");
    }
    {
        LevelImageStore store;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(store.Save(0, image));
        QVERIFY(store.Save(1, image));
        QVERIFY(!QFileInfo(store.PathOf(0)).absolutePath().startsWith(user.path()));
        store.DeleteAll();
        QVERIFY(!store.Exists(0));
        QVERIFY(!store.Exists(1));
    }
    // Checked after the block, so both DeleteAll and the store's destructor have had their chance
    // to touch the decoys.
    QVERIFY(QFile::exists("mzt holiday.bmp"));
    QVERIFY(QFile::exists("mzt 0.bmp"));
    QFile decoy("mzt 0.bmp");
    QVERIFY(decoy.open(QIODevice::ReadOnly));
    QCOMPARE(decoy.readAll(), QByteArray("mine"));
    // Leaves the temporary folder before its destructor removes it.
    QDir::setCurrent(keep);
}

void LevelImagesTest::failedWriteIsNotFatal()
{
    LevelImageStore store;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    // A null image is refused even while the folder is intact.
    QVERIFY(!store.Save(0, QImage()));
    QVERIFY(QDir(store.Folder()).removeRecursively()); // the folder vanished from outside
    QVERIFY(!store.Save(0, image));
    QVERIFY(store.Load(0).isNull());
    // Must cope with a folder that no longer exists, and so must the destructor after it.
    store.DeleteAll();
}

void LevelImagesTest::plantedLinkIsNotFollowed_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("afterWrite"); // planted in place of a file the store wrote
    QTest::newRow("link to a file") << "link" << false;
    // Opening a dangling link for creation would make the target file, so here the mere existence
    // of the target gives a write away.
    QTest::newRow("dangling link") << "dangling" << false;
    QTest::newRow("link to a file, after a write") << "link" << true;
    QTest::newRow("dangling link, after a write") << "dangling" << true;
    // A hard link looks like an ordinary file, so a test for symbolic links alone does not find
    // it.
    QTest::newRow("hard link, after a write") << "hard" << true;
}

// Something put at an image's name in the store's folder (a link, a second name of another
// file) is never written through: the file it leads to stays as it was, and the store goes on.
void LevelImagesTest::plantedLinkIsNotFollowed()
{
    QFETCH(QString, planted);
    QFETCH(bool, afterWrite);
    QTemporaryDir outside;
    const QString precious = outside.filePath("precious.bmp");
    const QByteArray kept("not a level image");
    if (planted != "dangling") {
        QFile f(precious);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kept);
    }
    LevelImageStore store;
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    if (afterWrite) QVERIFY(store.Save(0, image));
    // The name is removed next, since link and symlink refuse an existing one. Without an earlier
    // save there is nothing to remove, and the failing unlink does no harm.
    const QByteArray name = QFile::encodeName(store.PathOf(0));
    ::unlink(name.constData());
    const QByteArray to = QFile::encodeName(precious);
    if (planted == "hard") {
        // Hard links cannot cross file systems, and the two temporary folders may lie on different
        // ones.
        if (::link(to.constData(), name.constData()) != 0) QSKIP("no hard link across these folders");
    } else {
        QCOMPARE(::symlink(to.constData(), name.constData()), 0);
    }

    QVERIFY(!store.Save(0, image)); // not written: the views keep the image in memory instead
    if (planted == "dangling") {
        QVERIFY(!QFileInfo::exists(precious));
    } else {
        QFile f(precious);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), kept);
    }
    // The refused save must also leave the planted entry itself in place, not replace it with a
    // fresh file.
    QCOMPARE(QFileInfo(store.PathOf(0)).isSymLink(), planted != "hard");
    QVERIFY(store.Save(1, image));
    QCOMPARE(store.Load(1), image);
    store.DeleteAll(); // what the store did not write stays where it was put
    struct stat st;
    // lstat looks at the entry itself; an existence check that follows links would report a
    // dangling one as missing.
    QCOMPARE(::lstat(name.constData(), &st), 0);
    QVERIFY(!store.Exists(1));
}

QTEST_MAIN(LevelImagesTest)
#include "platform_levelimages_test.moc"
