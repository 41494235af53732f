#pragma once

// The help pop-up box: a borderless window, not in the task bar, pale yellow, into which one
// help text is printed (its surface keeps what is printed). It is created for each text and
// destroyed when dismissed: a left-button press on it, its losing the focus, or its owner's
// Unload. Its size and place are set in twips like the old window's.

#include "help/HelpPlacement.h"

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

protected:
    bool event(QEvent *event) override;

private:
    PictureBox *surface_ = nullptr;
    TwipsBox geometry_;
    bool unloading_ = false;
};
