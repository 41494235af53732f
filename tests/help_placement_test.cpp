// Where the help boxes go: the anchor that Position gives for each of the main window's
// captions, and each text's box placed from its table, in the specification look and the
// navigation look.

#include "help/HelpPlacement.h"
#include "help/HelpTexts.h"

#include <QtTest>

namespace {

// A 1280 x 1024 screen; the main window at (100, 50) pixels.
PlacementScene Scene(bool navigation)
{
    PlacementScene s;
    s.mainCaption = navigation ? NavigationCaption : SpecificationCaption;
    s.mainLeft = 1500;
    s.mainTop = 750;
    s.mainWidth = navigation ? 9600 : 5265;
    s.screenWidth = 1280 * 15;
    s.screenHeight = 1024 * 15;
    return s;
}

HelpTopic TopicNamed(const QString &name)
{
    if (name == QLatin1String("ShowHelpIntro")) return IntroTopic(false);
    if (name == QLatin1String("AppleSide+header")) return DetailedMovingTopic(2, true);
    if (name == QLatin1String("ThreeDWalkThru")) return DetailedMovingTopic(3, false);
    if (name == QLatin1String("TwoDOverhead")) return DetailedMovingTopic(1, false);
    if (name == QLatin1String("TwoDOverheadQuick")) return QuickMovingTopic(1, 1);
    const HelpTopic *t = FindHelpTopic(name);
    if (!t) qFatal("no help text %s", qPrintable(name));
    return *t;
}

} // namespace

class HelpPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void anchor_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("screenW");
        QTest::addColumn<double>("screenH");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("specification") << SpecificationCaption << 19200.0 << 15360.0 << 6967.5 << 5065.0 << 5265.0
                                       << 5230.0;
        QTest::newRow("navigation") << NavigationCaption << 19200.0 << 15360.0 << 4800.0 << 4080.0 << 9600.0 << 7200.0;
        QTest::newRow("any other caption")
            << QStringLiteral("") << 19200.0 << 15360.0 << 6967.5 << 5065.0 << 5265.0 << 5230.0;
        QTest::newRow("small screen, not clamped")
            << NavigationCaption << 9000.0 << 6000.0 << -300.0 << -600.0 << 9600.0 << 7200.0;
    }
    void anchor()
    {
        QFETCH(QString, caption);
        QFETCH(double, screenW);
        QFETCH(double, screenH);
        PlacementScene s;
        s.mainCaption = caption;
        s.screenWidth = screenW;
        s.screenHeight = screenH;
        const TwipsBox a = PositionAnchor(s);
        QTEST(a.Left, "left");
        QTEST(a.Top, "top");
        QTEST(a.Width, "width");
        QTEST(a.Height, "height");
    }

    // Each text's box relative to the anchor (when its placement re-centres it) or to the
    // main window (the moving texts, About), from the same table the printer uses.
    void boxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<bool>("fromMain");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("positioned");
        auto row = [](const char *label, const char *name, bool nav, bool fromMain, double dx, double dy, bool pos) {
            QTest::newRow(label) << QString::fromLatin1(name) << nav << fromMain << dx << dy << pos;
        };
        // File boxes: 455 right of the anchor's left; above or below its top by the look.
        row("load, form", "LoadSuspended_Click", false, false, 455, -805, true);
        row("load, window", "LoadRefreshed_Click", true, false, 455, 180, true);
        row("save, form", "Save_Click", false, false, 455, -872.5, true);
        row("save, window", "Save_Click", true, false, 455, 112.5, true);
        row("save as, form", "SaveAs_Click", false, false, 455, -900, true);
        row("save as, window", "SaveAs_Click", true, false, 455, 85, true);
        row("exit", "Exit_Click", false, false, 455, 600, true);
        // Convert boxes: centred on the anchor, 600 below its top.
        row("convert 6430, form", "CurrentOver_Click", false, false, -582.5, 600, true);
        row("convert 6430, window", "RefreshedOver_Click", true, false, 1585, 600, true);
        row("convert 6480, form", "CurrentWalkthrough_Click", false, false, -607.5, 600, true);
        // Boxes placed from the anchor as it stands.
        row("generate", "Same_Click", false, false, 550, 600, false);
        row("quick start item", "HelpQuickStart_Click", true, false, 3290, 600, false);
        row("introduction", "ShowHelpIntro", false, false, 3290, 600, false);
        row("frame 1", "Frame1_MouseDown", false, false, -1135, 805, false);
        row("trail marking above the window", "Check1_MouseDown", false, false, 2380, -900, false);
        row("hidden treasure", "Check2_MouseDown", false, false, 1400, -940, false);
        // Moving texts: from the main window, by its width.
        row("walkthrough, form", "ThreeDWalkThru", false, true, 2455, -395, false);
        row("overhead, window", "TwoDOverhead", true, true, 5585, 680, false);
        row("apple with header, form", "AppleSide+header", false, true, 2455, -975, false);
        row("quick, form", "TwoDOverheadQuick", false, true, 2455, 650, false);
        row("quick, window", "TwoDOverheadQuick", true, true, 5585, 680, false);
        // The reference topics.
        row("scoring, form", "Score", false, false, -807.5, 600, true);
        row("scoring, window", "Difficulty", true, false, 1360, 600, true);
        row("quick start, form", "QuickStart_Click", false, false, -2137.5, -600, true);
        row("quick start, window", "QuickStart_Click", true, false, 30, 600, true);
        row("tips, form", "TipText", false, false, 3290, 600, true);
        row("tips, window", "TipText", true, false, 3290, 600, true);
        row("requirements, form", "Computer", false, false, -1782.5, 200, true);
        row("requirements, window", "Computer", true, false, 385, 200, true);
        row("reporting, form", "Report", false, false, -365, 600, true);
        row("about, from the main window", "About", false, true, 3290, 600, true);
        row("about, navigation", "About", true, true, 3290, 600, true);
    }
    void boxes()
    {
        QFETCH(QString, name);
        QFETCH(bool, navigation);
        QFETCH(bool, fromMain);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, positioned);
        const PlacementScene scene = Scene(navigation);
        // The contextual-help window moved away from the centre by the player.
        const TwipsBox moved{300, 450, navigation ? 9600.0 : 5265.0, navigation ? 7200.0 : 5230.0};
        const HelpTopic t = TopicNamed(name);
        const PlacementResult r = PlaceBox(t.placement, t.width, t.height, scene, moved);
        QCOMPARE(r.positioned, positioned);
        const TwipsBox expectedAnchor = positioned ? PositionAnchor(scene) : moved;
        QCOMPARE(r.anchor, expectedAnchor);
        const double baseLeft = fromMain ? scene.mainLeft : expectedAnchor.Left;
        const double baseTop = fromMain ? scene.mainTop : expectedAnchor.Top;
        QCOMPARE(r.box.Left - baseLeft, dx);
        QCOMPARE(r.box.Top - baseTop, dy);
        QCOMPARE(r.box.Width, double(t.width));
        QCOMPARE(r.box.Height, double(t.height));
    }

    // A box of 3900 x 3540 twips is 260 x 236 pixels; its frame corner is (259, 235).
    void introBoxSize()
    {
        const HelpTopic t = IntroTopic(true);
        QCOMPARE(BoxPixels(t.width), 260);
        QCOMPARE(BoxPixels(t.height), 236);
        QCOMPARE(t.corner, QPoint(259, 235));
    }
};

QTEST_MAIN(HelpPlacementTest)
#include "help_placement_test.moc"
