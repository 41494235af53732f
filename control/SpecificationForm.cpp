// The specification form: viewpoint buttons, option boxes, the three dimension boxes with
// their key filter and entry rule.

#include "control/SpecificationForm.h"

#include "platform/Dialogs.h"
#include "platform/Geometry.h"
#include "platform/System.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

namespace {

// A control placed in its container at a position and size given in twips.
template <typename Widget>
Widget *Place(Widget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

} // namespace

// Creates the controls first and wires them last, because a rule reaches across the whole form:
// choosing a viewpoint touches the check boxes, the frames, the labels and the dimension boxes.
// Must run before any other method here, since the control pointers are null until then.
void SpecificationForm::Build(QWidget *client)
{
    // Positions of the window's own controls are in its coordinates (x = -1 at the client
    // area's left edge); those inside a frame are relative to the frame.
    auto onForm = [](QWidget *w, int left, int top, int width, int height) {
        QRect r = TwipsRect(left, top, width, height);
        // The frames and the outline are designed in window coordinates, so they need this shift.
        // Place leaves it out because its controls are positioned inside a frame.
        r.moveTopLeft(MainToClient(r.left(), r.top()));
        w->setGeometry(r);
    };

    Shape1 = new ShapeOutline(client);
    onForm(Shape1, 120, 60, 4905, 4170);

    Frame4 = new QGroupBox(QStringLiteral("Select Viewpoint"), client);
    onForm(Frame4, 510, 300, 1845, 1620);
    Option1 = Place(new QRadioButton(QStringLiteral("2-D Overhead"), Frame4), 150, 300, 1335, 200);
    Option2 = Place(new QRadioButton(QStringLiteral("2-D Side (Type 1)"), Frame4), 150, 600, 1545, 195);
    Option4 = Place(new QRadioButton(QStringLiteral("2-D Side (Type 2)"), Frame4), 150, 900, 1635, 200);
    Option3 = Place(new QRadioButton(QStringLiteral("3-D Walkthrough"), Frame4), 150, 1200, 1545, 200);

    Frame5 = new QGroupBox(QStringLiteral("Maze Options"), client);
    onForm(Frame5, 510, 2280, 1845, 1620);
    Check1 = Place(new QCheckBox(QStringLiteral("Trail Marking"), Frame5), 150, 300, 1365, 200);
    Check4 = Place(new QCheckBox(QStringLiteral("View Numbering"), Frame5), 150, 600, 1575, 200);
    Check2 = Place(new QCheckBox(QStringLiteral("Hidden Treasure"), Frame5), 150, 900, 1545, 200);
    Check3 = Place(new QCheckBox(QStringLiteral("Hazard"), Frame5), 150, 1200, 1545, 200);

    Frame1 = new QGroupBox(QStringLiteral(" Enter Maze Length"), client);
    onForm(Frame1, 2775, 300, 1845, 885);
    Text1 = Place(new DimensionBox(Frame1), 150, 350, 285, 300);
    Label4 = Place(new QLabel(QStringLiteral("(3 to 50 Cells)"), Frame1), 600, 385, 1005, 195);

    Frame2 = new QGroupBox(QStringLiteral("Enter Maze Width"), client);
    onForm(Frame2, 2769, 1650, 1845, 885);
    Text2 = Place(new DimensionBox(Frame2), 150, 350, 285, 300);
    Label5 = Place(new QLabel(QStringLiteral("(3 to 35 Cells)"), Frame2), 600, 385, 1035, 195);

    Frame3 = new QGroupBox(QStringLiteral("Enter Maze Depth"), client);
    onForm(Frame3, 2769, 3015, 1845, 885);
    Text3 = Place(new DimensionBox(Frame3), 150, 350, 285, 300);
    Label6 = Place(new QLabel(QStringLiteral("(1 to 10 Levels)"), Frame3), 600, 385, 1185, 255);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Keeps the outline beneath the frames, which are its siblings on the client area and would
    // otherwise be at risk of being covered.
    Shape1->lower();

    // The tab order of the old form: viewpoints, options, then the three boxes.
    QWidget::setTabOrder(Option1, Check1);
    QWidget::setTabOrder(Check1, Text1);
    QWidget::setTabOrder(Text1, Text2);
    QWidget::setTabOrder(Text2, Text3);

    // The option rules run whenever a button becomes selected, by a click or a program step.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        // A change of viewpoint toggles two buttons, the one left and the one chosen; the test
        // lets the chosen one act alone. The viewpoint is stored before the rule runs because
        // EntryRule reads it when a depth is accepted.
        if (on) {
            state_.Choices.Viewpoint = OverheadView;
            Option1_Click();
        }
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            state_.Choices.Viewpoint = AppleView;
            Option2_Click();
        }
    });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            state_.Choices.Viewpoint = WalkThruView;
            Option3_Click();
        }
    });
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            state_.Choices.Viewpoint = IceFlowView;
            Option4_Click();
        }
    });
    // The check box rules run whenever a box's value changes.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        // Toggled also fires for setChecked calls, so the ticks set by the viewpoint rules reach
        // the state by this same path.
        state_.Choices.TrailMarking = on ? 1 : 0;
        Check1_Click();
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        state_.Choices.HiddenTreasure = on ? 1 : 0;
        Check2_Click();
    });
    connect(Check3, &QCheckBox::toggled, this, [this](bool on) {
        state_.Choices.Hazard = on ? 1 : 0;
        Check3_Click();
    });
    connect(Check4, &QCheckBox::toggled, this, [this](bool on) {
        state_.Choices.ViewNumbering = on ? 1 : 0;
        Check4_Click();
    });

    Text1->OnKeyPress = [this](int &k) { Text1_KeyPress(k); };
    Text2->OnKeyPress = [this](int &k) { Text2_KeyPress(k); };
    Text3->OnKeyPress = [this](int &k) { Text3_KeyPress(k); };
    Text1->OnChange = [this] { Text1_Change(); };
    Text2->OnChange = [this] { Text2_Change(); };
    Text3->OnChange = [this] { Text3_Change(); };
}

