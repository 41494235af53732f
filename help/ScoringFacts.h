#pragma once

// The numbers the scoring topics name, written from the scoring's own constants, so that a
// text never states another figure than the one the game scores with.

#include "engine/Scoring.h"

#include <QString>

struct ScoringFacts {
    QString twoDAllowance;     // seconds allowed per timed overhead or apple move ("1/9")
    QString walkThruAllowance; // per walkthrough move ("1.09")
    QString iceFlowAllowance;  // per ice-flow move ("0.6")
    QString ratingScale;       // the sum of the rates is multiplied by this ("10")
    QString minimumSeconds;    // the least elapsed time a scored run counts ("1")
};

inline ScoringFacts TheScoringFacts()
{
    using namespace tanglery;
    return ScoringFacts{
        QStringLiteral("1/%1").arg(double(TwoDMovesPerSecond)),
        QString::number(double(WalkThruSecondsPerMoveValue()), 'f', 2),
        QString::number(double(IceFlowSecondsPerMoveValue), 'g', 3),
        QString::number(double(StandardizedRatingScale)),
        QString::number(double(MinimumElapsedSeconds)),
    };
}
