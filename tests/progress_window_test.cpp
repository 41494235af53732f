// The Progress window: its picture and geometry, the planning threshold, the bar drawn to its
// full length and shown as drawn, its repaint once erased, and the level images it goes with.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "control/ProgressForm.h"
#include "engine/Generate.h"
#include "engine/RunClock.h"
#include "platform/Assets.h"
#include "platform/Fonts.h"
#include "platform/LevelImageStore.h"
#include "platform/LevelImages.h"

namespace {

constexpr GameColor Blue = 0x00FF0000;
constexpr GameColor Red = 0x000000FF;
constexpr GameColor Green = 0x0000FF00;
constexpr GameColor White = 0x00FFFFFF;

MazeModel SizedModel(int length, int width, int depth)
{
    MazeModel m;
    m.MazeLength = static_cast<std::int16_t>(length);
    m.MazeWidth = static_cast<std::int16_t>(width);
    m.MazeDepth = static_cast<std::int16_t>(depth);
    return m;
}

// A picture like the window's: white, with dark marks under the three probe pixels.
QImage ProbePicture()
{
    QImage picture(422, 180, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (QPoint p : {QPoint(130, 23), QPoint(291, 23), QPoint(78, 62)}) picture.setPixel(p, qRgb(200, 0, 0));
    return picture;
}

int CountColour(const PictureBox &box, QRect area, GameColor colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (box.Point(x, y) == colour) ++n;
    return n;
}

// The region where the status texts are printed.
const QRect TextArea(150, 70, 140, 20);

} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LoadGameFonts(); }

    void pictureHasItsProbesAndOutline()
    {
        if (!QFile::exists(AssetPath("progress.png"))) QSKIP("assets/progress.png not built yet");
        const QImage picture = ProgressForm::DesignPicture();
        QCOMPARE(picture.size(), QSize(422, 180));
        for (QPoint p : {QPoint(130, 23), QPoint(291, 23), QPoint(78, 62)})
            QVERIFY2(picture.pixel(p) != qRgb(255, 255, 255), qPrintable(QString("probe %1,%2").arg(p.x()).arg(p.y())));
        // The dark-blue outline around the place of the bar.
        QCOMPARE(picture.pixel(30, 110), qRgb(0, 0, 0x80));
        QCOMPARE(picture.pixel(391, 110), qRgb(0, 0, 0x80));
        QCOMPARE(picture.pixel(200, 100), qRgb(0, 0, 0x80));
        QCOMPARE(picture.pixel(200, 126), qRgb(0, 0, 0x80));
        QCOMPARE(picture.pixel(200, 110), qRgb(255, 255, 255));
    }

    void windowGeometry()
    {
        MazeModel m;
        ProgressForm form(m, nullptr);
        QCOMPARE(form.windowTitle(), QStringLiteral("Tanglery Maze Generation"));
        QCOMPARE(form.size(), ClientSizeForForm(6315, 2595, FormFrame::Framed));
        QCOMPARE(form.cursor().shape(), Qt::WaitCursor);
    }

    // Mazes of more than 1000 cells are planned behind the Progress window: 10 x 10 x 10 is
    // not, 13 x 11 x 7 (1001 cells) is. With the overhead view the window stays up for the
    // drawing; otherwise the main window comes back.
    void planningThreshold_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("overhead");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("upAtEnd");
        QTest::newRow("1000 cells") << 10 << 10 << 10 << true << false << false;
        QTest::newRow("1001 cells, overhead") << 13 << 11 << 7 << true << true << true;
        QTest::newRow("1001 cells, apple") << 13 << 11 << 7 << false << true << false;
    }
    void planningThreshold()
    {
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(int, depth);
        QFETCH(bool, overhead);
        QFETCH(bool, shown);
        QFETCH(bool, upAtEnd);
        QWidget mainWindow;
        mainWindow.show();
        MazeModel m = SizedModel(length, width, depth);
        RunCounters counters;
        SeededRandom rnd(7);
        ProgressForm progress(m, &mainWindow);
        bool everShown = false;
        struct Spy : PlanningProgress {
            ProgressForm &inner;
            bool &shown;
            Spy(ProgressForm &p, bool &s) : inner(p), shown(s) {}
            void ShowPlanning(bool replanning) override
            {
                inner.ShowPlanning(replanning);
                shown = shown || inner.isVisible();
            }
            bool MainWindowHidden() const override { return inner.MainWindowHidden(); }
            void RepaintIfErased() override { inner.RepaintIfErased(); }
            void DrawPlanningBar(float l) override { inner.DrawPlanningBar(l); }
            void EndPlanning() override { inner.EndPlanning(); }
        } spy(progress, everShown);
        GenerationOptions options;
        options.OverheadSelected = overhead;
        QVERIFY(GenerateMaze(m, counters, rnd, options, &spy));
        QCOMPARE(everShown, shown);
        QCOMPARE(progress.isVisible(), upAtEnd);
        QCOMPARE(mainWindow.isVisible(), !upAtEnd);
        if (shown && upAtEnd) {
            // The planning bar runs to its full 354 pixels: its last blue column is x 388.
            QCOMPARE(progress.Surface().Point(388, 113), Blue);
            QCOMPARE(progress.Surface().Point(34, 103), Blue);
            QCOMPARE(progress.Surface().Point(388, 123), Blue);
            QVERIFY(progress.Surface().Point(389, 113) != Blue);
            QVERIFY(progress.Surface().Point(388, 124) != Blue);
        }
    }

    // The drawing bar: the outline box in black, then the blue bar; at full length the bar's
    // last column is x 388.
    void drawingBarFullLength()
    {
        MazeModel m;
        ProgressForm form(m, nullptr);
        form.Surface().SetPicture(ProbePicture());
        form.DrawBar(354.0f, true);
        QCOMPARE(form.Surface().Point(388, 110), Blue);
        QCOMPARE(form.Surface().Point(389, 110), White);
        QCOMPARE(form.Surface().Point(33, 110), White);
        QCOMPARE(form.Surface().Point(30, 100), GameColor(0));
        QCOMPARE(form.Surface().Point(391, 126), GameColor(0));
    }

    // A step that repeats the bar's length leaves the same pixels; anything drawn over the bar
    // since is covered again by the next step.
    void repeatedBarStepRedrawsWhatWasDrawnOver()
    {
        MazeModel m;
        ProgressForm form(m, nullptr);
        PictureBox &s = form.Surface();
        s.SetPicture(ProbePicture());
        form.DrawBar(100.2f, true);
        const QImage once = s.Image();
        form.DrawBar(100.4f, true);
        QCOMPARE(s.Image(), once);
        QCOMPARE(s.CurrentX(), 34.0 + double(100.4f));
        QCOMPARE(s.CurrentY(), 123.0);
        s.PSet(60, 110, White);
        s.PSet(30, 110, White);
        form.DrawBar(100.4f, true);
        QCOMPARE(s.Image(), once);
        form.DrawBar(100.4f, false);
        QCOMPARE(s.Image(), once);
    }

    // A bar grown step by step (its new columns drawn, the window shown again) leaves on the
    // surface and on the screen what the bar drawn at once leaves, also when something was
    // drawn over the bar on the way.
    void grownBarIsShownAsDrawnAtOnce_data()
    {
        QTest::addColumn<bool>("outline");
        QTest::addColumn<float>("drawnOverAt");
        QTest::newRow("drawing") << true << -1.0f;
        QTest::newRow("planning") << false << -1.0f;
        QTest::newRow("drawn over") << true << 150.0f;
    }
    void grownBarIsShownAsDrawnAtOnce()
    {
        QFETCH(bool, outline);
        QFETCH(float, drawnOverAt);
        MazeModel m;
        QWidget mainWindow;
        mainWindow.show();
        ProgressForm form(m, &mainWindow);
        ProgressForm once(m, nullptr);
        for (ProgressForm *f : {&form, &once}) {
            f->Surface().SetPicture(ProbePicture());
            f->ShowStatus("Now Drawing....", 167, Red);
        }
        form.ShowInPlaceOfMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage before = once.Surface().Image();
        bool drawnOver = false;
        for (float length = 0.0f; length <= 354.0f; length += 0.7f) {
            if (!drawnOver && drawnOverAt >= 0.0f && length >= drawnOverAt) {
                form.Surface().PSet(60, 110, White);
                drawnOver = true;
            }
            form.DrawBar(length, outline);
            once.Surface().SetPicture(before); // the status text is on the picture now
            once.DrawBar(length, outline);
            QCOMPARE(form.Surface().Image(), once.Surface().Image());
            const QImage shown =
                form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown, form.Surface().Image());
        }
    }

    // A white probe pixel means the window was wiped: the next bar step reprints the text in
    // its colour and the start of the bar; otherwise nothing is redrawn.
    void erasedWindowIsRepainted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("x");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QPoint>("probe");
        QTest::newRow("planning") << "Now Planning...." << 165 << uint(Red) << QPoint(130, 23);
        QTest::newRow("replanning") << "Now Replanning...." << 158 << uint(Green) << QPoint(291, 23);
        QTest::newRow("drawing") << "Now Drawing...." << 167 << uint(Red) << QPoint(78, 62);
    }
    void erasedWindowIsRepainted()
    {
        QFETCH(QString, text);
        QFETCH(int, x);
        QFETCH(uint, colour);
        QFETCH(QPoint, probe);
        MazeModel m;
        m.ProgressText = text.toStdString();
        m.ProgressTextX = static_cast<std::int16_t>(x);
        ProgressForm form(m, nullptr);
        form.Surface().SetPicture(ProbePicture());
        form.ShowStatus(text, x, colour);
        form.DrawBar(200.0f, false);
        const int textPixels = CountColour(form.Surface(), TextArea, colour);
        QVERIFY(textPixels > 20);

        // Not wiped: nothing changes.
        form.RepaintProgressIfErased();
        QCOMPARE(form.Surface().Point(150, 110), Blue);

        // Wiped: the probe reads white, as does the text.
        form.Surface().Cls();
        form.Surface().PSet(probe.x(), probe.y(), White);
        QCOMPARE(CountColour(form.Surface(), TextArea, colour), 0);
        form.RepaintProgressIfErased();
        QCOMPARE(CountColour(form.Surface(), TextArea, colour), textPixels);
        // The text starts at its x.
        QCOMPARE(CountColour(form.Surface(), QRect(0, 70, x, 20), colour), 0);
        // The start of the bar: x 34 from y 103 to 123; the rest of the bar comes with the next step.
        QCOMPARE(form.Surface().Point(34, 103), Blue);
        QCOMPARE(form.Surface().Point(34, 123), Blue);
        QCOMPARE(form.Surface().Point(34, 124), White);
        QCOMPARE(form.Surface().Point(35, 110), White);
        QCOMPARE(form.Surface().Point(150, 110), White);
    }

    // Level images: save, clear, show gives the same pixels; the file is "mzt 0.bmp" in the
    // private folder; nothing goes to the current folder; a decoy there survives the deletion.
    void levelImagesRoundTrip()
    {
        QTemporaryDir cwd;
        QVERIFY(cwd.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd.path()));
        {
            QFile decoy(QDir(cwd.path()).filePath("mzt holiday.bmp"));
            QVERIFY(decoy.open(QIODevice::WriteOnly));
            decoy.write("not ours");
        }
        LevelImageStore store;
        LevelImageKeeper keeper(store);
        PictureBox picture1, picture3;
        picture1.SetSurfaceSize(634, 436);
        QImage background(634, 436, QImage::Format_RGB32);
        for (int y = 0; y < 436; ++y)
            for (int x = 0; x < 634; ++x) background.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF));
        picture1.SetPicture(background);
        picture1.Box(40, 40, 200, 120, 0x00123456, true);
        picture1.Line(10, 300, 600, 20, 0x00FFFF00);
        const QRect rect(12, 14, 601, 410);
        const QImage before = picture1.Image().copy(rect);

        QVERIFY(keeper.Save(0, picture1, picture3, rect));
        QVERIFY(QFile::exists(QDir(store.Folder()).filePath("mzt 0.bmp")));
        QVERIFY(keeper.Save(12, picture1, picture3, rect));
        QVERIFY(QFile::exists(QDir(store.Folder()).filePath("mzt 12.bmp")));
        QVERIFY(!store.Folder().startsWith(cwd.path()));

        picture1.Cls();
        picture1.Box(0, 0, 633, 435, 0, true);
        QVERIFY(keeper.Show(0, picture1, picture3, background, rect));
        QCOMPARE(picture1.Image().copy(rect), before);
        // Outside the rectangle: the background.
        QCOMPARE(picture1.Image().pixel(5, 5), background.pixel(5, 5));

        QCOMPARE(QDir(cwd.path()).entryList(QDir::Files), QStringList{"mzt holiday.bmp"});
        keeper.DeleteAll();
        QVERIFY(!QFile::exists(QDir(store.Folder()).filePath("mzt 0.bmp")));
        QVERIFY(!QFile::exists(QDir(store.Folder()).filePath("mzt 12.bmp")));
        QCOMPARE(QDir(cwd.path()).entryList(QDir::Files), QStringList{"mzt holiday.bmp"});
        QDir::setCurrent(previous);
    }

    // A level image that cannot be written is kept in memory: no error, and it shows the same.
    void unwritableLevelImageIsNotFatal()
    {
        LevelImageStore store;
        const QString folder = store.Folder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(QDir(folder).removeRecursively());
        {
            QFile blocker(folder); // a file where the folder was: nothing can be written there
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        LevelImageKeeper keeper(store);
        PictureBox picture1, picture3;
        picture1.SetSurfaceSize(100, 80);
        picture1.Box(10, 10, 50, 50, 0x000000FF, true);
        const QRect rect(0, 0, 100, 80);
        const QImage before = picture1.Image();
        QVERIFY(!keeper.Save(3, picture1, picture3, rect));
        picture1.Cls();
        QVERIFY(keeper.Show(3, picture1, picture3, QImage(), rect));
        QCOMPARE(picture1.Image(), before);
        keeper.DeleteAll();
        QVERIFY(!keeper.Show(3, picture1, picture3, QImage(), rect));
        QFile::remove(folder);
    }

    void whichViewsKeepImages_data()
    {
        QTest::addColumn<bool>("overhead");
        QTest::addColumn<bool>("apple");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("overhead 1 level") << true << false << 1 << 10 << false;
        QTest::newRow("overhead 2 levels") << true << false << 2 << 10 << true;
        QTest::newRow("apple") << false << true << 1 << 3 << true;
        QTest::newRow("walkthrough or ice flow") << false << false << 1 << 10 << false;
    }
    void whichViewsKeepImages()
    {
        QFETCH(bool, overhead);
        QFETCH(bool, apple);
        QFETCH(int, depth);
        QFETCH(int, width);
        QFETCH(bool, keeps);
        QCOMPARE(ViewKeepsLevelImages(overhead, apple, depth, width), keeps);
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