QRadioButton *SpecificationForm::OptionOf(int viewpoint) const
{
    // Overhead has no case of its own: it and any unknown number fall to Option1.
    switch (viewpoint) {
    case AppleView: return Option2;
    case WalkThruView: return Option3;
    case IceFlowView: return Option4;
    default: return Option1;
    }
}

void SpecificationForm::Select(int viewpoint)
{
    QRadioButton *button = OptionOf(viewpoint);
    if (!button->isChecked()) button->setChecked(true);
}

void SpecificationForm::SetDimensionRanges()
{
    // The maximums and the label texts are separate constants, so a changed limit needs its label
    // changed with it. The minimums come from GameState and are not set here.
    state_.MaxLength = 50;
    state_.MaxWidth = 35;
    state_.MaxDepth = 10;
    Label4->setText(QStringLiteral("(3 to 50 Cells)"));
    Label5->setText(QStringLiteral("(3 to 35 Cells)"));
    Label6->setText(QStringLiteral("(1 to 10 Levels)"));
}

void SpecificationForm::FocusDimensionBox()
{
    // The boxes are tried from last to first because the last setFocus wins. The caret so ends in
    // the topmost open box: with length accepted and width and depth open, it goes to depth, then
    // to width. With no box open the focus stays where it is.
    if (Text3->isEnabled()) Text3->setFocus();
    if (Text2->isEnabled()) Text2->setFocus();
    if (Text1->isEnabled()) Text1->setFocus();
}

// --- Option rules ---

// Steps 1 to 4 of the viewpoints whose depth is typed: all options open, View Numbering ticked,
// the depth box open and empty, the usual ranges.
void SpecificationForm::OpenTypedDepth()
{
    Check1->setChecked(true);
    Check2->setEnabled(true);
    Check3->setEnabled(true);
    Check4->setEnabled(true);
    Check4->setChecked(true);
    Frame3->setEnabled(true);
    Text3->setEnabled(true);
    // An empty text makes EntryRule return early, so there is no beep and MazeDepth keeps its old
    // number. The open box is what holds back Timer1_Timer, which starts navigation once all three
    // boxes are disabled.
    Text3->SetText(QString());
    SetDimensionRanges();
}

// The side views' shorter maximum length and its range label.
void SpecificationForm::LimitLength(std::int16_t maxLength, const QString &label)
{
    // Must follow SetDimensionRanges, which would put the maximum back to 50.
    state_.MaxLength = maxLength;
    Label4->setText(label);
}

