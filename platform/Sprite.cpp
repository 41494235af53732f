// Sprite: its place in the main window's coordinates and its visibility.
#include "platform/Sprite.h"

Sprite::Sprite(QWidget *clientArea) : PictureBox(clientArea)
{
    SetAutoSize(true);
    Move(0, 0);
}

void Sprite::Move(int left, int top)
{
    left_ = left;
    top_ = top;
    move(MainToClient(left, top));
}

void Sprite::SetVisible(bool visible)
{
    visible_ = visible;
    setVisible(visible);
}
