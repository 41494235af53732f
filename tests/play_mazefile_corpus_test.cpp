#include <QtTest>

#include "fuzz/mazefile_fuzz_one.h"
#include "fuzz/mazefile_play_one.h"

// Replays the maze-file corpus (the fuzzer's seeds and whatever it found) the whole way the
// fuzzer takes each input: through the file layer and the reader, then through the game, which
// loads it in its suspended state, plays a few keys and ticks on a fake clock and saves it. A
// file the reader refuses is refused by the game; every file it accepts saves again at every
// step of its play.
class PlayMazeFileCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void replay()
    {
        QDir dir(QStringLiteral(TANGLERY_TEST_DATA "/mazefiles"));
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 10);
        QTemporaryDir fileFolder, gameFolder;
        QVERIFY(fileFolder.isValid() && gameFolder.isValid());
        mazefilefuzz::FuzzGame game;
        for (const QFileInfo &info : files) {
            QFile f(info.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const std::string_view input(bytes.constData(), std::size_t(bytes.size()));
            std::string why = mazefilefuzz::RunOne(input, fileFolder.path().toStdString());
            if (why.empty()) why = mazefilefuzz::PlayOne(input, gameFolder.path().toStdString(), game);
            QVERIFY2(why.empty(), (info.fileName().toStdString() + ": " + why).c_str());
        }
    }
};

QTEST_MAIN(PlayMazeFileCorpusTest)
#include "play_mazefile_corpus_test.moc"