// An accepted length above the new maximum is emptied and typed again.
void SpecificationForm::ReopenLengthAboveMaximum()
{
    // A length of 40 accepted for the overhead view is above the 35 of AppleView, so the box opens
    // again; a length of exactly 35 stays accepted. After a rejected entry the length is 0 and
    // nothing happens here.
    if (state_.MaxLength < state_.Maze.MazeLength) {
        Text1->SetText(QString());
        Text1->setEnabled(true);
        Text1->setFocus();
    }
}

void SpecificationForm::Option1_Click()
{
    OpenTypedDepth();
    FocusDimensionBox();
}

void SpecificationForm::Option2_Click()
{
    OpenTypedDepth();
    LimitLength(35, QStringLiteral("(3 to 35 Cells)"));
    ReopenLengthAboveMaximum();
    FocusDimensionBox();
}

void SpecificationForm::Option3_Click()
{
    Check1->setChecked(true);
    Check2->setEnabled(true);
    Check3->setEnabled(true);
    Text3->SetText(Str(1)); // the depth rule accepts it at once
    Frame3->setEnabled(false);
    Text3->setEnabled(false);
    SetDimensionRanges();
    Label6->setText(QStringLiteral("(1 level)"));
    // Comes after the depth was filled in, because accepting a depth enables Check4 in EntryRule
    // and would undo the disabling.
    Check4->setChecked(false);
    Check4->setEnabled(false);
    FocusDimensionBox();
}

void SpecificationForm::Option4_Click()
{
    Check1->setChecked(true);
    // Unticked before it is disabled, so that HiddenTreasure in the state goes to 0 and does not
    // keep a choice the player can no longer change.
    Check2->setChecked(false);
    Check2->setEnabled(false);
    Check3->setEnabled(true);
    Text3->SetText(Str(1));
    Frame3->setEnabled(false);
    Text3->setEnabled(false);
    SetDimensionRanges();
    LimitLength(16, QStringLiteral("(3 to 16 Cells)"));
    Label6->setText(QStringLiteral("(1 level)"));
    ReopenLengthAboveMaximum();
    Check4->setEnabled(true);
    Check4->setChecked(true);
    FocusDimensionBox();
}

// --- Check box rules: a click on an option leaves the caret in the dimension boxes ---

void SpecificationForm::Check1_Click() { FocusDimensionBox(); }
void SpecificationForm::Check2_Click() { FocusDimensionBox(); }
void SpecificationForm::Check3_Click() { FocusDimensionBox(); }
void SpecificationForm::Check4_Click() { FocusDimensionBox(); }

// --- Key filter: digits and Enter pass, everything else is dropped without a sound ---

namespace {
void FilterDimensionKey(int &keyAscii)
{
    // Enter has to pass because EntryRule looks for the carriage return to finish a one-digit
    // number.
    if (keyAscii == 13) return;
    if (keyAscii >= '0' && keyAscii <= '9') return;
    // The key is passed by reference; zero tells the caller that it was dropped.
    keyAscii = 0;
}
} // namespace

void SpecificationForm::Text1_KeyPress(int &keyAscii) { FilterDimensionKey(keyAscii); }
void SpecificationForm::Text2_KeyPress(int &keyAscii) { FilterDimensionKey(keyAscii); }
void SpecificationForm::Text3_KeyPress(int &keyAscii) { FilterDimensionKey(keyAscii); }

// --- Entry rule ---

