#pragma once
// The overhead map's pixel geometry lives with the maze model (engine/CellGeometry.h), so that
// the maze file's checks can place the marker and the hazard as the views do.
#include "engine/CellGeometry.h"
#include "state/CellGeometry.h"

// A view's start takes the geometry of its maze into the state.
inline void SetCellGeometry(CellGeometry &g, const tanglery::OverheadGeometry &from)
{
    g.CellPixelWidth = from.CellPixelWidth;
    g.CellPixelHeight = from.CellPixelHeight;
    g.MazePixelWidth = from.MazePixelWidth;
    g.MazePixelHeight = from.MazePixelHeight;
    g.MazeLeft = from.MazeLeft;
    g.MazeTop = from.MazeTop;
    g.LevelImageLeft = from.LevelImageLeft;
    g.LevelImageTop = from.LevelImageTop;
    g.LevelImageWidth = from.LevelImageWidth;
    g.LevelImageHeight = from.LevelImageHeight;
}
