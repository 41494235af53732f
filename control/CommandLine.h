#pragma once

#include <cstdio>
#include <optional>

// The command line, read before anything else, so that no display is needed for it. The game
// itself takes no arguments: with none the result is empty and the game starts. "--help" prints
// a short usage, "--version" the version, on out, and the program ends with 0 (1 when that
// cannot be written); any other argument is refused in one line on err, and the program ends
// with 2.
std::optional<int> HandleCommandLine(int argc, const char *const *argv, std::FILE *out = stdout,
                                     std::FILE *err = stderr);
