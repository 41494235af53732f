#pragma once

// The specification form of the main window: the viewpoint buttons, the option boxes and the
// three dimension boxes, with their rules. A button's or a box's handler writes the player's
// choice into the state (State.Choices), whether the player or a program step changed it; the
// rest of the game reads the choices there.

#include "control/DimensionBox.h"
#include "platform/ShapeOutline.h"
#include "state/GameState.h"

#include <QObject>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

class SpecificationForm : public QObject {
    Q_OBJECT
public:
    explicit SpecificationForm(GameState &state) : state_(state) {}

    // Builds the controls on the window's client area (positions as designed, in twips).
    void Build(QWidget *client);

    ShapeOutline *Shape1 = nullptr;
    QGroupBox *Frame4 = nullptr;     // "Select Viewpoint"
    QRadioButton *Option1 = nullptr; // "2-D Overhead"
    QRadioButton *Option2 = nullptr; // "2-D Side (Type 1)"
    QRadioButton *Option4 = nullptr; // "2-D Side (Type 2)"
    QRadioButton *Option3 = nullptr; // "3-D Walkthrough"
    QGroupBox *Frame5 = nullptr;     // "Maze Options"
    QCheckBox *Check1 = nullptr;     // "Trail Marking"
    QCheckBox *Check4 = nullptr;     // "View Numbering"
    QCheckBox *Check2 = nullptr;     // "Hidden Treasure"
    QCheckBox *Check3 = nullptr;     // "Hazard"
    QGroupBox *Frame1 = nullptr;     // " Enter Maze Length"
    DimensionBox *Text1 = nullptr;
    QLabel *Label4 = nullptr;    // length range
    QGroupBox *Frame2 = nullptr; // "Enter Maze Width"
    DimensionBox *Text2 = nullptr;
    QLabel *Label5 = nullptr;    // width range
    QGroupBox *Frame3 = nullptr; // "Enter Maze Depth"
    DimensionBox *Text3 = nullptr;
    QLabel *Label6 = nullptr; // depth range

    // The button of a viewpoint (1..4).
    QRadioButton *OptionOf(int viewpoint) const;
    // Selects a viewpoint's button as a program step: its rule runs when it was not selected.
    void Select(int viewpoint);

    void SetDimensionRanges();
    void FocusDimensionBox();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();
    void Text1_KeyPress(int &keyAscii);
    void Text2_KeyPress(int &keyAscii);
    void Text3_KeyPress(int &keyAscii);
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();

private:
    void EntryRule(DimensionBox *box, std::int16_t &dimension, int minimum, int maximum, bool depthBox);
    void OpenTypedDepth();
    void LimitLength(std::int16_t maxLength, const QString &label);
    void ReopenLengthAboveMaximum();

    GameState &state_;
};

// The old Val(): reads a decimal number from the start of text, skipping blanks, tabs and line
// feeds; reading stops at the first character that cannot continue the number; no number
// reads as 0.
double ValOfText(const QString &text);
