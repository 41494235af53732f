#pragma once

// Tells the desktop who the game is: the name of its desktop entry (tanglery.desktop), by which
// docks and task bars on Wayland and X11 match its windows to the entry, and its icon, at every
// size it is drawn in, for every window. Call once the application object exists.
void UseDesktopIdentity();

// The sizes, in pixels, of the game's icon pictures ("icon-16.png" to "icon-256.png").
inline constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
