#pragma once
// A colour as the game writes it, &H00BBGGRR (red in the low byte): a plain integer that the
// state, the views and the platform's drawing share.
#include <cstdint>

using GameColor = std::uint32_t;

// RGB(r, g, b) of the old language: the &H00BBGGRR value.
constexpr GameColor RGB(int r, int g, int b)
{
    return GameColor(r & 0xFF) | (GameColor(g & 0xFF) << 8) | (GameColor(b & 0xFF) << 16);
}
