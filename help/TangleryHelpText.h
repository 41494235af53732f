#pragma once

// The help pop-up box: a borderless window, not in the task bar, pale yellow, into which one
// help text is printed (its surface keeps what is printed). It is created for each text and
// destroyed when dismissed: a left-button press on it, its losing the focus, or its owner's
// Unload. Its size and place are set in twips like the old window's.
//
// A click on another window takes the activation before the press itself arrives. When that
// window is one whose presses of some buttons must leave the box alone (the contextual-help
// window), the loss of the focus waits for the press: KeepFocus gives the box the focus back,
// LoseFocus lets the loss stand, and with no press at all the box goes a moment later.

#include "help/HelpPlacement.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class PictureBox;

class TangleryHelpText : public QWidget {
    Q_OBJECT
public:
    TangleryHelpText();
    ~TangleryHelpText() override;

    // The drawing surface (pixels, origin at the box's top-left corner).
    PictureBox &Surface() const { return *surface_; }

    // Left, Top, Width and Height in twips, as set (the window lands on the nearest pixels).
    const TwipsBox &Geometry() const { return geometry_; }
    void SetGeometry(const TwipsBox &box);

    // Shows the box, not modal, on top and with the focus (the first step of StartPopUp).
    void ShowBox();

    // Destroys the box: Form_Unload runs (OnUnload), the box is hidden at once and freed later.
    // Doing it twice does nothing.
    void Unload();
    bool Unloading() const { return unloading_; }
    std::function<void()> OnUnload;

    // The old events: a mouse button pressed on the box (Qt's button), the box losing the focus.
    void Form_MouseDown(Qt::MouseButton button);
    void Form_LostFocus();

    // Asked when the box loses the activation: true when the window that took it may yet give it
    // back by a press that does nothing there.
    std::function<bool()> MayTakeFocusBack;
    // The box lost the activation and waits for the press that took it.
    bool FocusLossPending() const { return lossWait_.isActive(); }
    // The press did nothing: the box takes the focus back and stays.
    void KeepFocus();
    // The press acts (or none came): the loss of the focus stands.
    void LoseFocus();
    // How long a loss of the focus waits for its press.
    static constexpr int PressWaitMs = 250;

protected:
    bool event(QEvent *event) override;

private:
    PictureBox *surface_ = nullptr;
    TwipsBox geometry_;
    bool unloading_ = false;
    QTimer lossWait_;
};
