#pragma once

// The arithmetic of the help's placement members (HelpSystem's Position, SetLeft, SetTop,
// PositionLeft, PositionTop) on rectangles in twips, computed in floating point. The anchor is
// the contextual-help window's rectangle; Position sizes and centres it on the screen by the
// main window's caption (nothing is clamped: a small screen gives negative places).

#include "help/HelpTopic.h"

#include <QString>

struct TwipsBox {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TwipsBox &) const = default;
};

// What the placement reads of the main window and the screen.
struct PlacementScene {
    QString mainCaption;
    double mainLeft = 0, mainTop = 0, mainWidth = 0; // twips
    double screenWidth = 0, screenHeight = 0;        // twips
};

inline const QString NavigationCaption = QStringLiteral("Tanglery Maze Navigation");
inline const QString SpecificationCaption = QStringLiteral("Tanglery Maze Specifications");
inline constexpr double NavigationWidth = 9600;

// Position: the anchor for the main window's caption.
TwipsBox PositionAnchor(const PlacementScene &scene);
// SetLeft / SetTop: the box centred on the anchor horizontally / vertically.
void SetLeft(TwipsBox &box, const TwipsBox &anchor);
void SetTop(TwipsBox &box, const TwipsBox &anchor);

struct PlacementResult {
    TwipsBox box;
    TwipsBox anchor;         // the anchor afterwards (re-centred when Position ran)
    bool positioned = false; // Position ran
};

// Places a box of the given size (twips) by a text's placement, from the anchor as it stands.
PlacementResult PlaceBox(const HelpPlacement &placement, double width, double height, const PlacementScene &scene,
                         const TwipsBox &anchor);
