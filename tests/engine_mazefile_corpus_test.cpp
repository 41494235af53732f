#include <QtTest>

#include "engine/MazeFile.h"
#include "fuzz/mazefile_fuzz_one.h"

// Replays the maze-file corpus (the fuzzer's seeds and whatever it found):
// every file is read and checked without a crash; the good ones load, the
// damaged ones are refused with an error that has a number and a description.
class MazeFileCorpusTest : public QObject {
    Q_OBJECT

private slots:
    void replay()
    {
        QDir dir(QStringLiteral(TANGLERY_TEST_DATA "/mazefiles"));
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 10);
        int good = 0, bad = 0;
        for (const QFileInfo &info : files) {
            QFile f(info.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The game reads at most one byte more than a maze file may hold.
            const QByteArray bytes = f.read(qint64(MaxMazeFileBytes) + 1);
            MazeFileRecord record;
            MazeFileError err;
            const bool ok =
                ReadMazeFileText(std::string_view(bytes.constData(), std::size_t(bytes.size())), record, err);
            const QByteArray what = info.fileName().toUtf8() + ": " + QByteArray::fromStdString(err.Description);
            if (info.fileName().startsWith(QLatin1String("good-"))) {
                QVERIFY2(ok, what.constData());
                QCOMPARE(record.Cells.size(), std::size_t(record.CellCount) + 2);
                ++good;
            } else if (!ok) {
                QVERIFY2(err.Number != 0 && !err.Description.empty(), what.constData());
            }
            if (info.fileName().startsWith(QLatin1String("bad-"))) {
                QVERIFY2(!ok, what.constData());
                ++bad;
            }
        }
        QVERIFY(good >= 9);
        QVERIFY(bad >= 20);
    }

    // Every file of the corpus through the fuzzer's own steps: the file layer's reads and
    // saves with the schedule each file's bytes draw, and the reader between them.
    void replayThroughTheFileLayer()
    {
        QDir dir(QStringLiteral(TANGLERY_TEST_DATA "/mazefiles"));
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        for (const QFileInfo &info : files) {
            QFile f(info.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const std::string why = mazefilefuzz::RunOne(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                                         work.path().toStdString());
            QVERIFY2(why.empty(), (info.fileName().toStdString() + ": " + why).c_str());
        }
    }
};

QTEST_APPLESS_MAIN(MazeFileCorpusTest)
#include "engine_mazefile_corpus_test.moc"
