#pragma once

#include "platform/PictureBox.h"

// A sprite (the player's Marker, the Predator): a borderless picture box over the canvas,
// placed in the main window's own coordinates (pixels, x = -1 at the client area's left edge,
// y = 0 at its top). The parent is the main window's client area widget. With the canvas at
// (-1, 0) and its drawing surface at (1, 2), a sprite at (Left, Top) covers canvas surface
// pixels from (Left - 1, Top - 2).
//
// The sprite holds its own copy of its picture (its surface takes the picture's size) and the
// game may draw into it with the PictureBox calls. It is a widget of its own: the canvas's
// Point() never sees it.
class Sprite : public PictureBox {
    Q_OBJECT
public:
    explicit Sprite(QWidget *clientArea = nullptr);

    int Left() const { return left_; }
    int Top() const { return top_; }
    void SetLeft(int left) { Move(left, top_); }
    void SetTop(int top) { Move(left_, top); }
    void Move(int left, int top);
    int Width() const { return ScaleWidth(); }
    int Height() const { return ScaleHeight(); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

private:
    int left_ = 0;
    int top_ = 0;
    bool visible_ = true;
};
