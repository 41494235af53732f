#pragma once

// Tells the desktop who the game is, whatever its program file is called (a copy named
// "stripped" is still "tanglery"):
// - PrepareDesktopIdentity(), before the application object exists: the X11 instance name of
//   its windows (RESOURCE_NAME, unless the user set one), which Qt would otherwise take from the
//   program's file name;
// - UseDesktopIdentity(), once the application object exists: the application's name (the
//   X11 window class, and every folder name Qt derives), its organisation, the name of its
//   desktop entry (tanglery.desktop, by which docks and task bars on Wayland and X11 match its
//   windows to the entry), and its icon, built into the program, at every size it is drawn in,
//   for every window.
void PrepareDesktopIdentity();
void UseDesktopIdentity();

// The sizes, in pixels, of the game's icon pictures ("icon-16.png" to "icon-256.png").
inline constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
