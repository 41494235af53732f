// The specification form: the entry rule of the dimension boxes, the key filter, the option
// rules and the start check.

#include "MazeFormProbe.h"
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

// Any number other than 2, 3 or 4 yields Option1, the overhead view.
QRadioButton *OptionOf(MazeForm &f, int viewpoint)
{
    switch (viewpoint) {
    case 2: return f.Spec.Option2;
    case 3: return f.Spec.Option3;
    case 4: return f.Spec.Option4;
    default: return f.Spec.Option1;
    }
}

// Boxes 1, 2 and 3 are length, width and depth, the same numbering that ValueOf and FocusedBox
// use.
DimensionBox *BoxOf(MazeForm &f, int box) { return box == 3 ? f.Spec.Text3 : box == 2 ? f.Spec.Text2 : f.Spec.Text1; }

// Reads the stored dimension, not the text in the box. The two differ while a single digit waits
// for Enter: the text is "7" and the value still 0.
std::int16_t ValueOf(MazeForm &f, int box)
{
    return box == 3 ? f.State.Maze.MazeDepth : box == 2 ? f.State.Maze.MazeWidth : f.State.Maze.MazeLength;
}

// Which dimension box holds the focus (0: none of them).
int FocusedBox(MazeForm &f)
{
    // The form's focusWidget() is the child that has or would get the focus inside this window, so
    // the answer doesn't depend on other windows.
    QWidget *w = f.focusWidget();
    return w == f.Spec.Text1 ? 1 : w == f.Spec.Text2 ? 2 : w == f.Spec.Text3 ? 3 : 0;
}

// Types keys into a box as the player does: "\r" is Enter, "\b" Backspace.
void TypeKeys(DimensionBox *box, const QString &keys)
{
    // Every key goes to the box passed in, even if an earlier key moved the focus on; the text for
    // the next box needs a call of its own.
    for (QChar c : keys) {
        if (c == QChar('\r'))
            QTest::keyClick(box, Qt::Key_Return);
        else if (c == QChar('\b'))
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClick(box, c.toLatin1());
    }
}

} // namespace

// Each test starts with NewForm(), drives the controls by keys, clicks or direct calls, and then
// reads the widgets, the form's state and the beep count. The larger tests take their cases from a
// _data function, where every row gets a new form. Beeps are counted by a recorder that is
// installed once for all tests.
class SpecificationFormTest : public QObject {
    Q_OBJECT
private:
    // Owned here, replaced by NewForm() and destroyed by cleanup(), so no form outlives its test
    // or row.
    std::unique_ptr<MazeForm> form;
    // Raised by the recorder on every beep. Tests set it back to zero just before the step they
    // measure.
    int beeps = 0;

    // Shows, loads and activates a new form. The QVERIFY calls return from this helper only, so
    // after a failed wait the calling test still runs on with the form.
    void NewForm()
    {
        form = std::make_unique<MazeForm>();
        form->Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        // The tests compare focus and send keys, so the window has to be active before they begin.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Comes last so that beeps during loading don't count.
        beeps = 0;
    }

private slots:
    void initTestCase()
    {
        // The recorder holds this, which is why cleanupTestCase takes it out again.
        SetBeepRecorderForTest([this] { ++beeps; });
    }
    void cleanupTestCase() { SetBeepRecorderForTest({}); }
    // Runs after each row, also after one that failed or returned early.
    void cleanup() { form.reset(); }

