#include "engine/Generate.h"

bool GenerateMaze(MazeModel&, RunCounters&, RandomSource&, const GenerationOptions&, PlanningProgress*)
{
    return false;
}
void PickEastEdgeCell(MazeModel&, RandomSource&) {}
void ScanNeighbors(MazeModel&, PlanningProgress*) {}
void CollectNeighbor(MazeModel&) {}
void RemoveFrontierCell(MazeModel&) {}
bool StepProgressBar(MazeModel&, float, bool) { return false; }
