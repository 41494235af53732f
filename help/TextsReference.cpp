// The reference topics of the Help menu: Quick Start Instructions, Tips, Computer Requirements,
// About Tanglery and Reporting Problems/Suggestions.

#include "help/HelpTexts.h"

const std::vector<HelpTopic> &ReferenceHelpTopics()
{
    static const std::vector<HelpTopic> topics;
    return topics;
}
