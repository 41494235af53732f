#pragma once

// The pictures of the ice-flow view, as its picture store IceForm holds them (each a black
// figure on the sky colour RGB(0,128,255), copied with its ground). The view draws only these.
#include "platform/Geometry.h"

#include <QImage>

#include <array>

// Colours of the ice flow (&H00BBGGRR).
inline constexpr GameColor IceSkyBlue = RGB(0, 128, 255); // water gaps; boxes that erase a sprite
inline constexpr GameColor IceWhite = 0x00FFFFFF;         // the ice of the strip; the bridge
inline constexpr GameColor IceMagenta = 0x00FF00FF;       // under the man; a forward move
inline constexpr GameColor IceRed = 0x000000FF;           // cells on the current path
inline constexpr GameColor IceDarkRed = 0x00000080;       // off the path; a move back

struct IceFlowPictures {
    QImage Picture1;                               // 630 x 432: the night background (sky above y 215, dark blue below)
    QImage Picture2;                               // 16 x 31: the man standing, facing the viewer
    QImage Picture3;                               // 16 x 31: the man looking aside
    QImage Picture6, Picture7, Picture8, Picture9; // 16 x 31: running, facing left
    QImage Picture13;                              // 16 x 32: the man going down in the water (laid on with MERGEPAINT)
    QImage Picture16, Picture17;                   // 16 x 31: the two frames of a change of row
    QImage Picture4, Picture5, Picture10, Picture11;              // 26 x 18: the running dog, facing right
    QImage Picture18, Picture19, Picture20;                       // 20 x 18: the dog standing, howling, barking
    QImage Picture21, Picture22, Picture23, Picture24, Picture25; // 528 x 168: the river

    // The man's running frames 0 to 3, the running dog's frames 0 to 3, the river's 0 to 4.
    const QImage &RunningFrame(int frame) const
    {
        const std::array<const QImage *, 4> f{&Picture6, &Picture7, &Picture8, &Picture9};
        return *f[static_cast<std::size_t>(frame & 3)];
    }
    const QImage &DogFrame(int frame) const
    {
        const std::array<const QImage *, 4> f{&Picture11, &Picture5, &Picture4, &Picture10};
        return *f[static_cast<std::size_t>(frame & 3)];
    }
    const QImage &RiverFrame(int frame) const
    {
        const std::array<const QImage *, 5> f{&Picture21, &Picture22, &Picture23, &Picture24, &Picture25};
        return *f[static_cast<std::size_t>(frame >= 0 && frame < 5 ? frame : 0)];
    }
};
