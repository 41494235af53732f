// The specification form: the entry rule of the dimension boxes, the key filter, the option
// rules and the start check.

#include "control/MazeForm.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {

QRadioButton *OptionOf(MazeForm &f, int viewpoint)
{
    switch (viewpoint) {
    case 2: return f.Option2;
    case 3: return f.Option3;
    case 4: return f.Option4;
    default: return f.Option1;
    }
}

DimensionBox *BoxOf(MazeForm &f, int box)
{
    return box == 3 ? f.Text3 : box == 2 ? f.Text2 : f.Text1;
}

std::int16_t ValueOf(MazeForm &f, int box)
{
    return box == 3 ? f.State.Maze.MazeDepth : box == 2 ? f.State.Maze.MazeWidth : f.State.Maze.MazeLength;
}

// Which dimension box holds the focus (0: none of them).
int FocusedBox(MazeForm &f)
{
    QWidget *w = f.focusWidget();
    return w == f.Text1 ? 1 : w == f.Text2 ? 2 : w == f.Text3 ? 3 : 0;
}

// Types keys into a box as the player does: "\r" is Enter, "\b" Backspace.
void TypeKeys(DimensionBox *box, const QString &keys)
{
    for (QChar c : keys) {
        if (c == QChar('\r')) QTest::keyClick(box, Qt::Key_Return);
        else if (c == QChar('\b')) QTest::keyClick(box, Qt::Key_Backspace);
        else QTest::keyClick(box, c.toLatin1());
    }
}

} // namespace

class SpecificationFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<MazeForm> form;
    int beeps = 0;

    void NewForm()
    {
        form = std::make_unique<MazeForm>();
        form->Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        beeps = 0;
    }

