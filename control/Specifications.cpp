// The specification form: viewpoint buttons, option boxes, the three dimension boxes with
// their key filter and entry rule, and the timer that starts navigation.

#include "control/MazeForm.h"

#include "platform/Dialogs.h"
#include "platform/System.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

void MazeForm::ShowSpecifications()
{
    StopAllTimers();
    ClearMazePicture();
    Shape1->show();
    Picture1->hide();
    Marker->SetVisible(false);
    Marker->SetEnabled(false);
    Predator->SetVisible(false);
    Predator->SetEnabled(false);
    SetCaption(QStringLiteral("Tanglery Maze Specifications"));
    State.Mode = SpecificationMode;
    Option1->setChecked(true);
    Check1->setChecked(true);
    Check2->setEnabled(true);
    Check2->setChecked(false);
    Check3->setEnabled(true);
    Check3->setChecked(false);
    Check4->setEnabled(true);
    Check4->setChecked(true);
    Frame3->setEnabled(true);
    for (DimensionBox *box : {Text1, Text2, Text3}) {
        box->setEnabled(true);
        box->SetText(QString());
    }
    Text1->setFocus();
    SetDimensionRanges();
    SetSizeTwips(SpecificationWidthTwips, SpecificationHeightTwips);
    CenterOnScreen();
    SetBackgroundButtonFace();
    // The menus that act on the maze held in Cells stay closed while the form asks for a new
    // one: new dimensions typed here would no longer describe it. The start of navigation
    // opens them again.
    SaveMaze->setEnabled(false);
    Generate->setEnabled(false);
    Convert->setEnabled(false);
    Timer1.SetEnabled(true);
}

void MazeForm::SetDimensionRanges()
{
    State.MaxLength = 50;
    State.MaxWidth = 35;
    State.MaxDepth = 10;
    Label4->setText(QStringLiteral("(3 to 50 Cells)"));
    Label5->setText(QStringLiteral("(3 to 35 Cells)"));
    Label6->setText(QStringLiteral("(1 to 10 Levels)"));
}

void MazeForm::FocusDimensionBox()
{
    if (Text3->isEnabled()) Text3->setFocus();
    if (Text2->isEnabled()) Text2->setFocus();
    if (Text1->isEnabled()) Text1->setFocus();
}

// --- Option rules ---

namespace {

// Steps 1 to 4 of the viewpoints whose depth is typed: all options open, View Numbering ticked,
// the depth box open and empty, the usual ranges.
void OpenTypedDepth(MazeForm &f)
{
    f.Check1->setChecked(true);
    f.Check2->setEnabled(true);
    f.Check3->setEnabled(true);
    f.Check4->setEnabled(true);
    f.Check4->setChecked(true);
    f.Frame3->setEnabled(true);
    f.Text3->setEnabled(true);
    f.Text3->SetText(QString());
    f.SetDimensionRanges();
}

// The side views' shorter maximum length and its range label.
void LimitLength(MazeForm &f, std::int16_t maxLength, const QString &label)
{
    f.State.MaxLength = maxLength;
    f.Label4->setText(label);
}

// An accepted length above the new maximum is emptied and typed again.
void ReopenLengthAboveMaximum(MazeForm &f)
{
    if (f.State.MaxLength < f.State.Maze.MazeLength) {
        f.Text1->SetText(QString());
        f.Text1->setEnabled(true);
        f.Text1->setFocus();
    }
}

} // namespace

void MazeForm::Option1_Click()
{
    OpenTypedDepth(*this);
    FocusDimensionBox();
}

void MazeForm::Option2_Click()
{
    OpenTypedDepth(*this);
    LimitLength(*this, 35, QStringLiteral("(3 to 35 Cells)"));
    ReopenLengthAboveMaximum(*this);
    FocusDimensionBox();
}

void MazeForm::Option3_Click()
{
    Check1->setChecked(true);
    Check2->setEnabled(true);
    Check3->setEnabled(true);
    Text3->SetText(Str(1));  // the depth rule accepts it at once
    Frame3->setEnabled(false);
    Text3->setEnabled(false);
    SetDimensionRanges();
    Label6->setText(QStringLiteral("(1 level)"));
    Check4->setChecked(false);
    Check4->setEnabled(false);
    FocusDimensionBox();
}

void MazeForm::Option4_Click()
{
    Check1->setChecked(true);
    Check2->setChecked(false);
    Check2->setEnabled(false);
    Check3->setEnabled(true);
    Text3->SetText(Str(1));
    Frame3->setEnabled(false);
    Text3->setEnabled(false);
    SetDimensionRanges();
    LimitLength(*this, 16, QStringLiteral("(3 to 16 Cells)"));
    Label6->setText(QStringLiteral("(1 level)"));
    ReopenLengthAboveMaximum(*this);
    Check4->setEnabled(true);
    Check4->setChecked(true);
    FocusDimensionBox();
}

