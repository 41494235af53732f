#pragma once

#include <QDir>

// Synthesises the fourteen wave files; returns the number of failures.
int MakeSounds(const QDir &dir);
