// The help's windows with a stand-in main window: the pop-up box and the ways it goes, the
// contextual-help window in its two looks, its blinking caption and introduction, its free
// area and menu titles, and every control and menu item reaching its text; the main window's
// Help menu pausing the game before its topics.

#include "help/HelpSystem.h"
#include "help/HelpTexts.h"
#include "help/TangleryHelp.h"
#include "help/TangleryHelpText.h"
#include "platform/Activation.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/ShapeOutline.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWindow>
#include <QtTest>

namespace {

// The main window as the help sees it.
class FakeMain : public Form, public HelpHost {
public:
    explicit FakeMain(bool navigation) : Form(FormFrame::FramedWithMenu)
    {
        SetCaption(navigation ? NavigationCaption : SpecificationCaption);
        SetSizeTwips(navigation ? 9600 : 5265, navigation ? 7200 : 5230);
        move(100, 50);
        Activation::Instance().Register(this);
    }
    ~FakeMain() override { Activation::Instance().Unregister(this); }

    QWidget *Window() override { return this; }
    int SelectedViewpoint() const override { return viewpoint; }
    void PauseMaze() override
    {
        ++pauses;
        boxAtPause = box != nullptr;
    }
    void SetHelpTextBox(QWidget *b) override { box = b; }
    int &HelpLineY() override { return lineY; }
    int MainWidthTwips() const override { return Form::WidthTwips(); }
    int MazeDepth() const override { return depth; }

    int viewpoint = 1;
    int depth = 0;
    int pauses = 0;
    bool boxAtPause = false;
    QWidget *box = nullptr;
    int lineY = 0;
};

void Press(QWidget *w, Qt::MouseButton button, QPoint at = QPoint(2, 2))
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// What a player's click does: the window system first makes the clicked window the active one
// (a box that held the focus loses it), then the press and the release reach the widget under
// the pointer through its window.
void PlayerClick(QWidget *w, Qt::MouseButton button, QPoint at = QPoint(2, 2))
{
    QWidget *window = w->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }))
            qFatal("the clicked window was not activated");
    }
    QWindow *handle = window->windowHandle();
    const QPoint there = handle->mapFromGlobal(w->mapToGlobal(at));
    QTest::mousePress(handle, button, Qt::NoModifier, there);
    QTest::mouseRelease(handle, button, Qt::NoModifier, there);
}

QString PrintedTitle(const HelpPrint &p)
{
    QString s;
    for (const PrintedPiece &piece : p.pieces)
        if (piece.title) s += piece.text + QLatin1Char('|');
    return s;
}

QString TopicTitle(const HelpTopic &t)
{
    QString s;
    for (const HelpLine &l : t.title) s += l.Text() + QLatin1Char('|');
    return s;
}

struct Rig {
    explicit Rig(bool navigation = false) : main(navigation), help(main)
    {
        help.ScreenTwipsForTest = QSizeF(1280 * 15, 1024 * 15);
        main.show();
    }
    ~Rig()
    {
        if (TangleryHelp *w = help.ExistingHelpWindow()) w->Timer1.SetEnabled(false);
    }
    // Opens the contextual-help window as the main window's Help menu does.
    // The first activation's work comes when the window system has made it active.
    TangleryHelp &Open()
    {
        help.HelpTanglery_Click();
        TangleryHelp &w = *help.ExistingHelpWindow();
        if (!QTest::qWaitFor([&w] { return w.IntroShown == 1; })) qFatal("no first activation");
        return w;
    }
    FakeMain main;
    HelpSystem help;
};

} // namespace

class HelpWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Activation::Instance().ResetForTest(); }

    // The box: borderless, not in the task bar, pale yellow, its size and place in twips.
    void boxWindow()
    {
        Rig r;
        r.help.Score();
        r.help.PrintTopic(r.help.MainPrinter, *FindHelpTopic(QStringLiteral("Same_Click")));
        TangleryHelpText *box = r.help.ExistingBox();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(box->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(box->windowFlags() & Qt::Tool);
        QCOMPARE(box->size(), QSize(BoxPixels(4170), BoxPixels(2900)));
        QCOMPARE(box->Surface().Point(100, 3), HelpBoxColor);
        QCOMPARE(box->Surface().Point(0, 0), GameColor(0));
        QCOMPARE(box->Surface().Point(277, 192), GameColor(0));
        QCOMPARE(r.main.box, static_cast<QWidget *>(box));
        QCOMPARE(r.main.lineY, r.help.MainPrinter.HelpLineY());
    }

    // What dismisses the box and what does not.
    void dismissal_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("gone");
        QTest::newRow("left press") << "left" << true;
        QTest::newRow("right press") << "right" << false;
        QTest::newRow("middle press") << "middle" << false;
        QTest::newRow("focus lost") << "focus" << true;
        QTest::newRow("main window's Help title") << "helpTitle" << true;
        QTest::newRow("contextual window's menu title") << "menuTitle" << true;
        QTest::newRow("ClosePopUp") << "close" << true;
        QTest::newRow("free area, left") << "freeLeft" << true;
        QTest::newRow("free area, right") << "freeRight" << false;
        QTest::newRow("free area, middle") << "freeMiddle" << false;
        QTest::newRow("control, right") << "controlRight" << false;
        QTest::newRow("control, middle") << "controlMiddle" << false;
        QTest::newRow("frame, right") << "frameRight" << false;
        QTest::newRow("window activated, no press") << "activated" << true;
        QTest::newRow("contextual window closed") << "closeWindow" << true;
    }
    void dismissal()
    {
        QFETCH(QString, how);
        QFETCH(bool, gone);
        Rig r;
        TangleryHelp &w = r.Open();
        w.Control_MouseDown(QStringLiteral("Frame1"), Qt::LeftButton);
        QPointer<TangleryHelpText> box = r.help.ExistingBox();
        QVERIFY(box && box->isVisible());
        if (how == "left") Press(&box->Surface(), Qt::LeftButton);
        if (how == "right") Press(&box->Surface(), Qt::RightButton);
        if (how == "middle") Press(&box->Surface(), Qt::MiddleButton);
        if (how == "focus") {
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(box, &deactivate);
        }
        if (how == "helpTitle") r.help.Help_Click();
        if (how == "menuTitle") emit w.Menu(QStringLiteral("Convert"))->aboutToShow();
        if (how == "close") w.ClosePopUp();
        if (how == "freeLeft") PlayerClick(w.ClientArea(), Qt::LeftButton, QPoint(3, 3));
        if (how == "freeRight") PlayerClick(w.ClientArea(), Qt::RightButton, QPoint(3, 3));
        if (how == "freeMiddle") PlayerClick(w.ClientArea(), Qt::MiddleButton, QPoint(3, 3));
        if (how == "controlRight") PlayerClick(w.Check2, Qt::RightButton);
        if (how == "controlMiddle") PlayerClick(w.Option3, Qt::MiddleButton);
        if (how == "frameRight") PlayerClick(w.Frame5, Qt::RightButton, QPoint(4, 2));
        if (how == "activated") {
            w.activateWindow();
            QVERIFY(QTest::qWaitFor([&w] { return w.isActiveWindow(); }));
        }
        if (how == "closeWindow") w.close();
        // Long enough for a loss of the focus to have waited for its press.
        QTest::qWait(TangleryHelpText::PressWaitMs + 100);
        QCOMPARE(!box || !box->isVisible(), gone);
        QCOMPARE(r.help.ExistingBox() == nullptr, gone);
        QCOMPARE(r.main.box == nullptr, gone);
        if (!gone) {
            // The box holds the focus again, so a click elsewhere still dismisses it.
            QVERIFY(QTest::qWaitForWindowActive(box));
            QCOMPARE(PrintedTitle(r.help.LastPrint), TopicTitle(*FindHelpTopic(QStringLiteral("Frame1_MouseDown"))));
        }
        if (how == "closeWindow") {
            QVERIFY(r.main.isVisible());
            QVERIFY(!w.isVisible());
            QCOMPARE(w.IntroShown, 0);
        }
    }

    // Another control closes the old box and prints its own on a new box in the default font.
    void anotherControlReplacesTheBox()
    {
        Rig r;
        TangleryHelp &w = r.Open();
        Press(w.Frame4, Qt::LeftButton);
        QPointer<TangleryHelpText> first = r.help.ExistingBox();
        QVERIFY(first);
        Press(w.Label5, Qt::LeftButton);
        QTRY_VERIFY(!first);
        QVERIFY(r.help.ExistingBox());
        QCOMPARE(PrintedTitle(r.help.LastPrint), TopicTitle(*FindHelpTopic(QStringLiteral("Label5_MouseDown"))));
        QCOMPARE(r.help.ExistingBox()->Surface().FontBold(), false);
    }

    // The box's unload clears the simulated buttons and boxes while the window is on the screen.
    void unloadClearsSelections()
    {
        Rig r;
        TangleryHelp &w = r.Open();
        Press(w.Option2, Qt::LeftButton);
        QVERIFY(w.Option2->isChecked());
        Press(w.Check3, Qt::LeftButton);
        QVERIFY(w.Check3->isChecked());
        QVERIFY(r.help.ExistingBox());
        Press(&r.help.ExistingBox()->Surface(), Qt::LeftButton);
        for (QRadioButton *o : {w.Option1, w.Option2, w.Option3, w.Option4}) QVERIFY(!o->isChecked());
        for (QCheckBox *c : {w.Check1, w.Check2, w.Check3, w.Check4}) QVERIFY(!c->isChecked());
    }

    // A left press on the free area clears all eight, the one selected button included.
    void freeAreaClearsAll()
    {
        Rig r;
        TangleryHelp &w = r.Open();
        w.Option3->setChecked(true);
        w.Check1->setChecked(true);
        w.Check4->setChecked(true);
        Press(w.ClientArea(), Qt::RightButton, QPoint(3, 3));
        QVERIFY(w.Option3->isChecked());
        Press(w.ClientArea(), Qt::LeftButton, QPoint(3, 3));
        for (QRadioButton *o : {w.Option1, w.Option2, w.Option3, w.Option4}) {
            QVERIFY(!o->isChecked());
            QVERIFY(o->autoExclusive());
        }
        for (QCheckBox *c : {w.Check1, w.Check2, w.Check3, w.Check4}) QVERIFY(!c->isChecked());
    }

    // Opening from each of the main window's modes.
    void looks_data()
    {
        QTest::addColumn<bool>("navigation");
        QTest::newRow("specification form") << false;
        QTest::newRow("navigation window") << true;
    }
    void looks()
    {
        QFETCH(bool, navigation);
        Rig r(navigation);
        TangleryHelp &w = r.Open();
        QVERIFY(w.isVisible());
        QVERIFY(!r.main.isVisible());
        QCOMPARE(w.IntroShown, 1);
        QCOMPARE(w.Caption(), QStringLiteral("Tanglery Contextual Help"));
        QCOMPARE(w.WidthTwips(), navigation ? 9600 : 5265);
        QCOMPARE(w.HeightTwips(), navigation ? 7200 : 5230);
        QCOMPARE(w.Shape1->isVisible(), !navigation);
        QCOMPARE(w.Picture1->isVisible(), navigation);
        if (navigation) {
            QCOMPARE(QSize(w.Picture1->ScaleWidth(), w.Picture1->ScaleHeight()), QSize(634, 436));
            QCOMPARE(w.Picture1->Point(300, 200), GameColor(0x00FFFFFF));
        }
        QCOMPARE(w.Frame1->title(), QStringLiteral(" Enter Maze Length"));
        QCOMPARE(w.Check4->text(), QStringLiteral("Numbered Views"));
        QCOMPARE(w.Label6->text(), QStringLiteral("(1 to 10 Levels)"));
        // The introduction, in the wording of the look, placed at anchor + (3290, 600).
        const QString line2 = navigation ? QStringLiteral("the Tanglery      Maze Navigation window.")
                                         : QStringLiteral("the Tanglery      Maze Specifications form.");
        QVERIFY(r.help.ExistingBox());
        bool found = false;
        for (const PrintedPiece &p : r.help.LastPrint.pieces) found = found || (p.text == line2 && p.y == 38);
        QVERIFY(found);
        const TwipsBox anchor = w.AnchorBox();
        QCOMPARE(r.help.ExistingBox()->Geometry().Left, anchor.Left + 3290);
        QCOMPARE(r.help.ExistingBox()->Geometry().Top, anchor.Top + 600);
        QCOMPARE(anchor.Left, (19200 - anchor.Width) / 2);
        // A later activation does not print the introduction again; the Help item does.
        r.help.DestroyBox();
        w.Form_Activate();
        QVERIFY(!r.help.ExistingBox());
        w.MenuItem_Click(QStringLiteral("TangleryHelp"));
        QVERIFY(r.help.ExistingBox());
        QCOMPARE(w.IntroShown, 1);
    }

    // The caption: shown at first, blank from the first tick, then alternating.
    void captionBlinks()
    {
        Rig r;
        TangleryHelp &w = r.Open();
        QCOMPARE(w.Timer1.Interval(), 500);
        QVERIFY(w.Timer1.Enabled());
        QVERIFY(!w.BlinkOn.has_value());
        QStringList captions;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(w.Timer1.FireForTest());
            captions << w.Caption();
        }
        QCOMPARE(captions, (QStringList{QString(), QStringLiteral("Tanglery Contextual Help"), QString(),
                                        QStringLiteral("Tanglery Contextual Help")}));
    }

    // Each control's left press prints its own text (the viewpoint buttons their viewpoint's
    // moving text without the header line).
    void controlsReachTheirTexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("title");
        for (const SimulatedControl &c : SimulatedControls()) {
            const QString name = QString::fromLatin1(c.name);
            if (name.startsWith(QLatin1String("Option"))) continue;
            QTest::newRow(c.name) << name << TopicTitle(*FindHelpTopic(name + QStringLiteral("_MouseDown")));
        }
        QTest::newRow("Option1") << "Option1" << TopicTitle(DetailedMovingTopic(1, false));
        QTest::newRow("Option2") << "Option2" << TopicTitle(DetailedMovingTopic(2, false));
        QTest::newRow("Option3") << "Option3" << TopicTitle(DetailedMovingTopic(3, false));
        QTest::newRow("Option4") << "Option4" << TopicTitle(DetailedMovingTopic(4, false));
    }
    void controlsReachTheirTexts()
    {
        QFETCH(QString, control);
        QFETCH(QString, title);
        Rig r;
        r.main.viewpoint = 4; // the main window's own choice does not matter
        TangleryHelp &w = r.Open();
        r.help.DetailedMoving = -1;
        Press(w.Control(control), Qt::LeftButton);
        QCOMPARE(PrintedTitle(r.help.LastPrint), title);
        if (control.startsWith(QLatin1String("Option"))) QCOMPARE(r.help.DetailedMoving, 0);
        QVERIFY(r.help.ExistingBox()->isVisible());
    }

    // Each menu item of the window prints its own text or the main window's topic.
    void menuItemsReachTheirTexts()
    {
        Rig r;
        TangleryHelp &w = r.Open();
        for (const SimulatedMenuEntry &e : SimulatedMenus()) {
            if (!e.name || e.level == 0 || w.Menu(QString::fromLatin1(e.name))) continue;
            const QString name = QString::fromLatin1(e.name);
            QAction *item = w.MenuItem(name);
            QVERIFY(item);
            QVERIFY(item->isEnabled());
            QCOMPARE(item->text(), QString::fromLatin1(e.caption));
            r.help.LastPrint = HelpPrint{};
            item->trigger();
            const HelpTopic *own = FindHelpTopic(name + QStringLiteral("_Click"));
            if (own)
                QCOMPARE(PrintedTitle(r.help.LastPrint), TopicTitle(*own));
            else if (name == QLatin1String("TangleryHelp"))
                QCOMPARE(PrintedTitle(r.help.LastPrint), TopicTitle(IntroTopic(false)));
        }
        QCOMPARE(w.MenuItem(QStringLiteral("Reporting"))->text(), QStringLiteral("Reporting Problems/Suggestions "));
        QCOMPARE(r.main.pauses, 0); // no item of this window pauses: the main window is hidden already
    }

    // After the player moved the window: the File and Convert items bring it back to the
    // centre; the Generate items and the controls place their boxes from where it stands.
    void movedWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("recentred");
        QTest::newRow("load") << "LoadSuspended" << true;
        QTest::newRow("exit") << "Exit" << true;
        QTest::newRow("convert") << "CurrentSide" << true;
        QTest::newRow("generate") << "Same" << false;
        QTest::newRow("moving item") << "HelpMovingQuickReference" << false;
    }
    void movedWindow()
    {
        QFETCH(QString, item);
        QFETCH(bool, recentred);
        Rig r;
        TangleryHelp &w = r.Open();
        w.move(20, 30);
        w.MenuItem_Click(item);
        const TwipsBox a = w.AnchorBox();
        QCOMPARE(a.Left == 300 && a.Top == 450, !recentred);
        QCOMPARE(w.pos() == QPoint(20, 30), !recentred);
    }

    // The main window's Help menu: the reference topics pause first (and one whose text is not
    // there does nothing at all), the Moving items do not.
    void mainMenuPauses()
    {
        Rig r;
        r.main.depth = 1;
        const std::pair<void (HelpSystem::*)(), const char *> topics[] = {
            {&HelpSystem::ScoringOverview_Click, "Score"}, {&HelpSystem::Tips_Click, "TipText"},
            {&HelpSystem::AboutTanglery_Click, "About"},   {&HelpSystem::QuickStart_Click, "QuickStart_Click"},
            {&HelpSystem::Reporting_Click, "Report"},
        };
        for (const auto &[handler, topic] : topics) {
            r.help.Help_Click();
            const int before = r.main.pauses;
            (r.help.*handler)();
            const bool there = FindHelpTopic(QString::fromLatin1(topic)) != nullptr;
            QCOMPARE(r.main.pauses, before + (there ? 1 : 0));
            QCOMPARE(r.help.ExistingBox() != nullptr, there);
            QVERIFY(!r.main.boxAtPause);
        }
        for (auto handler : {&HelpSystem::MovingQuickReference_Click, &HelpSystem::MovingDetailedExplanation_Click}) {
            r.help.Help_Click();
            const int before = r.main.pauses;
            (r.help.*handler)();
            QCOMPARE(r.main.pauses, before);
            QVERIFY(r.help.ExistingBox());
        }
        // The detailed text from the Help menu carries its header line; with no viewpoint
        // selected, nothing is printed.
        QCOMPARE(PrintedTitle(r.help.LastPrint), TopicTitle(DetailedMovingTopic(1, true)));
        r.help.Help_Click();
        r.main.viewpoint = 0;
        r.help.MovingDetailedExplanation_Click();
        r.help.MovingQuickReference_Click();
        QVERIFY(!r.help.ExistingBox());
    }

    // The quick reference follows the maze's depth; the moving boxes follow the main window.
    void quickReferenceByDepth()
    {
        Rig r;
        r.main.depth = 1;
        r.help.TwoDOverheadQuick();
        QCOMPARE(r.help.ExistingBox()->Geometry().Height, 2367.0);
        QCOMPARE(r.help.ExistingBox()->Geometry().Left, 1500.0 + 2455);
        QCOMPARE(r.help.ExistingBox()->Geometry().Top, 750.0 + 650);
        r.help.DestroyBox();
        r.main.depth = 0;
        r.help.TwoDOverheadQuick();
        QCOMPARE(r.help.ExistingBox()->Geometry().Height, 3075.0);
    }

    // The reference topics from the contextual-help window: the open box is replaced, nothing
    // pauses (the main window is hidden already), and the About box is placed from the main
    // window while the anchor is re-centred.
    void referenceTopicsFromTheWindow()
    {
        Rig r(true);
        TangleryHelp &w = r.Open();
        w.move(20, 30);
        QPointer<TangleryHelpText> intro = r.help.ExistingBox();
        w.MenuItem_Click(QStringLiteral("AboutTanglery"));
        QTRY_VERIFY(!intro);
        QCOMPARE(r.help.ExistingBox()->Geometry().Left, 1500.0 + 3290);
        QCOMPARE(r.help.ExistingBox()->Geometry().Top, 750.0 + 600);
        QCOMPARE(w.AnchorBox().Left, (19200 - 9600) / 2.0);
        for (const char *item : {"ScoringOverview", "ElapsedTime", "EfficiencyRating", "DifficultyAdjustedRating",
                                 "Tips", "ComputerRequirements", "Reporting"}) {
            w.MenuItem_Click(QString::fromLatin1(item));
            QVERIFY(r.help.ExistingBox());
            QVERIFY(!r.help.LastPrint.pieces.empty());
        }
        QCOMPARE(PrintedTitle(r.help.LastPrint), TopicTitle(*FindHelpTopic(QStringLiteral("Report"))));
        QCOMPARE(r.main.pauses, 0);
        QVERIFY(!r.main.isVisible());
    }

    // Every box as the game's help describes it, reached the way a player reaches it: its title
    // lines (leading blanks counted), its size in twips and the corner of its closing frame.
    // An entry is "control:" or "item:" of the contextual-help window, "intro:" in the form or
    // window look, the main window's "detailed:" or "quick:" moving help for a viewpoint (and
    // depth), or a "main:" Help item.
    void everyBox_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("corner");
        auto t = [](int blanks, const char *title) {
            return QString(blanks, QLatin1Char(' ')) + QString::fromLatin1(title);
        };
        auto row = [](const char *entry, QStringList titles, int w, int h, QPoint corner) {
            QTest::newRow(entry) << QString::fromLatin1(entry) << titles << w << h << corner;
        };
        // The introduction.
        row("intro:form", {t(10, "Tanglery    Contextual Help")}, 3900, 3540, {259, 235});
        row("intro:window", {t(10, "Tanglery    Contextual Help")}, 3900, 3540, {259, 235});
        // The specification controls.
        row("control:Frame1", {t(16, "Enter Maze Length")}, 3870, 1480, {257, 98});
        row("control:Frame2", {t(17, "Enter Maze Width")}, 3910, 1470, {260, 97});
        row("control:Frame3", {t(17, "Enter Maze Depth")}, 3910, 1470, {260, 97});
        row("control:Frame4", {t(18, "Select Viewpoint")}, 3880, 4860, {258, 323});
        row("control:Frame5", {t(20, "Maze Options")}, 3880, 4520, {258, 300});
        row("control:Text1", {t(5, "Text Box For Entering Maze Length")}, 3960, 5250, {263, 349});
        row("control:Text2", {t(6, "Text Box For Entering Maze Width")}, 3960, 5250, {263, 349});
        row("control:Text3", {t(6, "Text Box For Entering Maze Depth")}, 3960, 5250, {263, 349});
        row("control:Label4", {t(5, "Allowable Maze Length Dimensions")}, 3910, 3900, {260, 259});
        row("control:Label5", {t(6, "Allowable Maze Width Dimensions")}, 3910, 3900, {260, 259});
        row("control:Label6", {t(6, "Allowable Maze Depth Dimensions")}, 3910, 4890, {260, 325});
        row("control:Check1", {t(30, "Trail Marking")}, 5000, 7040, {332, 468});
        row("control:Check2", {t(35, "Hidden Treasure")}, 5950, 7130, {396, 474});
        row("control:Check3", {t(34, "Hazard")}, 5070, 7130, {337, 474});
        row("control:Check4", {t(24, "Numbered Views")}, 4600, 4080, {306, 271});
        // The viewpoint buttons: the detailed moving help without its header line.
        row("control:Option1", {t(20, "2-D Overhead")}, 3910, 6420, {260, 427});
        row("control:Option2", {t(24, "2-D Side (Type 1)")}, 4670, 6870, {310, 457});
        row("control:Option3", {t(26, "3-D Walkthrough")}, 4810, 6220, {320, 414});
        row("control:Option4", {t(18, "2-D Side (Type 2)")}, 3930, 6330, {261, 421});
        // The menu items of the contextual-help window.
        row("item:LoadSuspended", {t(3, "File - Load Maze - In Suspended State")}, 3925, 6840, {261, 455});
        row("item:LoadRefreshed", {t(5, "File - Load Maze - In Refreshed State")}, 4170, 6840, {277, 455});
        row("item:Save", {t(37, "File - Save Maze - Save")}, 6630, 6975, {441, 464});
        row("item:SaveAs", {t(28, "File - Save Maze- Save As")}, 5910, 7030, {393, 468});
        row("item:Exit", {t(25, "File - Exit")}, 4170, 3990, {277, 265});
        row("item:Same", {t(2, "Generate Maze - With Same Specifications")}, 4170, 2900, {277, 192});
        row("item:Different", {t(0, "Generate Maze - With Different Specifications")}, 4170, 2710, {277, 180});
        row("item:Refreshen", {t(5, "Generate Maze - Refresh Current Maze")}, 4170, 2900, {277, 192});
        row("item:CurrentOver", {t(12, "Convert Viewpoint - To 2D Overhead - In Current State")}, 6430, 2710,
            {428, 180});
        row("item:CurrentSide", {t(4, "Convert Viewpoint - To 2D Side (Type 1) - Apple - In Current State")}, 6480,
            2910, {431, 193});
        row("item:CurrentIceFlow", {t(2, "Convert Viewpoint - To 2D Side (Type 2) - Ice Flow - In Current State")},
            6480, 2910, {431, 193});
        row("item:CurrentWalkthrough", {t(10, "Convert Viewpoint - To 3D Walkthrough - In Current State")}, 6480, 2910,
            {431, 193});
        row("item:RefreshedOver", {t(10, "Convert Viewpoint - To 2D Overhead - In Refreshed State")}, 6430, 2180,
            {428, 144});
        row("item:RefreshedSide", {t(2, "Convert Viewpoint - To 2D Side (Type 1) - Apple - In Refreshed State")}, 6470,
            2550, {430, 169});
        row("item:RefreshedIceFlow", {t(0, "Convert Viewpoint - To 2D Side (Type 2) - Ice Flow - In Refreshed State")},
            6450, 2550, {429, 169});
        row("item:RefreshedWalkthrough", {t(8, "Convert Viewpoint - To 3D Walkthrough - In Refreshed State")}, 6450,
            2550, {429, 169});
        row("item:HelpQuickStart", {t(14, "Quick Start Instructions")}, 3975, 1090, {263, 72});
        row("item:HelpMovingQuickReference", {t(13, "Moving - Quick Reference")}, 4010, 1270, {266, 84});
        row("item:HelpMovingDetailedExplanation", {t(10, "Moving - Detailed Explanation")}, 4055, 1270, {269, 84});
        // The main window's Help menu: the detailed moving help with its header line, one line
        // taller.
        row("detailed:1", {t(9, "Moving - Detailed Explanation"), t(20, "2-D Overhead")}, 3910, 6600, {260, 439});
        row("detailed:2", {t(15, "Moving - Detailed Explanation"), t(24, "2-D Side (Type 1)")}, 4670, 7050, {310, 469});
        row("detailed:3", {t(16, "Moving - Detailed Explanation"), t(26, "3-D Walkthrough")}, 4810, 6400, {320, 426});
        row("detailed:4", {t(9, "Moving - Detailed Explanation"), t(18, "2-D Side (Type 2)")}, 3930, 6510, {261, 433});
        // The quick references (the overhead one shorter for a single level).
        row("quick:1:2", {t(11, "Moving - Quick Reference"), t(20, "2-D Overhead")}, 3910, 3075, {260, 204});
        row("quick:1:1", {t(11, "Moving - Quick Reference"), t(20, "2-D Overhead")}, 3910, 2367, {260, 157});
        row("quick:2:2", {t(11, "Moving - Quick Reference"), t(18, "2-D Side (Type 1)")}, 3910, 3075, {260, 204});
        row("quick:3:1", {t(11, "Moving - Quick Reference"), t(18, "3-D Walkthrough")}, 3910, 1995, {260, 132});
        row("quick:4:1", {t(11, "Moving - Quick Reference"), t(18, "2-D Side (Type 2)")}, 3910, 2355, {260, 156});
        // The reference topics.
        row("main:ScoringOverview", {t(42, "Scoring Overview")}, 6880, 1630, {458, 108});
        row("main:ElapsedTime", {t(45, "Elapsed Time")}, 6880, 4150, {458, 276});
        row("main:EfficiencyRating", {t(42, "Efficiency Rating")}, 6880, 3080, {458, 204});
        row("main:DifficultyAdjustedRating", {t(40, "Standardized Rating")}, 6880, 4260, {458, 283});
        row("main:QuickStart", {t(60, "Quick Start Instructions")}, 9540, 6490, {635, 432});
        row("main:Tips", {t(29, "Tips")}, 4130, 4520, {274, 300});
        row("main:ComputerRequirements", {t(54, "Computer Requirements")}, 8830, 5990, {588, 398});
        row("main:Reporting", {t(24, "Reporting Problems/Suggestions")}, 5995, 3260, {399, 216});
    }
    void everyBox()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, titles);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QPoint, corner);
        const QStringList part = entry.split(QLatin1Char(':'));
        const QString &kind = part[0];
        Rig r(part.value(1) == QLatin1String("window"));
        r.help.LastPrint = HelpPrint{};
        if (kind == QLatin1String("intro")) {
            r.Open();
        } else if (kind == QLatin1String("control")) {
            PlayerClick(r.Open().Control(part[1]), Qt::LeftButton);
        } else if (kind == QLatin1String("item")) {
            QAction *item = r.Open().MenuItem(part[1]);
            QVERIFY(item);
            item->trigger();
        } else if (kind == QLatin1String("detailed")) {
            r.main.viewpoint = part[1].toInt();
            r.help.MovingDetailedExplanation_Click();
        } else if (kind == QLatin1String("quick")) {
            r.main.viewpoint = part[1].toInt();
            r.main.depth = part[2].toInt();
            r.help.MovingQuickReference_Click();
        } else {
            const std::pair<const char *, void (HelpSystem::*)()> items[] = {
                {"ScoringOverview", &HelpSystem::ScoringOverview_Click},
                {"ElapsedTime", &HelpSystem::ElapsedTime_Click},
                {"EfficiencyRating", &HelpSystem::EfficiencyRating_Click},
                {"DifficultyAdjustedRating", &HelpSystem::DifficultyAdjustedRating_Click},
                {"QuickStart", &HelpSystem::QuickStart_Click},
                {"Tips", &HelpSystem::Tips_Click},
                {"ComputerRequirements", &HelpSystem::ComputerRequirements_Click},
                {"Reporting", &HelpSystem::Reporting_Click},
            };
            for (const auto &[name, handler] : items)
                if (part[1] == QLatin1String(name)) (r.help.*handler)();
        }
        TangleryHelpText *box = r.help.ExistingBox();
        QVERIFY(box);
        QStringList printed;
        for (const PrintedPiece &p : r.help.LastPrint.pieces)
            if (p.title) printed << p.text;
        QCOMPARE(printed, titles);
        QCOMPARE(box->Geometry().Width, double(width));
        QCOMPARE(box->Geometry().Height, double(height));
        QCOMPARE(box->size(), QSize(BoxPixels(width), BoxPixels(height)));
        // The closing frame: its corner and both edges that meet there are black, the pixel
        // inside the corner is the box's own colour.
        const PictureBox &surface = box->Surface();
        QCOMPARE(surface.Point(corner.x(), corner.y()), GameColor(0));
        QCOMPARE(surface.Point(corner.x(), corner.y() / 2), GameColor(0));
        QCOMPARE(surface.Point(corner.x() / 2, corner.y()), GameColor(0));
        QCOMPARE(surface.Point(corner.x() - 1, corner.y() - 1), HelpBoxColor);
    }

    // Touching the anchor creates the window hidden; Position re-centres it.
    void hiddenAnchor()
    {
        Rig r;
        QVERIFY(!r.help.ExistingHelpWindow());
        r.help.PositionLeft();
        TangleryHelp *w = r.help.ExistingHelpWindow();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->IntroShown, 0);
        QCOMPARE(w->AnchorBox(), (TwipsBox{(19200 - 5265) / 2.0, (15360 - 5230) / 2.0, 5265, 5230}));
        QVERIFY(r.main.isVisible());
        // The box it placed: centred on the anchor, 600 below its top.
        QCOMPARE(r.help.ExistingBox()->Geometry().Top, w->AnchorBox().Top + 600);
    }
};

QTEST_MAIN(HelpWindowsTest)
#include "help_windows_test.moc"