double ValOfText(const QString &text)
{
    // Blanks, tabs and line feeds are skipped wherever they stand.
    QString s;
    // Blanks inside a number vanish too, so "1 2" reads as 12.
    for (QChar c : text)
        if (c != QChar(' ') && c != QChar('\t') && c != QChar(10)) s.append(c);
    int i = 0;
    const int n = int(s.size());
    bool negative = false;
    if (i < n && (s[i] == QChar('-') || s[i] == QChar('+'))) {
        negative = s[i] == QChar('-');
        ++i;
    }
    double value = 0.0;
    bool any = false;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps to 0 to 9, for which
    // subtracting '0' gives the value.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        value = value * 10.0 + (s[i].unicode() - '0');
        any = true;
        ++i;
    }
    if (i < n && s[i] == QChar('.')) {
        ++i;
        double scale = 0.1;
        // For "3.25" this adds 2 * 0.1 and then 5 * 0.01 to 3.
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            value += (s[i].unicode() - '0') * scale;
            scale /= 10.0;
            any = true;
            ++i;
        }
    }
    if (any && i < n && (s[i] == QChar('E') || s[i] == QChar('e') || s[i] == QChar('D') || s[i] == QChar('d'))) {
        // Looks ahead with its own index: an exponent letter without digits, as in "5E", leaves
        // the value at 5.
        int j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == QChar('-') || s[j] == QChar('+'))) {
            expNegative = s[j] == QChar('-');
            ++j;
        }
        int exponent = 0;
        bool expAny = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            // Stops the exponent growing past four digits, so a long run of digits cannot overflow
            // the int. The remaining digits are still read over.
            if (exponent < 1000) exponent = exponent * 10 + (s[j].unicode() - '0');
            expAny = true;
            ++j;
        }
        if (expAny) value *= std::pow(10.0, expNegative ? -exponent : exponent);
    }
    return negative ? -value : value;
}

// Runs on each change of a box's text and decides whether the entry is complete. Two characters
// are judged at once, so "12" needs no Enter; a single "5" waits until Enter makes it "5",
// carriage return, line feed. An accepted number disables its box, which is the sign of acceptance
// that the rest of the program tests. A rejected one empties the box, sets the dimension to 0 and
// beeps.
void SpecificationForm::EntryRule(DimensionBox *box, std::int16_t &dimension, int minimum, int maximum, bool depthBox)
{
    const QChar cr(13);
    const QString t = box->Text();
    const int n = int(t.size());
    bool evaluate = false;
    // Enter in an empty box puts the carriage return first, which goes straight to the rejection
    // below.
    if (n > 0 && t[0] == cr) {
        evaluate = false;
    } else {
        // Also ends the call made when the rule or a viewpoint empties the box, so that clearing
        // it does not beep.
        if (n == 0) return;
        for (int i = 1;; ++i) {
            if (t[i - 1] == cr) {
                // One character follows the carriage return, so the line break ends the text. For
                // "5" and Enter, n is 3 and i is 2, and left(1) leaves "5".
                if (n == i + 1) {
                    box->SetText(t.left(n - 2));
                    evaluate = true;
                    break;
                }
                if (i < n - 1) {
                    box->setFocus();
                    // A line break in the middle is cut out and the entry goes on: "1", break, "2"
                    // becomes "12".
                    box->SetText(t.left(i - 1) + t.mid(i + 1));
                    return;
                }
                // A carriage return at the very end counts as an ordinary character.
            }
            if (n == 2) {
                evaluate = true;
                break;
            }
            if (i == n) return; // waits for more input
        }
    }
    if (evaluate) {
        const double value = ValOfText(box->Text());
        // A number too large for the 16-bit variable counts as out of range.
        if (value > -32768.5 && value < 32767.5) {
            const int number = CInt(value);
            // Stored before the range check; an out-of-range number is overwritten with 0 further
            // down.
            dimension = std::int16_t(number);
            if (number >= minimum && number <= maximum) {
                box->setEnabled(false);
                if (depthBox) {
                    Check4->setEnabled(true);
                    // A single overhead level starts with View Numbering unticked, but the box
                    // stays enabled for the player to tick.
                    if (state_.Choices.Viewpoint == OverheadView && number == 1) Check4->setChecked(false);
                }
                FocusDimensionBox();
                return;
            }
        }
    }
    // Reject.
    box->SetText(QString());
    dimension = 0;
    Beep();
}

void SpecificationForm::Text1_Change()
{
    // The maximum is read from the state at each change, so the limit of the viewpoint chosen at
    // that moment applies.
    EntryRule(Text1, state_.Maze.MazeLength, GameState::MinLength, state_.MaxLength, false);
}

void SpecificationForm::Text2_Change()
{
    EntryRule(Text2, state_.Maze.MazeWidth, GameState::MinWidth, state_.MaxWidth, false);
}

void SpecificationForm::Text3_Change()
{
    // The final true marks the depth box, whose acceptance also adjusts View Numbering.
    EntryRule(Text3, state_.Maze.MazeDepth, GameState::MinDepth, state_.MaxDepth, true);
}
