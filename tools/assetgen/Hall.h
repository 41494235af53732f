#pragma once

// The walkthrough's pictures for the asset generator (HallPicture, each written as
// "Hall" + Name + ".png") and the checks of the layout the game relies on.

#include <QImage>
#include <QString>
#include <string>
#include <vector>

// The pictures of the walkthrough's picture store: the sky and floor, the mist, the staging
// surface, the brick walls in perspective and flat, the floor shadows, the treasure pot and the
// trail arrows.
struct HallPicture {
    QString Name; // the store's name for it; its file is "Hall" + Name + ".png"
    QImage Image;
};

std::vector<HallPicture> DrawHallPictures();

// Checks the layout the game relies on (sizes, exact colours, the pot's carried runs); one line
// per fault.
std::vector<std::string> CheckHallPictures(const std::vector<HallPicture> &pictures);
