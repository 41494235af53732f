// Finding a help text by the name of its printer, and the list of every text in every form.

#include "help/HelpTexts.h"

#include "engine/Maze.h"

// Names are compared exactly, and the first match in table order wins. The pointer refers into the
// table itself, so nothing is copied. The introduction and moving texts are not searched.
const HelpTopic *FindHelpTopic(const QString &name)
{
    for (const auto *table :
         {&ControlHelpTopics(), &MenuItemHelpTopics(), &ScoringHelpTopics(), &ReferenceHelpTopics()})
        for (const HelpTopic &t : *table)
            if (t.name == name) return &t;
    return nullptr;
}

// Copies the four tables, then adds 15 built topics: two introductions, three forms for each of
// four viewpoints, and the single-level overhead reference.
std::vector<HelpTopic> AllHelpTopics()
{
    std::vector<HelpTopic> all;
    for (const auto *table :
         {&ControlHelpTopics(), &MenuItemHelpTopics(), &ScoringHelpTopics(), &ReferenceHelpTopics()})
        all.insert(all.end(), table->begin(), table->end());
    all.push_back(IntroTopic(false));
    all.push_back(IntroTopic(true));
    for (int viewpoint : {OverheadView, AppleView, WalkThruView, IceFlowView}) {
        all.push_back(DetailedMovingTopic(viewpoint, false));
        all.push_back(DetailedMovingTopic(viewpoint, true));
        all.push_back(QuickMovingTopic(viewpoint, 2));
    }
    all.push_back(QuickMovingTopic(OverheadView, 1));
    return all;
}
