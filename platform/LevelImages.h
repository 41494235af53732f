#pragma once

// The level and cross-section images of multi-level overhead mazes and apple mazes: each
// drawn level (or cross-section) is kept as the BMP file "mzt n.bmp" of the game's
// LevelImageStore, so a level change paints the file back instead of drawing again.
//
// A file that cannot be written is not an error of the game: the image is then kept in
// memory instead, and showing it works the same.

#include "platform/LevelImageStore.h"
#include "platform/PictureBox.h"

#include <QHash>
#include <QImage>
#include <QRect>

class LevelImageKeeper {
public:
    explicit LevelImageKeeper(LevelImageStore &store = LevelImages()) : store_(&store) {}

    // SaveLevelImage: stages the rectangle of picture1's drawn image through picture3
    // (which takes picture1's picture and the rectangle's size) and saves it as image n.
    // Returns false when the file could not be written (the image is kept in memory).
    bool Save(int n, PictureBox &picture1, PictureBox &picture3, const QRect &rect);

    // ShowLevelImage without its marks: loads image n into picture3, clears picture1, sets
    // its picture to background and copies the image to the rectangle. Returns false when
    // there is no image n (picture1 then shows the background alone).
    bool Show(int n, PictureBox &picture1, PictureBox &picture3, const QImage &background, const QRect &rect);

    // DeleteLevelImages' deletion: every file written, and the images kept in memory.
    void DeleteAll();

    LevelImageStore &Store() { return *store_; }

private:
    LevelImageStore *store_;
    QHash<int, QImage> unwritten_;
};

// Whether the selected viewpoint keeps level images: the overhead view with more than one
// level, the apple view with more than one cross-section (row).
bool ViewKeepsLevelImages(bool overheadSelected, bool appleSelected, int mazeDepth, int mazeWidth);