private slots:
    void initTestCase()
    {
        SetBeepRecorderForTest([this] { ++beeps; });
    }
    void cleanupTestCase() { SetBeepRecorderForTest({}); }
    void cleanup() { form.reset(); }

    void entryRule_data()
    {
        QTest::addColumn<int>("viewpoint");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("viewNumbering");  // Check4 afterwards: 1, 0, or -1 not checked
        const QString none;
        QTest::newRow("5 then Enter closes and moves on") << 1 << 1 << "5\r" << none << "5" << true << 5 << 0 << 2 << -1;
        QTest::newRow("12 accepted at the second digit") << 1 << 1 << "12" << none << "12" << true << 12 << 0 << 2 << -1;
        QTest::newRow("05 reads as 5") << 1 << 1 << "05" << none << "05" << true << 5 << 0 << 2 << -1;
        QTest::newRow("1 then Enter is too small") << 1 << 1 << "1\r" << none << "" << false << 0 << 1 << 1 << -1;
        QTest::newRow("Enter first") << 1 << 1 << "\r" << none << "" << false << 0 << 1 << 1 << -1;
        QTest::newRow("99 too large") << 1 << 1 << "99" << none << "" << false << 0 << 1 << 1 << -1;
        QTest::newRow("single digit waits") << 1 << 1 << "7" << none << "7" << false << 0 << 0 << 1 << -1;
        QTest::newRow("Backspace has no effect") << 1 << 1 << "4\b" << none << "4" << false << 0 << 0 << 1 << -1;
        QTest::newRow("letters and blanks dropped silently") << 1 << 1 << "a 4x-\r" << none << "4" << true << 4 << 0 << 2 << -1;
        QTest::newRow("width 35 accepted") << 1 << 2 << "35" << none << "35" << true << 35 << 0 << 3 << -1;
        QTest::newRow("width 36 rejected") << 1 << 2 << "36" << none << "" << false << 0 << 1 << 2 << -1;
        QTest::newRow("depth 1 unticks View Numbering") << 1 << 3 << "1\r" << none << "1" << true << 1 << 0 << 0 << 0;
        QTest::newRow("depth 10 at once keeps it") << 1 << 3 << "10" << none << "10" << true << 10 << 0 << 0 << 1;
        QTest::newRow("depth 0 rejected") << 1 << 3 << "0\r" << none << "" << false << 0 << 1 << 3 << -1;
        QTest::newRow("depth 11 rejected") << 1 << 3 << "11" << none << "" << false << 0 << 1 << 3 << -1;
        QTest::newRow("apple depth 1 keeps View Numbering") << 2 << 3 << "1\r" << none << "1" << true << 1 << 0 << 0 << 1;
        QTest::newRow("apple length 35") << 2 << 1 << "35" << none << "35" << true << 35 << 0 << 2 << -1;
        QTest::newRow("apple length 36") << 2 << 1 << "36" << none << "" << false << 0 << 1 << 1 << -1;
        QTest::newRow("ice flow length 16") << 4 << 1 << "16" << none << "16" << true << 16 << 0 << 2 << -1;
        QTest::newRow("ice flow length 17") << 4 << 1 << "17" << none << "" << false << 0 << 1 << 1 << -1;
        QTest::newRow("pasted 99 and Enter beeps twice") << 1 << 1 << none << "99\r\n" << "" << false << 0 << 2 << 1 << -1;
        QTest::newRow("pasted 7 and Enter") << 1 << 1 << none << "7\r\n" << "7" << true << 7 << 0 << 2 << -1;
        QTest::newRow("pasted three digits and Enter") << 1 << 1 << none << "123\r\n" << "" << false << 0 << 1 << 1 << -1;
        QTest::newRow("pasted Enter between digits") << 1 << 1 << none << "1\r\n2" << "12" << true << 12 << 0 << 2 << -1;
        QTest::newRow("pasted three digits wait for Enter") << 1 << 1 << none << "123" << "123" << false << 0 << 0 << 1 << -1;
    }

    void entryRule()
    {
        QFETCH(int, viewpoint);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(bool, closed);
        QFETCH(int, value);
        QFETCH(int, beeps);
        QFETCH(int, focus);
        QFETCH(int, viewNumbering);
        NewForm();
        OptionOf(*form, viewpoint)->setChecked(true);
        // The boxes before this one are filled so that the caret rests in this one.
        if (box >= 2) TypeKeys(form->Text1, "12");
        if (box == 3) TypeKeys(form->Text2, "12");
        DimensionBox *target = BoxOf(*form, box);
        if (box == 3 && viewpoint >= 3) return;  // the depth box is closed there
        QCOMPARE(FocusedBox(*form), box);
        this->beeps = 0;
        TypeKeys(target, typed);
        if (!pasted.isEmpty()) target->PasteText(pasted);
        QCOMPARE(target->Text(), text);
        QCOMPARE(!target->isEnabled(), closed);
        QCOMPARE(int(ValueOf(*form, box)), value);
        QCOMPARE(this->beeps, beeps);
        QCOMPARE(FocusedBox(*form), focus);
        if (viewNumbering >= 0) {
            QCOMPARE(MazeForm::CheckValue(form->Check4), viewNumbering);
            QVERIFY(form->Check4->isEnabled());
        }
    }

    void optionRules_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("length");       // typed into the length box before the switch
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<bool>("text1Closed");
        QTest::addColumn<QString>("text3");
        QTest::addColumn<bool>("text3Closed");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<QString>("label6");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("treasure");          // Check2: 1 ticked, 0 unticked, -1 greyed and unticked
        QTest::addColumn<int>("numbering");         // Check4 the same way
        QTest::addColumn<int>("mazeDepth");
        QTest::addColumn<int>("focus");
        QTest::newRow("walkthrough closes the depth box") << 1 << "" << 3 << "" << false << " 1" << true
            << "(3 to 50 Cells)" << "(1 level)" << 50 << 0 << -1 << 1 << 1;
        QTest::newRow("ice flow after 20 reopens the length") << 1 << "20" << 4 << "" << false << " 1" << true
            << "(3 to 16 Cells)" << "(1 level)" << 16 << -1 << 1 << 1 << 1;
        QTest::newRow("ice flow after 16 keeps it") << 1 << "16" << 4 << "16" << true << " 1" << true
            << "(3 to 16 Cells)" << "(1 level)" << 16 << -1 << 1 << 1 << 2;
        QTest::newRow("apple after 35 keeps it") << 1 << "35" << 2 << "35" << true << "" << false
            << "(3 to 35 Cells)" << "(1 to 10 Levels)" << 35 << 0 << 1 << 0 << 2;
        QTest::newRow("apple after 36 reopens it") << 1 << "36" << 2 << "" << false << "" << false
            << "(3 to 35 Cells)" << "(1 to 10 Levels)" << 35 << 0 << 1 << 0 << 1;
        QTest::newRow("overhead after walkthrough reopens the depth") << 3 << "" << 1 << "" << false << "" << false
            << "(3 to 50 Cells)" << "(1 to 10 Levels)" << 50 << 0 << 1 << 1 << 1;
        QTest::newRow("overhead after ice flow frees the treasure") << 4 << "12" << 1 << "12" << true << "" << false
            << "(3 to 50 Cells)" << "(1 to 10 Levels)" << 50 << 0 << 1 << 1 << 2;
        QTest::newRow("walkthrough after ice flow") << 4 << "" << 3 << "" << false << " 1" << true
            << "(3 to 50 Cells)" << "(1 level)" << 50 << 0 << -1 << 1 << 1;
    }

    void optionRules()
    {
        QFETCH(int, from);
        QFETCH(QString, length);
        QFETCH(int, to);
        QFETCH(QString, text1);
        QFETCH(bool, text1Closed);
        QFETCH(QString, text3);
        QFETCH(bool, text3Closed);
        QFETCH(QString, label4);
        QFETCH(QString, label6);
        QFETCH(int, maxLength);
        QFETCH(int, treasure);
        QFETCH(int, numbering);
        QFETCH(int, mazeDepth);
        QFETCH(int, focus);
        NewForm();
        OptionOf(*form, from)->setChecked(true);
        // 36 is typed with the overhead's limits, so it is accepted before the switch.
        if (!length.isEmpty()) TypeKeys(form->Text1, length);
        form->Check1->setChecked(false);
        beeps = 0;
        OptionOf(*form, to)->setChecked(true);
        QCOMPARE(form->SelectedViewpoint(), to);
        QVERIFY(form->Check1->isChecked());  // Trail Marking ticked by every rule
        QCOMPARE(form->Text1->Text(), text1);
        QCOMPARE(!form->Text1->isEnabled(), text1Closed);
        QCOMPARE(form->Text3->Text(), text3);
        QCOMPARE(!form->Text3->isEnabled(), text3Closed);
        QCOMPARE(!form->Frame3->isEnabled(), text3Closed);
        QCOMPARE(form->Label4->text(), label4);
        QCOMPARE(form->Label6->text(), label6);
        QCOMPARE(form->Label5->text(), QStringLiteral("(3 to 35 Cells)"));
        QCOMPARE(int(form->State.MaxLength), maxLength);
        auto state = [](QCheckBox *c) { return c->isEnabled() ? MazeForm::CheckValue(c) : (c->isChecked() ? -2 : -1); };
        QCOMPARE(state(form->Check2), treasure);
        QCOMPARE(state(form->Check4), numbering);
        QCOMPARE(int(form->State.Maze.MazeDepth), mazeDepth);
        QCOMPARE(FocusedBox(*form), focus);
        QCOMPARE(beeps, 0);
    }

    void optionRuleRunsOnlyWhenTheSelectionChanges()
    {
        NewForm();
        form->Check1->setChecked(false);
        form->Option1->setChecked(true);  // already selected: no rule
        QVERIFY(!form->Check1->isChecked());
        form->Option1->click();
        QVERIFY(!form->Check1->isChecked());
        form->Option2->click();  // a player's click runs the rule
        QVERIFY(form->Check1->isChecked());
    }

    void checkBoxClickLeavesTheCaretInTheBoxes()
    {
        NewForm();
        TypeKeys(form->Text1, "20");
        QCOMPARE(FocusedBox(*form), 2);
        QTest::mouseClick(form->Check3, Qt::LeftButton);
        QVERIFY(form->Check3->isChecked());
        QCOMPARE(FocusedBox(*form), 2);
        QTest::mouseClick(form->Check1, Qt::LeftButton);
        QVERIFY(!form->Check1->isChecked());
        QCOMPARE(FocusedBox(*form), 2);
    }

    void startCheckWaitsForAllThreeBoxes()
    {
        NewForm();
        QVERIFY(form->Timer1.Running());
        TypeKeys(form->Text1, "12");
        TypeKeys(form->Text2, "10");
        QVERIFY(form->Timer1.FireForTest());
        QVERIFY(form->Timer1.Enabled());
        QCOMPARE(form->State.Mode, std::int16_t(SpecificationMode));
        TypeKeys(form->Text3, "2\r");
        QVERIFY(form->Timer1.FireForTest());
        QVERIFY(!form->Timer1.Enabled());
        QCOMPARE(form->State.Mode, std::int16_t(NavigationMode));
        QCOMPARE(form->WidthTwips(), MazeForm::NavigationWidthTwips);
        QCOMPARE(form->HeightTwips(), MazeForm::NavigationHeightTwips);
    }

    void differentSpecificationsClosesTheMazeMenus()
    {
        NewForm();
        // A maze in play: all menus open.
        form->SaveMaze->setEnabled(true);
        form->Generate->setEnabled(true);
        form->Convert->setEnabled(true);
        form->State.Maze.MazeState = Generated;
        form->Different_Click();
        QCOMPARE(form->State.Maze.MazeState, std::int16_t(NewMaze));
        QCOMPARE(form->Caption(), QStringLiteral("Tanglery Maze Specifications"));
        QVERIFY(!form->SaveMaze->isEnabled());
        QVERIFY(!form->Generate->isEnabled());
        QVERIFY(!form->Convert->isEnabled());
        QVERIFY(form->File->isEnabled());
        QVERIFY(form->Help->isEnabled());
        QVERIFY(form->Timer1.Enabled());
    }

    void layoutAndCaptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");    // left, top, width, height as designed
        QTest::addColumn<bool>("inFrame");   // placed inside a frame (else on the window)
        QTest::newRow("Shape1") << "Shape1" << "" << QRect(120, 60, 4905, 4170) << false;
        QTest::newRow("Frame4") << "Frame4" << "Select Viewpoint" << QRect(510, 300, 1845, 1620) << false;
        QTest::newRow("Option1") << "Option1" << "2-D Overhead" << QRect(150, 300, 1335, 200) << true;
        QTest::newRow("Option2") << "Option2" << "2-D Side (Type 1)" << QRect(150, 600, 1545, 195) << true;
        QTest::newRow("Option4") << "Option4" << "2-D Side (Type 2)" << QRect(150, 900, 1635, 200) << true;
        QTest::newRow("Option3") << "Option3" << "3-D Walkthrough" << QRect(150, 1200, 1545, 200) << true;
        QTest::newRow("Frame5") << "Frame5" << "Maze Options" << QRect(510, 2280, 1845, 1620) << false;
        QTest::newRow("Check1") << "Check1" << "Trail Marking" << QRect(150, 300, 1365, 200) << true;
        QTest::newRow("Check4") << "Check4" << "View Numbering" << QRect(150, 600, 1575, 200) << true;
        QTest::newRow("Check2") << "Check2" << "Hidden Treasure" << QRect(150, 900, 1545, 200) << true;
        QTest::newRow("Check3") << "Check3" << "Hazard" << QRect(150, 1200, 1545, 200) << true;
        QTest::newRow("Frame1") << "Frame1" << " Enter Maze Length" << QRect(2775, 300, 1845, 885) << false;
        QTest::newRow("Text1") << "Text1" << "" << QRect(150, 350, 285, 300) << true;
        QTest::newRow("Label4") << "Label4" << "(3 to 50 Cells)" << QRect(600, 385, 1005, 195) << true;
        QTest::newRow("Frame2") << "Frame2" << "Enter Maze Width" << QRect(2769, 1650, 1845, 885) << false;
        QTest::newRow("Text2") << "Text2" << "" << QRect(150, 350, 285, 300) << true;
        QTest::newRow("Label5") << "Label5" << "(3 to 35 Cells)" << QRect(600, 385, 1035, 195) << true;
        QTest::newRow("Frame3") << "Frame3" << "Enter Maze Depth" << QRect(2769, 3015, 1845, 885) << false;
        QTest::newRow("Text3") << "Text3" << "" << QRect(150, 350, 285, 300) << true;
        QTest::newRow("Label6") << "Label6" << "(1 to 10 Levels)" << QRect(600, 385, 1185, 255) << true;
    }

    void layoutAndCaptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QFETCH(bool, inFrame);
        NewForm();
        MazeForm &f = *form;
        const QHash<QString, QWidget *> controls = {
            {"Shape1", f.Shape1}, {"Frame4", f.Frame4}, {"Option1", f.Option1}, {"Option2", f.Option2},
            {"Option3", f.Option3}, {"Option4", f.Option4}, {"Frame5", f.Frame5}, {"Check1", f.Check1},
            {"Check2", f.Check2}, {"Check3", f.Check3}, {"Check4", f.Check4}, {"Frame1", f.Frame1},
            {"Text1", f.Text1}, {"Label4", f.Label4}, {"Frame2", f.Frame2}, {"Text2", f.Text2},
            {"Label5", f.Label5}, {"Frame3", f.Frame3}, {"Text3", f.Text3}, {"Label6", f.Label6}};
        QWidget *w = controls.value(control);
        QVERIFY(w);
        QRect expected = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
        // The window's own coordinates begin one pixel left of its client area.
        if (!inFrame) expected.translate(1, 0);
        QCOMPARE(w->geometry(), expected);
        QCOMPARE(w->parentWidget() == f.ClientArea(), !inFrame);
        QString shown;
        if (auto *g = qobject_cast<QGroupBox *>(w)) shown = g->title();
        else if (auto *b = qobject_cast<QAbstractButton *>(w)) shown = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w)) shown = l->text();
        QCOMPARE(shown, caption);
        QCOMPARE(w->font().pixelSize(), 11);
        QVERIFY(QFontInfo(w->font()).family().contains("MS Sans Serif"));
    }

    void menuCaptions()
    {
        NewForm();
        MazeForm &f = *form;
        const QList<QPair<QAction *, QString>> items = {
            {f.File, "File"}, {f.LoadMaze, "Load Maze"}, {f.LoadSuspended, "In Suspended State"},
            {f.LoadRefreshed, "In Refreshed State"}, {f.SaveMaze, "Save Maze"}, {f.Save, "Save"},
            {f.SaveAs, "Save As "}, {f.Exit, "Exit"}, {f.Generate, "Generate Maze"},
            {f.Same, "With Same Specifications"}, {f.Different, "With Different Specifications"},
            {f.Refreshen, "Refresh Current Maze"}, {f.Convert, "Convert Viewpoint"},
            {f.Overhead, "To 2-D Overhead "}, {f.Side, "To 2-D Side (Type 1) - Apple"},
            {f.IceFlow, "To 2-D Side (Type2) - Ice Flow"}, {f.Walkthrough, "To 3-D Walkthrough"},
            {f.CurrentOver, "In Current State"}, {f.RefreshedOver, "In Refreshed State"},
            {f.CurrentSide, "In Current State"}, {f.RefreshedSide, "In Refreshed State"},
            {f.CurrentIceFlow, "In Current State"}, {f.RefreshedIceFlow, "In Refreshed State"},
            {f.CurrentWalkthrough, "In Current State"}, {f.RefreshedWalkthrough, "In Refreshed State"},
            {f.Help, "Help"}, {f.QuickStart, "Quick Start Instructions"},
            {f.HelpTanglery, "Tanglery Contextual Help"}, {f.Moving, "Moving"},
            {f.MovingQuickReference, "Quick Reference"}, {f.MovingDetailedExplanation, "Detailed Explanation"},
            {f.Scoring, "Scoring"}, {f.ScoringOverview, "Scoring Overview"}, {f.ElapsedTime, "Elapsed Time"},
            {f.EfficiencyRating, "Efficiency Rating"}, {f.DifficultyAdjustedRating, "Standardized Rating"},
            {f.Tips, "Tips"}, {f.ComputerRequirements, "Computer Requirements"},
            {f.AboutTanglery, "About Tanglery"}, {f.Reporting, "Reporting Problems/Suggestions"}};
        for (const auto &[action, caption] : items) {
            QVERIFY(action);
            QCOMPARE(action->text(), caption);
        }
        // The order of the menu bar and of the File menu, separators included.
        QStringList bar;
        for (QAction *a : f.menuBar()->actions()) bar << a->text();
        QCOMPARE(bar, (QStringList{"File", "Generate Maze", "Convert Viewpoint", "Help"}));
        QStringList file;
        for (QAction *a : f.FileMenu->actions()) file << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(file, (QStringList{"Load Maze", "Save Maze", "-", "Exit"}));
        QCOMPARE(f.HelpMenu->actions().size(), 15);  // eight items, seven separators
    }

    void valReadsAsTheOldLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("blank first") << " 1" << 1.0;
        QTest::newRow("leading zero") << "05" << 5.0;
        QTest::newRow("stops at a carriage return") << "4\r5" << 4.0;
        QTest::newRow("line feeds skipped") << "1\n2" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "\r" << 0.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
    }
    void valReadsAsTheOldLanguage()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ValOfText(text), value);
    }
};

QTEST_MAIN(SpecificationFormTest)
#include "control_specification_test.moc"
