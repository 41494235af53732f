#pragma once
// The overhead map's pixel geometry lives with the maze model (engine/CellGeometry.h), so that
// the maze file's checks can place the marker and the hazard as the views do.
#include "engine/CellGeometry.h"
