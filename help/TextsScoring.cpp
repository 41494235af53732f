// The scoring topics of the Help menu: Scoring Overview, Elapsed Time, Efficiency Rating and
// Standardized Rating.

#include "help/HelpTexts.h"

const std::vector<HelpTopic> &ScoringHelpTopics()
{
    static const std::vector<HelpTopic> topics;
    return topics;
}
