#pragma once

// The contextual-help window: a copy of the main window in its current mode (the specification
// form with its frames, buttons, boxes and red frame, or the navigation window's blank canvas
// under the menus) that does nothing but explain itself. A left-button press on a control, or a
// click on a menu item, prints that control's or item's text into the pop-up box. While it is
// open the main window is hidden (the game paused and silent); closing it shows the main window
// again. Open or hidden, its rectangle is the anchor the boxes are placed against.
//
// Its controls and menus are built from two tables (below), with the old names and captions.

#include "help/HelpPlacement.h"
#include "help/HelpPrinter.h"
#include "platform/Form.h"
#include "platform/GameTimer.h"

#include <QMap>
#include <functional>
#include <optional>

class HelpSystem;
class PictureBox;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class ShapeOutline;

// One control of the simulated specification form (places and sizes in twips, in the window or
// in the frame named as parent).
struct SimulatedControl {
    enum Kind { Frame, Option, Check, Text, Label };
    const char *name;
    Kind kind;
    const char *caption;
    const char *parent; // nullptr: on the window
    int left, top, width, height;
};
const std::vector<SimulatedControl> &SimulatedControls();

// One entry of the simulated menu tree: level 0 a menu title, 1 an item of it, 2 an item of a
// submenu; an entry followed by deeper ones is a submenu. A separator has no name.
struct SimulatedMenuEntry {
    int level;
    const char *name;
    const char *caption;
};
const std::vector<SimulatedMenuEntry> &SimulatedMenus();

class TangleryHelp : public Form {
    Q_OBJECT
public:
    explicit TangleryHelp(HelpSystem &help);
    ~TangleryHelp() override;

    // --- Controls (the old names) ---
    ShapeOutline *Shape1 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    PictureBox *Picture1 = nullptr;
    GameTimer Timer1{QStringLiteral("TangleryHelp.Timer1"), 500, true};
    // A control by its old name, and the menu items and titles by theirs.
    QWidget *Control(const QString &name) const { return controls_.value(name); }
    QAction *MenuItem(const QString &name) const { return items_.value(name); }
    QMenu *Menu(const QString &name) const { return menus_.value(name); }

    // --- Window variables ---
    int IntroShown = 0;
    std::optional<bool> BlinkOn; // empty until the first tick
    // The window's own layout helpers and HelpLineY.
    HelpPrinter Printer;

    // --- Events ---
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Timer1_Timer();
    void Form_MouseDown(Qt::MouseButton button);
    // A mouse button pressed on a control (by its old name): its printer, left button only.
    void Control_MouseDown(const QString &name, Qt::MouseButton button);
    // A menu title opened (File_Click, Generate_Click, Convert_Click, Help_Click).
    void MenuTitle_Click();
    // A menu item chosen (LoadSuspended_Click ... Reporting_Click), by item name.
    void MenuItem_Click(const QString &name);

    void SetSimulationMode();
    void ShowHelpIntro();
    void ClosePopUp();
    // Clears the eight option buttons and check boxes.
    void ClearSelections();

    // The window's rectangle in twips (follows the player's moves of it).
    TwipsBox AnchorBox() const;
    void SetAnchorBox(const TwipsBox &box);
    // True once Form_Unload has run (the window goes away then).
    bool Unloaded() const { return unloaded_; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    void BuildMenus();
    void PrintOwn(const QString &topicName);
    void MainMember(void (HelpSystem::*member)());
    void ViewpointButton(void (HelpSystem::*member)());

    HelpSystem &help_;
    QMap<QString, QWidget *> controls_;
    QMap<QWidget *, QString> controlNames_;
    QMap<QString, QAction *> items_;
    QMap<QString, QMenu *> menus_;
    QMap<QString, std::function<void()>> itemHandlers_;
    double left_ = 0, top_ = 0;
    bool unloaded_ = false;
};