// --- Check box rules: a click on an option leaves the caret in the dimension boxes ---

void MazeForm::Check1_Click() { FocusDimensionBox(); }
void MazeForm::Check2_Click() { FocusDimensionBox(); }
void MazeForm::Check3_Click() { FocusDimensionBox(); }
void MazeForm::Check4_Click() { FocusDimensionBox(); }

// --- Key filter: digits and Enter pass, everything else is dropped without a sound ---

namespace {
void FilterDimensionKey(int &keyAscii)
{
    if (keyAscii == 13) return;
    if (keyAscii >= '0' && keyAscii <= '9') return;
    keyAscii = 0;
}
} // namespace

void MazeForm::Text1_KeyPress(int &keyAscii) { FilterDimensionKey(keyAscii); }
void MazeForm::Text2_KeyPress(int &keyAscii) { FilterDimensionKey(keyAscii); }
void MazeForm::Text3_KeyPress(int &keyAscii) { FilterDimensionKey(keyAscii); }

// --- Entry rule ---

double ValOfText(const QString &text)
{
    // Blanks, tabs and line feeds are skipped wherever they stand.
    QString s;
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
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        value = value * 10.0 + (s[i].unicode() - '0');
        any = true;
        ++i;
    }
    if (i < n && s[i] == QChar('.')) {
        ++i;
        double scale = 0.1;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            value += (s[i].unicode() - '0') * scale;
            scale /= 10.0;
            any = true;
            ++i;
        }
    }
    if (any && i < n && (s[i] == QChar('E') || s[i] == QChar('e') || s[i] == QChar('D') || s[i] == QChar('d'))) {
        int j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == QChar('-') || s[j] == QChar('+'))) {
            expNegative = s[j] == QChar('-');
            ++j;
        }
        int exponent = 0;
        bool expAny = false;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            if (exponent < 1000) exponent = exponent * 10 + (s[j].unicode() - '0');
            expAny = true;
            ++j;
        }
        if (expAny) value *= std::pow(10.0, expNegative ? -exponent : exponent);
    }
    return negative ? -value : value;
}

void MazeForm::EntryRule(DimensionBox *box, std::int16_t &dimension, int minimum, int maximum, bool depthBox)
{
    const QChar cr(13);
    const QString t = box->Text();
    const int n = int(t.size());
    bool evaluate = false;
    if (n > 0 && t[0] == cr) {
        evaluate = false;
    } else {
        if (n == 0) return;
        for (int i = 1;; ++i) {
            if (t[i - 1] == cr) {
                if (n == i + 1) {
                    box->SetText(t.left(n - 2));
                    evaluate = true;
                    break;
                }
                if (i < n - 1) {
                    box->setFocus();
                    box->SetText(t.left(i - 1) + t.mid(i + 1));
                    return;
                }
                // A carriage return at the very end counts as an ordinary character.
            }
            if (n == 2) {
                evaluate = true;
                break;
            }
            if (i == n) return;  // waits for more input
        }
    }
    if (evaluate) {
        const double value = ValOfText(box->Text());
        // A number too large for the 16-bit variable counts as out of range.
        if (value > -32768.5 && value < 32767.5) {
            const int number = CInt(value);
            dimension = std::int16_t(number);
            if (number >= minimum && number <= maximum) {
                box->setEnabled(false);
                if (depthBox) {
                    Check4->setEnabled(true);
                    if (Option1->isChecked() && number == 1) Check4->setChecked(false);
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

void MazeForm::Text1_Change()
{
    EntryRule(Text1, State.Maze.MazeLength, GameState::MinLength, State.MaxLength, false);
}

void MazeForm::Text2_Change()
{
    EntryRule(Text2, State.Maze.MazeWidth, GameState::MinWidth, State.MaxWidth, false);
}

void MazeForm::Text3_Change()
{
    EntryRule(Text3, State.Maze.MazeDepth, GameState::MinDepth, State.MaxDepth, true);
}

// --- The start check ---

void MazeForm::Timer1_Timer()
{
    if (Text1->isEnabled() || Text2->isEnabled() || Text3->isEnabled()) return;
    Timer1.SetEnabled(false);
    StartNavigation();
}

void MazeForm::Different_Click()
{
    HazardTimer.SetEnabled(false);
    StopIceFlowTimers();
    DeleteLevelImages();
    State.Maze.MazeState = NewMaze;
    ShowSpecifications();
}
