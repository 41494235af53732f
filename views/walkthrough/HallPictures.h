#pragma once
// The pictures of the walkthrough's picture store (MazeHall3DForm1), as plain images: the store
// loads them once and the renderer copies from them.
#include <QImage>
#include <QString>

struct HallPictures {
    QImage MazeFloor;         // 630 x 432: sky cyan rows 0 to 214, floor brown below
    QImage Mist;              // 630 x 432: a one-pixel checkerboard, white at (0, 0)
    QImage StagingArea;       // 634 x 536: the staging picture's own picture
    QImage Picture2;          // 155 x 439: a lit side wall in perspective
    QImage Picture3;          // 96 x 539: a shaded side wall with its floor shadow
    QImage Picture4;          // 28 x 442: the corner strip of a lit side wall
    QImage Picture5;          // 626 x 439: a flat lit wall
    QImage Picture6;          // 626 x 463: a flat shaded wall with its shadow band
    QImage Picture7;          // 705 x 475: a flat lit wall with a shaded corner at its right
    QImage Shadow1;           // 54 x 54
    QImage Shadow2;           // 135 x 37
    QImage Shadow3;           // 40 x 49
    QImage TreasurePot;       // 96 x 73
    QImage TreasurePotShadow; // 96 x 73
    QImage UpArrow;           // 71 x 13
    QImage DownArrow;         // 71 x 13

    // Every picture from the game's assets ("Hall" + the name + ".png"), as Format_RGB32; a
    // missing file leaves its picture null (a copy from it draws nothing).
    static HallPictures Load();
    // True when every picture is there with its size.
    bool Complete() const;
};
