#pragma once

// Starts the game: the title window, the display check, then the main window. Returns the exit code.
int RunTanglery(int argc, char **argv);
