#pragma once

// The view of each viewpoint. The views layer's one place that knows the four rooms
// (views/overhead/, views/apple/, views/iceflow/, views/walkthrough/): the main window asks it
// for its four views and sees them through MazeView alone.

#include "views/MazeView.h"

#include <memory>

// The view of a viewpoint, built with the context (any other number makes the overhead view).
std::unique_ptr<MazeView> MakeView(Viewpoint viewpoint, ViewContext &context);