    // Each row gives the viewpoint, the box, the input, and then the expected text, closed state,
    // stored value, beeps and focus. A rejected entry shows up as empty text, value 0, one beep
    // and unmoved focus.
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
        QTest::addColumn<int>("viewNumbering"); // Check4 afterwards: 1, 0, or -1 not checked
        // A null string is also empty, so entryRule() skips the paste for these rows.
        const QString none;
        // One digit could be the start of a larger number, so it takes Enter to finish it.
        QTest::newRow("5 then Enter closes and moves on")
            << 1 << 1 << "5\r" << none << "5" << true << 5 << 0 << 2 << -1;
        // A second digit decides at once: 12 lies within 3 to 50, so the box closes and the focus
        // goes to box 2 without Enter.
        QTest::newRow("12 accepted at the second digit")
            << 1 << 1 << "12" << none << "12" << true << 12 << 0 << 2 << -1;
        // The limit counts characters, not the size of the number: "05" is complete at its second
        // character, stays as typed and is stored as 5.
        QTest::newRow("05 reads as 5") << 1 << 1 << "05" << none << "05" << true << 5 << 0 << 2 << -1;
        QTest::newRow("1 then Enter is too small") << 1 << 1 << "1\r" << none << "" << false << 0 << 1 << 1 << -1;
        // An empty box is treated like a number that is too small: one beep, and the focus stays.
        QTest::newRow("Enter first") << 1 << 1 << "\r" << none << "" << false << 0 << 1 << 1 << -1;
        QTest::newRow("99 too large") << 1 << 1 << "99" << none << "" << false << 0 << 1 << 1 << -1;
        // Nothing is stored yet, so the value is still 0 while the text shows 7.
        QTest::newRow("single digit waits") << 1 << 1 << "7" << none << "7" << false << 0 << 0 << 1 << -1;
        QTest::newRow("Backspace has no effect") << 1 << 1 << "4\b" << none << "4" << false << 0 << 0 << 1 << -1;
        // Only the 4 and Enter get through; the dropped characters cause no beep.
        QTest::newRow("letters and blanks dropped silently")
            << 1 << 1 << "a 4x-\r" << none << "4" << true << 4 << 0 << 2 << -1;
        // Width stops at 35 where the overhead length goes up to 50; the next row tries the first
        // value beyond it.
        QTest::newRow("width 35 accepted") << 1 << 2 << "35" << none << "35" << true << 35 << 0 << 3 << -1;
        QTest::newRow("width 36 rejected") << 1 << 2 << "36" << none << "" << false << 0 << 1 << 2 << -1;
        // In the overhead view a depth of 1 unticks Check4. No box follows this one, so the
        // expected focus is 0.
        QTest::newRow("depth 1 unticks View Numbering") << 1 << 3 << "1\r" << none << "1" << true << 1 << 0 << 0 << 0;
        // The text passes through "1" on the way to "10", but the depth rule acts only on the
        // finished entry, so Check4 stays ticked.
        QTest::newRow("depth 10 at once keeps it") << 1 << 3 << "10" << none << "10" << true << 10 << 0 << 0 << 1;
        QTest::newRow("depth 0 rejected") << 1 << 3 << "0\r" << none << "" << false << 0 << 1 << 3 << -1;
        QTest::newRow("depth 11 rejected") << 1 << 3 << "11" << none << "" << false << 0 << 1 << 3 << -1;
        // Same entry as the overhead row above, but with viewpoint 2 Check4 keeps its tick.
        QTest::newRow("apple depth 1 keeps View Numbering")
            << 2 << 3 << "1\r" << none << "1" << true << 1 << 0 << 0 << 1;
        // The length limit follows the viewpoint: 35 here and 16 for the ice flow, each tested at
        // the limit and one above it.
        QTest::newRow("apple length 35") << 2 << 1 << "35" << none << "35" << true << 35 << 0 << 2 << -1;
        QTest::newRow("apple length 36") << 2 << 1 << "36" << none << "" << false << 0 << 1 << 1 << -1;
        QTest::newRow("ice flow length 16") << 4 << 1 << "16" << none << "16" << true << 16 << 0 << 2 << -1;
        QTest::newRow("ice flow length 17") << 4 << 1 << "17" << none << "" << false << 0 << 1 << 1 << -1;
        // Typed 99 beeps once and Enter in an empty box beeps once; pasting both gives two beeps.
        // The line feed after the return adds none.
        QTest::newRow("pasted 99 and Enter beeps twice") << 1 << 1 << none << "99\r\n"
                                                         << "" << false << 0 << 2 << 1 << -1;
        QTest::newRow("pasted 7 and Enter") << 1 << 1 << none << "7\r\n"
                                            << "7" << true << 7 << 0 << 2 << -1;
        // Pasting differs from typing here. Typed, 123 would close the box at 12; pasted, all
        // three digits are judged together at Enter, and 123 is over 50.
        QTest::newRow("pasted three digits and Enter") << 1 << 1 << none << "123\r\n"
                                                       << "" << false << 0 << 1 << 1 << -1;
        // The return in the middle doesn't reject the 1: the digits join to 12, which is accepted
        // without a beep.
        QTest::newRow("pasted Enter between digits") << 1 << 1 << none << "1\r\n2"
                                                     << "12" << true << 12 << 0 << 2 << -1;
        // Three digits without Enter are left undecided: text kept, nothing stored, box open, no
        // beep.
        QTest::newRow("pasted three digits wait for Enter") << 1 << 1 << none << "123"
                                                            << "123" << false << 0 << 0 << 1 << -1;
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
        // This local hides the member of the same name, hence this->beeps for the real count
        // below.
        QFETCH(int, beeps);
        QFETCH(int, focus);
        QFETCH(int, viewNumbering);
        NewForm();
        // Must come before any typing, because the viewpoint sets the limit that the length is
        // checked against.
        OptionOf(*form, viewpoint)->setChecked(true);
        // The boxes before this one are filled so that the caret rests in this one.
        if (box >= 2) TypeKeys(form->Spec.Text1, "12");
        // Filling a box with 12 closes it and moves the focus on, which is how the caret gets to
        // box 3.
        if (box == 3) TypeKeys(form->Spec.Text2, "12");
        DimensionBox *target = BoxOf(*form, box);
        if (box == 3 && viewpoint >= 3) return; // the depth box is closed there
        // Guards the setup: if a preparing entry was refused, the row stops here instead of
        // failing later for a confusing reason.
        QCOMPARE(FocusedBox(*form), box);
        // Leaves out any beeps from filling the earlier boxes.
        this->beeps = 0;
        TypeKeys(target, typed);
        // A row uses either typed or pasted input; the other column is empty and has no effect.
        if (!pasted.isEmpty()) target->PasteText(pasted);
        QCOMPARE(target->Text(), text);
        // A closed box is a disabled one.
        QCOMPARE(!target->isEnabled(), closed);
        QCOMPARE(int(ValueOf(*form, box)), value);
        QCOMPARE(this->beeps, beeps);
        QCOMPARE(FocusedBox(*form), focus);
        // Rows with -1 make no claim about Check4. Where it is checked, the box must stay enabled
        // even when the depth rule has unticked it.
        if (viewNumbering >= 0) {
            QCOMPARE(MazeFormProbe::CheckValue(form->Spec.Check4), viewNumbering);
            QVERIFY(form->Spec.Check4->isEnabled());
        }
    }

    // Each row switches from one viewpoint to another, with or without a length already entered,
    // and lists the state of the form afterwards.
    void optionRules_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("length"); // typed into the length box before the switch
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<bool>("text1Closed");
        // The blank in " 1" is part of the text that the rule puts into the closed depth box.
        QTest::addColumn<QString>("text3");
        QTest::addColumn<bool>("text3Closed");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<QString>("label6");
        QTest::addColumn<int>("maxLength");
        // Greyed must differ from merely unticked: 0 means the player can still tick the box, -1
        // that the viewpoint rules it out.
        QTest::addColumn<int>("treasure");  // Check2: 1 ticked, 0 unticked, -1 greyed and unticked
        QTest::addColumn<int>("numbering"); // Check4 the same way
        QTest::addColumn<int>("mazeDepth");
        QTest::addColumn<int>("focus");
        // A viewpoint with one level fills in the depth itself, so mazeDepth is 1 without any
        // typing.
        QTest::newRow("walkthrough closes the depth box")
            << 1 << "" << 3 << "" << false << " 1" << true << "(3 to 50 Cells)"
            << "(1 level)" << 50 << 0 << -1 << 1 << 1;
        // 20 is over the new limit of 16, so the length is emptied and opened again and the focus
        // goes back to box 1.
        QTest::newRow("ice flow after 20 reopens the length")
            << 1 << "20" << 4 << "" << false << " 1" << true << "(3 to 16 Cells)"
            << "(1 level)" << 16 << -1 << 1 << 1 << 1;
        // 16 is exactly the limit, so the entry survives, the box stays closed and the focus goes
        // to the width, the first box still open.
        QTest::newRow("ice flow after 16 keeps it")
            << 1 << "16" << 4 << "16" << true << " 1" << true << "(3 to 16 Cells)"
            << "(1 level)" << 16 << -1 << 1 << 1 << 2;
        QTest::newRow("apple after 35 keeps it") << 1 << "35" << 2 << "35" << true << "" << false << "(3 to 35 Cells)"
                                                 << "(1 to 10 Levels)" << 35 << 0 << 1 << 0 << 2;
        // 36 is allowed in the overhead view but is one over the apple limit, so it has to be
        // entered again.
        QTest::newRow("apple after 36 reopens it") << 1 << "36" << 2 << "" << false << "" << false << "(3 to 35 Cells)"
                                                   << "(1 to 10 Levels)" << 35 << 0 << 1 << 0 << 1;
        // The preset depth must not survive the switch: the text is emptied, the box opens and
        // mazeDepth goes from 1 back to 0.
        QTest::newRow("overhead after walkthrough reopens the depth")
            << 3 << "" << 1 << "" << false << "" << false << "(3 to 50 Cells)"
            << "(1 to 10 Levels)" << 50 << 0 << 1 << 1 << 1;
        // Check2, greyed by the ice flow, is usable again but not ticked, and the length of 12 is
        // kept because it is within 50.
        QTest::newRow("overhead after ice flow frees the treasure")
            << 4 << "12" << 1 << "12" << true << "" << false << "(3 to 50 Cells)"
            << "(1 to 10 Levels)" << 50 << 0 << 1 << 1 << 2;
        // Both views have one level, so the depth stays closed at 1, but the greyed option changes
        // from Check2 to Check4.
        QTest::newRow("walkthrough after ice flow") << 4 << "" << 3 << "" << false << " 1" << true << "(3 to 50 Cells)"
                                                    << "(1 level)" << 50 << 0 << -1 << 1 << 1;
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
        // Overhead is selected on a new form, so for rows starting from 1 this changes nothing and
        // runs no rule.
        OptionOf(*form, from)->setChecked(true);
        // 36 is typed with the overhead's limits, so it is accepted before the switch.
        if (!length.isEmpty()) TypeKeys(form->Spec.Text1, length);
        // Unticked on purpose, so that the tick checked after the switch can only come from the
        // rule.
        form->Spec.Check1->setChecked(false);
        beeps = 0;
        // The step under test. All checks below read its results, and the beep count was cleared
        // just before.
        OptionOf(*form, to)->setChecked(true);
        QCOMPARE(form->SelectedViewpoint(), to);
        QVERIFY(form->Spec.Check1->isChecked()); // Trail Marking ticked by every rule
        QCOMPARE(form->Spec.Text1->Text(), text1);
        QCOMPARE(!form->Spec.Text1->isEnabled(), text1Closed);
        QCOMPARE(form->Spec.Text3->Text(), text3);
        QCOMPARE(!form->Spec.Text3->isEnabled(), text3Closed);
        // The frame around the depth box opens and closes together with the box.
        QCOMPARE(!form->Spec.Frame3->isEnabled(), text3Closed);
        QCOMPARE(form->Spec.Label4->text(), label4);
        QCOMPARE(form->Spec.Label6->text(), label6);
        // The width range is the same in every viewpoint, so it is a constant and not a column.
        QCOMPARE(form->Spec.Label5->text(), QStringLiteral("(3 to 35 Cells)"));
        QCOMPARE(int(form->State.MaxLength), maxLength);
        // A greyed box that is still ticked gives -2, a value no row expects, so it fails instead
        // of passing as -1.
        auto state = [](QCheckBox *c) {
            return c->isEnabled() ? MazeFormProbe::CheckValue(c) : (c->isChecked() ? -2 : -1);
        };
        QCOMPARE(state(form->Spec.Check2), treasure);
        QCOMPARE(state(form->Spec.Check4), numbering);
        // 1 where the viewpoint presets the depth, 0 where it is still to be entered.
        QCOMPARE(int(form->State.Maze.MazeDepth), mazeDepth);
        QCOMPARE(FocusedBox(*form), focus);
        // A length emptied by a switch is not an input error, so no row may beep.
        QCOMPARE(beeps, 0);
    }

    // Check1 serves as the marker: every rule ticks it, so if it stays unticked no rule has run.
    void optionRuleRunsOnlyWhenTheSelectionChanges()
    {
        NewForm();
        form->Spec.Check1->setChecked(false);
        form->Spec.Option1->setChecked(true); // already selected: no rule
        QVERIFY(!form->Spec.Check1->isChecked());
        // Clicking a selected radio button still emits clicked() but not toggled(); the rule must
        // not run on such a click.
        form->Spec.Option1->click();
        QVERIFY(!form->Spec.Check1->isChecked());
        form->Spec.Option2->click(); // a player's click runs the rule
        QVERIFY(form->Spec.Check1->isChecked());
    }

    // Options can be changed in the middle of an entry: the caret must stay in the dimension box
    // so that typing can go on.
    void checkBoxClickLeavesTheCaretInTheBoxes()
    {
        NewForm();
        // 20 closes the length box, which puts the caret in box 2, the position that both clicks
        // must leave alone.
        TypeKeys(form->Spec.Text1, "20");
        QCOMPARE(FocusedBox(*form), 2);
        QTest::mouseClick(form->Spec.Check3, Qt::LeftButton);
        QVERIFY(form->Spec.Check3->isChecked());
        QCOMPARE(FocusedBox(*form), 2);
        // Check1 starts ticked, so one click unticks it, while Check3 above goes the other way.
        QTest::mouseClick(form->Spec.Check1, Qt::LeftButton);
        QVERIFY(!form->Spec.Check1->isChecked());
        QCOMPARE(FocusedBox(*form), 2);
    }

    // Timer1 polls the boxes. Each tick either leaves the form as it is or, with all dimensions
    // entered, stops the timer and switches to navigation.
    void startCheckWaitsForAllThreeBoxes()
    {
        NewForm();
        QVERIFY(MazeFormProbe::Timer1(*form).Running());
        TypeKeys(form->Spec.Text1, "12");
        TypeKeys(form->Spec.Text2, "10");
        // Fires the tick by hand, so the test doesn't wait for real time. With no depth yet, the
        // timer stays on and the mode is unchanged.
        QVERIFY(MazeFormProbe::Timer1(*form).FireForTest());
        QVERIFY(MazeFormProbe::Timer1(*form).Enabled());
        QCOMPARE(form->State.Mode, std::int16_t(SpecificationMode));
        // Enter is needed because 2 alone would remain an undecided single digit.
        TypeKeys(form->Spec.Text3, "2\r");
        QVERIFY(MazeFormProbe::Timer1(*form).FireForTest());
        QVERIFY(!MazeFormProbe::Timer1(*form).Enabled());
        QCOMPARE(form->State.Mode, std::int16_t(NavigationMode));
        // The switch also gives the window its navigation size, in twips.
        QCOMPARE(form->WidthTwips(), MazeFormProbe::NavigationWidthTwips);
        QCOMPARE(form->HeightTwips(), MazeFormProbe::NavigationHeightTwips);
    }

    void differentSpecificationsClosesTheMazeMenus()
    {
        NewForm();
        // A maze in play: all menus open.
        form->Menus.SaveMaze->setEnabled(true);
        form->Menus.Generate->setEnabled(true);
        form->Menus.Convert->setEnabled(true);
        // Set to something other than the expected result, so the change to NewMaze is visible.
        form->State.Maze.MazeState = Generated;
        // Called directly instead of through the menu, so only the handler's own effects are
        // checked.
        form->Different_Click();
        QCOMPARE(form->State.Maze.MazeState, std::int16_t(NewMaze));
        QCOMPARE(form->Caption(), QStringLiteral("Tanglery Maze Specifications"));
        QVERIFY(!form->Menus.SaveMaze->isEnabled());
        QVERIFY(!form->Menus.Generate->isEnabled());
        QVERIFY(!form->Menus.Convert->isEnabled());
        // Only the menus that need a maze are closed; File and Help stay usable.
        QVERIFY(form->Menus.File->isEnabled());
        QVERIFY(form->Menus.Help->isEnabled());
        // The start check has to run again, or the new dimensions would never lead to a maze.
        QVERIFY(MazeFormProbe::Timer1(*form).Enabled());
    }

    // One row per control, with its caption and its place relative to its parent.
    void layoutAndCaptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        // The rectangle only carries four numbers in twips; layoutAndCaptions() converts them
        // before comparing with pixels.
        QTest::addColumn<QRect>("twips");  // left, top, width, height as designed
        QTest::addColumn<bool>("inFrame"); // placed inside a frame (else on the window)
        QTest::newRow("Shape1") << "Shape1"
                                << "" << QRect(120, 60, 4905, 4170) << false;
        QTest::newRow("Frame4") << "Frame4"
                                << "Select Viewpoint" << QRect(510, 300, 1845, 1620) << false;
        QTest::newRow("Option1") << "Option1"
                                 << "2-D Overhead" << QRect(150, 300, 1335, 200) << true;
        QTest::newRow("Option2") << "Option2"
                                 << "2-D Side (Type 1)" << QRect(150, 600, 1545, 195) << true;
        // The names don't follow the order on screen: Option4 is at top 900, above Option3 at
        // 1200. Likewise Check4 is second in its frame.
        QTest::newRow("Option4") << "Option4"
                                 << "2-D Side (Type 2)" << QRect(150, 900, 1635, 200) << true;
        QTest::newRow("Option3") << "Option3"
                                 << "3-D Walkthrough" << QRect(150, 1200, 1545, 200) << true;
        QTest::newRow("Frame5") << "Frame5"
                                << "Maze Options" << QRect(510, 2280, 1845, 1620) << false;
        QTest::newRow("Check1") << "Check1"
                                << "Trail Marking" << QRect(150, 300, 1365, 200) << true;
        QTest::newRow("Check4") << "Check4"
                                << "View Numbering" << QRect(150, 600, 1575, 200) << true;
        QTest::newRow("Check2") << "Check2"
                                << "Hidden Treasure" << QRect(150, 900, 1545, 200) << true;
        QTest::newRow("Check3") << "Check3"
                                << "Hazard" << QRect(150, 1200, 1545, 200) << true;
        // The blank before the caption is part of it; the other two dimension frames have none.
        QTest::newRow("Frame1") << "Frame1"
                                << " Enter Maze Length" << QRect(2775, 300, 1845, 885) << false;
        QTest::newRow("Text1") << "Text1"
                               << "" << QRect(150, 350, 285, 300) << true;
        QTest::newRow("Label4") << "Label4"
                                << "(3 to 50 Cells)" << QRect(600, 385, 1005, 195) << true;
        QTest::newRow("Frame2") << "Frame2"
                                << "Enter Maze Width" << QRect(2769, 1650, 1845, 885) << false;
        QTest::newRow("Text2") << "Text2"
                               << "" << QRect(150, 350, 285, 300) << true;
        QTest::newRow("Label5") << "Label5"
                                << "(3 to 35 Cells)" << QRect(600, 385, 1035, 195) << true;
        QTest::newRow("Frame3") << "Frame3"
                                << "Enter Maze Depth" << QRect(2769, 3015, 1845, 885) << false;
        QTest::newRow("Text3") << "Text3"
                               << "" << QRect(150, 350, 285, 300) << true;
        QTest::newRow("Label6") << "Label6"
                                << "(1 to 10 Levels)" << QRect(600, 385, 1185, 255) << true;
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
            {"Shape1", f.Spec.Shape1},   {"Frame4", f.Spec.Frame4},   {"Option1", f.Spec.Option1},
            {"Option2", f.Spec.Option2}, {"Option3", f.Spec.Option3}, {"Option4", f.Spec.Option4},
            {"Frame5", f.Spec.Frame5},   {"Check1", f.Spec.Check1},   {"Check2", f.Spec.Check2},
            {"Check3", f.Spec.Check3},   {"Check4", f.Spec.Check4},   {"Frame1", f.Spec.Frame1},
            {"Text1", f.Spec.Text1},     {"Label4", f.Spec.Label4},   {"Frame2", f.Spec.Frame2},
            {"Text2", f.Spec.Text2},     {"Label5", f.Spec.Label5},   {"Frame3", f.Spec.Frame3},
            {"Text3", f.Spec.Text3},     {"Label6", f.Spec.Label6}};
        // A control name missing from the table gives a null pointer, which the next check reports
        // before it is used.
        QWidget *w = controls.value(control);
        QVERIFY(w);
        QRect expected = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
        // The window's own coordinates begin one pixel left of its client area.
        if (!inFrame) expected.translate(1, 0);
        QCOMPARE(w->geometry(), expected);
        // Also checks the parent, since coordinates inside a frame and on the window can't be told
        // apart from the geometry alone.
        QCOMPARE(w->parentWidget() == f.ClientArea(), !inFrame);
        // Stays empty for Shape1 and the dimension boxes, which match none of the casts; their
        // rows expect an empty caption.
        QString shown;
        if (auto *g = qobject_cast<QGroupBox *>(w))
            shown = g->title();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            shown = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w))
            shown = l->text();
        QCOMPARE(shown, caption);
        QCOMPARE(w->font().pixelSize(), 11);
        // QFontInfo describes the font actually in use, so a silent substitution by the system
        // fails here even if the right name was requested.
        QVERIFY(QFontInfo(w->font()).family().contains("MS Sans Serif"));
    }

    void menuCaptions()
    {
        NewForm();
        MazeForm &f = *form;
        // Pairs each action with its exact text, since some captions repeat and can't identify an
        // item. The blanks at the end of "Save As " and "To 2-D Overhead " count.
        const QList<QPair<QAction *, QString>> items = {{f.Menus.File, "File"},
                                                        {f.Menus.LoadMaze, "Load Maze"},
                                                        {f.Menus.LoadSuspended, "In Suspended State"},
                                                        {f.Menus.LoadRefreshed, "In Refreshed State"},
                                                        {f.Menus.SaveMaze, "Save Maze"},
                                                        {f.Menus.Save, "Save"},
                                                        {f.Menus.SaveAs, "Save As "},
                                                        {f.Menus.Exit, "Exit"},
                                                        {f.Menus.Generate, "Generate Maze"},
                                                        {f.Menus.Same, "With Same Specifications"},
                                                        {f.Menus.Different, "With Different Specifications"},
                                                        {f.Menus.Refreshen, "Refresh Current Maze"},
                                                        {f.Menus.Convert, "Convert Viewpoint"},
                                                        {f.Menus.Overhead, "To 2-D Overhead "},
                                                        {f.Menus.Side, "To 2-D Side (Type 1) - Apple"},
                                                        {f.Menus.IceFlow, "To 2-D Side (Type2) - Ice Flow"},
                                                        {f.Menus.Walkthrough, "To 3-D Walkthrough"},
                                                        {f.Menus.CurrentOver, "In Current State"},
                                                        {f.Menus.RefreshedOver, "In Refreshed State"},
                                                        {f.Menus.CurrentSide, "In Current State"},
                                                        {f.Menus.RefreshedSide, "In Refreshed State"},
                                                        {f.Menus.CurrentIceFlow, "In Current State"},
                                                        {f.Menus.RefreshedIceFlow, "In Refreshed State"},
                                                        {f.Menus.CurrentWalkthrough, "In Current State"},
                                                        {f.Menus.RefreshedWalkthrough, "In Refreshed State"},
                                                        {f.Menus.Help, "Help"},
                                                        {f.Menus.QuickStart, "Quick Start Instructions"},
                                                        {f.Menus.HelpTanglery, "Tanglery Contextual Help"},
                                                        {f.Menus.Moving, "Moving"},
                                                        {f.Menus.MovingQuickReference, "Quick Reference"},
                                                        {f.Menus.MovingDetailedExplanation, "Detailed Explanation"},
                                                        {f.Menus.Scoring, "Scoring"},
                                                        {f.Menus.ScoringOverview, "Scoring Overview"},
                                                        {f.Menus.ElapsedTime, "Elapsed Time"},
                                                        {f.Menus.EfficiencyRating, "Efficiency Rating"},
                                                        {f.Menus.DifficultyAdjustedRating, "Standardized Rating"},
                                                        {f.Menus.Tips, "Tips"},
                                                        {f.Menus.ComputerRequirements, "Computer Requirements"},
                                                        {f.Menus.AboutTanglery, "About Tanglery"},
                                                        {f.Menus.Reporting, "Reporting Problems/Suggestions"}};
        for (const auto &[action, caption] : items) {
            QVERIFY(action);
            QCOMPARE(action->text(), caption);
        }
        // The order of the menu bar and of the File menu, separators included.
        QStringList bar;
        for (QAction *a : f.menuBar()->actions()) bar << a->text();
        QCOMPARE(bar, (QStringList{"File", "Generate Maze", "Convert Viewpoint", "Help"}));
        QStringList file;
        // Separators have no useful text, so they are written as "-" to make their position part
        // of the comparison.
        for (QAction *a : f.Menus.FileMenu->actions()) file << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(file, (QStringList{"Load Maze", "Save Maze", "-", "Exit"}));
        QCOMPARE(f.Menus.HelpMenu->actions().size(), 15); // eight items, seven separators
    }

    // ValOfText turns the text of a box into a number; these rows fix how it treats the characters
    // that can occur there.
    void valReadsAsTheOldLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // This is the text placed in the closed depth box, which must still read as 1.
        QTest::newRow("blank first") << " 1" << 1.0;
        QTest::newRow("leading zero") << "05" << 5.0;
        // A return ends the number while a line feed is passed over: "4\r5" gives 4, but "1\n2" in
        // the next row gives 12.
        QTest::newRow("stops at a carriage return") << "4\r5" << 4.0;
        QTest::newRow("line feeds skipped") << "1\n2" << 12.0;
        // No digits means 0 rather than an error, which is below every minimum the dimension boxes
        // accept.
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

// Supplies main(). The include after it brings in the generated meta-object code, needed because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(SpecificationFormTest)
#include "control_specification_test.moc"
