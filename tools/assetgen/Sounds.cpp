#include "Sounds.h"
int MakeSounds(const QDir &) { return 0; }
